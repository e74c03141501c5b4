#include "runtime/windows/input_router.h"

#include <QApplication>
#include <QWindow>

#include "runtime/windows/window_state.h"

namespace zam {
namespace {

// In milliseconds. Anything sooner is a second stroke, however quick.
constexpr quint64 soonest_repeat = 100;

QWidget* front_window() { return open_message_box() ? open_message_box() : WindowState::front_top_level(); }

// The menu, box, dialog or child of the frame that has the focus.
QWidget* focused_window() {
    QWidget* widget = QApplication::activePopupWidget();
    if (!widget) widget = QApplication::focusWidget();
    while (widget && widget->windowType() == Qt::Widget) widget = widget->parentWidget();
    return widget;
}

bool is_key(const QEvent& event) {
    const QEvent::Type type = event.type();
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

}  // namespace

void activate_front_window() {
    QWidget* front = front_window();
    if (!front) return;
    front->raise();
    front->activateWindow();
    // The desktop answers late, and not at all if its focus has been there all along.
    if (QApplication::focusWindow()) QApplication::setActiveWindow(front);
}

InputRouter::InputRouter() {
    connect(qApp, &QApplication::focusWindowChanged, this, [](const QWindow* focused) {
        const QWidget* front = front_window();
        if (focused && front && focused != front->windowHandle() && focused->type() != Qt::Popup) {
            activate_front_window();
        }
    });
}

QWindow* InputRouter::route(QWindow* window, const QEvent& event) {
    if (is_key(event)) return route_key(window, static_cast<const QKeyEvent&>(event));
    QWidget* box = open_message_box();
    if (!box || window == box->windowHandle() || window->type() == Qt::Popup) return window;
    if (event.type() == QEvent::Close) activate_front_window();
    return event.isPointerEvent() || event.type() == QEvent::Close ? nullptr : window;
}

QWindow* InputRouter::route_key(QWindow* window, const QKeyEvent& key) {
    if (QWidget* front = front_window(); front && !QApplication::activePopupWidget()) {
        QApplication::setActiveWindow(front);
        window = front->windowHandle();
    }
    return spent_on_popup(key) || held_over(key) ? nullptr : window;
}

// A drop list closes its popup when it is asked about Enter or Esc, before the key itself arrives.
bool InputRouter::spent_on_popup(const QKeyEvent& key) {
    const bool popup_open = QApplication::activePopupWidget() != nullptr;
    const bool asked = std::exchange(popup_asked_, popup_open && key.type() == QEvent::ShortcutOverride);
    return asked && !popup_open && key.type() == QEvent::KeyPress;
}

// A key that is held down repeats only in the window where it was pressed: it must not answer what it has opened.
bool InputRouter::held_over(const QKeyEvent& key) {
    const Stroke stroke{key.key(), key.timestamp()};
    if (key.type() == QEvent::KeyRelease) return released_ = stroke, false;
    // X repeats a key as a release and a press at one instant, which Qt does not always notice.
    const bool repeated = key.isAutoRepeat() || stroke == released_;
    if (repeated && stroke.time - pressed_at_ >= soonest_repeat) return pressed_in_ != focused_window();
    pressed_in_ = focused_window();
    pressed_at_ = stroke.time;
    return false;
}

}  // namespace zam
