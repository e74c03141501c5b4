/*
 * Prints the chart of accounts in the order of GEN::KEY1. For each account the look-ups fetch the
 * profit center by GEN::OTHINFO and the category by GEN::PLSCODE, and the line prints their
 * descriptions from those buffers.
 */
#include "ledger/procedures.h"

namespace zam {

void GENRPT() {
    const Band header{
        {500, 500, 7500, 1260},
        {
            report_date().at(0, 104),
            company_name().width(5521).at(833, 0),
            printed("G/L Accounts").width(3125).align(Align::center).at(2188, 417),
            printed("Page").at(6458, 104),
            page_number("n3").at(6979, 104),
            printed("Acct#").at(0, 833),
            printed("Description").at(521, 833),
            printed("Bal").at(3125, 833),
            printed("Ac").at(3542, 833),
            printed("Pc").at(3854, 833),
            printed("Category").at(4167, 833),
            printed("Profit Center").at(6250, 833),
            rule(7500).at(0, 1146),
        },
    };
    // Each field has the same horizontal position as its heading in the header, such as 521 for
    // the description, so move both together.
    const DetailBand line{
        219,
        {
            printed(GEN::GENCODE, "p<###p").at(0),
            printed(GEN::GENDESC, "s30").at(521),
            printed(GEN::BALTYPE, "s1").at(3125),
            printed(GEN::ACTTYPE, "s2").at(3542),
            printed(GEN::OTHINFO, "s2").at(3854),
            printed(GPL::PLSDESC, "s30").width(1979).at(4167),
            printed(GPR::PRODESC, "s30").width(1250).at(6250),
        },
    };
    // Starts where the area for the lines ends: 1750 + 8240 = 9990.
    const Band footer{{500, 9990, 7500, 500}, {printed("Page #").at(2604, 729)}};
    report({
        .title = "G/L Accounts",
        .records = RecordSet(GEN::KEY1),
        .look_ups = {{GEN::OTHINFO, GPR::KEY1}, {GEN::PLSCODE, GPL::KEY1}},
        .layout = {header, {490, 1750, 7500, 8240}, line, footer},
    });
}

}  // namespace zam
