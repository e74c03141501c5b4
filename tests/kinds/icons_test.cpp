// The icons that a window shows are drawn once, and kept in the user's cache folder for the next start.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QPixmapCache>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "tests/kinds/shop.h"

namespace {

namespace fs = std::filesystem;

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

// While set, each write into a file of the icons' folder, and each naming of a file, notes which of the folder's files
// have a name meanwhile: what a start that ended then would leave.
const fs::path* watched = nullptr;
std::vector<std::set<fs::path>> named_meanwhile;
int watched_writes = 0;

void note_names() {
    if (!watched) return;
    std::set<fs::path>& named = named_meanwhile.emplace_back();
    for (const fs::directory_entry& entry : fs::directory_iterator(*watched)) named.insert(entry.path());
}

void note_write(int descriptor) {
    if (!watched) return;
    std::error_code failed;
    const fs::path written = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), failed);
    if (failed || written.parent_path() != *watched) return;
    ++watched_writes;
    note_names();
}

// While set, the file system has no files without a name.
bool no_nameless_files = false;

template <typename Function>
Function* real(Function*& function, const char* name) {
    if (!function) function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    return function;
}

ssize_t (*real_write)(int, const void*, std::size_t) = nullptr;
ssize_t (*real_writev)(int, const iovec*, int) = nullptr;
int (*real_open)(const char*, int, ...) = nullptr;
int (*real_rename)(const char*, const char*) = nullptr;
int (*real_linkat)(int, const char*, int, const char*, int) = nullptr;

}  // namespace

// This program's own stand in for the C library's, for Qt and the run time as well.
extern "C" ZAM_API int fsync(int descriptor) { return counted<real_fsync>("fsync", descriptor); }
extern "C" ZAM_API int fdatasync(int descriptor) { return counted<real_fdatasync>("fdatasync", descriptor); }
extern "C" ZAM_API ssize_t write(int descriptor, const void* bytes, std::size_t size) {
    note_write(descriptor);
    return real(real_write, "write")(descriptor, bytes, size);
}
extern "C" ZAM_API ssize_t writev(int descriptor, const iovec* parts, int count) {
    note_write(descriptor);
    return real(real_writev, "writev")(descriptor, parts, count);
}
extern "C" ZAM_API int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list more;
        va_start(more, flags);
        mode = va_arg(more, mode_t);
        va_end(more);
    }
    if (no_nameless_files && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(real_open, "open")(path, flags, mode);
}
extern "C" ZAM_API int rename(const char* from, const char* to) {
    note_names();
    return real(real_rename, "rename")(from, to);
}
extern "C" ZAM_API int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) {
    note_names();
    return real(real_linkat, "linkat")(from_folder, from, to_folder, to, flags);
}

namespace zam::test {
namespace {

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Icons : public AtTheScreen {
protected:
    // A colour of this run's and this test's own, whose drawing no other keeps now, nor this run in memory.
    Icons() : icon{"bank", (static_cast<unsigned>(getpid()) * 4 + tests++) & 0xFFFFFF} {
        std::snprintf(color, sizeof color, "-%06x-", icon.color);
        for (const fs::path& file : kept()) fs::remove(file);
    }

    // Only this icon's files: other test programs keep theirs in the same folder meanwhile.
    std::set<fs::path> kept() const {
        std::set<fs::path> files;
        if (!fs::exists(folder)) return files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(color) != std::string::npos) files.insert(entry.path());
        }
        return files;
    }

    void show() {
        open([&] { plain_window({.title = "Bank", .controls = {icon_button("Bank", icon, [] {}).size(24, 20)}}); });
        paint();
    }

    // Drawn as the window is painted.
    void paint() const {
        const fs::path picture = fs::temp_directory_path() / ("icons-" + std::to_string(getpid()) + ".png");
        save_picture(picture.string());
        fs::remove(picture);
    }

    // As the next start, which has none of the drawings in memory.
    void paint_afresh() const {
        QPixmapCache::clear();
        paint();
    }

    static inline unsigned tests = 0;
    const fs::path folder = fs::path(std::getenv("XDG_CACHE_HOME")) / "zam" / "icons";
    const Icon icon;
    char color[16]{};
};

TEST_F(Icons, AreKeptForTheUserAloneWithoutWaitingForTheDisk) {
    show();
    // Also where the file system has no files without a name.
    for (const bool nameless : {true, false}) {
        SCOPED_TRACE(nameless ? "written without a name" : "written under a name of its own");
        for (const fs::path& file : kept()) fs::remove(file);
        no_nameless_files = !nameless;
        const int forced_before = forced_writes;
        paint_afresh();
        no_nameless_files = false;

        const std::set<fs::path> drawn = kept();
        ASSERT_EQ(drawn.size(), 1) << "the drawing was kept, and nothing else";
        EXPECT_THAT(drawn.begin()->filename().string(), testing::StartsWith("bank-"));
        EXPECT_THAT(drawn.begin()->filename().string(), testing::EndsWith(".argb"));
        EXPECT_EQ(forced_writes - forced_before, 0);
        EXPECT_EQ(fs::status(*drawn.begin()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(Icons, ThatAreDamagedAreDrawnAgainAndKeptAnew) {
    show();
    ASSERT_EQ(kept().size(), 1);
    const fs::path file = *kept().begin();
    const std::string whole = bytes_of(file);
    const struct {
        const char* damage;
        std::string bytes;
    } cases[] = {
        {"a byte more", whole + 'x'},
        {"a byte less", whole.substr(0, whole.size() - 1)},
        {"a pixel changed", std::string(whole).replace(whole.size() / 2, 1, 1, ~whole[whole.size() / 2])},
        {"blank", std::string(whole.size(), '\0')},
    };
    for (const auto& [damage, bytes] : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        paint_afresh();
        EXPECT_TRUE(bytes_of(file) == whole) << damage;
    }
}

TEST_F(Icons, LeaveNoFileOfADrawingCutShort) {
    // One left by a start that ended between writing a drawing under a name of its own and renaming it.
    fs::create_directories(folder);
    const fs::path left_over = folder / "bank-0123456789abcdef-left-24x24.argb.Ab3dE9";
    std::ofstream(left_over) << "half a drawing";

    watched = &folder;
    named_meanwhile.clear();
    watched_writes = 0;
    show();
    watched = nullptr;

    ASSERT_GT(watched_writes, 0) << "the drawing was written";
    for (const std::set<fs::path>& named : named_meanwhile) {
        for (const fs::path& file : named) {
            EXPECT_EQ(file.filename().string().find(color), std::string::npos)
                << file << " had a name before it was whole";
        }
    }
    EXPECT_EQ(kept().size(), 1) << "the drawing was kept";
    EXPECT_FALSE(fs::exists(left_over));
}

}  // namespace
}  // namespace zam::test
