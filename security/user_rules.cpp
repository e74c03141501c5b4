#include "security/procedures.h"

namespace zam {

bool fetch_user(const String& id) {
    // The key ignores the letter case, so BOB may lie behind bob.
    return !id.blank() && RecordSet(USR::NAME, {{USR::USRNAME, id}}, [&] { return USR::USRNAME == id; }).first();
}

bool may_see_user(const String& id, int level) {
    if (GLO::ACCESS == 0 && GLO::USRNAME == no_security_user()) return true;
    // A namesake with more rights is somebody else.
    return level > GLO::ACCESS || (level == GLO::ACCESS && id == GLO::USRNAME);
}

void check_new_user_id() {
    // This ID alone unlocks the company settings.
    if (USR::USRNAME == no_security_user() && !allowed(0)) {
        throw Refusal("User ID Reserved", "Only a user at level 0 can give this ID.");
    }

    // Of two users with one ID the older signs in, so renaming an old record could lock a superior out.
    const Position renamed = rt_position(SYSUSR40);
    const String id(USR::USRNAME.width(), USR::USRNAME.text());
    const KeptRecords kept(SYSUSR40);
    const bool displaces = renamed && fetch_user(id) && rt_position(SYSUSR40).record_number > renamed.record_number;
    if (displaces && !may_see_user(id, USR::ACLEVEL)) {
        throw Refusal("User ID in Use", "Another user signs in with this ID, and would be locked out.");
    }
}

}  // namespace zam
