/*
 * Keeps the chosen printer in the INI file, where PDF output is stored as a text of its own.
 */
#include "dictionary/services/printer.h"

#include "dictionary/services/globals.h"
#include "runtime/printing/report.h"
#include "runtime/values/ini.h"

namespace zam {
namespace {

// No printer can have a blank in its name.
constexpr const char* no_printer = "PDF file";

}  // namespace

std::string chosen_printer() {
    const std::string chosen = rt_get_ini("Printing", "Printer", ININAM.text());
    // An empty entry means no choice was made, which is why PDF cannot be stored as empty.
    if (chosen.empty()) return rt_default_printer();
    return chosen == no_printer ? "" : chosen;
}

void choose_printer(const std::string& name) {
    rt_put_ini("Printing", {{"Printer", name.empty() ? no_printer : name}}, ININAM.text(), "The printer chosen");
}

}  // namespace zam
