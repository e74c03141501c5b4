// Windows and their events. Every step of a declaration runs in the thread that opened the window.
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/windows/control.h"

namespace zam {

// In window units. The size is that of the inside, and grows to what the controls need.
struct Place {
    static constexpr int centered = INT_MIN;
    int x = centered;
    int y = centered;
    int width = 0;
    int height = 0;
};

enum class WindowKind {
    child,  // lives in the frame, or as a dialog before there is one
    bar,    // docked at the frame's left
    frame,  // closes only after every other window has agreed to close down
};

enum class StandardAction { none, undo, cut, copy, paste, tile, cascade, arrange_icons, window_list };

// A command, a menu if it has items, or a separator if it has no text.
struct MenuItem {
    std::string text;
    std::string hint;
    Step action;
    std::vector<MenuItem> items;
    StandardAction standard = StandardAction::none;
    KeyCode key = KeyCode::none;
    Condition checked;  // makes it a check item
};

enum class Event {
    none,
    opened,
    accepted,
    selected,
    gained_focus,
    resized,
    timer,
    completed,
    close_request,
    close_down
};

struct WindowDeclaration {
    WindowKind kind = WindowKind::child;
    std::string title;
    Place place;
    Controls controls;
    std::vector<MenuItem> menu;
    // A text at the right of the status bar, asked at every display.
    std::function<std::string()> status_zone;
    // In hundredths of a second; 1 ticks whenever the program is idle.
    int timer = 0;

    Step on_open;
    Step on_focus;
    // After those of the controls.
    Step on_refresh;
    Step on_timer;
    Step on_completed;
    // Whether it may close, asked on a close request (Esc, the close box) and on close-down.
    Condition on_close;
};

class WindowState;

// Open from construction to destruction. Meanwhile it is its thread's current window, and the one that was current
// before takes no input.
class ZAM_API Window {
public:
    explicit Window(WindowDeclaration declaration);
    Window(const Window&) = delete;
    ~Window();

private:
    std::unique_ptr<WindowState> state_;
};

// Names a control by its variable, its list or the text of its button; by default, the first that takes the focus.
struct ControlName {
    ControlName() = default;
    ControlName(const Variable& variable) : variable(&variable) {}
    ControlName(const ListBox& list) : list(&list) {}
    ControlName(const char* button) : button(button) {}

    const Variable* variable = nullptr;
    const ListBox* list = nullptr;
    std::string button;
};

// Everything below works on the calling thread's current window.

// Displays the controls, waits for one event and runs its steps, whose exceptions it lets through.
// False once the window is to close.
ZAM_API bool rt_accept_next();
// The event that is or was last being handled.
ZAM_API Event rt_event();
ZAM_API void rt_post_event(Event event);
// To the outermost window of another thread, if it has one.
ZAM_API void rt_post_event(Event event, int thread);
// Ends the events of the window without asking on_close.
ZAM_API void rt_close_window();

// The accept-all pass: accepts every entry, option and drop list in turn. False if it stopped at one that is
// unreadable, or required and blank; that one has the focus and the status bar says why.
[[nodiscard]] ZAM_API bool rt_accept_all();
// Whether an entry holds typing that has not reached its variable.
ZAM_API bool rt_typing_pending();
ZAM_API void rt_select_control(const ControlName& control = {});
// Selects an entry and starts it afresh with this text, as if typed.
ZAM_API void rt_press_keys(const ControlName& entry, const std::string& text);

ZAM_API void rt_set_title(const std::string& title);
// Shows in the status bar, until the user goes on, why something was not done.
ZAM_API void rt_show_complaint(const std::string& text);

// Of the window when it is not maximized.
ZAM_API Place rt_window_place();
// Whether its corner is known: not for a window of its own on a desktop that places such windows itself.
ZAM_API bool rt_window_place_known();
// Keeps the window in view, and its size if it cannot be resized.
ZAM_API void rt_set_window_place(const Place& place);
ZAM_API bool rt_window_resizable();
ZAM_API bool rt_window_maximized();
ZAM_API void rt_maximize_window();

// The mouse cursor shows that the program is working. Not to be held across a wait.
class ZAM_API BusyCursor {
public:
    BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    ~BusyCursor();
};

}  // namespace zam
