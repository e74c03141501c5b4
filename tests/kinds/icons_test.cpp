// The icons that a window shows are drawn once, and kept in the user's cache folder for the next start.
#include <dlfcn.h>
#include <unistd.h>

#include <QPixmapCache>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/kinds/shop.h"

namespace {

// How often the program had a file forced to the disk.
int forced_writes = 0;

template <int (*&real)(int)>
int counted(const char* name, int descriptor) {
    if (!real) real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name));
    ++forced_writes;
    return real(descriptor);
}

int (*real_fsync)(int) = nullptr;
int (*real_fdatasync)(int) = nullptr;

}  // namespace

// This program's own stand in for the C library's, for Qt and the run time as well.
extern "C" ZAM_API int fsync(int descriptor) { return counted<real_fsync>("fsync", descriptor); }
extern "C" ZAM_API int fdatasync(int descriptor) { return counted<real_fdatasync>("fdatasync", descriptor); }

namespace zam::test {
namespace {

namespace fs = std::filesystem;

class Icons : public AtTheScreen {};

TEST_F(Icons, AreKeptForTheUserAloneWithoutWaitingForTheDisk) {
    // A colour of this run's own, whose drawing no other run keeps now.
    const Icon icon{"bank", static_cast<unsigned>(getpid()) & 0xFFFFFF};
    char color[16];
    std::snprintf(color, sizeof color, "-%06x-", icon.color);
    const fs::path folder = fs::path(std::getenv("XDG_CACHE_HOME")) / "zam" / "icons";
    // Only this run's drawings: other test programs keep theirs in the same folder meanwhile.
    const auto kept = [&] {
        std::set<fs::path> files;
        if (!fs::exists(folder)) return files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(color) != std::string::npos) files.insert(entry.path());
        }
        return files;
    };
    for (const fs::path& file : kept()) fs::remove(file);
    const int forced_before = forced_writes;
    open([&] { plain_window({.title = "Bank", .controls = {icon_button("Bank", icon, [] {}).size(24, 20)}}); });
    // Drawn as the window is painted.
    const fs::path picture = fs::temp_directory_path() / ("icons-" + std::to_string(getpid()) + ".png");
    save_picture(picture.string());
    fs::remove(picture);

    const std::set<fs::path> drawn = kept();
    ASSERT_EQ(drawn.size(), 1) << "the drawing was kept";
    EXPECT_THAT(drawn.begin()->filename().string(), testing::StartsWith("bank-"));
    EXPECT_EQ(forced_writes - forced_before, 0);
    const fs::path& file = *drawn.begin();
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A kept drawing of another size than the icon's is no drawing of it: it is drawn again, and kept anew.
    const auto size = fs::file_size(file);
    std::ofstream(file, std::ios::app) << 'x';
    QPixmapCache::clear();
    save_picture(picture.string());
    fs::remove(picture);
    EXPECT_EQ(fs::file_size(file), size);
}

}  // namespace
}  // namespace zam::test
