/*
 * Prints the journal lines in record order, with debit and credit totals at the foot of each page.
 * The totals live in two local variables: after_line adds each printed line to them, and the
 * footer prints whatever they hold at that moment.
 */
#include "ledger/procedures.h"

namespace zam {

// Each page's footer has the totals of all lines so far.
void BCHPRT() {
    // The footer and the running totals both work on these two variables, so they must be declared
    // before them and last until the report is done.
    Real debits;
    Real credits;
    RunningTotal debit_total(debits);
    RunningTotal credit_total(credits);
    const Band header{
        {500, 500, 7500, 990},
        {
            company_name().width(5625).at(833, 0),
            report_date().at(0, 104),
            printed("G/L Batch Transactions").width(1875).align(Align::center).at(2813, 417),
            printed("Page").at(6563, 104),
            page_number("n3").at(7083, 104),
            printed("G/L #").at(0, 729),
            printed("Date").width(625).align(Align::center).at(521, 729),
            printed("Debits").width(521).align(Align::right).at(1563, 729),
            printed("Credits").width(521).align(Align::right).at(2500, 729),
            printed("Description").at(3125, 729),
            printed("Src").at(4896, 729),
            printed("Per").at(5313, 729),
            printed("Yr").at(5625, 729),
            printed("Reference").at(5938, 729),
        },
    };
    const DetailBand line{
        208,
        {
            printed(GTW::GENCODE, "n_4").at(0),
            printed(GTW::TRXDATE, "d1").width(700).align(Align::right).at(500),
            printed(GTW::DBTAMNT, "n10.2").width(833).at(1250),
            printed(GTW::CRDAMNT, "n10.2").width(833).at(2188),
            printed(GTW::TRXDESC, "s20").at(3125),
            printed(GTW::TRXSRCE, "s3").at(4896),
            printed(GTW::TRXPERI, "s2").at(5313),
            printed(GTW::TRXYEAR, "s2").at(5625),
            printed(GTW::TRXREFE, "s20").width(1563).at(5938),
        },
    };
    // The area for the lines ends at 1510 + 7958 = 9468, just above this band's 9469.
    const Band footer{
        {500, 9469, 7500, 1427},
        {
            printed("Totals: Debits").width(938).at(104, 417),
            printed(debits, "n12.2").width(938).at(1146, 417),
            printed("Credits").at(2188, 417),
            printed(credits, "n10.2").width(938).at(2708, 417),
        },
    };
    report({
        .title = "G/L Batch Transactions",
        .records = RecordSet(GENTRXWK),
        .lines_per_tick = 10000,
        .layout = {header, {500, 1510, 7500, 7958}, line, footer},
        .after_line = [&] {
            // The buffer still holds the line just printed. With debits of 100 and 50 on the first
            // page and 25 on the second, the footers show 150 and 175, as nothing sets the totals
            // back between pages.
            debit_total.add(GTW::DBTAMNT);
            credit_total.add(GTW::CRDAMNT);
        },
    });
}

}  // namespace zam
