// The controls that hold input: entries, memos, options and drop lists.
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "runtime/qt_text.h"
#include "runtime/values/text.h"
#include "runtime/windows/look.h"
#include "runtime/windows/view.h"

namespace zam {
namespace {

// What entries and memos share: text that goes through a picture.
class TypedView : public View {
public:
    using View::View;

    bool is_input() const override { return true; }
    // An entry retyped to the same text is still edited through touched_, while a memo never sets
    // that flag and relies on differs() alone.
    bool edited() const override { return touched_ || differs(); }
    // Compared with the text as the widget gave it back, so that a change made by the widget
    // itself does not pass for the user's.
    bool differs() const override { return screen_text() != shown_; }
    QList<QWidget*> focus_widgets() const override { return {widget}; }

    void display() override {
        // A pending edit stays on the screen, whatever the variable now holds, until read() has
        // accepted it.
        if (edited()) return;
        const std::string text = traits.picture.format(*traits.variable);
        const QString wanted = qt(traits.picture.kind() == Picture::Kind::text ? text : rt_trim(text));
        // Setting the same text again would needlessly move the cursor and the selection of an
        // entry.
        if (wanted == displayed_) return;
        set_screen_text(wanted);
        displayed_ = wanted;
        // Read back because the widget may alter it: an entry limited to 5 characters and handed 7
        // keeps 5, and would otherwise seem edited from then on.
        shown_ = screen_text();
    }

    std::optional<std::string> read() override {
        // After a complaint the state stays as it was, so the view is still edited and display()
        // leaves the rejected text to be corrected.
        if (auto complaint = traits.picture.read(screen_text().toStdString(), *traits.variable, lines())) {
            return complaint;
        }
        touched_ = false;
        // With the typed text noted as displayed, the next display() rewrites it if the picture
        // formats the value differently: a typed 5 may become 5.00.
        displayed_ = shown_ = screen_text();
        return std::nullopt;
    }

protected:
    virtual Picture::Lines lines() const { return Picture::Lines::one; }
    virtual QString screen_text() const = 0;
    virtual void set_screen_text(const QString& text) = 0;

    bool touched_ = false;

private:
    QString displayed_;  // as it was handed to the widget
    QString shown_;      // as the widget made it
};

class EntryView : public TypedView {
public:
    EntryView(const ControlTraits& traits, QWidget* parent, Listener& listener)
        : TypedView(traits), edit_(new QLineEdit(parent)) {
        // In the other kinds the length is not limited while typing; what was typed is judged by
        // the picture in read().
        if (traits.picture.kind() == Picture::Kind::text) edit_->setMaxLength(traits.picture.width());
        if (traits.picture.right_aligned()) edit_->setAlignment(Qt::AlignRight);
        if (traits.password) edit_->setEchoMode(QLineEdit::Password);
        if (traits.read_only) {
            edit_->setReadOnly(true);
            // Neither Tab nor a click takes the focus here, and the background takes the colour of
            // the window around it.
            edit_->setFocusPolicy(Qt::NoFocus);
            QPalette palette = edit_->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            edit_->setPalette(palette);
        }
        // textEdited reports changes by the user and not those by setText(), so display() does not
        // mark the entry as touched. The lambda refers to the listener itself, which must outlive
        // the widget.
        connect(edit_, &QLineEdit::textEdited, this, [this, &listener] {
            // A password that was typed and rubbed out again is not a new, blank one.
            touched_ = !this->traits.password;
            // Told after touched_ is set, so that a listener that asks edited() gets the new
            // answer.
            listener.typed();
        });
        widget = edit_;
    }

    // setText() does not raise textEdited, so the flag is set by hand; here a password counts as
    // touched too.
    void type(const std::string& text) override { edit_->setText(qt(text)), touched_ = true; }

    QSize needed_size() const override {
        // A width of 0 in the traits means as wide as the picture needs, plus a margin.
        const int width =
            traits.width ? pixels(traits.width) : picture_width(traits.picture, edit_->font()) + pixels(5);
        return {width, pixels(row_height)};
    }

private:
    QString screen_text() const override { return edit_->text(); }

    void set_screen_text(const QString& text) override {
        edit_->setText(text);
        // A text longer than the entry shows its start. With the focus in it, all is selected, so
        // that the next key replaces the value.
        edit_->setCursorPosition(0);
        if (edit_->hasFocus()) edit_->selectAll();
    }

    QLineEdit* edit_;
};

class MemoView : public TypedView {
public:
    MemoView(const ControlTraits& traits, QWidget* parent, Listener& listener)
        : TypedView(traits), edit_(new QPlainTextEdit(parent)) {
        // Tab goes on to the next control instead of putting a tab into the text.
        edit_->setTabChangesFocus(true);
        edit_->setReadOnly(traits.read_only);
        // Unlike textEdited of an entry, this signal also comes when set_screen_text() fills the
        // memo.
        connect(edit_, &QPlainTextEdit::textChanged, this, [&listener] { listener.typed(); });
        widget = edit_;
    }

    QSize needed_size() const override {
        return {pixels(std::max(traits.width, 120)), pixels(std::max(traits.height, 40))};
    }

private:
    Picture::Lines lines() const override { return Picture::Lines::several; }

    // toPlainText() would turn a no-break space into a blank.
    QString screen_text() const override {
        // The raw text marks paragraphs and line breaks with Unicode separators; both become the
        // newline that a text handed to the memo has.
        return edit_->document()
            ->toRawText()
            .replace(QChar::ParagraphSeparator, '\n')
            .replace(QChar::LineSeparator, '\n');
    }

    void set_screen_text(const QString& text) override { edit_->setPlainText(text); }

    QPlainTextEdit* edit_;
};

// What options and drop lists share: one of several texts.
class ChoiceView : public View {
public:
    ChoiceView(const ControlTraits& traits, Listener& listener) : View(traits), listener_(listener) {}

    bool is_input() const override { return true; }
    bool edited() const override { return picked_.has_value(); }

    void display() override {
        if (edited()) return;
        const int stored = stored_choice();
        // The widgets signal a change by the program like one by the user; the flag makes pick()
        // ignore it.
        displaying_ = true;
        // A stored value that matches no choice shows the fallback without storing it, which is
        // left to settle(). If the fallback is no choice either, the index is -1.
        show_choice(stored < 0 && traits.otherwise ? choice_where([&](auto& text) { return text == traits.otherwise; })
                                                   : stored);
        displaying_ = false;
    }

    std::optional<std::string> read() override {
        // Needs a pick: edited() must hold, as picked_ is dereferenced here.
        store(*picked_);
        picked_.reset();
        return std::nullopt;
    }

    void settle() override {
        if (!traits.otherwise || stored_choice() >= 0) return;
        // Stored as text, the fallback need not be one of the choices; by position it must be, or
        // the variable is cleared.
        if (!traits.by_position) return traits.variable->set_text(*traits.otherwise);
        const int otherwise = choice_where([&](auto& text) { return text == traits.otherwise; });
        otherwise < 0 ? traits.variable->clear() : store(otherwise);
    }

protected:
    // -1 shows none.
    virtual void show_choice(int index) = 0;

    void pick(int index) {
        // A negative index comes from a radio button that goes off or a list left without a
        // choice.
        if (displaying_ || index < 0) return;
        // Noted before the listener hears of it, so that edited() already holds and display()
        // keeps the pick.
        picked_ = index;
        listener_.post_accepted(*this);
    }

private:
    int choice_where(const std::function<bool(const std::string&)>& matches) const {
        // Of equal choices the first is found.
        const auto found = std::ranges::find_if(traits.choices, matches);
        return found == traits.choices.end() ? -1 : static_cast<int>(found - traits.choices.begin());
    }

    void store(int index) const {
        Variable& variable = *traits.variable;
        // Positions count from 1 in the variable and from 0 here: index 2 is stored as 3.
        traits.by_position ? variable.set_number(index + 1) : variable.set_text(traits.choices.at(index));
    }

    int stored_choice() const {
        const Variable& variable = *traits.variable;
        if (traits.by_position) {
            const double number = variable.number();
            // With 4 choices, 3 gives index 2, while 0 and 5 give -1. The range is checked before
            // the cast, so a huge number does not overflow the int.
            return number >= 1 && number <= std::ssize(traits.choices) ? static_cast<int>(number) - 1 : -1;
        }
        return choice_where([&](const std::string& text) {
            // A text variable holds its value at its own width, so the choice is given that width
            // before the two are compared.
            return variable.numeric() ? variable.text() == text : String(variable.width(), text) == variable.text();
        });
    }

    Listener& listener_;
    std::optional<int> picked_;
    bool displaying_ = false;
};

class OptionView : public ChoiceView {
public:
    OptionView(const ControlTraits& traits, QWidget* parent, Listener& listener) : ChoiceView(traits, listener) {
        auto* box = new QFrame(parent);
        box->setFrameShape(QFrame::StyledPanel);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(pixels(2), 0, pixels(2), 0);
        grid->setVerticalSpacing(0);
        radios_ = new QButtonGroup(box);
        const int count = static_cast<int>(traits.choices.size());
        // Without a number of columns, all options stand in one row.
        const int columns = traits.columns ? traits.columns : count;
        for (int i = 0; i < count; ++i) {
            auto* radio = new QRadioButton(qt(traits.choices[i]), box);
            // The id of a button is the index of its choice, on which pick(), show_choice() and
            // focus_widget() rely.
            radios_->addButton(radio, i);
            grid->addWidget(radio, i / columns, i % columns);
        }
        // Rounded up: 7 options in 3 columns take 3 rows.
        rows_ = (count + columns - 1) / columns;
        // A change of choice toggles two buttons; the one that goes off is passed on as -1, which
        // pick() drops.
        connect(radios_, &QButtonGroup::idToggled, this, [this](int index, bool on) { pick(on ? index : -1); });
        widget = box;
    }

    QList<QWidget*> focus_widgets() const override {
        const auto radios = radios_->buttons();
        return {radios.begin(), radios.end()};
    }

    // With none checked the id is -1, and the first button takes the focus.
    QWidget* focus_widget() const override { return radios_->button(std::max(radios_->checkedId(), 0)); }

    QSize needed_size() const override {
        return {std::max(widget->sizeHint().width(), pixels(traits.width)), rows_ * pixels(row_height)};
    }

private:
    void show_choice(int index) override {
        if (index == radios_->checkedId()) return;
        // An exclusive group does not let its last radio go.
        radios_->setExclusive(false);
        // An index of -1 matches no id, so all buttons go off.
        for (QAbstractButton* radio : radios_->buttons()) radio->setChecked(radios_->id(radio) == index);
        radios_->setExclusive(true);
    }

    QButtonGroup* radios_;
    int rows_;
};

class DropListView : public ChoiceView {
public:
    DropListView(const ControlTraits& traits, QWidget* parent, Listener& listener)
        : ChoiceView(traits, listener), box_(new QComboBox(parent)) {
        for (const std::string& choice : traits.choices) box_->addItem(qt(choice));
        // Connected after the list is filled: the first item added becomes the current one, which
        // would otherwise count as a pick.
        connect(box_, &QComboBox::currentIndexChanged, this, [this](int index) { pick(index); });
        widget = box_;
    }

    QList<QWidget*> focus_widgets() const override { return {widget}; }

    QSize needed_size() const override {
        return {std::max(box_->sizeHint().width(), pixels(traits.width)), pixels(row_height)};
    }

private:
    void show_choice(int index) override {
        box_->setCurrentIndex(index);
        // A screen reader finds the choice in the list, also while that is closed.
        if (box_->view()->isVisible()) return;
        box_->view()->selectionModel()->select(box_->model()->index(index, 0), QItemSelectionModel::ClearAndSelect);
    }

    QComboBox* box_;
};

}  // namespace

std::unique_ptr<View> make_input_view(const ControlTraits& traits, QWidget* parent, Listener& listener) {
    switch (traits.kind) {
        case ControlTraits::Kind::entry: return std::make_unique<EntryView>(traits, parent, listener);
        case ControlTraits::Kind::memo: return std::make_unique<MemoView>(traits, parent, listener);
        case ControlTraits::Kind::option: return std::make_unique<OptionView>(traits, parent, listener);
        // A kind without a case of its own becomes a drop list.
        default: return std::make_unique<DropListView>(traits, parent, listener);
    }
}

}  // namespace zam
