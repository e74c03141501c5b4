// The fixture of tests that need users on file.
#pragma once

#include "security/procedures.h"
#include "tests/screen/screen.h"

namespace zam::test {

class WithUsers : public AtTheScreen {
protected:
    static void add_user(const std::string& id, int level, const std::string& password = {}) {
        USR::RECORD.clear();
        USR::USRNAME = id;
        USR::ACLEVEL = level;
        USR::PWDCODE.set_bytes(PWDHASH(String(10, password)));
        seal_user();
        must(rt_add_record(SYSUSR40));
    }

    // Asks the stored record, without a window.
    static bool can_sign_in(const std::string& id, const std::string& password) {
        return fetch_user(String(10, id)) && password_passes(String(10, password));
    }

    static void become(const std::string& id, int level) { GLO::USRNAME = id, GLO::ACCESS = level; }
    // Such as "ANN/3".
    static std::string signed_in() { return GLO::USRNAME.text() + '/' + GLO::ACCESS.text(); }

private:
    OpenFiles files_{SYSUSR40, SYSSTD40, SYSHLP40};
};

}  // namespace zam::test
