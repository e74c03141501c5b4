#include "runtime/values/ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>

#include "runtime/qt_text.h"
#include "runtime/values/text.h"
#include "runtime/windows/application.h"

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

std::string folded(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

QString path_of(std::string_view section, std::string_view entry) { return qt(section) + '/' + qt(entry); }

std::string value_in(const QSettings& ini, const QString& key) {
    // Qt takes a value with bare commas for a list.
    return rt_clip(ini.value(key).toStringList().join(',').toStdString());
}

// What a user's INI file says, as Qt's reader reads it, by names in any letter case.
class Entries {
public:
    // Of the entry whose folded name is `only`.
    Entries(const QSettings& ini, const std::string& only) {
        for (const QString& key : ini.allKeys()) {
            std::string name = folded(key.toStdString());
            if (name != only) continue;
            std::string value = value_in(ini, key);
            const auto [entry, added] = entries_.try_emplace(std::move(name), Entry{value});
            if (!added && entry->second.value != value) entry->second.contradicted = true;
        }
    }

    std::string value(const std::string& folded_name) const {
        const auto found = entries_.find(folded_name);
        return found == entries_.end() || found->second.contradicted ? "" : found->second.value;
    }

private:
    struct Entry {
        std::string value;
        bool contradicted = false;
    };
    std::map<std::string, Entry> entries_;
};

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

// Far more than any settings file needs.
constexpr std::size_t most_bytes = 64 << 10;

// Why the system's settings cannot be taken: a clause that names the file or the folder at fault.
struct Refusal {
    std::string why;
};

std::string reason_of(int error) { return std::strerror(error); }

// Whoever owns a file, or can write it, could put anything into it; and into a folder, anything in its place.
void check_only_root_can_change(const Descriptor& step, const std::string& name, bool folder) {
    struct stat status {};
    if (fstat(step.number(), &status) != 0) throw Refusal{name + " cannot be read: " + reason_of(errno)};
    if (S_ISLNK(status.st_mode)) throw Refusal{name + " is a link"};
    if (folder && !S_ISDIR(status.st_mode)) throw Refusal{name + " is not a folder"};
    if (!folder && !S_ISREG(status.st_mode)) throw Refusal{name + " is not a plain file"};
    if (status.st_uid != 0) throw Refusal{name + " does not belong to root"};
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) throw Refusal{name + " may be written by others than root"};
}

// Walks from the root one folder at a time, never through a link, and checks each step on what it opened, so that
// nothing can be swapped in between the check and the read. A folder is only passed through, which needs no right to
// list it; a link in its place is then opened as the link. Nothing if there is no such file.
std::optional<Descriptor> open_root_file(const std::string& path) {
    if (!path.starts_with('/')) throw Refusal{path + " is not a full path"};
    Descriptor step(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!step) throw Refusal{"/ cannot be read: " + reason_of(errno)};
    std::vector<std::string> names;
    for (auto part : path | std::views::split('/')) {
        if (!part.empty()) names.emplace_back(part.begin(), part.end());
    }
    std::string name;
    for (const std::string& next : names) {
        check_only_root_can_change(step, name.empty() ? "/" : name, true);
        name += '/' + next;
        if (next == "." || next == "..") throw Refusal{path + " is not a plain path"};
        // The file itself is read. Not blocking, so that a pipe in its place cannot hold up the start.
        const int way = &next == &names.back() ? O_RDONLY | O_NONBLOCK : O_PATH;
        step = Descriptor(openat(step.number(), next.c_str(), way | O_NOFOLLOW | O_CLOEXEC));
        if (step) continue;
        if (errno == ENOENT) return std::nullopt;
        if (errno == ELOOP) throw Refusal{name + " is a link"};
        throw Refusal{name + " cannot be read: " + reason_of(errno)};
    }
    check_only_root_can_change(step, name, false);
    return step;
}

std::string contents(const Descriptor& file, const std::string& name) {
    std::string bytes(most_bytes + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t read_now = read(file.number(), bytes.data() + size, bytes.size() - size);
        if (read_now < 0 && errno == EINTR) continue;
        if (read_now < 0) throw Refusal{name + " cannot be read: " + reason_of(errno)};
        if (read_now == 0) break;
        size += static_cast<std::size_t>(read_now);
    }
    if (size > most_bytes) throw Refusal{name + " is larger than " + std::to_string(most_bytes >> 10) + " KiB"};
    bytes.resize(size);
    return bytes;
}

// An entry of the system's settings, as the file spells it.
struct SystemEntry {
    std::string section;
    std::string name;
    std::string value;
    int line = 0;
};

// By section and name, both folded.
using SystemEntries = std::map<std::pair<std::string, std::string>, SystemEntry>;

constexpr std::string_view blanks = " \t";

std::string_view without_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool is_name(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The bytes of one UTF-8 character, from its first.
std::size_t character_size(char first) {
    const auto lead = static_cast<unsigned char>(first);
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

char32_t code_of(std::string_view character) {
    if (character.size() == 1) return static_cast<unsigned char>(character.front());
    char32_t code = static_cast<unsigned char>(character.front()) & (0x7F >> character.size());
    for (const char c : character.substr(1)) code = code << 6 | (static_cast<unsigned char>(c) & 0x3F);
    return code;
}

std::string code_point(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

// Shows nothing, or stands for something else than itself: C0 and C1 controls and DEL. A tab is a blank.
std::optional<char32_t> first_control_character(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); at += character_size(line[at])) {
        const char32_t code = code_of(line.substr(at, character_size(line[at])));
        if ((code < 0x20 && code != '\t') || (code >= 0x7F && code < 0xA0)) return code;
    }
    return std::nullopt;
}

// Reads the file's lines by the rules in the header.
SystemEntries system_entries_in(std::string_view bytes, const std::string& path) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    SystemEntries entries;
    std::optional<std::string> section;
    std::size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string on_line = " on line " + std::to_string(number);
        // Line feeds come only between lines, so a file whose every line is UTF-8 is UTF-8 throughout.
        if (!QByteArrayView(line).isValidUtf8()) throw Refusal{path + " is not in UTF-8," + on_line};
        if (const auto control = first_control_character(line)) {
            throw Refusal{path + " holds a control character, " + code_point(*control) + "," + on_line};
        }
        line = without_blanks(line);
        if (line.empty() || line.starts_with(';') || line.starts_with('#')) continue;
        if (line.starts_with('[')) {
            if (!line.ends_with(']')) {
                throw Refusal{path + " has" + on_line + " a section that is not [Name] alone on its line"};
            }
            const std::string_view name = without_blanks(line.substr(1, line.size() - 2));
            if (!is_name(name)) {
                throw Refusal{path + " has" + on_line + " a section whose name holds other than letters, digits and _"};
            }
            section = std::string(name);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            throw Refusal{path + " has" + on_line + " neither a remark, a section nor an entry"};
        }
        const std::string_view name = without_blanks(line.substr(0, equals));
        if (name.empty()) throw Refusal{path + " has" + on_line + " an entry without a name"};
        if (!is_name(name)) {
            throw Refusal{path + " has" + on_line +
                          " an entry whose name holds other than letters, digits and _: " + std::string(name)};
        }
        if (!section) throw Refusal{path + " has" + on_line + " an entry before any section"};
        const SystemEntry entry{*section, std::string(name), std::string(without_blanks(line.substr(equals + 1))),
                                number};
        const auto [earlier, added] = entries.try_emplace({folded(*section), folded(entry.name)}, entry);
        if (!added) {
            throw Refusal{path + " gives " + entry.name + " in [" + entry.section + "] twice, on line " +
                          std::to_string(earlier->second.line) + " and again" + on_line};
        }
    }
    return entries;
}

// Why a character cannot stand in a name that a person types and sees; nothing if it can. Control characters other
// than a tab never come this far.
std::optional<std::string> why_not_held(std::string_view character) {
    if (character == "\t") return "a tab";
    if (character == "\u00A0") return "a no-break space";
    if (character == "\u00AD") return "a soft hyphen";
    if (!fits_code_page(character)) return std::string(character);
    return std::nullopt;
}

// A name that no field could hold names nobody. It is refused, not passed over: whoever wrote it meant somebody.
void check_name(const SystemEntries& entries, const SystemIniName& name, const std::string& path) {
    const auto found = entries.find({folded(std::string(name.section)), folded(std::string(name.entry))});
    if (found == entries.end() || found->second.value.empty()) return;
    const SystemEntry& entry = found->second;
    const std::string& value = entry.value;
    const std::string given = path + " gives " + entry.name + " in [" + entry.section + "] on line " +
                              std::to_string(entry.line) + " as " + value;
    const std::string what(name.what);
    for (std::size_t at = 0; at < value.size(); at += character_size(value[at])) {
        if (const auto why = why_not_held(value.substr(at, character_size(value[at])))) {
            throw Refusal{given + ", with " + *why + ", which " + what + " cannot hold"};
        }
    }
    if (to_code_page(value).size() > name.width) {
        throw Refusal{given + ", longer than the " + std::to_string(name.width) + " characters that " + what +
                      " can have"};
    }
    for (const char quote : {'"', '\''}) {
        if (value.size() >= 2 && value.front() == quote && value.back() == quote) {
            throw Refusal{given + ", in quotes, which some readers take for no part of " + what};
        }
    }
}

SystemEntries read_system_entries(const std::string& path, const std::vector<SystemIniName>& names) {
    const std::optional<Descriptor> file = open_root_file(path);
    if (!file) return {};
    SystemEntries entries = system_entries_in(contents(*file, path), path);
    for (const SystemIniName& name : names) check_name(entries, name, path);
    return entries;
}

SystemEntries system_entries;

}  // namespace

std::string rt_get_ini(std::string_view section, std::string_view entry, std::string_view file) {
    const std::string name = folded(path_of(section, entry).toStdString());
    return Entries(open_ini(file), name).value(name);
}

std::optional<int> rt_get_ini_number(std::string_view section, std::string_view entry, std::string_view file,
                                     int limit) {
    const auto value = parse_decimal(rt_get_ini(section, entry, file));
    if (!value || std::abs(*value) > limit) return std::nullopt;
    return static_cast<int>(std::round(*value));
}

std::optional<std::string> rt_read_system_ini(const std::string& path, const std::vector<SystemIniName>& names) {
    system_entries = {};
    if (path.empty()) return std::nullopt;
    try {
        system_entries = read_system_entries(path, names);
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return "The system's settings cannot be used, as " + refusal.why + ".";
    }
}

std::string rt_get_system_ini(std::string_view section, std::string_view entry) {
    const auto found = system_entries.find({folded(std::string(section)), folded(std::string(entry))});
    return found == system_entries.end() ? "" : found->second.value;
}

namespace {

// Why the file cannot be written, as the system puts it; Qt says only that it could not. Empty if a trial of what a
// write needs, a folder, a new file in it and room for the file's bytes, goes through.
std::string why_not_written(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return error.message();
    if (std::filesystem::is_directory(file, error)) return reason_of(EISDIR);
    std::string trial = file.string() + ".XXXXXX";
    const Descriptor written(mkostemp(trial.data(), O_CLOEXEC));
    if (!written) return reason_of(errno);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::string bytes((error ? 0 : size) + 4096, ' ');
    // A write that finds too little room writes what fits, and fails only at the next.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t now = write(written.number(), bytes.data() + done, bytes.size() - done);
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) break;
        done += static_cast<std::size_t>(now);
    }
    const bool room = done == bytes.size() && fsync(written.number()) == 0;
    const int why = errno;
    unlink(trial.c_str());
    return room ? "" : reason_of(why);
}

void tell_not_saved(std::string_view what, const QString& file, const std::string& why) {
    // Once for each file in a run: the first save that fails speaks for those after it.
    static std::set<QString> told;
    if (!told.insert(file).second) return;
    rt_tell(
        {.caption = "Settings Not Saved",
         .text = std::string(what) + " could not be saved in " + file.toStdString() + ": " +
                 (why.empty() ? "the system did not say why" : why) +
                 ".\n\nUntil that file can be written, what this workstation keeps between runs (window places, list "
                 "columns, the printer chosen) is lost when the program ends. The books are not affected.",
         .icon = MessageIcon::exclamation});
}

}  // namespace

void rt_put_ini(std::string_view section, const IniEntries& entries, std::string_view file, std::string_view what) {
    QSettings ini = open_ini(file);
    std::multimap<std::string, QString> spellings;
    for (const QString& key : ini.allKeys()) spellings.emplace(folded(key.toStdString()), key);
    for (const auto& [entry, value] : entries) {
        const QString path = path_of(section, entry);
        const auto [first, last] = spellings.equal_range(folded(path.toStdString()));
        if (first == last) ini.setValue(path, qt(rt_clip(value)));
        for (auto spelling = first; spelling != last; ++spelling) ini.setValue(spelling->second, qt(rt_clip(value)));
    }
    ini.sync();
    // A damaged line that was read makes the status a format error, which then hides any later one.
    if (ini.status() == QSettings::NoError) return;
    const std::string why = why_not_written(ini.fileName().toStdString());
    if (ini.status() == QSettings::AccessError || !why.empty()) tell_not_saved(what, ini.fileName(), why);
}

}  // namespace zam
