/*
 * Edits the header of the order in the SHD buffer, or deletes the order together with its lines.
 * ORDEDT runs the form; its customer entry checks the code and, for a new customer, copies the
 * addresses and account codes into the header. The local filled_from ties these together: it
 * remembers which customer the addresses belong to, and the steps of the entry share it by
 * reference.
 */
#include "orders/procedures.h"
#include "orders/rules.h"
#include "receivables/receivables.h"

namespace zam {
namespace {

// The seventh line of each address is the user's own.
void fill_from_customer() {
    fetch(BIL::KEY1, {CUS::BILCODE});
    SHD::HDRLN11 = CUS::CUSNAME;
    SHD::HDRLN12 = CUS::CUSADD1;
    SHD::HDRLN13 = CUS::CUSADD2;
    SHD::HDRLN14 = CUS::CUSADD3;
    SHD::HDRLN15 = CUS::CUSADD4;
    SHD::HDRLN16 = CUS::CUSADD5;
    SHD::HDRLN21 = BIL::CUSNAME;
    SHD::HDRLN22 = BIL::CUSADD1;
    SHD::HDRLN23 = BIL::CUSADD2;
    SHD::HDRLN24 = BIL::CUSADD3;
    SHD::HDRLN25 = BIL::CUSADD4;
    SHD::HDRLN26 = BIL::CUSADD5;
    // Special prices are looked up and stored under this code, so changing the customer also
    // changes which prices the order's lines get.
    SHD::BILCODE = CUS::BILCODE;
    SHD::ORDTYPE = "I";
    SHD::ACTTYPE = CUS::ACTTYPE;
}

// Only another customer than the one the addresses came from replaces them, so that edits to them last.
void check_customer(String& filled_from) {
    if (SHD::CUSCODE.blank()) return;
    if (!fetch(CUS::KEY1, {SHD::CUSCODE}) || CUS::CURSTAT == "D") {
        SHD::CUSCODE.clear();
        rt_select_control(SHD::CUSCODE);
    } else if (!same_key_value(SHD::CUSCODE, filled_from)) {
        fill_from_customer();
        filled_from = SHD::CUSCODE;
    }
}

Control customer_entry(String& filled_from) {
    const LookUp customers{CUSLST, CUS::KEY1, CUS::CUSNAME};
    // The step holds a reference to filled_from, so the variable must outlive the form that uses
    // the control.
    const Step check = [&filled_from] { check_customer(filled_from); };
    // A picked customer goes through the same check as a typed one. The copy of check made here
    // still refers to the one shared filled_from.
    const Step pick_and_check = [=] {
        pick(SHD::CUSCODE, customers);
        check();
    };
    return entry("&Cus #", SHD::CUSCODE, "s6")
        .on_accept(check)
        .then(dots_button(pick_and_check))
        .then(description_of(SHD::CUSCODE, customers));
}

Control address(const std::string& title, std::initializer_list<Ref<Variable>> lines) {
    Controls entries;
    for (const Ref<Variable>& line : lines) {
        // Rows are 12 units apart, counted from the entries added so far: the first stands at 4
        // and the seventh at 4 + 12 * 6 = 76.
        const int y = 4 + 12 * static_cast<int>(entries.size());
        entries.push_back(entry(*line, "s35").hint(title + " Address Lines").at(4, y));
    }
    return group(title, entries);
}

}  // namespace

void ORDEDT() {
    using namespace SHD;
    const bool deleting = GLOBALREQUEST == Request::remove;
    // Starts as the customer already in the header, so accepting that code unchanged does not
    // overwrite the addresses on file.
    String filled_from(6, CUSCODE.text());
    // The lines are deleted as the write step of the header's own deletion. That step also
    // releases stock, which is why the line and item files are among those opened.
    update_form({
        .name = "ordedt",
        .caption = "Order",
        .place = {3, 1, 312, 166},
        .file = SLSORDHD,
        .title_key = ORDNUMB,
        .unique_keys = {{KEY1, "Shd:Key1"}},
        .controls = {
            entry("Order #", ORDNUMB, "s6").read_only().required().hint("Order Number - Computer Generated").at(4, 4),
            entry("&P.O. #", CUSNUMB, "s12").hint("Customer P.O. Number").at(76, 4),
            customer_entry(filled_from).required().hint("Customer Number").at(4, 20),
            date_entry("&Date", ORDDATE).hint("Order Date").at(184, 20),
            look_up("Ship &Via", SHPTYPE, "s2", {SVCLST, SVC::KEY1, SVC::SHPDESC}).hint("Ship Via").at(4, 36),
            date_entry("&Need By", DUEDATE).hint("Need by Date").at(184, 36),
            option("&Status", CURSTAT, {"New", "Ordered"}).otherwise("Ordered").hint("Current Status").at(4, 52),
            option("&Tax Type", TAXCODE, {"1-OS", "2-CT", "3-EX"}).otherwise("").hint("Tax Type").at(184, 52),
            address("Ship to", {HDRLN11, HDRLN12, HDRLN13, HDRLN14, HDRLN15, HDRLN16, HDRLN17}).at(4, 68),
            address("Bill to", {HDRLN21, HDRLN22, HDRLN23, HDRLN24, HDRLN25, HDRLN26, HDRLN27}).at(160, 68),
            ok_button().at(272, 4),
            cancel_button().at(232, 4),
        },
        .files = {RECBILHD, SLSORDDT, INVITMHD},
        .on_write = deleting ? delete_lines : Step(),
    });
}

}  // namespace zam
