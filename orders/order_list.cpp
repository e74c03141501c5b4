/*
 * Lists the orders and directs what happens to one that is added, changed or deleted. ORDLST runs
 * the list and names ORDUPD as its update procedure, which chooses between the header form and the
 * list of lines. Both work on the order in the SHD buffer.
 */
#include "orders/procedures.h"
#include "orders/rules.h"

namespace zam {
namespace {

void start_order() {
    // The counter for order numbers is in this file, so it must be open before take_order_number
    // is called.
    const OpenFiles open{RECSTDHD};
    // The number is taken before the header form opens, so cancelling a new order leaves a gap in
    // the numbers.
    SHD::ORDNUMB = take_order_number();
    SHD::ORDDATE = rt_today();
    SHD::SHPTYPE = "AF";
    SHD::CURSTAT = "N";
}

// A new order goes from its header on to its lines. An order on file opens at its lines.
void ORDUPD() {
    Service service;
    const Request request = service.request();
    if (request == Request::insert) start_order();
    if (request == Request::remove) {
        // Deleting goes through the header form, whose write step also deletes the lines.
        call(ORDEDT, request);
    } else if (request == Request::change || call(ORDEDT, request)) {
        call(ORDDTL);
    }
    service.complete();
}

}  // namespace

void ORDLST() {
    browse({
        .name = "Ordlst",
        .title = "Current Orders",
        .place = {0, 0, 247, 140},
        .orders = {{SHD::KEY1, "Order #"}, {SHD::KEY2, "Customer #"}},
        .columns = {
            {"Order #", SHD::ORDNUMB, 24, "s6"},
            {"P.O. #", SHD::CUSNUMB, 48, "s12"},
            {"Cus #", SHD::CUSCODE, 24, "s6"},
            {"Ship to", SHD::HDRLN11, 140, "s35"},
            {"Date", SHD::ORDDATE, 32, "d1"},
            {"Total", SHD::INVTOTL, 56, "n-14.2"},
            {"Comm $", SHD::COMTOTL, 40, "n-10.2"},
            {"Status", SHD::CURSTAT, 4, "s1"},
            {"Due", SHD::DUEDATE, 32, "d1"},
            {"Sub Total", SHD::SUBTOTL, 56, "n-14.2"},
            {"Ship", SHD::SHPTOTL, 40, "n-10.2"},
            {"Tax", SHD::TAXTOTL, 40, "n-10.2"},
            {"TT", SHD::TAXCODE, 8, "s1"},
            {"Via", SHD::SHPTYPE, 8, "s2"},
        },
        .levels = {.insert = 1, .remove = 0, .change = 9},
        .update = ORDUPD,
        .extras = {button("&History", [] { start_procedure(HSTLST); }).at(204, 4)},
    });
}

}  // namespace zam
