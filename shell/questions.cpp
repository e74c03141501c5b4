// The small windows that are answered with OK or Cancel.
#include <algorithm>

#include "shell/procedures.h"

namespace zam {

// The answer is dropped, so OK and Cancel do the same here. A Task that names no procedure runs
// this by default.
void UNAVAL() {
    plain_window({
        .name = "unaval",
        .title = "Not Available",
        .controls = {
            ok_button().at(44, 28),
            label("This Procedure has yet to be designed.").align(Align::center).size(160).at(4, 8),
            cancel_button().at(88, 28),
        },
    });
}

bool EXITAP() {
    return plain_window({
        .title = "Exit",
        .controls = {
            ok_button().hint("OK - Yes, Let me Exit.").at(24, 28),
            label("Exit this Application?").align(Align::center).size(120).at(4, 8),
            cancel_button().hint("No, Do Not Close!").at(68, 28),
        },
    });
}

void print_setup() {
    const std::string pdf_file = "PDF file";
    std::vector<std::string> choices = rt_printers();
    choices.push_back(pdf_file);
    const std::string chosen = chosen_printer();
    String printer(128);
    // A stored printer that is not among the choices shows as the PDF entry, so the window starts
    // on one of its own choices.
    printer = std::ranges::count(choices, chosen) > 0 ? chosen : pdf_file;

    const bool confirmed = plain_window({
        .title = "Print Setup",
        .controls = {
            drop_list("&Printer", printer, choices).size(130).hint("Where reports are printed").at(4, 6),
            label("PDF files are saved in \"reports\" in the data folder.").at(4, 22),
            ok_button().at(40, 40),
            cancel_button().at(84, 40),
        },
    });
    // The PDF entry is passed on as an empty name, not by its label. Cancel changes nothing,
    // because the list edits only the local copy.
    if (confirmed) choose_printer(printer.text() == pdf_file ? "" : printer.text());
}

}  // namespace zam
