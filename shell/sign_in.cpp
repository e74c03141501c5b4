#include "shell/modules.h"
#include "shell/procedures.h"

namespace zam {
namespace {

// A file that cannot be read must never pass for an empty one, which would turn the log-in off.
bool holds_any(const RecordSet& records) {
    try {
        return records.first();
    } catch (const FileError&) {
    }
    halt_on_file_error(records.file());
}

// Opening any list files its access levels. Were that enough, a business without users would lock itself out.
bool security_in_use() {
    const OpenFiles open{SYSCOL40, SYSUSR40};
    const bool has_levels = holds_any(RecordSet(SYSCOL40));
    const bool has_user = holds_any(RecordSet(USR::NAME, {}, [] { return !USR::USRNAME.blank(); }));
    return has_levels && has_user;
}

void sign_in_without_security() {
    GLO::ACCESS = 0;
    GLO::USRNAME = no_security_user();
    const OpenFiles open{SYSSTD40};
    if (holds_any(RecordSet(SYSSTD40))) GLO::STDTITL = SYS::STDTITL;
}

}  // namespace

bool sign_in() {
    if (security_in_use()) {
        GLO::USRNAME = "";
        call(GETUSR);
    } else {
        sign_in_without_security();
    }
    return !GLO::USRNAME.blank();
}

}  // namespace zam
