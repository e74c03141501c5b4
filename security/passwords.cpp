/*
 * Turns passwords into stored codes and seals a user's record with a check value. Any change to
 * the code, level, sealed letters or ID must be followed by seal_user, or password_passes will
 * turn the user away.
 */
#include "security/procedures.h"

namespace zam {
namespace {

constexpr std::size_t sealed_module_letters = 26;

}  // namespace

std::string PWDHASH(const String& password) {
    return password.blank() ? std::string(USR::PWDCODE.width(), ' ') : rt_password_code(password.bytes());
}

std::int32_t PWDCHECK() {
    std::string sealed(USR::PWDCODE.bytes());
    // The order and widths of these parts shape the result, so altering them would break the seals
    // already stored.
    sealed.append(USR::ACLEVEL.text()).append(USR::MODULES.bytes().substr(0, sealed_module_letters)).append(USR::USRNAME.bytes());
    return rt_check_value(sealed);
}

void seal_user() {
    // CURTIME holds the check value here, not a time.
    USR::CURTIME = PWDCHECK();
    USR::CURDATE = rt_random(2000, 200000);
}

bool user_is_sealed() { return USR::CURTIME == PWDCHECK(); }

bool user_has_password() { return !USR::PWDCODE.blank(); }

bool password_passes(const String& password) {
    return rt_same_secret(PWDHASH(password), USR::PWDCODE.bytes()) && user_is_sealed();
}

}  // namespace zam
