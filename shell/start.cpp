#include <iostream>

#include "shell/procedures.h"

namespace zam {

int STARTAPP(int argc, char** argv) {
    rt_hear_ending_signals();
    const Application application(argc, argv);
    rt_set_program_icon(program_icon);
    if (const auto status = take_command_line(argc, argv)) return *status;
    // Once, before anything is written, so that no change to the file while the program runs can hand out a right.
    if (const auto trouble = read_system_settings()) return rt_run([&] { refuse_to_start(*trouble); });
    if (!rt_claim_desktop()) {
        std::cerr << "ZAM is running on this display already, and has been brought to the front.\n";
        return 0;
    }
    return rt_run(PROGBODY);
}

void PROGBODY() {
    ININAM = "ZAM10.ini";
    GLO::FILEACC = shared_access;
    Main();
}

void refuse_to_start(const std::string& trouble) {
    const std::string text = trouble + " Nobody can sign in until an administrator puts that right.";
    rt_halt_with_message(text, [&] {
        rt_message({.caption = "System Settings", .text = text, .icon = MessageIcon::exclamation});
    });
}

}  // namespace zam
