/*
 * Works the program's Qt windows in process with made-up mouse and key events, and reads back what
 * they show. A call finds the window in front through front(), looks up a control in it by name
 * and sends events to the native window that holds it. settle() then pumps Qt's events until
 * rt_idle() holds for a while, so that the next lookup sees the outcome. Procedures run on threads
 * of their own, begun by open() and start(). A lookup that fails ends in missing(), which throws.
 */
#include "tests/screen/screen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace zam::test {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }
// Drops the mnemonic marks. A doubled && stands for a real ampersand, so it is parked as \1 while
// the single ones go: "&Save && E&xit" becomes "Save & Exit".
std::string plain(QString text) {
    return text.replace("&&", "\1").remove('&').replace('\1', '&').trimmed().toStdString();
}

[[noreturn]] void missing(const std::string& what);

// qobject_cast accepts subclasses too, so asking for QDialog also finds a QMessageBox, which is
// why front() asks for boxes first. Hidden windows are passed over.
template <class Widget>
Widget* top_level() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* wanted = qobject_cast<Widget*>(widget); wanted && wanted->isVisible()) return wanted;
    }
    return nullptr;
}

QMdiArea* area() { return top_level<QMainWindow>() ? top_level<QMainWindow>()->findChild<QMdiArea*>() : nullptr; }

// With no window open in the frame, the frame itself and its button bar.
QWidget* front() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow()); box && box->isVisible()) return box;
    if (auto* box = top_level<QMessageBox>()) return box;
    if (auto* dialog = top_level<QDialog>()) return dialog;
    if (area() && area()->currentSubWindow()) return area()->currentSubWindow();
    return top_level<QMainWindow>();
}

// Adds the text of a message box, so that an unexpected error box explains the failure. For
// missing("row 5") with "Modules" in front, the message is: no row 5 in "Modules".
void missing(const std::string& what) {
    std::string where = front() ? '"' + front()->windowTitle().toStdString() + '"' : "no window";
    if (auto* box = qobject_cast<QMessageBox*>(front())) where += ": " + box->text().toStdString();
    throw std::runtime_error("no " + what + " in " + where + (rt_end_text() ? "; halted: " + *rt_end_text() : ""));
}

// Searches the whole tree below the window. A null window gives an empty list, which lets callers
// pass front() untested.
template <class Widget>
QList<Widget*> shown_in(const QWidget* window) {
    QList<Widget*> all = window ? window->findChildren<Widget*>() : QList<Widget*>();
    all.removeIf([](const Widget* widget) { return !widget->isVisible(); });
    return all;
}

std::string name_of(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return widget->accessibleName().isEmpty() && button ? plain(button->text())
                                                        : widget->accessibleName().toStdString();
}

template <class Widget>
Texts usable() {
    Texts names;
    for (const Widget* widget : shown_in<Widget>(front())) {
        if (widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) names.push_back(name_of(widget));
    }
    return names;
}

QList<QWidget*> controls_named(const std::string& name) {
    QList<QWidget*> all = shown_in<QWidget>(front());
    // Docked widgets belong to the frame and not to a window inside it, so they are added for such
    // a window. With the frame itself in front they are already in the list, and adding them again
    // would shift nth.
    if (qobject_cast<QMdiSubWindow*>(front())) all += shown_in<QWidget>(front()->window()->findChild<QDockWidget*>());
    QList<QWidget*> named;
    QList<QWidget*> described;
    for (QWidget* widget : all) {
        if (name_of(widget) == name) named << widget;
        if (widget->accessibleDescription() == qt(name) && !qobject_cast<QRadioButton*>(widget)) described << widget;
    }
    return named.isEmpty() ? described : named;
}

QWidget* control(const std::string& name, int nth = 0) {
    // value() gives null outside the list, so an absent name and too high an nth both throw.
    QWidget* widget = controls_named(name).value(nth);
    if (!widget) missing("control \"" + name + '"');
    return widget;
}

QTableView* table() {
    QTableView* table = shown_in<QTableView>(front()).value(0);
    if (!table) missing("list");
    return table;
}

QWindow* key_window() {
    // An open menu or drop list takes the keys before the window under it. The handle is the
    // top-level window's, from which Qt passes a key to the widget with the focus.
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : front();
    if (!target) missing("place for keys");
    return target->window()->windowHandle();
}

void click(QWidget* widget, QPoint point, bool twice = false) {
    if (!widget->isVisible()) missing("such thing to click");
    // The event goes to a point in the native window, and Qt hands it to whatever lies there.
    // Inside the frame another window may cover the widget, or the area may clip it, and the click
    // would land elsewhere.
    if (area() && area()->isAncestorOf(widget) && !widget->visibleRegion().contains(point)) missing("room to click");
    const QPoint place = widget->mapTo(widget->window(), point);
    QWindow* window = widget->window()->windowHandle();
    twice ? QTest::mouseDClick(window, Qt::LeftButton, {}, place)
          : QTest::mouseClick(window, Qt::LeftButton, {}, place);
    Screen::settle();
}

void click(QWidget* widget) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) widget = memo->viewport();
    // A radio answers on its circle and text, and the middle of a wide one may be blank, so the
    // click goes 6 pixels in at half height.
    click(widget, qobject_cast<QRadioButton*>(widget) ? QPoint(6, widget->height() / 2) : widget->rect().center());
}

void click_cell(int row, int column, bool twice) {
    // An invalid index has an empty rectangle at 0,0, so without this check row 5 of a list of
    // three could click the first row instead.
    if (row >= table()->model()->rowCount()) missing("row " + std::to_string(row));
    click(table()->viewport(), table()->visualRect(table()->model()->index(row, column)).topLeft() + QPoint(3, 3),
          twice);
}

Row row_of(const QAbstractItemModel& model, int row) {
    Row cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        cells.push_back(model.index(row, column).data().toString().trimmed().toStdString());
    }
    return cells;
}

// Compares siblings only, since geometry() counts from the parent's corner. A pair is looked at
// once, the later child against the earlier one.
void add_layout_faults(const QWidget* holder, Texts& faults) {
    const auto called = [](const QWidget* widget) {
        return '"' + name_of(widget) + widget->property("text").toString().toStdString() + '"';
    };
    QList<QWidget*> earlier;
    for (QWidget* widget : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisible()) continue;
        if (!holder->rect().contains(widget->geometry())) faults.push_back(called(widget) + " is cut off");
        for (const QWidget* other : earlier) {
            // intersects() needs a shared pixel: a control at 0 that is 10 wide and one that
            // starts at 10 only touch, and pass.
            if (other->geometry().intersects(widget->geometry())) {
                faults.push_back(called(widget) + " lies over " + called(other));
            }
        }
        if (widget->inherits("QGroupBox")) add_layout_faults(widget, faults);
        earlier << widget;
    }
}

}  // namespace

// The program keeps this state in globals that outlive a Screen, so what an earlier test left is
// set back here. The member data_set_ is constructed before this body runs.
Screen::Screen() {
    ININAM = "ZAM10.ini";
    GLO::USRNAME = no_security_user();
    GLO::ACCESS = 0;
    GLO::STDTITL.clear();
    choose_printer("");
    for (File* file : rt_files()) file->RECORD.clear();
}

// The threads are stopped in the body because data_set_ is destroyed right after it, and they may
// still be using its files.
Screen::~Screen() {
    rt_stop_threads();
    settle();
}

namespace {

// A count and not a flag, so that reading goes on until the last of several ScreenReaders is gone.
int readers = 0;

// As a screen reader reads a window through the bridge: every object in it, its name, its state and its children.
void read_aloud(QAccessibleInterface* object, int depth) {
    if (!object || !object->isValid() || depth > 30) return;
    (void)QAccessible::uniqueId(object);
    (void)object->text(QAccessible::Name);
    (void)object->text(QAccessible::Description);
    (void)object->state();
    for (int child = 0; child < object->childCount(); ++child) read_aloud(object->child(child), depth + 1);
}

}  // namespace

// Returns after three idle rounds in a row: after idle, idle, busy the count is back at 0 and
// three more are needed.
void Screen::settle() {
    // What Qt does in one round may queue something for the next.
    for (int quiet_rounds = 0; quiet_rounds < 3;) {
        QCoreApplication::processEvents();
        // processEvents() alone leaves deleteLater() requests pending, so closed windows would
        // otherwise stay in Qt's lists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet_rounds = rt_idle() ? quiet_rounds + 1 : 0;
    }
    if (readers == 0) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) read_aloud(QAccessible::queryAccessibleInterface(window), 0);
    }
}

// Queues the action and returns at once. It runs on the application's thread when that next
// handles events, so a program thread may call this.
void Screen::interrupt(Step action) { QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection); }

void Screen::walk(const Procedure& list, const std::vector<Move>& moves) {
    open(list);
    EXPECT_EQ(layout_faults(), Texts()) << title();
    for (const Move& move : moves) {
        move.button.empty() ? keys(move.keys) : press(move.button, move.nth);
        // A wrong title ends the walk, as later moves would act on the wrong window. ASSERT_EQ
        // returns from walk() only, so the calling test goes on; layout faults are merely
        // recorded.
        ASSERT_EQ(title(), move.title);
        EXPECT_EQ(layout_faults(), Texts()) << title();
    }
}

void Screen::open(const Procedure& procedure, Request request) {
    // Starts the frame once per Screen. It has to settle before the resize, because another thread
    // brings the window up and top_level() would still find none.
    if (!std::exchange(framed_, true)) {
        rt_start_thread([] { run_window("", {.kind = WindowKind::frame, .place = {0, 0, 640, 360}}); });
        settle();
        top_level<QMainWindow>()->resize(1280, 720);
        settle();
    }
    start(procedure, request);
}

void Screen::start(const Procedure& procedure, Request request) {
    response_ = Response::none;
    // The thread outlives this call, so it holds copies of both arguments. It reads GLOBALRESPONSE
    // itself, straight after the procedure returns.
    rt_start_thread([=, this] {
        call(procedure, request);
        response_ = GLOBALRESPONSE;
    });
    settle();
}

void Screen::press(const std::string& button, int nth) { click(control(button, nth)); }

void Screen::fill(const Entries& entries) {
    for (const auto& [entry, text] : entries) fill(entry, text);
}

void Screen::fill(const std::string& entry, const std::string& text, int nth) {
    QWidget* widget = control(entry, nth);
    click(widget);
    // Keys go to whatever has the focus. A disabled entry does not take it, and Ctrl+A with
    // Backspace would then wipe another control.
    if (!widget->hasFocus()) missing("focus for \"" + entry + '"');
    keys("Ctrl+A, Backspace");
    type(text);
}

void Screen::choose(const std::string& name, const std::string& choice) {
    QWidget* widget = control(name);
    for (QRadioButton* radio : shown_in<QRadioButton>(widget)) {
        if (plain(radio->text()) == choice) return click(radio);
    }
    auto* box = qobject_cast<QComboBox*>(widget);
    if (!box || box->findText(qt(choice)) < 0) missing("choice \"" + choice + '"');
    click(box);
    keys("Home");
    // Home goes to item 0, so the index is the number of Downs: the third item, index 2, takes
    // two.
    for (int item = 0; item < box->findText(qt(choice)); ++item) keys("Down");
    keys("Return");
}

void Screen::click_row(int row, int column) { click_cell(row, column, false); }
void Screen::double_click_row(int row, int column) { click_cell(row, column, true); }

void Screen::turn_wheel(int notches_down) {
    QWidget* rows = table()->viewport();
    // One notch is 120 in Qt's angle units and a negative angle turns down, so 2 notches give
    // -240.
    QWheelEvent turn({5, 5}, rows->mapToGlobal(QPoint(5, 5)), {}, {0, -120 * notches_down}, {}, {}, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(rows, &turn);
    settle();
}

namespace {

// A key is stamped with the millisecond in which it is sent, and its release only once the program has answered the
// press: on a busy machine a tap then looks held for as long as the answer took. Pressed again in the millisecond of
// that release, it would look like the system's repeat of a key held down, which the program rightly keeps from the
// window that the first stroke opened or uncovered. A person cannot lift a key and press it again in one millisecond,
// so the next stroke of the same key waits for the clock to move on.
void stroke(int key, const std::function<void()>& click) {
    using Clock = std::chrono::steady_clock;
    static int last_key = 0;
    static Clock::time_point released{};
    // If the key was released at 10 ms, the same key waits until 12 ms; a different key goes at
    // once.
    if (key == last_key) std::this_thread::sleep_until(released + std::chrono::milliseconds(2));
    click();
    last_key = key;
    released = Clock::now();
}

}  // namespace

void Screen::keys(const std::string& keys) {
    for (const QString& name : qt(keys).split(", ")) {
        const QKeyCombination key = QKeySequence(name)[0];
        if (key.key() == Qt::Key_unknown) missing("key " + name.toStdString());
        // Qt reports Shift+Tab from a keyboard as Key_Backtab, with the Shift modifier still set.
        const bool back_tab = key.key() == Qt::Key_Tab && (key.keyboardModifiers() & Qt::ShiftModifier);
        const Qt::Key sent = back_tab ? Qt::Key_Backtab : key.key();
        stroke(sent, [&] { QTest::keyClick(key_window(), sent, key.keyboardModifiers()); });
        settle();
    }
}

void Screen::type(const std::string& text) {
    for (const QChar character : qt(text)) {
        // Qt numbers the letter keys by their capitals, so 'a' is sent as Key_A, while the
        // character itself travels as the event's text and keeps its case.
        const auto key = character == '\n'   ? Qt::Key_Return
                         : character == '\t' ? Qt::Key_Tab
                                             : Qt::Key(character.toUpper().unicode());
        stroke(key, [&] { QTest::sendKeyEvent(QTest::Click, key_window(), key, QString(character), {}); });
    }
    settle();
}

void Screen::menu(const Texts& path) {
    if (!top_level<QMainWindow>()) missing("frame");
    QWidget* menu = top_level<QMainWindow>()->menuBar();
    for (const std::string& name : path) {
        // menu is null after an item without a submenu, so a path that goes on from there ends in
        // missing().
        const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
        const auto item = std::ranges::find(actions, name, [](QAction* action) { return plain(action->text()); });
        if (item == actions.end()) missing("menu item \"" + name + '"');
        auto* bar = qobject_cast<QMenuBar*>(menu);
        click(menu, (bar ? bar->actionGeometry(*item) : static_cast<QMenu*>(menu)->actionGeometry(*item)).center());
        menu = (*item)->menu();
    }
}

void Screen::click_close_box() {
    if (!front()) missing("close box");
    front()->close();
    settle();
}

void Screen::close_frame() {
    if (!top_level<QMainWindow>()) missing("frame");
    top_level<QMainWindow>()->close();
    settle();
}

void Screen::resize(int width, int height) {
    front()->resize(width, height);
    settle();
}

void Screen::switch_to(const std::string& title, int nth) {
    for (QMdiSubWindow* window : area()->subWindowList()) {
        // nth counts down only on windows with the right title: with two "Modules" and nth 1, the
        // first lowers it to 0 and the second is taken.
        if (window->windowTitle() != qt(title) || nth-- > 0) continue;
        area()->setActiveSubWindow(window);
        return settle();
    }
    missing("window \"" + title + '"');
}

std::string Screen::answer(const std::string& caption, const std::string& button) {
    const auto* box = qobject_cast<QMessageBox*>(front());
    if (!box || title() != caption) missing("message \"" + caption + '"');
    const std::string text = box->text().toStdString();
    press(button);
    return text;
}

std::string Screen::title() const { return front() ? front()->windowTitle().toStdString() : ""; }

Texts Screen::titles() const {
    Texts titles;
    for (const QMdiSubWindow* window : area() ? area()->subWindowList() : QList<QMdiSubWindow*>()) {
        titles.push_back(window->windowTitle().toStdString());
    }
    return titles;
}

Texts Screen::texts() const {
    Texts texts;
    for (const QLabel* label : shown_in<QLabel>(front())) {
        if (!label->text().isEmpty()) {
            // Qt takes & as a mnemonic mark only in a label with a buddy; in others it is shown as
            // it stands.
            texts.push_back(label->buddy() ? plain(label->text()) : label->text().toStdString());
        }
    }
    return texts;
}

std::string Screen::value(const std::string& name, int nth) const {
    const QWidget* widget = control(name, nth);
    // displayText() is what the screen shows, so a password entry gives its mask and not the typed
    // text.
    if (const auto* entry = qobject_cast<const QLineEdit*>(widget)) return entry->displayText().toStdString();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->toPlainText().toStdString();
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) return box->currentText().toStdString();
    for (const QRadioButton* radio : shown_in<QRadioButton>(widget)) {
        if (radio->isChecked()) return plain(radio->text());
    }
    return "";
}

bool Screen::enabled(const std::string& name, int nth) const { return control(name, nth)->isEnabled(); }

bool Screen::visible(const std::string& name) const { return !controls_named(name).isEmpty(); }

Texts Screen::buttons() const { return usable<QPushButton>(); }
Texts Screen::entries() const { return usable<QLineEdit>(); }

std::string Screen::focus() const {
    const QWidget* widget = QApplication::focusWidget();
    if (!widget) return "";
    // A radio goes by the name of the widget that holds it, the name that choose() and value()
    // take.
    return name_of(qobject_cast<const QRadioButton*>(widget) ? widget->parentWidget() : widget);
}

Texts Screen::headers() const {
    const QAbstractItemModel& model = *table()->model();
    Texts headers;
    for (int column = 0; column < model.columnCount(); ++column) {
        headers.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
    }
    return headers;
}

Rows Screen::rows() const {
    Rows rows;
    for (int row = 0; row < table()->model()->rowCount(); ++row) rows.push_back(row_of(*table()->model(), row));
    return rows;
}

Texts Screen::column(int index) const {
    Texts cells;
    for (const Row& row : rows()) cells.push_back(row.at(index));
    return cells;
}

Row Screen::highlighted() const {
    Row cells;
    QModelIndexList selected = table()->selectionModel()->selectedIndexes();
    // selectedIndexes() promises no order; the sort puts the cells by row, then by column.
    std::sort(selected.begin(), selected.end());
    for (const QModelIndex& cell : selected) cells.push_back(cell.data().toString().trimmed().toStdString());
    return cells;
}

Texts Screen::layout_faults() const {
    Texts faults;
    const auto* child = qobject_cast<QMdiSubWindow*>(front());
    // A QMdiSubWindow wraps the program's widget in a border of its own, so the inner widget is
    // checked. Other windows need at least one visible child.
    add_layout_faults(child ? child->widget() : shown_in<QWidget>(front()).first(), faults);
    return faults;
}

void Screen::save_picture(const std::string& path) const { front()->grab().save(qt(path)); }

namespace {

QString read_pdf(const std::string& pdf, const QStringList& options) {
    QProcess reader;
    reader.start("pdftotext", options + QStringList{qt(pdf), "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0) missing("readable PDF");
    return reader.readAllStandardOutput();
}

// The path runs from the first slash to the end: "Saved as /tmp/a.pdf" gives "/tmp/a.pdf". Without
// a slash substr() throws.
std::string saved_path(const std::string& saved_message) { return saved_message.substr(saved_message.find('/')); }

}  // namespace

Texts Screen::saved_report() { return pages_of(saved_path(answer("Report Saved"))); }

Texts Screen::pages_of(const std::string& pdf) {
    Texts pages;
    // pdftotext ends a page with a form feed, so "one\ftwo\f" leaves an empty last piece, which is
    // dropped.
    for (const QString& page : read_pdf(pdf, {"-layout"}).split('\f', Qt::SkipEmptyParts)) {
        pages.push_back(page.simplified().toStdString());
    }
    return pages;
}

std::vector<Screen::PrintedWord> Screen::saved_report_words() {
    const QString page = read_pdf(saved_path(answer("Report Saved")), {"-bbox", "-l", "1"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PrintedWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(page)) {
        words.push_back({match.captured(5).toStdString(), match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

ScreenReader::ScreenReader() { ++readers; }
ScreenReader::~ScreenReader() { --readers; }

}  // namespace zam::test
