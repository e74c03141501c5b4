#include <iostream>

#include "shell/procedures.h"

namespace zam {

int STARTAPP(int argc, char** argv) {
    if (!rt_has_display()) {
        std::cerr << "There is no display. ZAM is a desktop program: start it from a desktop, or over ssh -X.\n";
        return 1;
    }
    const Application application(argc, argv);
    if (!rt_claim_desktop()) return 0;
    rt_set_program_icon(program_icon);
    return rt_run(PROGBODY);
}

void PROGBODY() {
    ININAM = "ZAM10.ini";
    GLO::FILEACC = shared_access;
    Main();
}

}  // namespace zam
