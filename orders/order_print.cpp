#include "orders/procedures.h"
#include "orders/rules.h"

namespace zam {
namespace {

using Items = std::vector<ReportItem>;

constexpr int row_height = 208;
// Where the vertical rules stand, from the left edge of the lines to the right.
constexpr int column_rules[] = {104, 1979, 5052, 5573, 6354, 7396};

// One row of the grid: its vertical rules, and the rule below it.
void add_grid_row(Items& items, int y) {
    for (const int x : column_rules) items.push_back(rule(0, row_height).at(x, y));
    items.push_back(rule(7292).at(104, y + row_height));
}

void add_address(Items& items, const std::string& title, int x, std::initializer_list<Ref<const Variable>> lines) {
    int y = 1146;
    items.push_back(box(3125, 1042).at(x, y));
    items.push_back(printed(title).font({.bold = true}).at(x + 104, y + 30));
    for (const Ref<const Variable>& line : lines) items.push_back(printed(*line, "s35").width(2917).at(x + 104, y += row_height));
}

Band page_header() {
    Items items{
        printed(SST::CMPNAME, "s60").font(heading_font).width(7292).align(Align::center).at(104, 0),
        printed(SST::CMPADD1, "s60").width(7292).align(Align::center).at(104, 417),
        printed(SST::CMPADD2, "s60").width(7292).align(Align::center).at(104, 625),
        printed(SST::CMPADD3, "s60").width(7292).align(Align::center).at(104, 833),
        printed("Item #").at(208, 2317),
        printed("Description").at(2083, 2317),
        printed("Qty.").width(417).align(Align::right).at(5104, 2317),
        printed("Price").width(625).align(Align::right).at(5625, 2317),
        printed("Extended").width(833).align(Align::right).at(6458, 2317),
        rule(7292).at(104, 2292),
    };
    add_grid_row(items, 2292);
    add_address(items, "Bill to", 104, {SHD::HDRLN21, SHD::HDRLN22, SHD::HDRLN23, SHD::HDRLN24});
    add_address(items, "Ship to", 4271, {SHD::HDRLN11, SHD::HDRLN12, SHD::HDRLN13, SHD::HDRLN14});
    return {{500, 500, 7500, 2521}, items};
}

DetailBand order_line(const Real& extended) {
    Items items{
        printed(SDT::INVCODE, "s20").width(1719).at(208, 25),
        printed(SDT::INVDESC, "s35").width(2917).at(2083, 25),
        printed(SDT::ORDQUAN, "n4").width(417).at(5104, 25),
        printed(SDT::INVPRIC, "n9.2").width(625).at(5625, 25),
        printed(extended, "n10.2").width(833).at(6458, 25),
    };
    add_grid_row(items, 0);
    return {row_height, items};
}

Band page_footer(const Real& total) {
    return {
        {500, 9469, 7500, 1427},
        {
            box(1823, 260).at(5573, 52),
            printed("Total").at(5625, 104),
            printed(total, "n10.2").width(938).at(6354, 104),
        },
    };
}

}  // namespace

// The lines are added up first, so that every page shows the total of the whole order.
void PRTORD() {
    const RecordSet lines = lines_of(SHD::ORDNUMB);
    Real extended;
    Real total;
    const Step read_company_and_add_up = [&] {
        fetch_first(RECSTDHD);
        RunningTotal sum(total);
        lines.for_each([&] { sum.add(extended_price()); });
    };
    report({
        .title = "Order " + SHD::ORDNUMB.text(),
        .records = lines,
        .layout = {page_header(), {500, 3000, 7500, 6469}, order_line(extended), page_footer(total)},
        .on_start = read_company_and_add_up,
        .before_line = [&] { extended = extended_price(); },
    });
}

}  // namespace zam
