// The values that all threads and libraries share.
#pragma once

#include "runtime/values/variable.h"

namespace zam {

namespace GLO {
extern ZAM_API String USRNAME;  // the signed-in user
extern ZAM_API Long ACCESS;     // that user's level, 0 to 9; a smaller number means more rights
extern ZAM_API String PWD;      // a password while it is being checked
extern ZAM_API String STDTITL;  // the company name
extern ZAM_API Long FILEACC;    // the mode in which files are opened
}  // namespace GLO

namespace MEM {
extern ZAM_API String CKBNAME;  // the table of the checkbook register
extern ZAM_API String APLNAME;  // the table of its distribution lines
}  // namespace MEM

extern ZAM_API String ININAM;  // the name of the INI file

enum class Request { none = 0, insert = 1, change = 2, remove = 3, select = 4 };
enum class Response { none = 0, completed = 1, cancelled = 2 };

// What a caller asks of the procedure it is about to call, and how the one that just returned ended.
// The record concerned travels in its file's buffer.
extern ZAM_API Request GLOBALREQUEST;
extern ZAM_API Response GLOBALRESPONSE;

}  // namespace zam
