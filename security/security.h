// ZAMSY, the users, their rights and the system's settings.
#pragma once

#include <string>

#include "runtime/basics.h"

namespace zam {

ZAM_API void USRLST();  // the users
ZAM_API void ACCLST();  // the access levels of the lists
ZAM_API void MODLST();  // the module letters
ZAM_API void CMPEDT();  // the company settings
// The log-in. If it leaves GLO::USRNAME blank, nobody is signed in and the level is 9.
ZAM_API void GETUSR();
ZAM_API void HLPLST();  // the help topics
ZAM_API std::string SYVER();

}  // namespace zam
