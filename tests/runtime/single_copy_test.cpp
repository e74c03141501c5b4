/*
 * Checks that rt_display_key gives one key to all spellings of a display and different keys to
 * different displays. The tests hand groups of DisplayNames to expect_one_key_for_each, which
 * compares within each group and then across groups. X displays are told apart by their names
 * alone, Wayland displays by the socket file that the name leads to, so that test builds real
 * files and links.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "runtime/windows/application.h"

namespace zam {
namespace {

namespace fs = std::filesystem;

DisplayNames x(std::string display) { return {.platform = "xcb", .x = std::move(display)}; }

// Each group spells one display; no two groups spell the same.
void expect_one_key_for_each(const std::vector<std::vector<DisplayNames>>& groups) {
    std::set<std::string> keys;
    for (const auto& group : groups) {
        // The first spelling sets the key that the rest of its group must match.
        const std::string key = rt_display_key(group.front());
        for (const DisplayNames& names : group) {
            EXPECT_EQ(rt_display_key(names), key)
                << names.platform << " " << names.x << names.wayland << " in " << names.runtime_folder;
        }
        // insert reports false if an earlier group already produced this key.
        EXPECT_TRUE(keys.insert(key).second) << key << " stands for two displays";
    }
}

// The screen number after the point does not count, nor do letter case or leading zeros. A local
// socket and localhost stay apart, and even an empty or senseless name gets a key of its own.
TEST(DisplayKey, AnXDisplayIsOneHoweverItIsSpelt) {
    expect_one_key_for_each({
        {x(":0"), x(":0.0"), x("unix:0"), x("unix:0.1"), x("UNIX:00"), x("unix/:0"), x("/tmp/.X11-unix/X0"),
         x("/tmp/../tmp/.X11-unix/X0")},
        {x(":1"), x("unix:1.0"), x("/tmp/.X11-unix/X1")},
        // Through the network, where another server may answer: ssh -X's, for one.
        {x("localhost:0"), x("LocalHost:0.0"), x("tcp/localhost:0"), x("tcp/:0")},
        {x("localhost:10.0"), x("localhost:10")},
        {x("books.example:0"), x("Books.Example:0.0")},
        {x("")},
        {x("nonsense")},
    });
}

TEST(DisplayKey, AWaylandDisplayIsItsSocketHoweverItIsNamed) {
    // An array and not a pointer to a literal, because mkdtemp writes the folder's name over the
    // X's.
    char made[] = "/tmp/zam-display-XXXXXX";
    ASSERT_TRUE(mkdtemp(made));
    const fs::path runtime = made;
    for (const char* socket : {"wayland-0", "wayland-1"}) std::ofstream(runtime / socket).put(' ');
    fs::create_symlink(runtime / "wayland-0", runtime / "the-desktop");
    const fs::path linked = runtime.string() + "-link";
    fs::create_directory_symlink(runtime, linked);
    const auto wayland = [&](std::string display, fs::path folder) {
        return DisplayNames{.platform = "wayland", .wayland = std::move(display), .runtime_folder = folder};
    };

    expect_one_key_for_each({
        {wayland("", runtime), wayland("wayland-0", runtime), wayland(runtime / "wayland-0", "/elsewhere"),
         wayland(runtime / "." / "wayland-0", runtime), wayland("wayland-0", linked), wayland(linked / "wayland-0", ""),
         wayland("the-desktop", runtime)},
        {wayland("wayland-1", runtime), wayland(runtime / "wayland-1", runtime)},
        {x(":0")},
    });
    // The link lies beside the folder, not in it, so remove_all would leave it behind.
    fs::remove(linked);
    fs::remove_all(runtime);
}

}  // namespace
}  // namespace zam
