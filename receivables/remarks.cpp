/*
 * Lists and edits the remarks of one customer. CRELST limits the browse to the code in the
 * customer buffer and names CREEDT as its update form, which fills in a blank date and checks the
 * customer code when a remark is added.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

// Runs when the date entry is accepted. A date that was typed stays as it is; only a blank one
// becomes today's.
void date_today_if_blank() {
    if (CRE::LSTDATE.blank()) CRE::LSTDATE = rt_today();
}

// A remark under a blank code would belong to no customer, since a customer always has one.
void refuse_without_customer() {
    if (CRE::CUSCODE.blank()) {
        throw Refusal("No Customer Code", "Give the customer a code before adding a remark to it.");
    }
}

void CREEDT() {
    // Kept by value for on_write, since the Type look-up can run RTYLST before the remark is
    // written. A change or a removal skips the customer check.
    const bool adding = GLOBALREQUEST == Request::insert;
    const LookUp types{RTYLST, RTY::KEY1, RTY::REMDESC, "s20", "Look up Remark Type"};
    update_form({
        .name = "creedt",
        .caption = "Remark",
        .place = {32, 12, 200, 146},
        .file = RECCUSRE,
        .title_key = CRE::CUSCODE,
        .unique_keys = {{CRE::KEY1, "Cre:Key1"}},
        .controls = {
            entry("Cus #", CRE::CUSCODE, "s6").read_only().hint("cus Code").at(4, 4),
            date_entry("&Date", CRE::LSTDATE).on_accept(date_today_if_blank).hint("Date - (today)").at(84, 4),
            look_up("&Type", CRE::REMTYPE, "s3", types).required().hint("Remark Type").at(4, 20),
            entry("D&escription", CRE::REMDESC, "s35").hint("Description").at(4, 36),
            memo(CRE::REMDATA).fills().hint("Remarks").at(4, 52),
            ok_button().at(188, 4),
            cancel_button().at(188, 20),
        },
        .on_write = [adding] { if (adding) refuse_without_customer(); },
    });
}

}  // namespace

// The remarks of the customer that the customer form is showing, saved or not.
void CRELST() {
    // The range is tied to CUS::CUSCODE in the buffer, not to a stored customer, so that field
    // must hold the right code before this is called.
    browse({
        .name = "Crelst",
        .title = "Remarks",
        .place = {0, 0, 247, 140},
        .orders = {{CRE::KEY1}},
        .range = {{CRE::CUSCODE, CUS::CUSCODE}},
        .columns = {
            {"Type", CRE::REMTYPE, 17, "s3"},
            {"Description", CRE::REMDESC, 101, "s35"},
            {"Remark", CRE::REMDATA, 200, "s255"},
            {"Date", CRE::LSTDATE, 32, "d1"},
        },
        .levels = {.insert = 9, .remove = 9, .change = 9},
        .update = CREEDT,
        .hints = {{Tab::list, "Select Customer Remark"}},
    });
}

}  // namespace zam
