#include "security/procedures.h"

namespace zam {
namespace {

// What the form knows beyond the record: the user as stored, and the password, which no other window can reach.
struct UserEdit {
    void take_password() const { USR::PWDCODE.set_bytes(PWDHASH(password)); }

    void before_write() const {
        // Somebody else may have signed in since the form opened.
        if (request != Request::insert && !may_see_user(stored_id, stored_level)) {
            throw Refusal("Access Denied", "The user who is now signed in may not change this user.");
        }
        if (request == Request::remove) return;
        if (USR::USRNAME != stored_id) check_new_user_id();
        seal_user();
    }

    const Request request = GLOBALREQUEST;
    const String stored_id{USR::USRNAME.width(), USR::USRNAME.text()};
    const int stored_level = USR::ACLEVEL;
    String password{10};
};

// Nobody hands out more rights than they have.
void limit_level() {
    if (USR::ACLEVEL < GLO::ACCESS) USR::ACLEVEL.assign(GLO::ACCESS);
}

void USREDT() {
    UserEdit user;
    update_form({
        .name = "Usredt",
        .caption = "User",
        .file = SYSUSR40,
        .title_key = USR::USRNAME,
        .controls = {
            entry("&ID", USR::USRNAME, "s10").required().hint("User Name").at(4, 4),
            entry("&Full Name", USR::FULLNAM, "s30").hint("Full Name").at(4, 18),
            entry("&Level", USR::ACLEVEL, "n1").on_accept(limit_level).hint("Access Level").at(4, 32),
            entry("&Modules", USR::MODULES, "s27").size(128).hint("Active Modules").at(4, 46),
            entry("Password", user.password, "s10")
                .password()
                .on_edit([&] { user.take_password(); })
                .hint("User Password")
                .at(4, 60),
            ok_button().at(180, 4),
            cancel_button().at(180, 18),
        },
        .on_write = [&] { user.before_write(); },
    });
}

}  // namespace

// The users with fewer rights than the one signed in, and that one's own record.
void USRLST() {
    using enum Tab;
    browse({
        .name = "Usrlst",
        .title = "Users",
        .place = {20, 10, 320, 130},
        .orders = {{USR::NAME}},
        .filter = [] { return may_see_user(USR::USRNAME, USR::ACLEVEL); },
        .columns = {
            {"I.D.", USR::USRNAME, 43, "s10"},
            {"Name", USR::FULLNAM, 124, "s30"},
            {"Level", USR::ACLEVEL, 22, "n1", Align::center},
            {"Modules", USR::MODULES, 108, "s27"},
        },
        .levels = {.insert = 9, .remove = 9, .change = 9},
        .update = USREDT,
        .texts = unmarked_buttons,
        .tab_order = {list, close, select},
    });
}

}  // namespace zam
