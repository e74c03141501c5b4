/*
 * Opens a window, handles its events until rt_accept_next returns false, and saves its place at
 * the end. Each event runs through attempt, so a failing step is reported and the loop goes on.
 * add_clock and add_files_of only extend the declaration or the list they are given.
 */
#include "dictionary/kinds/window_loop.h"

#include "dictionary/services/globals.h"
#include "dictionary/services/warnings.h"
#include "dictionary/services/window_places.h"
#include "runtime/values/dates.h"

namespace zam {
namespace {

bool asked_by_user(Event event) {
    return event != Event::gained_focus && event != Event::resized && event != Event::timer;
}

}  // namespace

void run_window(const std::string& name, WindowDeclaration declaration) {
    const Window window(std::move(declaration));
    if (!name.empty()) INIRESTOREWINDOW(name, ININAM.text());

    bool open = true;
    bool told = false;
    const Step next_event = [&] {
        try {
            // If this throws, open keeps its old value, true, so a failed event does not end the
            // loop.
            open = rt_accept_next();
            if (rt_event() == Event::accepted) told = false;
        } catch (const FileError&) {
            // Closing the message gives the window the focus, which makes it read again: it must not ask for ever.
            if (!told || asked_by_user(rt_event())) throw;
            rt_show_complaint("Could not read: " + rt_error_text());
        }
    };
    while (open) {
        // From the first failure until an event is accepted, read errors on events such as the
        // timer show only a complaint.
        if (!attempt(next_event)) told = true;
    }

    if (!name.empty()) INISAVEWINDOW(name, ININAM.text());
}

void add_clock(WindowDeclaration& declaration) {
    declaration.timer = 100;
    declaration.status_zone = [] {
        const int today = rt_today();
        return rt_weekday_name(today) + ", " + Picture("D4").format(today) + "   " + Picture("T3").format(rt_clock());
    };
}

void add_files_of(const Controls& controls, Files& files) {
    for_each_control(controls, [&](const ControlTraits& control) {
        if (control.variable && control.variable->file()) files.emplace_back(*control.variable->file());
        for (File* file : control.files) files.emplace_back(*file);
    });
}

}  // namespace zam
