#include "dictionary/services/access_levels.h"

#include <algorithm>
#include <vector>

#include "dictionary/files/files.h"
#include "dictionary/services/open_files.h"
#include "runtime/runtime.h"

namespace zam {
namespace {

// In order of making.
std::vector<const RequiredLevel*> required_levels;

// Where the system's settings may name the user without security.
constexpr std::string_view no_security_section = "Security";
constexpr std::string_view no_security_entry = "NoSecurityUser";

void seal_with(const Levels& levels) {
    C10::ADDLEVL.set_number(levels.insert);
    C10::DELLEVL.set_number(levels.remove);
    C10::EDTLEVL.set_number(levels.change);
    C10::RECNUMB = ACCCHECK();
}

}  // namespace

Levels ACCLEV(std::string_view procedure, std::string_view description, Levels defaults) {
    const OpenFiles files{SYSCOL40};
    C10::PRCNAME = procedure;
    const Error outcome = rt_get_by_key(C10::KEY1);
    // A write that fails does no harm: the defaults hold for now, and the next opening tries again.
    if (outcome == Error::no_record) {
        C10::RECORD.clear();
        C10::PRCNAME = procedure;
        C10::PRCDESC = description;
        seal_with(defaults);
        (void)rt_add_record(SYSCOL40);
    } else if (outcome != Error::none) {
        return {};
    } else if (C10::RECNUMB != ACCCHECK()) {
        seal_with(defaults);
        (void)rt_put_record(SYSCOL40);
    }
    return {C10::ADDLEVL, C10::DELLEVL, C10::EDTLEVL};
}

std::int32_t ACCCHECK() {
    std::string sealed;
    for (const Short* level : {&C10::ADDLEVL, &C10::DELLEVL, &C10::EDTLEVL}) {
        sealed += {static_cast<char>(*level & 0xFF), static_cast<char>(*level >> 8)};
    }
    sealed.append(6, ' ').append(C10::PRCDESC.bytes()).append(C10::PRCNAME.bytes()).append(2, ' ');
    return rt_check_value(sealed);
}

bool allowed(int level) { return GLO::ACCESS <= level; }

RequiredLevel::RequiredLevel(int level) : thread_(rt_thread()), level_(level) { required_levels.push_back(this); }

RequiredLevel::~RequiredLevel() { std::erase(required_levels, this); }

bool RequiredLevel::met() {
    const auto innermost =
        std::ranges::find(required_levels.rbegin(), required_levels.rend(), rt_thread(), &RequiredLevel::thread_);
    return innermost == required_levels.rend() || allowed((*innermost)->level_);
}

std::optional<std::string> read_system_settings(const std::string& path) {
    return rt_read_system_ini(path, {{no_security_section, no_security_entry, "a user ID", USR::USRNAME.width()}});
}

// A name that no user ID can be never comes this far, as the program does not start with it. Were it read without that
// check, it would still be no user ID, and match nobody.
std::string no_security_user() {
    const std::string name = rt_get_system_ini(no_security_section, no_security_entry);
    return name.empty() ? "KVX" : name;
}

}  // namespace zam
