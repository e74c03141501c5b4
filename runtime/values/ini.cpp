#include "runtime/values/ini.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <map>
#include <ranges>

#include "runtime/qt_text.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

// ZAM10.ini, however a caller spells it.
QString name_of(std::string_view file) {
    const QFileInfo name(qt(rt_clip(file)));
    return name.completeBaseName().toUpper() + '.' + name.suffix().toLower();
}

QSettings open_ini(std::string_view file) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zam/";
    return QSettings(folder + name_of(file), QSettings::IniFormat);
}

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    int number() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

// Whoever owns a file, or can write it, could put anything into it; and into a folder, anything in its place.
bool only_root_can_change(const Descriptor& file, bool folder) {
    struct stat status {};
    if (fstat(file.number(), &status) != 0 || (folder ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode))) {
        return false;
    }
    return status.st_uid == 0 && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Walks from the root one folder at a time, never through a link, and checks each step on what it opened, so that
// nothing can be swapped in between the check and the read.
Descriptor open_root_file(const std::string& path) {
    if (!path.starts_with('/')) return Descriptor(-1);
    Descriptor step(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    auto names = path | std::views::split('/') | std::views::filter([](auto name) { return !name.empty(); });
    for (auto name_range : names) {
        const std::string name(name_range.begin(), name_range.end());
        if (!step || !only_root_can_change(step, true) || name == "." || name == "..") return Descriptor(-1);
        // Not blocking, so that a pipe in the file's place cannot hold up the start.
        step = Descriptor(openat(step.number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    }
    return step && only_root_can_change(step, false) ? std::move(step) : Descriptor(-1);
}

// Far more than any settings file needs.
constexpr std::size_t most_bytes = 1 << 16;

std::string contents(const Descriptor& file) {
    std::string bytes(most_bytes, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t read_now = read(file.number(), bytes.data() + size, bytes.size() - size);
        if (read_now <= 0) break;
        size += static_cast<std::size_t>(read_now);
    }
    bytes.resize(size);
    return bytes;
}

std::string folded(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

// By the names as they are written, and again with their letters folded to capitals.
struct SystemEntries {
    std::map<std::string, std::string> as_written;
    std::map<std::string, std::string> folded;
} system_entries;

QString path_of(std::string_view section, std::string_view entry) { return qt(section) + '/' + qt(entry); }

std::string value_in(const QSettings& ini, const QString& key) {
    // Qt takes a value with bare commas for a list.
    return rt_clip(ini.value(key).toStringList().join(',').toStdString());
}

}  // namespace

std::string rt_get_ini(std::string_view section, std::string_view entry, std::string_view file) {
    return value_in(open_ini(file), path_of(section, entry));
}

std::optional<int> rt_get_ini_number(std::string_view section, std::string_view entry, std::string_view file,
                                     int limit) {
    const auto value = parse_decimal(rt_get_ini(section, entry, file));
    if (!value || std::abs(*value) > limit) return std::nullopt;
    return static_cast<int>(std::round(*value));
}

void rt_read_system_ini(const std::string& path) {
    system_entries = {};
    const Descriptor file = open_root_file(path);
    if (!file) return;
    // The INI reader of every other settings file reads these bytes too. It takes a file by its name, so they go into
    // a file in memory that only this process can reach. It keeps what it read of a file by name, for as long as the
    // file's size and time stay the same: each reading is given a time of its own, so that none passes for another.
    static std::int64_t readings = 0;
    const std::string bytes = contents(file);
    const Descriptor copy(memfd_create("ZAM10.ini", MFD_CLOEXEC));
    const timespec times[] = {{0, UTIME_OMIT}, {++readings, 0}};
    if (!copy || write(copy.number(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        futimens(copy.number(), times) != 0) {
        return;
    }
    const QSettings ini("/proc/self/fd/" + QString::number(copy.number()), QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) {
        const std::string name = key.toStdString();
        std::string value = value_in(ini, key);
        system_entries.folded.try_emplace(folded(name), value);
        system_entries.as_written.emplace(name, std::move(value));
    }
}

std::string rt_get_system_ini(std::string_view section, std::string_view entry) {
    const std::string name = path_of(section, entry).toStdString();
    if (const auto found = system_entries.as_written.find(name); found != system_entries.as_written.end()) {
        return found->second;
    }
    const auto found = system_entries.folded.find(folded(name));
    return found == system_entries.folded.end() ? "" : found->second;
}

void rt_put_ini(std::string_view section, const IniEntries& entries, std::string_view file) {
    QSettings ini = open_ini(file);
    for (const auto& [entry, value] : entries) ini.setValue(path_of(section, entry), qt(rt_clip(value)));
}

}  // namespace zam
