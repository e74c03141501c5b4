// A small business to take orders for.
#pragma once

#include "orders/orders.h"
#include "tests/screen/screen.h"

namespace zam::test {

class OrderDesk : public AtTheScreen {
protected:
    // Bolts and nuts are stock items; glue comes from a vendor. C1 is billed to B1 and C2 to B2; C3 is deleted.
    void set_up_business() {
        station.sql(R"(
            INSERT INTO invfiles_invitmhd (invcode, invdesc, invlist, invcost, invtype, vencode) VALUES
                ('BOLT', 'Hex bolt', 10, 6, 'S', 'V1'), ('GLUE', 'Wood glue', 1, 0.5, '', 'V2'),
                ('NUT', 'Hex nut', 3.5, 2, 'S', 'V3');
            INSERT INTO recfiles_reccushd (cuscode, cusname, cusadd2, cusadd5, bilcode, acttype, curstat) VALUES
                ('C1', 'North Yard', 'Dock 1', 'Canada', 'B1', 'O', ''), ('C2', 'South Yard', '', '', 'B2', 'B', ''),
                ('C3', 'Closed Yard', '', '', 'B1', '', 'D');
            INSERT INTO recfiles_recbilhd (bilcode, cusname, cusadd5) VALUES
                ('B1', 'North Office', 'USA'), ('B2', 'South Office', ''))");
    }

    // With the line list in front.
    void add_line(const Entries& entries) {
        keys("Ins");
        fill(entries);
        keys("Return");
    }

    // Such as "BOLT 5, NUT 3"; empty if nothing is.
    std::string reserved() {
        return station.value(
            "SELECT group_concat(invcode || ' ' || rsvquan, ', ') FROM invfiles_invitmhd WHERE rsvquan <> 0");
    }

    static Files files() { return {INVITMHD, INVPRIHD, SLSORDHD, SLSORDDT, RECSTDHD, RECCUSHD, RECBILHD}; }
};

}  // namespace zam::test
