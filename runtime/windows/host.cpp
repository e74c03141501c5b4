#include "runtime/windows/host.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "runtime/qt_text.h"
#include "runtime/windows/frame.h"
#include "runtime/windows/look.h"

namespace zam {
namespace {

// `wish` moved, and if need be shrunk, to lie within `room`.
QRect within(QRect wish, const QRect& room, QSize least) {
    wish.setSize(wish.size().boundedTo(room.size()).expandedTo(least));
    wish.moveTo(std::max(room.left(), std::min(wish.left(), room.right() + 1 - wish.width())),
                std::max(room.top(), std::min(wish.top(), room.bottom() + 1 - wish.height())));
    return wish;
}

QRect first_place(const Place& place, QSize size, const QRect& room) {
    if (place.x != Place::centered) return {room.topLeft() + QPoint(pixels(place.x), pixels(place.y)), size};
    return {room.topLeft() + QPoint(room.width() - size.width(), (room.height() - size.height()) * 2 / 3) / 2, size};
}

template <class Widget>
class HostOf : public Host {
public:
    HostOf(Widget* widget, const WindowDeclaration& declaration, Panel* panel, PanelListener& listener)
        : widget_(widget), panel_(panel), listener_(listener) {
        widget->setWindowTitle(qt(declaration.title));
        widget->setWindowIcon(QGuiApplication::windowIcon());
        widget->installEventFilter(this);
    }

    ~HostOf() override {
        if (widget_) widget_->removeEventFilter(this);
    }

    QWidget* widget() const override { return widget_.get(); }
    void set_blocked(bool blocked) override { panel_->setEnabled(!blocked); }
    bool resizable() const override { return panel_->resizable(); }

protected:
    // Only its thread closes a window.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        event->ignore();
        listener_.post(Event::close_request);
        return true;
    }

    Owned<Widget> widget_;
    Panel* panel_;
    PanelListener& listener_;
};

class ChildHost : public HostOf<QMdiSubWindow> {
public:
    ChildHost(const WindowDeclaration& declaration, Panel* panel, PanelListener& listener)
        : HostOf(new QMdiSubWindow, declaration, panel, listener), area_(Frame::instance()->area()) {
        const QSize size = panel->size();
        const Qt::WindowFlags buttons = resizable() ? Qt::WindowMinMaxButtonsHint : Qt::WindowFlags();
        widget_->setWidget(panel);
        area_->addSubWindow(widget_.get(), Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint | buttons);
        // "Stay on Top" would let a list cover the form that it waits for.
        for (QAction* action : widget_->systemMenu()->actions()) {
            if (action->isCheckable()) widget_->systemMenu()->removeAction(action);
        }
        widget_->ensurePolished();
        // One that has no place of its own appears where the user is looking.
        const QMdiSubWindow* front = area_->currentSubWindow();
        const bool over_front = declaration.place.x == Place::centered && front && !front->isMinimized();
        set_place(first_place(declaration.place, size, over_front ? front->geometry() : area_->viewport()->rect()));
        widget_->show();
        if (!resizable()) widget_->setFixedSize(widget_->size());
        connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
            if (window == widget_.get()) listener_.post(Event::gained_focus);
        });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget_ && widget_->isAncestorOf(now)) bring_into_view(*now);
        });
    }

    ~ChildHost() override {
        if (!widget_) return;
        area_->disconnect(this);
        // A maximized child has put its buttons into the menu bar and its title into the frame's.
        if (widget_->isMaximized()) widget_->showNormal();
        widget_->hide();
        area_->removeSubWindow(widget_.get());
    }

    void activate() override {
        if (widget_->isMinimized()) widget_->showNormal();
        area_->setActiveSubWindow(widget_.get());
        widget_->raise();
    }

    QRect place() const override { return normal_; }

    void set_place(QRect place) override {
        const QMargins border = widget_->contentsMargins();
        place.setSize(place.size().grownBy(border));
        place = within(place, area_->viewport()->rect(), panel_->minimumSize().grownBy(border));
        widget_->setGeometry(place);
        normal_ = {place.topLeft(), place.size().shrunkBy(border)};
    }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Qt moves a window before it says that it is maximized, so the place is noted once all that is over.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            QMetaObject::invokeMethod(
                this, [this] { note_place(); }, Qt::QueuedConnection);
        }
        return HostOf::eventFilter(target, event);
    }

    // A window larger than the frame's inside, as on a low screen or at a large scale, leaves part of it out of
    // sight: the area scrolls so that whoever works by keys sees where the focus went.
    void bring_into_view(const QWidget& focus) {
        const QRect room = area_->viewport()->rect();
        const QRect wanted(focus.mapTo(area_->viewport(), QPoint()), focus.size());
        const auto scroll = [](QScrollBar* bar, int low, int high, int room_low, int room_high) {
            // The start of the control counts more than its end, when both do not fit.
            if (high > room_high) bar->setValue(bar->value() + std::min(high - room_high, low - room_low));
            if (low < room_low) bar->setValue(bar->value() - (room_low - low));
        };
        scroll(area_->horizontalScrollBar(), wanted.left(), wanted.right(), room.left(), room.right());
        scroll(area_->verticalScrollBar(), wanted.top(), wanted.bottom(), room.top(), room.bottom());
    }

    void note_place() {
        if (!widget_ || widget_->isMaximized() || widget_->isMinimized()) return;
        normal_ = {widget_->pos(), widget_->size().shrunkBy(widget_->contentsMargins())};
    }

    QMdiArea* area_;
    QRect normal_;
};

template <class Widget>
class TopLevelHost : public HostOf<Widget> {
public:
    using HostOf<Widget>::HostOf;

    ~TopLevelHost() override {
        if (this->widget_ && this->widget_->windowHandle()) this->widget_->windowHandle()->removeEventFilter(this);
    }

    void activate() override { this->widget_->activateWindow(); }

    // Of the inside: a window is put in its place before the desktop has said how thick its border is.
    QRect place() const override {
        const QWidget& widget = *this->widget_.get();
        const bool noted_on_the_way = widget.isMaximized() && normal_.size() == widget.size();
        return noted_on_the_way && resized_from_.isValid() ? resized_from_ : normal_;
    }

    void set_place(QRect place) override {
        const QScreen* screen = QGuiApplication::screenAt(place.center());
        // The desktop's title bar and border need room too.
        const QRect room = (screen ? screen : QGuiApplication::primaryScreen())
                               ->availableGeometry()
                               .adjusted(pixels(1), pixels(15), -pixels(1), -pixels(1));
        this->widget_->setGeometry(within(place, room, this->widget_->minimumSize()));
        note_place();
        // The program put it there: it is no step on the way to being maximized.
        resized_from_ = {};
    }

    void maximize() override {
        if (this->widget_->isMaximized()) return;
        maximizing_ = true;
        this->widget_->showMaximized();
    }

protected:
    void show_at(const Place& place, QSize size) {
        set_place(first_place(place, size, QGuiApplication::primaryScreen()->availableGeometry()));
        this->widget_->show();
        join_first_paint();
        this->widget_->windowHandle()->installEventFilter(this);
    }

private:
    // Qt's own normal geometry is whatever the window has when the desktop says that it is maximized, so the host
    // notes the normal place itself, from the moves and resizes of the window while it is not maximized. Those that
    // come after the program has asked to maximize it, and before the desktop says that it has, are the desktop's
    // answers to what the program did: on a busy machine they include a late answer to the window's first show, at
    // its first place, and a resize to the maximized size, and the desktop may say in between that the window is not
    // maximized. A desktop may also resize a window that the user maximizes before it says so: a normal place as
    // large as the maximized window was noted on the way there.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target != this->widget_.get()) {
            // The window's handle hears each word of the desktop, also one that the widget had already taken for
            // granted.
            const QWindow* handle = this->widget_->windowHandle();
            if (event->type() == QEvent::WindowStateChange && event->spontaneous() && handle &&
                handle->windowStates().testFlag(Qt::WindowMaximized)) {
                maximizing_ = false;
            }
            return false;
        }
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !maximizing_) note_place();
        return HostOf<Widget>::eventFilter(target, event);
    }

    void note_place() {
        const QWidget& widget = *this->widget_.get();
        if (widget.isMaximized() || widget.isMinimized() || widget.isFullScreen()) return;
        if (widget.size() != normal_.size()) resized_from_ = normal_;
        normal_ = widget.geometry();
    }

    QRect normal_;
    QRect resized_from_;
    // The program has asked the desktop to maximize the window, and the desktop has not yet said that it has.
    bool maximizing_ = false;
};

class DialogHost : public TopLevelHost<QDialog> {
public:
    DialogHost(const WindowDeclaration& declaration, Panel* panel, PanelListener& listener)
        : TopLevelHost(new QDialog, declaration, panel, listener) {
        const QSize size = panel->size();
        auto* layout = new QVBoxLayout(widget_.get());
        layout->setContentsMargins({});
        layout->addWidget(panel);
        if (!resizable()) widget_->setFixedSize(size);
        show_at({}, size);
    }
};

class FrameHost : public TopLevelHost<Frame> {
public:
    FrameHost(const WindowDeclaration& declaration, Panel* panel, PanelListener& listener)
        : TopLevelHost(new Frame(declaration.menu, listener), declaration, panel, listener) {
        panel->setParent(widget_.get());
        panel->hide();
        // Whatever the INI file says, there is room to work in.
        widget_->setMinimumSize(pixels(240), pixels(140));
        show_at(declaration.place, {pixels(declaration.place.width), pixels(declaration.place.height)});
    }

    ~FrameHost() override { widget_->detach(); }

    void set_blocked(bool blocked) override { widget_->enable_menu(!blocked); }
    void display() override { widget_->display(); }
    bool resizable() const override { return true; }
};

class BarHost : public HostOf<QDockWidget> {
public:
    BarHost(const WindowDeclaration& declaration, Panel* panel, PanelListener& listener)
        : HostOf(new QDockWidget, declaration, panel, listener) {
        // On a low screen the buttons scroll, and do not push the frame over its edge.
        auto* holder = new QScrollArea;
        holder->setFrameShape(QFrame::NoFrame);
        holder->setFocusPolicy(Qt::NoFocus);
        holder->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        holder->setWidget(panel);
        holder->setFixedWidth(panel->width());
        connect(holder->verticalScrollBar(), &QScrollBar::rangeChanged, panel, [=](int, int hidden) {
            holder->setFixedWidth(panel->width() + (hidden > 0 ? holder->verticalScrollBar()->sizeHint().width() : 0));
        });
        widget_->setWidget(holder);
        widget_->setFeatures(QDockWidget::DockWidgetClosable);
        Frame::instance()->dock(widget_.get());
    }

    void activate() override {}
    QRect place() const override { return panel_->rect(); }
    void set_place(QRect) override {}
};

}  // namespace

std::unique_ptr<Host> Host::open(const WindowDeclaration& declaration, Panel* panel, PanelListener& listener) {
    if (declaration.kind == WindowKind::frame) return std::make_unique<FrameHost>(declaration, panel, listener);
    if (!Frame::instance()) return std::make_unique<DialogHost>(declaration, panel, listener);
    if (declaration.kind == WindowKind::bar) return std::make_unique<BarHost>(declaration, panel, listener);
    return std::make_unique<ChildHost>(declaration, panel, listener);
}

}  // namespace zam
