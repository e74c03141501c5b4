// The INI file, in the folder "zam" of the user's configuration. Trouble with it never stops anything:
// what cannot be read is absent, and what cannot be written is lost.
//
// The user can write that file, so a right or an identity comes only from the system's settings: a file that an
// administrator writes by hand, read by plain rules of the run time's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/basics.h"

namespace zam {

using IniEntries = std::vector<std::pair<std::string, std::string>>;

// The letter case of `file`, of the section and of the entry do not matter. An absent entry is empty, and so is one
// that the file spells in two letter cases with two values: Qt's reader keeps the last of an entry given twice, but
// does not tell which of two spellings stands later.
ZAM_API std::string rt_get_ini(std::string_view section, std::string_view entry, std::string_view file);
// Rounded to a whole number; nothing if the entry is no number or beyond `limit` either way.
ZAM_API std::optional<int> rt_get_ini_number(std::string_view section, std::string_view entry, std::string_view file,
                                             int limit);

// The system's settings, which only root can change. This one path, whatever the environment says.
inline constexpr const char* system_ini_file = "/etc/xdg/zam/ZAM10.ini";
// An entry of the system's settings that names what a field holds, such as a user ID. Given, it must be what the field
// holds as a person types and sees it: at most `width` characters, each one that the code page has and that shows, and
// not in quotes, which some readers take for no part of a value.
struct SystemIniName {
    std::string_view section;
    std::string_view entry;
    std::string_view what;  // such as "a user ID"
    std::size_t width;
};
// Reads the system's settings from `path`, once, in place of what was read before: the program does so as it starts.
// Without such a file, or with an empty path, there are none. A file that is there is taken whole or not at all: it
// counts only if no ordinary user could have made it what it is (it and every folder above it belong to root and are
// writable by nobody else, and no link lies on the way; a folder is passed through, never listed), if it can be read
// and is at most 64 KiB, and if it reads as a person reads it:
// - UTF-8 throughout, perhaps after a byte-order mark. A line ends at a line feed, and a carriage return just before
//   that is no part of it; no line holds another control character than a tab.
// - Every line is blank; a remark, whose first character other than a blank (space or tab) is ';' or '#'; a section,
//   "[Name]" alone on its line; or an entry, "Name=Value", after a section. Names are letters A to Z, digits and '_',
//   in any letter case. Blanks around a name and around a value are no part of them; anything else in a value is taken
//   exactly as written.
// - No entry stands twice in one section, in whatever letter case, and each of `names` that it gives is one that can
//   be used as written.
// Otherwise this says why not, in a sentence that names the file and the line at fault, and there are none.
[[nodiscard]] ZAM_API std::optional<std::string> rt_read_system_ini(const std::string& path = system_ini_file,
                                                                    const std::vector<SystemIniName>& names = {});
// From what rt_read_system_ini read, by names in any letter case. Empty if it has no such entry.
ZAM_API std::string rt_get_system_ini(std::string_view section, std::string_view entry);
// Into an entry that is there already, in whatever letter case it is spelt. Where the file cannot be written (its
// folder full or read-only), the user hears of it once in the run, at the first such write, through rt_tell: that
// `what` could not be saved, and why. `what` is a few words that start a sentence: "The printer chosen".
ZAM_API void rt_put_ini(std::string_view section, const IniEntries& entries, std::string_view file,
                        std::string_view what = "Settings");

}  // namespace zam
