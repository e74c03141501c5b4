// A category is a line of a financial statement. Its code is the statement's digit and four level digits.
#include "ledger/procedures.h"

namespace zam {
namespace {

// A blank in the code could never be typed into an account's category.
Control level_entry(std::string prompt, String& digit) {
    return entry(std::move(prompt), digit, "n1").on_accept([&digit] {
        if (digit.blank()) digit = "0";
    });
}

void PLSEDT() {
    update_form({
        .name = "plsedt",
        .caption = "Category",
        .place = {7, 12, 225, 100},
        .file = GENPLSHD,
        .title_key = GPL::SORTCODE,
        .unique_keys = {{GPL::KEY1, "P/L Account"}},
        .controls = {
            entry("&Description", GPL::PLSDESC, "s30").hint("P/L Description").at(4, 4),
            option("&Column #", GPL::COLNUMB, {"1", "2", "3", "4", "5"}).hint("Column Number").at(4, 20),
            level_entry("Level &1", GPL::STMLEV1).hint("Level 1 code").at(4, 36),
            level_entry("Level &2", GPL::STMLEV2).hint("Level 2 Code").at(64, 36),
            level_entry("Level &3", GPL::STMLEV3).hint("Level 3 Code").at(112, 36),
            level_entry("Level &4", GPL::STMLEV4).hint("Level 4 Code").at(160, 36),
            look_up("&Type", GPL::ACTTYPE, "s2", {GTYLST, GLT::KEY1, GLT::TYPDESC}).hint("Account Type (lookup)").at(4, 52),
            option("&Statement", GPL::STMCODE, {"1-Bal", "2-P/L"}).otherwise("2-P/L").size(72).at(4, 68),
            option("&Balance", GPL::BALTYPE, {"Debit", "Credit"}).otherwise("Credit").size(72).at(4, 84),
            ok_button().at(184, 4),
            cancel_button().at(184, 20),
        },
    });
}

}  // namespace

// The list of categories; also the account form's look-up.
void PLSLST() {
    browse({
        .name = "plslst",
        .title = "Categories",
        .place = {9, 14, 247, 128},
        .orders = {{GPL::KEY1}},
        .look_ups = {{GPL::ACTTYPE, GLT::KEY1}},
        .columns = {
            {"Code", GPL::SORTCODE, 20, "s5"},
            {"Plsdesc", GPL::PLSDESC, 120, "s30"},
            {"Colnumb", GPL::COLNUMB, 10, "s1"},
            {"Baltype", GPL::BALTYPE, 11, "s1"},
            {"Acttype", GPL::ACTTYPE, 8, "s2"},
            {"Type", GLT::TYPDESC, 120, "s30"},
        },
        .levels = {.insert = 1, .remove = 1, .change = 9},
        .update = PLSEDT,
        .clock = true,
    });
}

}  // namespace zam
