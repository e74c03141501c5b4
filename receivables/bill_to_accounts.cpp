/*
 * Lists the bill-to accounts and edits one through BILEDT, which is private to the file, so other
 * forms reach it by way of BILLST. Both work on the shared BIL buffer. From the form the user can
 * go on to the payment terms and to the history list.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

// The balance and the group code are columns of the list but have no control here. The letters
// marked with & differ from each other (C, N, 1 to 5, P, x, T, H); a new control needs a free one.
void BILEDT() {
    // Terms keeps the two-character code; TRMLST offers the choices and TRM::KEY1 finds the
    // description that goes with it.
    update_form({
        .name = "Biledt",
        .caption = "Bill-to",
        .place = {18, 6, 178, 140},
        .file = RECBILHD,
        .title_key = BIL::BILCODE,
        .unique_keys = {{BIL::KEY1, "Bill to"}},
        .controls = {
            entry("&Code", BIL::BILCODE, "s6").required().hint("Bill to Code").at(4, 4),
            entry("&Name", BIL::CUSNAME, "s35").hint("Name").at(4, 18),
            entry("Addr &1", BIL::CUSADD1, "s35").hint("Address (5 lines)").at(4, 32),
            entry("Addr &2", BIL::CUSADD2, "s35").at(4, 46),
            entry("Addr &3", BIL::CUSADD3, "s35").at(4, 60),
            entry("Addr &4", BIL::CUSADD4, "s35").at(4, 74),
            entry("Addr &5", BIL::CUSADD5, "s35").at(4, 88),
            entry("&Phone", BIL::CUSPHON, "s25").hint("Phone Number").at(4, 102),
            entry("Fa&x", BIL::FAXPHON, "s25").hint("Fax Phone #").at(4, 116),
            look_up("&Terms", BIL::PMTTERM, "s2", {TRMLST, TRM::KEY1, TRM::TRMDESC}).hint("Payment Terms").at(4, 130),
            ok_button().at(176, 4),
            call_button("&History", ARCLST).at(176, 46),
            cancel_button().at(176, 18),
        },
    });
}

}  // namespace

// The look-up of the customer, invoice and receipt forms, and the only place where the accounts are kept up.
void BILLST() {
    // Forms that use this list as a look-up find the account again by KEY1, the order by code,
    // whichever of the four orders the user picked it in.
    browse({
        .name = "billst",
        .title = "Bill to Customers",
        .place = {0, 0, 247, 140},
        .orders = {{BIL::KEY1, "Bill to #"}, {BIL::KEY2, "Name"}, {BIL::KEY3, "Contact Name"}, {BIL::KEY4, "Group Code"}},
        .columns = {
            {"Code", BIL::BILCODE, 24, "s6"},
            {"Name", BIL::CUSNAME, 91, "s35"},
            {"Balance", BIL::CUR_BAL, 46, "n-13.2"},
            {"Phone #", BIL::CUSPHON, 100, "s25"},
            {"Fax #", BIL::FAXPHON, 100, "s25"},
            {"Group", BIL::GRPCODE, 24, "s6"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = BILEDT,
    });
}

}  // namespace zam
