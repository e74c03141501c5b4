/*
 * Prints the ship-to customers in the order of CUS::KEY1, with no range or condition, so the whole
 * file is covered.
 */
#include "receivables/procedures.h"

namespace zam {

void CUSRPT() {
    const Band header{
        {500, 500, 7500, 1104},
        {
            report_date().at(0, 104),
            company_name().width(5521).at(938, 0),
            printed("Page").at(6563, 104),
            page_number("n3").at(7083, 104),
            printed("Ship to Customers").width(2500).align(Align::center).at(2500, 417),
            printed("Cus #").at(0, 833),
            printed("Name").at(625, 833),
            printed("Phone #").at(3646, 833),
            printed("Fax #").at(5521, 833),
        },
    };
    // The positions 0, 625, 3646 and 5521 repeat those of the headings above; move both together.
    // At a height of 188, an area of 8406 takes 44 lines (8272).
    const DetailBand line{
        188,
        {
            printed(CUS::CUSCODE, "s6").at(0),
            printed(CUS::CUSNAME, "s35").at(625),
            printed(CUS::CUSPHON, "s25").width(1771).at(3646),
            printed(CUS::FAXPHON, "s25").width(1875).at(5521),
        },
    };
    report({
        .title = "Ship to Customers",
        .records = RecordSet(CUS::KEY1),
        .layout = {header, {500, 1594, 7500, 8406}, line},
    });
}

}  // namespace zam
