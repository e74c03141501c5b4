// The windows of the Help menu.
#include "shell/modules.h"
#include "shell/procedures.h"

namespace zam {

void ABOUT() {
    plain_window({
        .title = "About ZAM",
        .controls = {
            image(program_icon).size(40, 40).at(8, 10),
            label("ZAM").font({.size = 18, .bold = true}).at(56, 6),
            label("Accounting for a small business").at(56, 24),
            label("Ledger, receivables, payables,").at(56, 40),
            label("orders, inventory and payroll").at(56, 52),
            label("Made by the ZAM project").at(56, 68),
            ok_button().at(56, 88),
        },
    });
}

void VERINFO() {
    Controls controls = {ok_button("Close").at(96, 108)};
    // The eight lines stand 12 apart from 6 to 90, clear of the button at 108. A ninth would start
    // at 102 and run into it.
    for (int y = 6; const auto version : {DBVER, SYVER, ARVER, GLVER, OEVER, PRVER, APVER, CBVER}) {
        // A longer version text is cut to 60 characters, and a shorter one is taken whole.
        controls.push_back(label(version().substr(0, 60)).align(Align::center).size(220).at(4, y));
        y += 12;
    }
    plain_window({.title = " Version Information", .controls = controls});
}

void how_to_use_help() {
    constexpr std::pair<const char*, const char*> keys[] = {
        {"Tab, Shift+Tab", "Go to the next or the previous control"},
        {"Alt+letter", "Go to the control or menu with that letter underlined"},
        {"Enter", "Press the default button"},
        {"Esc", "Close the window"},
        {"Insert", "Add a record to a list"},
        {"Ctrl+Enter", "Change the highlighted record"},
        {"Delete", "Delete the highlighted record"},
        {"F2", "Look up a code, or pick a date from the calendar"},
        {"F10", "Open the menu"},
        {"Alt+Minus", "Move, size, minimize or maximize the window"},
        {"Ctrl+Tab, Ctrl+F6", "Go to the next window"},
        {"Alt+F1", "Open the help topics"},
    };
    // Two blocks of lines rather than a control for each, so that the window fits a small or magnified screen.
    std::string key_lines;
    // Line n here explains line n of key_lines. Only the line breaks keep the two in step, so no
    // key or meaning may contain a break of its own.
    std::string meaning_lines;
    for (const auto& [key, meaning] : keys) {
        // The break goes before each key but the first, so the block has no empty line at either
        // end: "Tab, Shift+Tab", then a break and "Alt+letter".
        key_lines += std::string(key_lines.empty() ? "" : "\n") + key;
        meaning_lines += std::string(meaning_lines.empty() ? "" : "\n") + meaning;
    }
    // Both labels start at height 6, so that their lines stand side by side. The meanings begin at
    // 76, which leaves the keys 68 units of width from 8.
    const Controls controls = {
        label(key_lines).font({.bold = true}).at(8, 6),
        label(meaning_lines).at(76, 6),
        ok_button("Close").at(104, 102),
    };
    plain_window({.title = "How to Use Help", .controls = controls});
}

}  // namespace zam
