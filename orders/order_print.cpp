#include "orders/procedures.h"
#include "orders/rules.h"

namespace zam {
namespace {

using Items = std::vector<ReportItem>;

constexpr int row_height = 208;
// Where the vertical rules stand, from the left edge of the lines to the right. The amounts have room for the largest
// that can be typed, 99999 at 999999.999, so that none of them needs to be set smaller.
constexpr int column_rules[] = {104, 1979, 4877, 5398, 6242, 7396};
// What an amount keeps from the rule on either side.
constexpr int margin = 52;

struct Column {
    int x = 0;
    int width = 0;
};

constexpr Column column(int number) {
    const int left = column_rules[number];
    return {left + margin, column_rules[number + 1] - left - 2 * margin};
}

// A description keeps twice as far from the rule on its left.
constexpr Column description = {column(1).x + margin, column(1).width - margin};
constexpr Column quantity = column(2);
constexpr Column price = column(3);
constexpr Column extended = column(4);

ReportItem in(const Column& where, ReportItem item, int y) { return item.width(where.width).at(where.x, y); }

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
        in(description, printed("Description"), 2317),
        in(quantity, printed("Qty.").align(Align::right), 2317),
        in(price, printed("Price").align(Align::right), 2317),
        in(extended, printed("Extended").align(Align::right), 2317),
        rule(7292).at(104, 2292),
    };
    add_grid_row(items, 2292);
    add_address(items, "Bill to", 104, {SHD::HDRLN21, SHD::HDRLN22, SHD::HDRLN23, SHD::HDRLN24});
    add_address(items, "Ship to", 4271, {SHD::HDRLN11, SHD::HDRLN12, SHD::HDRLN13, SHD::HDRLN14});
    return {{500, 500, 7500, 2521}, items};
}

// The price is shown with the three decimals it is typed with.
DetailBand order_line(const Real& amount) {
    Items items{
        printed(SDT::INVCODE, "s20").width(1719).at(208, 25),
        in(description, printed(SDT::INVDESC, "s35"), 25),
        in(quantity, printed(SDT::ORDQUAN, "n4"), 25),
        in(price, printed(SDT::INVPRIC, "n10.3"), 25),
        in(extended, printed(amount, "n10.2"), 25),
    };
    add_grid_row(items, 0);
    return {row_height, items};
}

// The total is text, since its cents may lie beyond the digits that a Real holds.
Band page_footer(const String& total) {
    const int right = extended.x + extended.width;
    const int total_x = price.x + 400;
    return {
        {500, 9469, 7500, 1427},
        {
            box(column_rules[5] - column_rules[3], 260).at(column_rules[3], 52),
            printed("Total").at(price.x, 104),
            printed(total, "s24").width(right - total_x).align(Align::right).at(total_x, 104),
        },
    };
}

}  // namespace

// The lines are added up first, so that every page shows the total of the whole order.
void PRTORD() {
    const RecordSet lines = lines_of(SHD::ORDNUMB);
    Real amount;
    String total(24);
    const Step read_company_and_add_up = [&] {
        fetch_first(RECSTDHD);
        const std::optional<std::int64_t> cents = order_total_in_cents();
        total = cents ? format_units(*cents, 2) : "?";
    };
    report({
        .title = "Order " + SHD::ORDNUMB.text(),
        .records = lines,
        .layout = {page_header(), {500, 3000, 7500, 6469}, order_line(amount), page_footer(total)},
        .on_start = read_company_and_add_up,
        .before_line = [&] { amount = extended_price(); },
    });
}

}  // namespace zam
