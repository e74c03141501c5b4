#include <iostream>

#include "shell/procedures.h"

namespace zam {

int STARTAPP(int argc, char** argv) {
    const Application application(argc, argv);
    if (!rt_claim_desktop()) {
        std::cerr << "ZAM is running on this display already, and has been brought to the front.\n";
        return 0;
    }
    rt_set_program_icon(program_icon);
    // Once, so that no change to the file while the program runs can hand out a right.
    rt_read_system_ini();
    return rt_run(PROGBODY);
}

void PROGBODY() {
    ININAM = "ZAM10.ini";
    GLO::FILEACC = shared_access;
    Main();
}

}  // namespace zam
