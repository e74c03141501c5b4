/*
 * Checks how the program settles on a display, in two separate steps. rt_choose_display() turns a
 * set of facts into Qt platform names and a message, so its cases need no desktop at all.
 * rt_display_facts() gathers such facts from the environment and the file system, and is tested
 * with variables set for a moment and a listening socket in a temporary folder. Two helper classes
 * set up those surroundings and undo them in their destructors.
 */
#include "runtime/windows/display.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "tests/support/data_set.h"

namespace zam::test {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;

TEST(Display, IsXWhereThereIsOneThenWaylandAndSaysWhatIsLacking) {
    // Facts that a case leaves out keep their defaults. The trouble is filled in even where a
    // platform is chosen, as the words for the case that it fails to open. Qt tries the names in
    // "xcb;wayland" from left to right. A Wayland display that is there adds the second name even
    // without its plugin; one that is not there does not.
    const struct {
        DisplayFacts facts;
        std::string platform;
        std::string trouble;
    } cases[] = {
        // The user's own choice stands, whatever there is.
        {{.platform = "offscreen", .x_display = ":0", .wayland_display = "wayland-0", .wayland_there = true},
         "offscreen",
         "Qt's platform \"offscreen\", which QT_QPA_PLATFORM asks for, cannot be used."},
        {{.x_display = ":0"}, "xcb", "The X display :0 that DISPLAY names cannot be opened."},
        {{.x_display = ":1", .x_display_option = true},
         "xcb",
         "The X display :1 that the option -display names cannot be opened."},
        // As on a Wayland desktop that runs X programs too.
        {{.x_display = ":1", .wayland_display = "wayland-0", .wayland_there = true, .wayland_plugin = true},
         "xcb;wayland",
         "The X display :1 that DISPLAY names cannot be opened, nor the Wayland display wayland-0."},
        {{.x_display = ":1", .wayland_display = "wayland-0", .wayland_there = true},
         "xcb;wayland",
         "The X display :1 that DISPLAY names cannot be opened; there is a Wayland display, but Qt's platform plugin "
         "for Wayland is not installed (Debian's package qt6-wayland)."},
        {{.x_display = ":1", .wayland_display = "wayland-9"},
         "xcb",
         "The X display :1 that DISPLAY names cannot be opened, and the Wayland display wayland-9 that WAYLAND_DISPLAY "
         "names is not there."},
        {{.wayland_display = "wayland-1", .wayland_there = true, .wayland_plugin = true},
         "wayland",
         "The Wayland display wayland-1 cannot be opened."},
        {{.wayland_display = "wayland-1", .wayland_there = true},
         "wayland",
         "There is a Wayland display, wayland-1, but Qt's platform plugin for Wayland is not installed (Debian's "
         "package qt6-wayland); and DISPLAY names no X display."},
        {{.wayland_display = "wayland-9", .wayland_plugin = true},
         "",
         "There is no display that can be used: the Wayland display wayland-9 that WAYLAND_DISPLAY names is not there, "
         "and DISPLAY names no X display. Start this program from a desktop, or over ssh -X."},
        {{.wayland_plugin = true},
         "",
         "There is no display that can be used. Start this program from a desktop, or over ssh -X."},
    };
    for (const auto& [facts, platform, trouble] : cases) {
        SCOPED_TRACE(facts.x_display + " " + facts.wayland_display);
        EXPECT_THAT(rt_choose_display(facts), FieldsAre(platform, trouble));
    }
}

// Sets the variables for as long as it exists; an empty value unsets one.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const auto& [name, value] : values) {
            // getenv() points into the environment, which setenv() may change, so the old value is
            // copied before the new one is set.
            const char* before = std::getenv(name.c_str());
            before_[name] = before ? std::optional<std::string>(before) : std::nullopt;
            // The final 1 makes setenv() replace a value that is already there.
            value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~Environment() {
        // A variable that was unset before is unset again, which is why the old values are
        // optional: an empty string would not tell the two apart.
        for (const auto& [name, value] : before_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> before_;
};

// A socket that listens, as a Wayland desktop's does, for as long as it exists.
class Listening {
public:
    explicit Listening(const std::filesystem::path& path) : path_(path), socket_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{.sun_family = AF_UNIX};
        // Copies at most one byte less than the field holds. copy() adds no terminator, but the
        // rest of the address was zeroed when it was initialised, so the path still ends in a
        // zero.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        // bind() makes the socket file at the path and listen() lets clients connect, even though
        // nobody accepts them here.
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 1) != 0) {
            throw std::runtime_error("cannot listen at " + path.string());
        }
    }
    ~Listening() {
        close(socket_);
        // Closing a Unix socket leaves its file in the folder, so it is removed separately.
        std::filesystem::remove(path_);
    }

private:
    std::filesystem::path path_;
    int socket_;
};

TEST(Display, IsFoundAsClientsFindIt) {
    const TemporaryDataSet folder;
    const std::string runtime = folder.folder().string();
    // Declared after the folder and so destroyed before it, while the path of the socket still
    // exists.
    const Listening desktop(folder.folder() / "wayland-0");
    // An ordinary file under a likely name: that something exists there must not be enough.
    std::ofstream(folder.folder() / "wayland-5") << "no socket";
    // With no variable the name is wayland-0, provided there is a runtime folder. A full path does
    // without that folder, while a bare name without it counts as not there.
    const struct {
        std::string wayland_variable;
        std::string runtime_folder;
        std::string display;
        bool there;
    } cases[] = {
        {"", runtime, "wayland-0", true},
        {"wayland-0", runtime, "wayland-0", true},
        {runtime + "/wayland-0", "", runtime + "/wayland-0", true},
        {"wayland-0", "", "wayland-0", false},
        {"", "", "", false},
        {"wayland-1", runtime, "wayland-1", false},
        {"wayland-5", runtime, "wayland-5", false},
    };
    for (const auto& [wayland_variable, runtime_folder, display, there] : cases) {
        SCOPED_TRACE(wayland_variable + " in " + runtime_folder);
        // Lasts for one pass, so the variables are back to their former values before the next
        // case sets its own.
        const Environment environment({{"WAYLAND_DISPLAY", wayland_variable},
                                       {"XDG_RUNTIME_DIR", runtime_folder},
                                       {"DISPLAY", "host:1.0"},
                                       {"QT_QPA_PLATFORM", "minimal"}});
        const DisplayFacts facts = rt_display_facts();
        EXPECT_EQ(facts.wayland_display, display);
        EXPECT_EQ(facts.wayland_there, there);
        EXPECT_EQ(facts.x_display, "host:1.0");
        EXPECT_EQ(facts.platform, "minimal");
    }
    EXPECT_TRUE(rt_wayland_plugin_installed()) << "the scripts install it, where Qt finds it";
}

}  // namespace
}  // namespace zam::test
