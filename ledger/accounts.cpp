/*
 * Lists the chart of accounts and edits one account. GENLST hands GENEDT to browse as its update
 * step. The form works on the GEN buffer, but shows the packed GEN::SUBSORT as two variables of
 * its own: unpack fills them when the form opens, and accepting either one packs both back into
 * the record.
 */
#include "ledger/procedures.h"

namespace zam {
namespace {

// An account's sort text holds 10 times its sort number, plus 9 if statements leave out its detail.
struct SortFields {
    // For 1239 the number is 123 and the last digit 9, so detail is "No"; 1230 gives 123 and
    // "Yes".
    void unpack() {
        const int packed = static_cast<int>(GEN::SUBSORT.number());
        number = Picture("n_5").format(packed / 10);
        // Any positive last digit reads as "No", although pack writes only 0 or 9.
        print_detail = packed % 10 <= 0 ? "Yes" : "No";
    }

    // The largest five-digit number still fits the six digits: 99999 * 10 + 9 = 999999. Any text
    // other than "No" adds 0.
    void pack() const { GEN::SUBSORT = Picture("n_6").format(number.number() * 10 + (print_detail == "No" ? 9 : 0)); }

    String number{5};
    String print_detail{3};
};

void GENEDT() {
    // The lambdas below hold references to this variable, so it must outlive the form. It starts
    // out empty: without unpack, accepting one field would overwrite the stored value of the
    // other.
    SortFields sort;
    const Step pack = [&] { sort.pack(); };
    update_form({
        .name = "Genedt",
        .caption = "G/L Account",
        .place = {13, 8, 241, 126},
        .file = GENACTHD,
        .title_key = GEN::GENCODE,
        .unique_keys = {{GEN::KEY1, "Account #"}},
        .clock = true,
        .controls = {
            entry("&Account #", GEN::GENCODE, "p<###p").hint("Code").at(4, 4),
            entry("&Description", GEN::GENDESC, "s30").hint("Description").at(4, 18),
            option("&Balance Type", GEN::BALTYPE, {"Debit", "Credit"}).otherwise("Debit").hint("Account Type").at(4, 32),
            option("Account &Type", GEN::ACTTYPE, {"PS-posting", "PC-control"})
                .otherwise("PC-control")
                .hint("Account Type")
                .at(4, 46),
            option("Co&lumn #", GEN::COLNUMB, {"1", "2", "3", "4", "5"}).hint("column number").at(4, 60),
            option("&Print Detail", sort.print_detail, {"Yes", "No"}).on_accept(pack).hint("Print Detail").at(4, 74),
            look_up("&Profit Center", GEN::OTHINFO, "s2", {PROLST, GPR::KEY1, GPR::PRODESC}).hint("Profit Center").at(4, 88),
            look_up("&Category:", GEN::PLSCODE, "n_5", {PLSLST, GPL::KEY1, GPL::PLSDESC}).required().hint("P/L Code").at(4, 102),
            entry("S&ort", sort.number, "n_5").on_accept(pack).hint("Category").at(4, 116),
            ok_button().at(200, 4),
            cancel_button().at(200, 18),
            call_button("&History", GENCAR).at(200, 46),
        },
        .on_open = [&] { sort.unpack(); },
    });
}

}  // namespace

// The chart of accounts; also every module's account look-up.
void GENLST() {
    using enum Tab;
    // Category and Profit Center show text from other files, which the look-ups find by
    // GEN::PLSCODE and GEN::OTHINFO. A column from another file needs its look-up here.
    browse({
        .name = "GenLst",
        .title = "G/L Accounts",
        .place = {0, 0, 313, 140},
        .orders = {{GEN::KEY1, "Acct #"}, {GEN::KEY2, "Description"}, {GEN::KEY3, "Category"}, {GEN::KEY4, "Profit Center"}},
        .look_ups = {{GEN::PLSCODE, GPL::KEY1}, {GEN::OTHINFO, GPR::KEY1}},
        .columns = {
            {"Acct #", GEN::GENCODE, 23, "p<###p"},
            {"Description", GEN::GENDESC, 77, "s30"},
            {"Category", GPL::PLSDESC, 66, "s30"},
            {"Profit Center", GPR::PRODESC, 84, "s30"},
            {"B", GEN::BALTYPE, 10, "s1"},
            {"Typ", GEN::ACTTYPE, 8, "s2"},
            {"Col", GEN::COLNUMB, 4, "s1"},
            {"Sort", GEN::SUBSORT, 24, "n_6"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = GENEDT,
        .extras = {call_button("&Print", GENRPT).at(204, 4)},
        .texts = unmarked_buttons,
        .tab_order = {list, close, extras, select},
    });
}

}  // namespace zam
