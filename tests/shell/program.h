// The whole program, as its thread 1 runs it.
#pragma once

#include "shell/procedures.h"
#include "tests/screen/screen.h"

namespace zam::test {

class Program : public AtTheScreen {
protected:
    void start_program() {
        running = true;
        start([this] {
            PROGBODY();
            running = false;
        });
    }

    // Leaves the focus in the description of a new profit center.
    void type_a_profit_center() {
        menu({"File", "G/L Menu", "Profit Centers"});
        keys("Ins");
        fill({{"Code", "N"}, {"Description", "North"}});
    }

    bool running = false;
};

}  // namespace zam::test
