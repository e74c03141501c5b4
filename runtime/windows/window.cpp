/*
 * Gives the program's steps plain functions that act on a window without naming it. Nearly all
 * look up the calling thread's innermost open window and pass the call on to its state, panel or
 * host. A Window must therefore be open in that thread first, and opening another redirects the
 * calls to the new one until it is destroyed. Places are converted between window units and pixels
 * on the way.
 */
#include "runtime/windows/window.h"

#include <QGuiApplication>
#include <stdexcept>

#include "runtime/qt_text.h"
#include "runtime/windows/display.h"
#include "runtime/windows/window_state.h"

namespace zam {
namespace {

// Callers use the result unchecked, as a thread without a window ends here in an exception.
WindowState& window() {
    WindowState* current = WindowState::current();
    if (!current) throw std::logic_error("the thread has no window");
    return *current;
}

}  // namespace

Window::Window(WindowDeclaration declaration) : state_(std::make_unique<WindowState>(std::move(declaration))) {}
// Defined here because the header only declares WindowState, and unique_ptr needs the whole type
// to delete it.
Window::~Window() = default;

bool rt_accept_next() { return window().accept_next(); }
Event rt_event() { return window().event(); }
void rt_post_event(Event event) { window().post(event); }

void rt_post_event(Event event, int thread) {
    // A thread without a window is no error here: the event is dropped.
    if (WindowState* target = WindowState::outermost(thread)) target->post(event);
}

void rt_close_window() { window().close(); }
bool rt_accept_all() { return window().accept_all(); }
bool rt_typing_pending() { return std::ranges::any_of(window().panel().views(), &View::differs); }
void rt_select_control(const ControlName& control) { window().select(control); }
void rt_press_keys(const ControlName& entry, const std::string& text) { window().type(entry, text); }
void rt_set_title(const std::string& title) { window().host().widget()->setWindowTitle(qt(title)); }
void rt_show_complaint(const std::string& text) { window().complain(text); }

Place rt_window_place() {
    const QRect place = window().host().place();
    return {units(place.x()), units(place.y()), units(place.width()), units(place.height())};
}

// A window embedded in another has its corner set by the program, whatever the desktop does.
bool rt_window_place_known() { return !window().host().widget()->isWindow() || !rt_desktop_places_windows(); }

void rt_set_window_place(const Place& place) {
    Host& host = window().host();
    const QSize size = host.resizable() ? QSize(pixels(place.width), pixels(place.height)) : host.place().size();
    host.set_place({QPoint(pixels(place.x), pixels(place.y)), size});
}

bool rt_window_resizable() { return window().host().resizable(); }
bool rt_window_maximized() { return window().host().widget()->isMaximized(); }

void rt_maximize_window() {
    if (rt_window_resizable()) window().host().maximize();
}

// Qt stacks override cursors, so these objects can be nested: the wait cursor stays until the
// outermost is gone.
BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace zam
