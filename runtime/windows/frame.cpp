#include "runtime/windows/frame.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QtMath>

#include "runtime/qt_text.h"
#include "runtime/windows/look.h"

namespace zam {
namespace {

Frame* open_frame = nullptr;

// Closing would destroy its window, and with it the keys that were typed ahead while it was open.
struct Menu : QMenu {
    using QMenu::QMenu;
    void closeEvent(QCloseEvent* event) override { event->ignore(), hide(); }
};

// The editing commands are slots of the same name in every text widget.
void edit(const QMdiSubWindow* window, const char* command) {
    QWidget* target = window ? window->focusWidget() : nullptr;
    if (!target || !target->isEnabled()) return;
    if (target->property("readOnly").toBool() && qstrcmp(command, "copy") != 0) return;
    if (target->metaObject()->indexOfMethod(QByteArray(command) + "()") >= 0) {
        QMetaObject::invokeMethod(target, command);
    }
}

bool holds_a_key(const std::vector<MenuItem>& items) {
    return std::ranges::any_of(
        items, [](const MenuItem& item) { return item.key != KeyCode::none || holds_a_key(item.items); });
}

}  // namespace

Frame::Frame(const std::vector<MenuItem>& menu, Listener& listener) : listener_(&listener), area_(new QMdiArea(this)) {
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A window that closes leaves the focus with the one that it uncovers.
    area_->setActivationOrder(QMdiArea::StackingOrder);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setBackground(QColor(0x8A97A6));
    setCentralWidget(area_);
    setContextMenuPolicy(Qt::NoContextMenu);
    statusBar();
    add_items(menuBar(), menu);
    open_frame = this;
}

void Frame::detach() {
    listener_ = nullptr;
    commands_.clear();
    open_frame = nullptr;
}

Frame* Frame::instance() { return open_frame; }

void join_first_paint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater); }

void Frame::dock(QDockWidget* bar) {
    addDockWidget(Qt::LeftDockWidgetArea, bar);
    bar->show();
    layout()->activate();
    join_first_paint();
}

void Frame::enable_menu(bool enabled) { menuBar()->setEnabled(enabled); }

void Frame::display() {
    for (const auto& [action, item] : commands_) {
        if (item->checked) action->setChecked(item->checked());
    }
}

void Frame::add_items(QWidget* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.items.empty()) {
            add_command(menu, item);
            continue;
        }
        auto* submenu = new Menu(qt(item.text), menu);
        submenu->menuAction()->setStatusTip(qt(item.hint));
        menu->addAction(submenu->menuAction());
        // A menu is filled when it is first about to show, as most are never opened in a day's work and the frame
        // then opens faster. One that holds an item with a key is filled now, for the key to work at once. The items
        // are the window's declaration's, which the window keeps for as long as its frame lives.
        if (!holds_a_key(item.items)) {
            connect(
                submenu, &QMenu::aboutToShow, this, [this, submenu, &item] { add_items(submenu, item.items); },
                Qt::SingleShotConnection);
        } else {
            add_items(submenu, item.items);
        }
        // Another thread may have changed what a check mark stands for.
        connect(submenu, &QMenu::aboutToShow, this, [this] { display(); });
        if (item.standard == StandardAction::window_list) {
            connect(submenu, &QMenu::aboutToShow, this, [this, submenu] { list_windows(submenu); });
        }
    }
}

void Frame::add_command(QWidget* menu, const MenuItem& item) {
    auto* action = new QAction(qt(item.text), menu);
    action->setSeparator(item.text.empty());
    action->setStatusTip(qt(item.hint));
    action->setCheckable(static_cast<bool>(item.checked));
    if (item.key != KeyCode::none) action->setShortcut(key_combination(item.key));
    connect(action, &QAction::triggered, this, [this, &item] {
        if (!listener_) return;
        item.action ? listener_->post_step(item.action) : perform(item.standard);
    });
    menu->addAction(action);
    commands_.emplace_back(action, &item);
}

void Frame::perform(StandardAction action) {
    switch (action) {
        case StandardAction::undo: return edit(area_->currentSubWindow(), "undo");
        case StandardAction::cut: return edit(area_->currentSubWindow(), "cut");
        case StandardAction::copy: return edit(area_->currentSubWindow(), "copy");
        case StandardAction::paste: return edit(area_->currentSubWindow(), "paste");
        case StandardAction::tile: return tile();
        case StandardAction::cascade: return cascade();
        case StandardAction::arrange_icons: return arrange_icons();
        default: return;
    }
}

void Frame::list_windows(QMenu* menu) {
    qDeleteAll(std::exchange(window_list_, {}));
    if (!area_->subWindowList().isEmpty()) window_list_ << menu->addSeparator();
    for (QMdiSubWindow* window : area_->subWindowList()) {
        const QString title = window->windowTitle().replace('&', "&&");
        QAction* action = menu->addAction(QString("&%1 %2").arg(window_list_.size()).arg(title));
        action->setCheckable(true);
        action->setChecked(window == area_->currentSubWindow());
        connect(action, &QAction::triggered, window, [this, window] { activate(window); });
        window_list_ << action;
    }
}

void Frame::activate(QMdiSubWindow* window) {
    if (window->isMinimized()) window->showNormal();
    area_->setActiveSubWindow(window);
}

void Frame::activate_next(bool forward) {
    QList<QMdiSubWindow*> windows = area_->subWindowList();
    windows.removeIf([](const QMdiSubWindow* window) { return !window->widget()->isEnabled(); });
    if (windows.isEmpty()) return;
    const qsizetype from = windows.indexOf(area_->currentSubWindow());
    activate(windows[(from + (forward ? 1 : 2 * windows.size() - 1)) % windows.size()]);
}

// Those that are not minimized, from back to front, and none of them maximized any more.
QList<QMdiSubWindow*> Frame::windows_to_arrange() {
    QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::StackingOrder);
    windows.removeIf([](const QMdiSubWindow* window) { return window->isMinimized(); });
    for (QMdiSubWindow* window : windows) {
        if (window->isMaximized()) window->showNormal();
    }
    return windows;
}

// A form cannot shrink to its tile. It then overlaps its neighbours, where Qt's own tiling would push them out of view.
void Frame::tile() {
    const QList<QMdiSubWindow*> windows = windows_to_arrange();
    if (windows.isEmpty()) return;
    const QSize room = area_->maximumViewportSize();
    int widest = 1;
    for (const QMdiSubWindow* window : windows) widest = std::max(widest, window->widget()->minimumWidth());
    const int columns = std::clamp(room.width() / widest, 1, qCeil(qSqrt(windows.size())));
    const QSize cell(room.width() / columns, room.height() / qCeil(double(windows.size()) / columns));
    for (int i = 0; QMdiSubWindow * window : windows) {
        window->resize(cell);
        const QSize spare = (room - window->size()).expandedTo({0, 0});
        window->move(std::min(i % columns * cell.width(), spare.width()),
                     std::min(i / columns * cell.height(), spare.height()));
        ++i;
    }
}

// Qt's own cascade would shrink every list to its least size.
void Frame::cascade() {
    const QRect room({}, area_->maximumViewportSize());
    QPoint corner;
    for (QMdiSubWindow* window : windows_to_arrange()) {
        if (!room.contains({corner, window->minimumSizeHint()})) corner = {};
        window->setGeometry(QRect(corner, window->size()) & room);
        corner += QPoint(pixels(12), pixels(12));
    }
}

void Frame::arrange_icons() {
    const QRect room = area_->viewport()->rect();
    QPoint corner = room.bottomLeft();
    for (QMdiSubWindow* window : area_->subWindowList()) {
        if (!window->isMinimized()) continue;
        if (corner.x() > 0 && corner.x() + window->width() > room.width()) corner = {0, corner.y() - window->height()};
        window->move(corner.x(), corner.y() + 1 - window->height());
        corner.rx() += window->width();
    }
}

bool Frame::press(KeyCode key) {
    const auto found = std::ranges::find_if(commands_, [&](const auto& command) { return command.second->key == key; });
    if (found != commands_.end() && menuBar()->isEnabled()) found->first->trigger();
    return found != commands_.end();
}

bool Frame::take_key(const QKeyEvent& key) {
    if (key.key() == Qt::Key_F10 && !key.modifiers() && menuBar()->isEnabled()) {
        menuBar()->setActiveAction(menuBar()->actions().value(0));
        return true;
    }
    if (key.key() == Qt::Key_Minus && (key.modifiers() & Qt::AltModifier) && area_->currentSubWindow()) {
        area_->currentSubWindow()->showSystemMenu();
        return true;
    }
    const bool next_window = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_F6;
    if (!next_window || !(key.modifiers() & Qt::ControlModifier)) return false;
    activate_next(!(key.modifiers() & Qt::ShiftModifier));
    return true;
}

}  // namespace zam
