// NOBOOK stands in where there is no checkbook, and only says so.
#include "checkbook/checkbook.h"
#include "dictionary/kinds/plain_window.h"

namespace zam {

constexpr const char* module_name = "Checkbook";

void CKBLST() {
    plain_window({
        .title = "Not Installed",
        .place = {.width = 138, .height = 46},
        .controls = {
            ok_button().size(28).at(104, 4),
            label(module_name).align(Align::center).size(128).at(5, 20),
            label("Has not been installed.").align(Align::center).size(128).at(5, 32),
            cancel_button().size(28).at(4, 4),
        },
    });
}

std::string CBVER() { return std::string(module_name) + " Not Installed!"; }

}  // namespace zam
