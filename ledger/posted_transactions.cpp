/*
 * Shows one account's posted transactions and opens a form on one of them. GENCAR reads no account
 * itself: the caller must have the account in the GEN buffer, as the account form does. GENTRX is
 * the update step and works on the GTR buffer.
 */
#include "ledger/procedures.h"

namespace zam {
namespace {

// Shows the fiscal year and period too, which the list leaves out.
void GENTRX() {
    update_form({
        .name = "gentrx",
        .caption = "Transaction",
        .place = {10, 4, 172, 117},
        .file = GENTRXDT,
        .title_key = GTR::GENCODE,
        .controls = {
            entry("G/L Acct #", GTR::GENCODE, "P<###P").required().at(4, 4),
            entry("Batch #", GTR::TRXBTCH, "s6").at(4, 18),
            entry("Date", GTR::TRXDATE, "d1").at(4, 32),
            entry("Fiscal Year", GTR::TRXYEAR, "s2").at(4, 46),
            entry("Fiscal Period", GTR::TRXPERI, "s2").at(4, 60),
            entry("Description", GTR::TRXDESC, "s20").at(4, 74),
            entry("Debit", GTR::DBTAMNT, "n10.2b").at(4, 88),
            entry("Credit", GTR::CRDAMNT, "n10.2b").at(4, 102),
            entry("Reference", GTR::TRXREFE, "s20").at(4, 116),
            entry("Source", GTR::TRXSRCE, "s3").at(4, 130),
            ok_button().at(132, 4),
            cancel_button().at(132, 18),
        },
    });
}

}  // namespace

// The history of the account that the account form is showing.
void GENCAR() {
    // The range keeps the list to transactions whose GTR::GENCODE equals GEN::GENCODE: with 1010
    // in the buffer, those of account 1010 alone.
    browse({
        .name = "gencar",
        .title = "Transactions",
        .place = {2, 4, 247, 126},
        .orders = {{GTR::KEY1}},
        .range = {{GTR::GENCODE, GEN::GENCODE}},
        .columns = {
            {"Date", GTR::TRXDATE, 32, "d1"},
            {"Batch #", GTR::TRXBTCH, 24, "s6"},
            {"Description", GTR::TRXDESC, 80, "s20"},
            {"Debit", GTR::DBTAMNT, 40, "n10.2b"},
            {"Credit", GTR::CRDAMNT, 40, "n10.2b"},
            {"Src", GTR::TRXSRCE, 12, "s3"},
            {"Reference", GTR::TRXREFE, 80, "s20"},
        },
        .levels = {.insert = 0, .remove = 0, .change = 1},
        .update = GENTRX,
    });
}

}  // namespace zam
