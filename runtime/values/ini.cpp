#include "runtime/values/ini.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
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

// What an INI file says, as Qt's reader reads it, by names in any letter case.
class Entries {
public:
    Entries() = default;
    // Of every entry, or only of those whose folded name is `only`.
    explicit Entries(const QSettings& ini, const std::string& only = {}) {
        for (const QString& key : ini.allKeys()) {
            std::string name = folded(key.toStdString());
            if (!only.empty() && name != only) continue;
            std::string value = value_in(ini, key);
            const auto [entry, added] = entries_.try_emplace(std::move(name), Entry{key.toStdString(), value});
            if (!added && entry->second.value != value) entry->second.contradicted = true;
        }
    }

    std::string value(const std::string& folded_name) const {
        const auto found = entries_.find(folded_name);
        return found == entries_.end() || found->second.contradicted ? "" : found->second.value;
    }

    // As the file spells the entry, if it has it.
    std::string spelling(const std::string& folded_name) const {
        const auto found = entries_.find(folded_name);
        return found == entries_.end() ? folded_name : found->second.spelling;
    }

    // An entry that the file spells in two letter cases with two values, as one of them is spelt.
    std::optional<std::string> contradicted() const {
        const auto found = std::ranges::find_if(entries_, [](const auto& entry) { return entry.second.contradicted; });
        if (found == entries_.end()) return std::nullopt;
        return found->second.spelling;
    }

private:
    struct Entry {
        std::string spelling;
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
    if (folder && !S_ISDIR(status.st_mode)) throw Refusal{name + " is not a folder"};
    if (!folder && !S_ISREG(status.st_mode)) throw Refusal{name + " is not a plain file"};
    if (status.st_uid != 0) throw Refusal{name + " does not belong to root"};
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) throw Refusal{name + " may be written by others than root"};
}

// Walks from the root one folder at a time, never through a link, and checks each step on what it opened, so that
// nothing can be swapped in between the check and the read. Nothing if there is no such file.
std::optional<Descriptor> open_root_file(const std::string& path) {
    if (!path.starts_with('/')) throw Refusal{path + " is not a full path"};
    Descriptor step(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!step) throw Refusal{"/ cannot be read: " + reason_of(errno)};
    std::string name;
    auto names = path | std::views::split('/') | std::views::filter([](auto part) { return !part.empty(); });
    for (auto part : names) {
        check_only_root_can_change(step, name.empty() ? "/" : name, true);
        const std::string next(part.begin(), part.end());
        name += '/' + next;
        if (next == "." || next == "..") throw Refusal{path + " is not a plain path"};
        // Not blocking, so that a pipe in the file's place cannot hold up the start.
        step = Descriptor(openat(step.number(), next.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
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

// The INI reader of every other settings file reads the bytes too. It takes a file by its name, so they go into a
// file in memory, sealed, that only this process can reach, by the name that /proc gives it.
std::string name_in_memory(const std::string& bytes, const Descriptor& copy, const std::string& name) {
    // It keeps what it read of a file by name, for as long as the file's size and time stay the same: each reading is
    // given a time of its own, so that none passes for another.
    static std::int64_t readings = 0;
    const timespec times[] = {{0, UTIME_OMIT}, {++readings, 0}};
    if (!copy || write(copy.number(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        futimens(copy.number(), times) != 0 ||
        fcntl(copy.number(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        throw Refusal{name + " cannot be read: " + reason_of(errno)};
    }
    const std::string by_name = "/proc/self/fd/" + std::to_string(copy.number());
    struct stat named {};
    struct stat held {};
    if (stat(by_name.c_str(), &named) != 0 || fstat(copy.number(), &held) != 0 || named.st_ino != held.st_ino ||
        named.st_dev != held.st_dev) {
        throw Refusal{name + " cannot be read without /proc, which is not there"};
    }
    return by_name;
}

// Qt's reader joins the next line to a line that ends in a backslash or leaves a quote open, outside a remark, and
// the entry on that next line is then lost in the value. A person reads each line alone, so such a file is refused. The
// lines end as Qt ends them, at a line feed, a carriage return or both.
void check_each_line_stands_alone(std::string_view bytes, const std::string& path) {
    std::size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::string_view line = bytes.substr(start, end - start);
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
        const std::string line_number = std::to_string(number);
        // Line breaks come only between lines, so a file whose every line is UTF-8 is UTF-8 throughout.
        if (!QByteArrayView(line).isValidUtf8()) throw Refusal{path + " is not in UTF-8, on line " + line_number};
        bool quoted = false;
        for (std::size_t at = std::min(line.find_first_not_of(" \t"), line.size()); at < line.size(); ++at) {
            const char c = line[at];
            if (c == ';' && !quoted) break;  // a remark, to the end of the line
            if (c == '"') quoted = !quoted;
            if (c == '\\' && ++at == line.size()) {
                throw Refusal{path + " ends line " + line_number + " in a backslash, which joins the next line to it"};
            }
        }
        if (quoted) {
            throw Refusal{path + " leaves a quote open on line " + line_number + ", which takes in the lines after it"};
        }
    }
}

// Qt's reader takes a value that begins with @ for something other than text, and an escape such as \n for a line
// break: neither is what a person reads in the file.
void check_every_entry_is_text(const QSettings& ini, const std::string& path) {
    for (const QString& key : ini.allKeys()) {
        if (key.isEmpty() || key.endsWith('/')) throw Refusal{path + " has an entry without a name"};
        if (key.contains('\n') || key.contains('\r')) {
            throw Refusal{path + " has an entry whose name holds a line break"};
        }
        const std::string name = key.toStdString();
        const QVariant value = ini.value(key);
        if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QStringList) {
            throw Refusal{path + " gives " + name + " a value that is not text"};
        }
        const QString text = value.toStringList().join(',');
        if (text.contains('\n') || text.contains('\r')) {
            throw Refusal{path + " gives " + name + " a value that holds a line break"};
        }
    }
}

// A name that no field could hold names nobody. It is refused, not passed over: whoever wrote it meant somebody.
void check_name(const Entries& entries, const SystemIniName& name, const std::string& path) {
    const std::string folded_name = folded(path_of(name.section, name.entry).toStdString());
    const std::string value = entries.value(folded_name);
    if (value.empty()) return;
    const std::string given = path + " gives " + entries.spelling(folded_name) + " as " + value;
    if (const auto character = first_character_not_held(value)) {
        const bool control = static_cast<unsigned char>(character->front()) < ' ';
        throw Refusal{given + ", with " + (control ? "a control character" : *character) + ", which " +
                      std::string(name.what) + " cannot hold"};
    }
    if (to_code_page(value).size() > name.width) {
        throw Refusal{given + ", longer than the " + std::to_string(name.width) + " characters that " +
                      std::string(name.what) + " can have"};
    }
}

Entries read_system_entries(const std::string& path, const std::vector<SystemIniName>& names) {
    const std::optional<Descriptor> file = open_root_file(path);
    if (!file) return {};
    const Descriptor copy(memfd_create("ZAM10.ini", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    std::string bytes = contents(*file, path);
    // Qt's reader skips a byte-order mark, and reads the same entries without it, but then reports a format error all
    // the same.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    check_each_line_stands_alone(bytes, path);
    const QSettings ini(qt(name_in_memory(bytes, copy, path)), QSettings::IniFormat);
    Entries entries(ini);
    if (ini.status() == QSettings::FormatError) throw Refusal{path + " is not a well-formed INI file"};
    if (ini.status() != QSettings::NoError) throw Refusal{path + " cannot be read"};
    if (const auto name = entries.contradicted()) {
        throw Refusal{path + " gives " + *name + " in two letter cases, with two values"};
    }
    check_every_entry_is_text(ini, path);
    for (const SystemIniName& name : names) check_name(entries, name, path);
    return entries;
}

Entries system_entries;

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
    return system_entries.value(folded(path_of(section, entry).toStdString()));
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
