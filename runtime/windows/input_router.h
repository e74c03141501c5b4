// Private to the run time: which of the program's top-level windows the user's input goes to.
//
// The desktop moves its focus some time after a window has opened or closed, so keys that are typed ahead arrive at
// the wrong one. Qt would drop those that arrive behind a modal box, which is why the boxes are made modal here.
#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace zam {

// The newest message box that waits for an answer, if any.
QWidget* open_message_box();

// Has the window that is to get the keys come to the front.
void activate_front_window();

class InputRouter : QObject {
public:
    InputRouter();

    // The window that is to get an event which the desktop sent to `window`. Null if none is.
    QWindow* route(QWindow* window, const QEvent& event);

private:
    struct Stroke {
        int key = 0;
        quint64 time = 0;
        bool operator==(const Stroke&) const = default;
    };

    QWindow* route_key(QWindow* window, const QKeyEvent& key);
    bool spent_on_popup(const QKeyEvent& key);
    bool held_over(const QKeyEvent& key);

    bool popup_asked_ = false;
    Stroke released_;
    QPointer<QWidget> pressed_in_;
    quint64 pressed_at_ = 0;
};

}  // namespace zam
