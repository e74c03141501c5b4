/*
 * Runs the order rules directly, with no window open: the static fields of SDT and SHD serve as
 * the line and header buffers, a rule is called on them, and the test reads back the fields or the
 * tables. Those buffers are shared by the whole process and keep their values from one case to the
 * next, so a case sets each field its rule depends on before the call. Rules that may refuse run
 * inside refusal_of, which turns the exception into a caption to compare. Table rows are seeded
 * and inspected through station with plain SQL, and the fixture for order totals builds on the one
 * for single rules.
 */
#include "orders/rules.h"

#include <map>
#include <random>

#include "tests/orders/order_desk.h"

namespace zam::test {
namespace {

// The caption of the refusal, or "" if the step went through.
std::string refusal_of(const Step& step) {
    try {
        // Only a Refusal is turned into text. Another exception passes through and fails the test,
        // and a refusal with an empty caption would look like success.
        step();
        return "";
    } catch (const Refusal& refusal) {
        return refusal.message.caption;
    }
}

class OrderRules : public OrderDesk {
protected:
    // The member open_ is initialized before this body runs, so the files are already open when
    // the business is set up. Order 000001 is the one the line tests write to, and B1 is the
    // account whose special prices apply unless a test changes it.
    OrderRules() {
        set_up_business();
        station.sql("INSERT INTO slsfiles_slsordhd (ordnumb) VALUES ('000001')");
        SHD::BILCODE = "B1";
    }

    struct Line {
        std::string item;
        std::string type;
        double quantity = 0;
    };

    // Sets just these four fields. Price, discount, vendor and shipped quantity keep what the
    // previous case left, so tests that depend on them assign them after this call.
    static void put_in_buffer(const Line& line) {
        SDT::ORDNUMB = "000001";
        SDT::INVCODE = line.item;
        SDT::INVTYPE = line.type;
        SDT::ORDQUAN = line.quantity;
    }

    // What goes with writing the line in the buffer, after this edit.
    static void write(Request request, const Step& edit) {
        // The step has to be made before the edit, while the buffer still holds the line as it was
        // on file. Made afterwards, it would find the new item and quantity in the buffer and
        // could not tell what the old line had reserved.
        const WriteStep step = line_write_step(request);
        edit();
        Transaction transaction;
        // A refusal thrown here skips the commit, so what the step had already changed is expected
        // to be undone when the transaction goes out of scope.
        step();
        transaction.commit();
    }

    OpenFiles open_{files()};
};

// The stored number is the next one to give, and taking it stores its successor. A fraction is
// rounded first, so 41.5 gives 000042 and leaves 43, while zero and negative numbers start again
// at 1. After 999999 the stored 1000000 no longer fits six digits, so the next call is refused and
// the setting stays as it was.
TEST_F(OrderRules, OrderNumbersRunFromOneTo999999) {
    EXPECT_EQ(take_order_number(), "000001") << "without a settings record";
    const struct {
        std::string stored, given, next;
    } cases[] = {{"41", "000041", "42.0"}, {"41.5", "000042", "43.0"},        {"0", "000001", "2.0"},
                 {"-7", "000001", "2.0"},  {"999999", "999999", "1000000.0"}, {"1000000", "", "1000000.0"},
                 {"1e300", "", "1.0e+300"}};
    for (const auto& [stored, given, next] : cases) {
        // An UPDATE needs a row to work on, so this also relies on the first call having created
        // the missing settings record.
        station.sql("UPDATE recfiles_recstdhd SET slsnumb = " + stored);
        std::string number;
        EXPECT_EQ(refusal_of([&] { number = take_order_number(); }), given.empty() ? "Range Error" : "") << stored;
        EXPECT_EQ(number, given);
        EXPECT_EQ(station.column("SELECT slsnumb FROM recfiles_recstdhd"), Row{next});
    }
}

// Numbers are compared by value, not as text: among " 12", "3" and "x" the text maximum would be
// "x", yet the next line is 13. Once 999 is taken there is no number left, so number_line returns
// false and leaves the line number empty.
TEST_F(OrderRules, ALineIsNumberedAfterTheHighestOfItsOrder) {
    const struct {
        Texts on_file;
        std::string given;
    } cases[] = {{{}, "  1"},
                 {{"  1", "  2", "  5"}, "  6"},
                 {{"  9", " 10"}, " 11"},
                 {{" 12", "3", "x"}, " 13"},
                 {{"998"}, "999"},
                 {{"  1", "999"}, ""}};
    for (const auto& [on_file, given] : cases) {
        station.sql("DELETE FROM slsfiles_slsorddt");
        // Lines of a lower and a higher order, both numbered far above the cases, show up at once
        // if the search strays outside order 000001.
        station.sql("INSERT INTO slsfiles_slsorddt (ordnumb, ordline) VALUES ('000000', '500'), ('000002', '600')");
        for (const std::string& line : on_file) {
            station.sql("INSERT INTO slsfiles_slsorddt (ordnumb, ordline) VALUES ('000001', '" + line + "')");
        }
        put_in_buffer({"BOLT"});
        EXPECT_EQ(number_line(), !given.empty());
        EXPECT_EQ(SDT::ORDLINE.text(), given);
        // Finding the highest line must not load that record over the line being entered, so the
        // item typed before the call is still in the buffer.
        EXPECT_EQ(SDT::INVCODE.text(), "BOLT");
    }
}

// A break applies when the quantity is above it, not equal to it: RISING costs 10 at 10 pieces and
// 9 at 11. Breaks of zero or less are skipped. Of those that apply, the last in field order wins,
// so 60 pieces of UNSORTED pass both 50 and 10 and cost 9. A special price for this account
// replaces any break and clears the discount, and item codes match in either case.
TEST_F(OrderRules, ASpecialPriceWinsOverTheLastBreakThatApplies) {
    station.sql(R"(
        INSERT INTO invfiles_invitmhd (invcode, retqty0, retpri0, retqty1, retpri1, retqty2, retpri2, retqty3, retpri3)
        VALUES ('RISING', 10, 9, 50, 8, 0, 1, -1, 1), ('UNSORTED', 50, 8, 10, 9, 100, 7, 200, 6),
               ('SPECIAL', 10, 9, 0, 0, 0, 0, 0, 0), ('', 1, 2, 0, 0, 0, 0, 0, 0);
        INSERT INTO invfiles_invprihd (invcode, bilcode, invlist)
        VALUES ('SPECIAL', 'B1', 7.5), ('RISING', 'B2', 3), ('', 'B1', 4))");
    const struct {
        std::string item;
        double quantity, price, discount = 5;
    } cases[] = {{"RISING", 10, 10},  {"RISING", 11, 9},      {"RISING", 50, 9},      {"RISING", 51, 8},
                 {"UNSORTED", 60, 9}, {"UNSORTED", 101, 7},   {"UNSORTED", 201, 6},   {"UNKNOWN", 99, 10},
                 {"", 99, 10},        {"SPECIAL", 1, 7.5, 0}, {"special", 99, 7.5, 0}};
    for (const auto& [item, quantity, price, discount] : cases) {
        put_in_buffer({item, "", quantity});
        SDT::INVPRIC = 10;
        SDT::DSCPERC = 5;
        price_line();
        EXPECT_EQ(SDT::INVPRIC, price) << item << " x " << quantity;
        EXPECT_EQ(SDT::DSCPERC, discount) << item;
    }
}

// The third line updates the first, because item codes differing in case are one item: BOLT for B1
// goes from 9 to 7 and no third row appears. A line without an item code stores nothing.
TEST_F(OrderRules, TheLastPriceIsRememberedForEachItemAndAccount) {
    const struct {
        std::string item, account;
        double price;
    } lines[] = {{"BOLT", "B1", 9}, {"BOLT", "B2", 8}, {"bolt", "B1", 7}, {"", "B1", 50}};
    for (const auto& [item, account, price] : lines) {
        put_in_buffer({item});
        SHD::BILCODE = account;
        SDT::INVPRIC = price;
        remember_price();
    }
    EXPECT_EQ(station.query("SELECT invcode, bilcode, invlist FROM invfiles_invprihd"),
              (Rows{{"BOLT", "B1", "7.0"}, {"BOLT", "B2", "8.0"}}));
}

// Most decimal prices have no exact binary form: 1.005 is held as slightly less, so rounding the
// raw product would give 1.00 where 1.01 is due. The same goes for 7 x 0.145, which is 1.015 on
// paper and must give 1.02.
TEST_F(OrderRules, AnExtendedPriceIsRoundedToTheCentWithHalfACentAwayFromZero) {
    const struct {
        double quantity, price, extended;
    } cases[] = {{1, 0.333, 0.33},   {1, 1.005, 1.01}, {3, 0.335, 1.01},         {7, 0.145, 1.02},
                 {1, 0.004, 0},      {2, 10, 20},      {99999, 0.125, 12499.88}, {99999, 999999.999, 99998999900.00},
                 {-1, 1.005, -1.01}, {2.5, 0.001, 0}};
    for (const auto& [quantity, price, extended] : cases) {
        SDT::ORDQUAN = quantity;
        SDT::INVPRIC = price;
        EXPECT_EQ(extended_price(), extended) << quantity << " x " << price;
    }
}

class OrderTotals : public OrderRules {
protected:
    OrderTotals() {
        // These two lines belong to neighboring orders and stay on file throughout, so a total
        // that runs past order 000001 would be off by 5 or 7.
        station.sql(
            "INSERT INTO slsfiles_slsorddt (ordnumb, ordline, ordquan, invpric) VALUES ('000000', '  1', 1, 5),"
            " ('000002', '  1', 1, 7)");
        SHD::ORDNUMB = "000001";
    }

    // The order's total as it is shown, or "none".
    static std::string total() {
        const std::optional<std::int64_t> cents = order_total_in_cents();
        return cents ? format_units(*cents, 2) : "none";
    }

    // Of lines such as "1, 0.333": their quantities and prices.
    void make_lines(const Texts& lines) {
        // Clears just this order, so the neighbors' lines remain. The new lines are numbered
        // right-aligned in three places, as number_line does it.
        station.sql("DELETE FROM slsfiles_slsorddt WHERE ordnumb = '000001'");
        int number = 0;
        for (const std::string& line : lines) {
            station.sql(
                "INSERT INTO slsfiles_slsorddt (ordnumb, ordline, ordquan, invpric) VALUES ('000001', printf('%3d', " +
                std::to_string(++number) + "), " + line + ")");
        }
    }
};

// Each line is rounded before it is added: three lines of 0.333 come to 0.99, where rounding the
// sum 0.999 would give 1.00. The total is a 64-bit count of cents, which ends near 9.2e16 dollars,
// so 9e16 is still shown and 1e17 gives "none" in either direction. The price 9e999 is read as
// infinity and gives "none" too.
TEST_F(OrderTotals, TheTotalIsTheSumOfTheLinesAsTheyAreShown) {
    const struct {
        Texts lines;
        std::string total;
    } cases[] = {{{"1, 0.333", "1, 0.333", "1, 0.333"}, "0.99"},
                 {{"1, 1.005", "1, 1.005"}, "2.02"},
                 {{"2, 10", "1, 3.5", "5, 1"}, "28.50"},
                 {{}, "0.00"},
                 {{"1, 1.005", "-1, 1.005"}, "0.00"},
                 {{"1, 5e16", "1, 4e16"}, "90000000000000000.00"},
                 {{"1, 5e16", "1, 5e16"}, "none"},
                 {{"-1, 5e16", "-1, 4e16"}, "-90000000000000000.00"},
                 {{"-1, 5e16", "-1, 5e16"}, "none"},
                 {{"1, 1e17"}, "none"},
                 {{"1, 9e999", "1, 1"}, "none"}};
    for (const auto& [lines, expected] : cases) {
        make_lines(lines);
        EXPECT_EQ(total(), expected) << testing::PrintToString(lines);
    }
}

// Far beyond what a Real can add up to the cent.
TEST_F(OrderTotals, TheLargestOrderIsAddedUpExactly) {
    // A line is 99999 x 999999.989 = 99998998900.011, rounded to 99998998900.01, and 999 of them
    // make the total below. That is about 9.99e15 cents, past the 2^53 (about 9.0e15) up to which
    // a double holds every whole number.
    station.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
        INSERT INTO slsfiles_slsorddt (ordnumb, ordline, ordquan, invpric)
        SELECT '000001', printf('%3d', i), 99999, 999999.989 FROM n)");
    EXPECT_EQ(total(), "99898999901109.99");
}

// Random orders of prices with three decimals, worked out in whole thousandths.
TEST_F(OrderTotals, EveryOrderAddsUpToTheCent) {
    std::mt19937_64 random(15);
    // From 0 or 1 to a number of up to so many digits, small ones as often as large ones.
    const auto any_number = [&](int most_digits, std::int64_t least) {
        // Drawing the number of digits first is what makes small numbers frequent. With two digits
        // the limit is 100, so the result is at most 99.
        const int digits = std::uniform_int_distribution(1, most_digits)(random);
        std::int64_t limit = 1;
        for (int i = 0; i < digits; ++i) limit *= 10;
        return std::uniform_int_distribution<std::int64_t>(least, limit - 1)(random);
    };
    const auto dollars = [](std::int64_t cents) {
        // Adding 100 and dropping the first digit keeps the leading zero of the cents: 105 cents
        // give "1." and "05". It works for amounts of zero or more, which is all this test makes.
        return std::to_string(cents / 100) + '.' + std::to_string(100 + cents % 100).substr(1);
    };
    std::map<std::string, std::int64_t> totals;
    std::string values;
    for (int order = 100000; order < 100300; ++order) {
        const std::string number = std::to_string(order);
        std::int64_t& total = totals[number];
        for (int line = 1, lines = std::uniform_int_distribution(1, 15)(random); line <= lines; ++line) {
            const std::int64_t quantity = any_number(5, 1);
            const std::int64_t mills = any_number(9, 0);
            // Rounds half a cent up in whole numbers: 3 x 335 mills is 1005, plus 5 is 1010,
            // divided by 10 is 101 cents. Nothing here passes through a double, so the expected
            // value carries no rounding error of its own.
            const std::int64_t cents = (quantity * mills + 5) / 10;
            SDT::ORDQUAN = static_cast<double>(quantity);
            SDT::INVPRIC = static_cast<double>(mills) / 1000;
            ASSERT_EQ(extended_price(), static_cast<double>(cents) / 100) << quantity << " x " << mills << " mills";
            total += cents;
            const std::string price =
                std::to_string(mills / 1000) + '.' + pad_left(std::to_string(mills % 1000), 3, '0');
            values += std::string(values.empty() ? "" : ", ") + "('" + number + "', '" +
                      pad_left(std::to_string(line), 3, ' ') + "', " + std::to_string(quantity) + ", " + price + ")";
        }
    }
    station.sql("INSERT INTO slsfiles_slsorddt (ordnumb, ordline, ordquan, invpric) VALUES " + values);
    for (const auto& [number, cents] : totals) {
        SHD::ORDNUMB = number;
        EXPECT_EQ(total(), dollars(cents)) << "order " << number;
    }
}

// Each case starts with 10 BOLT reserved and nothing else. Lines of type S count, and a change
// first gives back the old quantity: 10 - 5 + 7 = 12. Reservations are whole numbers, so 2.4 more
// makes 12, and changing 2.5 to 2.5 must leave exactly 10. The result has to fit 16 bits: 32767 is
// accepted and 32768 refused.
TEST_F(OrderRules, ALineReleasesWhatItHeldAndReservesWhatItNeeds) {
    using enum Request;
    const struct {
        Request request;
        Line before, after;
        std::string reserved, refusal;
    } cases[] = {
        {insert, {}, {"BOLT", "S", 5}, "BOLT 15"},
        {insert, {}, {"BOLT", "S", 2.4}, "BOLT 12"},
        {insert, {}, {"GLUE", "", 5}, "BOLT 10"},
        {insert, {}, {"UNKNOWN", "S", 5}, "BOLT 10"},
        {insert, {}, {"BOLT", "S", 32757}, "BOLT 32767"},
        {insert, {}, {"BOLT", "S", 32758}, "BOLT 10", "Range Error"},
        {change, {"BOLT", "S", 5}, {"BOLT", "S", 7}, "BOLT 12"},
        {change, {"BOLT", "S", 2.5}, {"BOLT", "S", 2.5}, "BOLT 10"},
        {change, {"BOLT", "S", 5}, {"NUT", "S", 3}, "BOLT 5, NUT 3"},
        {change, {"BOLT", "S", 5}, {"GLUE", "", 3}, "BOLT 5"},
        {change, {"BOLT", "", 5}, {"BOLT", "S", 5}, "BOLT 15"},
        {change, {"BOLT", "S", 5}, {"NUT", "S", 40000}, "BOLT 10", "Range Error"},
        {remove, {"BOLT", "S", 7}, {"BOLT", "S", 7}, "BOLT 3"},
        {remove, {"BOLT", "S", 40000}, {"BOLT", "S", 40000}, "BOLT 10", "Range Error"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        station.sql("UPDATE invfiles_invitmhd SET rsvquan = iif(invcode = 'BOLT', 10, 0)");
        put_in_buffer(each.before);
        EXPECT_EQ(refusal_of([&] { write(each.request, [&] { put_in_buffer(each.after); }); }), each.refusal);
        // Checked after refusals as well. When 40000 NUT are refused, the 5 BOLT released in the
        // same step must be reserved again, which brings BOLT back to 10.
        EXPECT_EQ(reserved(), each.reserved);
    }
}

// A line of type S gets the vendor Stock whatever was typed. The purchase link is dropped when the
// vendor ends up different from before, so a line that was Stock and is typed as V1 keeps it. The
// sales status is cleared when less was shipped than the 5 ordered, and stays with 5 or 6 shipped.
TEST_F(OrderRules, AnotherVendorEndsThePurchaseLinkAndMoreToShipReopensTheLine) {
    const struct {
        std::string type, old_vendor, new_vendor;
        double shipped;
        std::string stored;
    } cases[] = {{"", "V1", "V1", 5, "V1|P1|1|O|C"},
                 {"", "V1", "V2", 4, "V2||||"},
                 {"S", "V1", "V1", 6, "Stock||||C"},
                 {"S", "Stock", "V1", 0, "Stock|P1|1|O|"}};
    for (const auto& each : cases) {
        put_in_buffer({"BOLT", each.type, 5});
        SDT::VENCODE = each.old_vendor;
        SDT::SHPQUAN = each.shipped;
        SDT::PCHNUMB = "P1", SDT::PCHLINE = "1", SDT::PCHSTAT = "O", SDT::SLSSTAT = "C";
        write(Request::change, [&] { SDT::VENCODE = each.new_vendor; });
        std::string stored = SDT::VENCODE.text();
        for (const String* field : {&SDT::PCHNUMB, &SDT::PCHLINE, &SDT::PCHSTAT, &SDT::SLSSTAT}) {
            stored += '|' + field->text();
        }
        EXPECT_EQ(stored, each.stored);
    }
}

}  // namespace
}  // namespace zam::test
