// The frame and its menu.
#include "shell/modules.h"
#include "shell/work_areas.h"

namespace zam {
namespace {

// exit_if_confirmed posts its close request here, whichever thread it was called from, such as the
// button bar's.
constexpr int frame_thread = 1;
// Set by start_bar and of use only while bar_switch is true.
int bar_thread = 0;

void start_bar() {
    bar_thread = rt_start_thread(BUTTONS);
    bar_switch = true;
}

// With the bar up, this only asks it to close: the switch stays true until BUTTONS has left its
// window and clears it. With the bar down, a new thread is started.
void flip_bar() { bar_switch ? rt_post_event(Event::close_request, bar_thread) : start_bar(); }

Step starting(Procedure procedure) {
    return [procedure] { start_procedure(procedure); };
}

MenuItem submenu(const WorkArea& area) {
    MenuItem menu{area.text, area.hint};
    // A task without a text stays in the menu as an item without one, whereas the button bar drops
    // it.
    for (const Task& task : area.tasks) menu.items.push_back({task.text, task.hint, starting(task.procedure)});
    return menu;
}

MenuItem file_menu() {
    MenuItem menu{"&File"};
    for (const WorkArea& area : work_areas()) menu.items.push_back(submenu(area));
    menu.items.push_back({"P&rint Setup...", "Setup Printer", print_setup});
    menu.items.push_back({});
    menu.items.push_back({"E&xit", "Exit this application", exit_if_confirmed});
    return menu;
}

MenuItem standard(std::string text, std::string hint, StandardAction action) {
    return {.text = std::move(text), .hint = std::move(hint), .standard = action};
}

MenuItem edit_menu() {
    MenuItem menu{"&Edit"};
    menu.items = {
        standard("&Undo", "", StandardAction::undo),
        standard("Cu&t", "Remove item to Windows Clipboard", StandardAction::cut),
        standard("&Copy", "Copy item to Windows Clipboard", StandardAction::copy),
        standard("&Paste", "Paste contents of Windows Clipboard", StandardAction::paste),
    };
    return menu;
}

MenuItem window_menu() {
    MenuItem menu = standard("&Window", "Create and Arrange windows", StandardAction::window_list);
    // The tick is a function that reads bar_switch when asked, so it also follows a bar that was
    // closed from its own window.
    menu.items = {
        {.text = "&Button Bar", .hint = "Display Button Bar", .action = flip_bar, .checked = [] { return bar_switch; }},
        standard("T&ile", "Make all open windows visible", StandardAction::tile),
        standard("&Cascade", "Stack all open windows", StandardAction::cascade),
        standard("&Arrange Icons", "Align all window icons", StandardAction::arrange_icons),
    };
    return menu;
}

MenuItem help_menu() {
    MenuItem menu{"&Help", "Windows Help"};
    menu.items = {
        {.text = "&Contents", .hint = "View the contents of the help file", .action = starting(HLPLST), .key = KeyCode::alt_f1},
        {"&Search for Help On...", "Search for help on a subject", starting(HLPLST)},
        {"&How to Use Help", "How to use Windows Help", starting(how_to_use_help)},
        {"&Version Info", "Current ZAM Version Information", starting(VERINFO)},
        {"&About ZAM", "", starting(ABOUT)},
    };
    return menu;
}

}  // namespace

void Main() {
    // The service and the open file are locals of Main, so they are there before the sign-in and
    // last until the frame has closed.
    const Service service;
    const OpenFiles open{SYSCOL40};
    // A failed sign-in returns before the bar or the frame exists.
    if (!sign_in()) return;
    // The bar has to start first, as run_window returns only when the frame closes.
    start_bar();
    run_window("Main", {
                           .kind = WindowKind::frame,
                           .title = GLO::STDTITL.text(),
                           .place = {.width = 600, .height = 340},
                           .menu = {file_menu(), edit_menu(), window_menu(), help_menu()},
                       });
}

void exit_if_confirmed() {
    // Closing is only requested here; the frame's own thread carries it out, and Main then returns
    // from run_window.
    if (EXITAP()) rt_post_event(Event::close_request, frame_thread);
}

}  // namespace zam
