/*
 * Lists the ship-to customers, edits one through CUSEDT and prints them through CUSRPT. The record
 * holds codes for the bill-to account, sales rep, territory, carrier and other category, and the
 * form resolves each through a look-up into its own file. CUSLST hands the form to the browse, and
 * both work on the shared CUS buffer.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

void CUSEDT() {
    // Each look-up names the list to open, the key that finds the code, the field that describes
    // it, a picture and a title. The key has to be the one that starts from the code the customer
    // record keeps.
    const LookUp accounts{BILLST, BIL::KEY1, BIL::CUSNAME, "s20", "Lookup Bill to Account"};
    const LookUp reps{REPLST, REP::KEY1, REP::REPNAME, "s20", "Look up Sales Rep."};
    const LookUp territories{TERLST, TER::KEY1, TER::TERDESC, "s20", "Look up Territory"};
    const LookUp carriers{SVCLST, SVC::KEY1, SVC::SHPDESC, "s20", "Look up Ship Via"};
    // What the screen calls Other Category is kept in CUS::LNGCODE and described by ILN::LNGDESC;
    // follow those names when tracing it.
    const LookUp others{OTHLST, ILN::KEY1, ILN::LNGDESC, "s20", "Look up Other Category"};
    // The customer code and the bill-to code are the two required entries. The account must
    // therefore be known before a customer can be saved; if it is new, BILLST, opened from the
    // look-up, is where it can be added. The contact is stored as two fields, and the second, for
    // the last name, has an empty label because it sits right below the first.
    update_form({
        .name = "Cusedt",
        .caption = "Customer",
        .place = {8, 4, 307, 139},
        .file = RECCUSHD,
        .title_key = CUS::CUSCODE,
        .unique_keys = {{CUS::KEY1, "Cus:Key1"}},
        .controls = {
            entry("&Code", CUS::CUSCODE, "s6").required().hint("Customer Account Number").at(4, 4),
            entry("&Name", CUS::CUSNAME, "s35").hint("Company Name").at(4, 18),
            entry("Address &1", CUS::CUSADD1, "s35").hint("Address").at(4, 32),
            entry("Address &2", CUS::CUSADD2, "s35").at(4, 46),
            entry("Address &3", CUS::CUSADD3, "s35").at(4, 60),
            entry("Address &4", CUS::CUSADD4, "s35").at(4, 74),
            entry("Address &5", CUS::CUSADD5, "s35").at(4, 88),
            entry("R&eference", CUS::CUSREFE, "s25").hint("Reference").at(4, 102),
            entry("&Phone #", CUS::CUSPHON, "s25").hint("Phone Number").at(4, 116),
            entry("Fa&x", CUS::FAXPHON, "s25").hint("Fax Number").at(4, 130),
            look_up("&Bill to", CUS::BILCODE, "s6", accounts).size(38).required().hint("Bill to Account Number").at(198, 18),
            look_up("R&ep", CUS::REPCODE, "s4", reps).size(38).hint("Sales Rep.").at(198, 32),
            look_up("&Ter.", CUS::TERCODE, "s4", territories).size(38).hint("Territory").at(198, 46),
            look_up("&Via", CUS::SHPTYPE, "s2", carriers).size(38).hint("Ship Via").at(198, 60),
            look_up("&Oth", CUS::LNGCODE, "s2", others).size(38).hint("Other Category").at(198, 74),
            entry("C&ontact", CUS::FSTNAME, "s15").hint("Contact - First Name").at(198, 88),
            entry("", CUS::LSTNAME, "s20").hint("Contact - Last Name").at(198, 102),
            call_button("&Remarks", CRELST).hint("Remarks for Customer").at(232, 130),
            ok_button().hint("Save Changes").at(280, 130),
            cancel_button().hint("Cancel Changes").at(320, 130),
        },
    });
}

}  // namespace

// The ship-to customers; also the order form's look-up.
void CUSLST() {
    using enum Tab;
    // Status and Tax are shown here but have no control in the form. Print takes no account of the
    // order or the highlighted line: CUSRPT sets up its own record set by customer code. In the
    // tab order, extras stands for that Print button. The cursor starts in the list rather than in
    // a search box, unlike in the lists that set opens_in_search.
    browse({
        .name = "Cuslst",
        .title = "Customers",
        .place = {14, 2, 250, 162},
        .orders = {{CUS::KEY1, "Customer #"}, {CUS::KEY2, "Bill to #"}, {CUS::KEY3, "Name"}, {CUS::KEY4, "Contact Name"}},
        .columns = {
            {"Code #", CUS::CUSCODE, 24, "s6"},
            {"Name", CUS::CUSNAME, 56, "s35"},
            {"Phone", CUS::CUSPHON, 32, "s25"},
            {"Fax", CUS::FAXPHON, 33, "s25"},
            {"Contact", CUS::FSTNAME, 60, "s15"},
            {"Contact", CUS::LSTNAME, 80, "s20"},
            {"Status", CUS::CURSTAT, 4, "s1"},
            {"Tax", CUS::TAXEXMT, 4, "s1"},
            {"Rep", CUS::REPCODE, 16, "s4"},
            {"Ter", CUS::TERCODE, 16, "s4"},
            {"Oth", CUS::LNGCODE, 8, "s2"},
        },
        .levels = {.insert = 4, .remove = 0, .change = 9},
        .update = CUSEDT,
        .extras = {call_button("&Print", CUSRPT).at(212, 4)},
        .texts = unmarked_buttons,
        .hints = {
            {list, "Select a Customer"},
            {close, "Close this Window"},
            {select, "Select this Item"},
            {insert, "Add a New Item"},
            {change, "Change the Selected Item"},
            {remove, "Delete the Selected Item"},
            {sort, "Change the Sort Order"},
            {search, "Search for:"},
        },
        .tab_order = {list, close, extras, select},
    });
}

}  // namespace zam
