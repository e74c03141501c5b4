// Which display the program opens, as it starts: an X display wherever there is one, as there the frame can be put
// back where it was left (a Wayland desktop places its windows itself); else a Wayland display.
#pragma once

#include <optional>
#include <string>

#include "runtime/basics.h"

namespace zam {

// What the environment and the disk say about the displays there are.
struct DisplayFacts {
    std::string platform;           // QT_QPA_PLATFORM: Qt's platform as the user chose it, which is kept
    std::string x_display;          // the one that Qt's option -display names, else DISPLAY
    bool x_display_option = false;  // whether the option names it
    std::string wayland_display;    // the Wayland display that WAYLAND_DISPLAY names, or Wayland's first one without it
    bool wayland_there = false;     // whether that display's socket is there
    bool wayland_plugin = false;    // whether Qt's platform plugin for Wayland is installed
};

// All but whether the plugin is installed, which only the trouble needs, and which takes longer to find out.
ZAM_API DisplayFacts rt_display_facts(const std::string& x_display_option = {});
ZAM_API bool rt_wayland_plugin_installed();

struct DisplayChoice {
    std::string platform;  // the platforms for Qt to try, in order; empty if there is nothing to try
    std::string trouble;   // what is lacking, for the user, should none of them open
};

ZAM_API DisplayChoice rt_choose_display(const DisplayFacts& facts);

// Whether the desktop that the program opened places its windows and chooses the one in front, as Wayland's does: a
// window of the program's own can then neither learn nor set its place (Qt reports 0, 0), nor come to the front.
ZAM_API bool rt_desktop_places_windows();
// For tests: from now on the desktop is taken to place its windows itself, or not, or with nothing, as the platform
// says.
ZAM_API void rt_take_desktop_as_placing_windows(std::optional<bool> placing);

}  // namespace zam
