// What the security library's files need of each other: the rules about users, which need no window.
#pragma once

#include "dictionary/dictionary.h"
#include "security/security.h"

namespace zam {

// Stored users depend on the exact results of these two.

// The 20 bytes that stand for a password; blanks for none.
std::string PWDHASH(const String& password);
// Ties the password code of the user in the buffer to that user's level, module letters and ID.
std::int32_t PWDCHECK();

// Of the user in the buffer.
void seal_user();
bool user_is_sealed();
bool user_has_password();
// Never for a user whose seal is broken.
bool password_passes(const String& password);

// Reads the user who signs in with this ID: the first that has it, letter case included. Throws FileError.
bool fetch_user(const String& id);

// Whether the signed-in user may see, and so change, a user with this ID and level.
bool may_see_user(const String& id, int level);
// Throws a Refusal if the signed-in user may not give the user in the buffer its new ID.
void check_new_user_id();

}  // namespace zam
