#include "security/procedures.h"

namespace zam {
namespace {

constexpr int fewest_rights = 9;

// The settings record names who signed in last. Nothing depends on that, so trouble with it keeps nobody out.
void update_settings(const Step& on_read = {}) {
    try {
        if (!fetch_first(SYSSTD40)) return;
        run_step(on_read);
        // Read again under the lock, so that no other station's save is undone.
        Transaction transaction;
        must(rt_reget(SYSSTD40, rt_position(SYSSTD40)));
        SYS::USRNAME = GLO::USRNAME;
        SYS::ACCESS.assign(GLO::ACCESS);
        must(rt_put_record(SYSSTD40));
        transaction.commit();
    } catch (const FileError&) {
    }
}

// As the user in the buffer.
void sign_in() {
    GLO::USRNAME = USR::USRNAME;
    GLO::ACCESS.assign(USR::ACLEVEL);
    update_settings([] { GLO::STDTITL = SYS::STDTITL; });
}

void sign_out() {
    GLO::USRNAME.clear();
    GLO::ACCESS = fewest_rights;
}

// The ID and the password under test stay in here: other windows see a user only once that user has passed.
class LogIn {
public:
    void run() {
        const Font heading{"Times New Roman", 20};
        plain_window({
            .name = "getusr",
            .title = "System Security",
            .place = {.width = 246, .height = 110},
            .controls = {
                image(Icon{"shield-lock", 0x1F4E79}).size(44, 44).at(14, 34),
                label("Welcome").font(heading).at(76, 10),
                label("to").font(heading).at(134, 10),
                label("zam").font({"Times New Roman", 28, true}).at(152, 6),
                id_entry().at(76, 44),
                password_entry().at(76, 60),
                ok_button().enabled_if([this] { return passed_; }).hint("Accept the User ID").at(76, 88),
                cancel_button().on_accept([this] { cancel(); }).hint("Cancel and Exit").at(116, 88),
            },
            .files = {SYSSTD40, SYSUSR40},
            .on_open = [] { rt_alias_key(KeyCode::f1, KeyCode::alt_f1); },
        });
        if (!passed_) sign_out();
    }

private:
    Control id_entry() {
        return entry("Enter your User ID:", id_, "s10")
            .accepts_on_enter()
            .on_accept([this] { check_id(); })
            .hint("Enter your User ID");
    }

    // Only typing is checked: a password that was left standing in the field cannot be used a second time.
    Control password_entry() {
        return entry("Enter your Password", password_, "s10")
            .password()
            .accepts_on_enter()
            .visible_if([this] { return asks_password_; })
            .on_edit([this] { check_password(); })
            .on_accept([this] { passed_ ? rt_select_control("OK") : rt_select_control(password_); })
            .hint("Enter your Password");
    }

    // Both checks begin by undoing the last one, so that a read error leaves the door shut.
    void check_id() {
        passed_ = asks_password_ = false;
        password_.clear();
        if (!fetch_user(id_)) return refuse_id();
        asks_password_ = user_has_password();
        if (asks_password_) return rt_select_control(password_);
        if (!user_is_sealed()) return refuse_id();
        pass();
        rt_select_control("OK");
    }

    void check_password() {
        passed_ = false;
        // The user may have been changed or deleted while the prompt stood open.
        fetch_user(id_) && password_passes(password_) ? pass() : password_.clear();
    }

    void pass() {
        sign_in();
        passed_ = true;
    }

    void refuse_id() {
        id_.clear();
        sign_out();
        update_settings();
        rt_select_control(id_);
    }

    void cancel() {
        passed_ = false;
        rt_close_window();
    }

    String id_{GLO::USRNAME.width(), GLO::USRNAME.text()};
    String password_{10};
    bool asks_password_ = false;
    bool passed_ = false;
};

}  // namespace

void GETUSR() { LogIn().run(); }

}  // namespace zam
