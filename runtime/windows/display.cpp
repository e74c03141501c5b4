/*
 * Gathers what the environment and the disk say about X and Wayland displays, and turns it into
 * the platform names for Qt to try, with a sentence for the user should none open. Gathering and
 * choosing are apart: rt_choose_display goes by the DisplayFacts it is given and looks nothing up
 * itself. Between the two, wayland_plugin stays false unless the caller sets it from
 * rt_wayland_plugin_installed. The one state kept here is an override of whether the desktop
 * places its windows.
 */
#include "runtime/windows/display.h"

#include <sys/stat.h>

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <cstdlib>

namespace zam {
namespace {

// A variable that is unset and one that is set to nothing both come back as "", so callers test
// only for empty.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// As Wayland's clients find it: a full path, or a name in the user's runtime folder.
bool socket_there(const std::string& display) {
    const std::string folder = variable("XDG_RUNTIME_DIR");
    // A bare name means nothing without the runtime folder. With /run/user/1000 there, "wayland-0"
    // becomes /run/user/1000/wayland-0.
    if (!display.starts_with('/') && folder.empty()) return false;
    const std::string path = display.starts_with('/') ? display : folder + '/' + display;
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

constexpr const char* no_plugin = "Qt's platform plugin for Wayland is not installed (Debian's package qt6-wayland)";

}  // namespace

// Wherever Qt looks for its platform plugins.
bool rt_wayland_plugin_installed() {
    QStringList folders = {QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
    for (const QString& folder : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts)) {
        folders << folder + "/platforms";
    }
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    }
    for (const QString& folder : folders) {
        // A folder that does not exist lists as empty, so the search just goes on to the next.
        if (!QDir(folder).entryList({"libqwayland*.so"}, QDir::Files).isEmpty()) return true;
    }
    return false;
}

DisplayFacts rt_display_facts(const std::string& x_display_option) {
    DisplayFacts facts{.platform = variable("QT_QPA_PLATFORM"),
                       .x_display = x_display_option.empty() ? variable("DISPLAY") : x_display_option,
                       .x_display_option = !x_display_option.empty(),
                       .wayland_display = variable("WAYLAND_DISPLAY")};
    // Without the variable, a client tries the first display.
    const bool named = !facts.wayland_display.empty();
    if (!named) facts.wayland_display = "wayland-0";
    facts.wayland_there = socket_there(facts.wayland_display);
    // An empty name tells rt_choose_display that there is no Wayland to speak of. A name that the
    // user did set is kept even without its socket, so that the trouble can mention it.
    if (!named && !facts.wayland_there) facts.wayland_display.clear();
    return facts;
}

DisplayChoice rt_choose_display(const DisplayFacts& facts) {
    if (!facts.platform.empty()) {
        return {facts.platform,
                "Qt's platform \"" + facts.platform + "\", which QT_QPA_PLATFORM asks for, cannot be used."};
    }
    const std::string& wayland = facts.wayland_display;
    const std::string wayland_missing = "the Wayland display " + wayland + " that WAYLAND_DISPLAY names is not there";
    if (!facts.x_display.empty()) {
        const char* naming = facts.x_display_option ? "the option -display" : "DISPLAY";
        std::string trouble = "The X display " + facts.x_display + " that " + naming + " names cannot be opened";
        if (facts.wayland_there && facts.wayland_plugin) trouble += ", nor the Wayland display " + wayland;
        if (facts.wayland_there && !facts.wayland_plugin)
            trouble += "; there is a Wayland display, but " + std::string(no_plugin);
        if (!wayland.empty() && !facts.wayland_there) trouble += ", and " + wayland_missing;
        // With DISPLAY at :0 and both the socket and the plugin of wayland-0 there, this gives
        // "xcb;wayland" and "The X display :0 that DISPLAY names cannot be opened, nor the Wayland
        // display wayland-0."
        return {facts.wayland_there ? "xcb;wayland" : "xcb", trouble + '.'};
    }
    if (facts.wayland_there) {
        if (facts.wayland_plugin) return {"wayland", "The Wayland display " + wayland + " cannot be opened."};
        return {"wayland",
                "There is a Wayland display, " + wayland + ", but " + no_plugin + "; and DISPLAY names no X display."};
    }
    // The name is empty here only if WAYLAND_DISPLAY gave none and the first display's socket was
    // not found.
    const std::string why = wayland.empty() ? "" : ": " + wayland_missing + ", and DISPLAY names no X display";
    return {"", "There is no display that can be used" + why + ". Start this program from a desktop, or over ssh -X."};
}

namespace {
std::optional<bool> desktop_taken_as_placing;
}  // namespace

bool rt_desktop_places_windows() {
    // The override wins, even when it holds false. The prefix also takes in platform names such as
    // wayland-egl.
    return desktop_taken_as_placing.value_or(QGuiApplication::platformName().startsWith("wayland"));
}

void rt_take_desktop_as_placing_windows(std::optional<bool> placing) { desktop_taken_as_placing = placing; }

}  // namespace zam
