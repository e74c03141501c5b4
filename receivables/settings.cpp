/*
 * Edits the receivables settings in two forms over two files. RECSET works on RECSTDHD, and its
 * G/L button opens RECGEN, which keeps the ledger accounts in RECGENST. Neither is reached through
 * a browse.
 */
#include "receivables/procedures.h"

namespace zam {
namespace {

// Gives the account entries one look-up, so they accept codes from the same ledger list and show
// GEN::GENDESC. The code is taken by reference because the control works on the caller's field;
// the Control is returned so that the caller can chain its hint and place.
Control account_entry(std::string prompt, String& code) {
    return look_up(std::move(prompt), code, "n_4", {GENLST, GEN::KEY1, GEN::GENDESC, "s30", "Lookup G/L Account"});
}

void RECGEN() {
    settings_form({
        .name = "Recgen",
        .caption = "A/R - G/L Codes",
        .file = RECGENST,
        .controls = {
            account_entry("A/R", RGS::RECACCT).hint("Accounts Receivable Account").at(4, 4),
            account_entry("Cash", RGS::CSHACCT).hint("Cash Account").at(4, 18),
            account_entry("Disc.", RGS::DSCACCT).hint("Discounts Account").at(4, 32),
            account_entry("Sales", RGS::SLSACCT).hint("Sales (Income) Account").at(4, 46),
            account_entry("Tax", RGS::TAXACCT).hint("Sales Tax Account").at(4, 60),
            account_entry("Ship", RGS::SHPACCT).hint("Shipping Charges Account").at(4, 74),
            account_entry("Other", RGS::MSCACCT).hint("Misc. Charges Account").at(4, 88),
            ok_button().at(188, 4),
            cancel_button().at(188, 18),
        },
    });
}

}  // namespace

void RECSET() {
    // The numbering options and the next numbers are separate fields, and no condition links them
    // here: a next invoice number can be entered while Auto Number Invoices is "No".
    settings_form({
        .name = "recset",
        .caption = "A/R Settings",
        .file = RECSTDHD,
        .controls = {
            option("Auto Number Invoices", SST::INVAUTO, {"Yes", "No"}).otherwise("No").at(4, 4),
            entry("Next Invoice #", SST::INVNUMB, "n_6").hint("Next Invoice Number").at(4, 18),
            option("Auto Number Customers", SST::CUSAUTO, {"Yes", "No"}).otherwise("No").at(4, 32),
            entry("Next Customer #", SST::CUSCODE, "n_6").hint("Next Cus Number").at(4, 46),
            entry("Next Order #", SST::SLSNUMB, "n_6").hint("Next Order Number").at(4, 60),
            entry("Sales Tax %", SST::TAXRATE, "p##.## %p").hint("Sales Tax Percent").at(4, 74),
            entry("Company Name", SST::CMPNAME, "s60").hint("Company Name for Statements").at(4, 88),
            entry("Address", SST::CMPADD1, "s60").hint("Address").at(4, 102),
            entry("Address", SST::CMPADD2, "s60").at(4, 116),
            entry("Address", SST::CMPADD3, "s60").at(4, 130),
            ok_button().at(284, 4),
            cancel_button().at(284, 18),
            call_button("&G/L", RECGEN).at(284, 46),
        },
    });
}

}  // namespace zam
