#include "runtime/values/ini.h"

#include <fcntl.h>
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

std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string name_key(std::string_view section, std::string_view entry) {
    std::string key = trimmed(section) + '\n' + trimmed(entry);
    for (char& c : key) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return key;
}

// Lines of "[Section]" and "Entry=Value"; a line that starts with ";" or "#" is a remark. A value may be quoted.
std::map<std::string, std::string> parsed(std::string_view text) {
    std::map<std::string, std::string> entries;
    std::string section;
    for (auto line_range : text | std::views::split('\n')) {
        const std::string line = trimmed(std::string_view(line_range.begin(), line_range.end()));
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const auto equals = line.find('='); equals != std::string::npos) {
            std::string value = trimmed(std::string_view(line).substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            entries.try_emplace(name_key(section, line.substr(0, equals)), std::move(value));
        }
    }
    return entries;
}

std::map<std::string, std::string> system_entries;

QString path_of(std::string_view section, std::string_view entry) { return qt(section) + '/' + qt(entry); }

std::string value_in(const QSettings& ini, std::string_view section, std::string_view entry) {
    // Qt takes a value with bare commas for a list.
    return rt_clip(ini.value(path_of(section, entry)).toStringList().join(',').toStdString());
}

}  // namespace

std::string rt_get_ini(std::string_view section, std::string_view entry, std::string_view file) {
    return value_in(open_ini(file), section, entry);
}

std::optional<int> rt_get_ini_number(std::string_view section, std::string_view entry, std::string_view file,
                                     int limit) {
    const auto value = parse_decimal(rt_get_ini(section, entry, file));
    if (!value || std::abs(*value) > limit) return std::nullopt;
    return static_cast<int>(std::round(*value));
}

void rt_read_system_ini(const std::string& path) {
    const Descriptor file = open_root_file(path);
    system_entries = file ? parsed(contents(file)) : std::map<std::string, std::string>{};
}

std::string rt_get_system_ini(std::string_view section, std::string_view entry) {
    const auto found = system_entries.find(name_key(section, entry));
    return found == system_entries.end() ? "" : rt_clip(found->second);
}

void rt_put_ini(std::string_view section, const IniEntries& entries, std::string_view file) {
    QSettings ini = open_ini(file);
    for (const auto& [entry, value] : entries) ini.setValue(path_of(section, entry), qt(rt_clip(value)));
}

}  // namespace zam
