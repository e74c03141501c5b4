// The INI file, in the folder "zam" of the user's configuration. Trouble with it never stops anything:
// what cannot be read is absent, and what cannot be written is lost.
//
// The user can write that file, so a right or an identity comes only from the system's configuration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/basics.h"

namespace zam {

using IniEntries = std::vector<std::pair<std::string, std::string>>;

// The letter case of `file` does not matter. An absent entry is empty.
ZAM_API std::string rt_get_ini(std::string_view section, std::string_view entry, std::string_view file);
// Rounded to a whole number; nothing if the entry is no number or beyond `limit` either way.
ZAM_API std::optional<int> rt_get_ini_number(std::string_view section, std::string_view entry, std::string_view file,
                                             int limit);
// From the first INI file of that name in the folder "zam" of the system's configuration ($XDG_CONFIG_DIRS, by default
// /etc/xdg) that no ordinary user can change: owned by root and writable by nobody else. Empty if none has the entry.
ZAM_API std::string rt_get_system_ini(std::string_view section, std::string_view entry, std::string_view file);
ZAM_API void rt_put_ini(std::string_view section, const IniEntries& entries, std::string_view file);

}  // namespace zam
