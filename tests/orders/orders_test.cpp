/*
 * Takes, changes, prints and deletes orders through the windows, and checks how an order's header,
 * its lines, the prices per billing account and the reserved stock stay in step. A test usually
 * calls new_order, which ends in the line list, and then add_line. The results are often read
 * straight from the database, because a window could show something that was never stored.
 * Failures are staged with a trigger that refuses one kind of write until it is dropped. Direct
 * SQL on an order that is open stands for another station's work.
 */
#include "tests/orders/order_desk.h"

namespace zam::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string ship_to = "Ship to Address Lines";
const std::string bill_to = "Bill to Address Lines";

class Orders : public OrderDesk {
protected:
    // The tables must be there before the business is written into them.
    Orders() {
        create(files());
        set_up_business();
    }

    // Leaves its line list in front.
    void new_order(const std::string& customer = "C1") {
        if (titles().empty()) open(ORDLST);
        keys("Ins");
        fill("Cus #", customer);
        keys("Return");
        ASSERT_EQ(title(), "Order Detail Lines");
    }

    // The query names no order, so it suits tests with a single one.
    std::string header(const std::string& columns) {
        return station.value("SELECT " + columns + " FROM slsfiles_slsordhd");
    }
    Row lines(const std::string& columns) { return station.column("SELECT " + columns + " FROM slsfiles_slsorddt"); }
    Row prices() { return station.column("SELECT invcode || ' ' || bilcode || ' ' || invlist FROM invfiles_invprihd"); }

    // The operation is given as in "INSERT ON slsfiles_slsorddt". The trigger always has the same
    // name, so it must be dropped before another can be made.
    void break_writes(const std::string& operation) {
        station.sql("CREATE TRIGGER broken BEFORE " + operation + " BEGIN SELECT RAISE(ABORT, 'broken'); END");
    }
};

TEST_F(Orders, AnOrderIsTakenAndPrinted) {
    // The stored number 41 is the one that the next order gets, as 000041.
    station.sql("INSERT INTO recfiles_recstdhd (slsnumb, cmpname, cmpadd3) VALUES (41, 'Acme Tools', 'Springfield')");
    new_order();
    EXPECT_EQ(header("ordnumb || shptype || curstat || taxcode || ordtype || acttype || bilcode"), "000041AFNIOB1");
    EXPECT_EQ(header("orddate"), std::to_string(rt_today()));

    add_line({{"Code", "bolt"}, {"Quantity", "2"}});
    keys("Ins");
    // N is no item, so F2 is needed to find NUT. The code is filled last to have the focus there,
    // and the quantity typed before it still counts: 1 at 3.50.
    fill({{"Quantity", "1"}, {"Code", "N"}});
    keys("F2, Return");
    EXPECT_EQ(value("Extended Price"), "3.50");
    keys("Return");
    add_line({{"Code", "GLUE"}, {"Quantity", "5"}});
    EXPECT_THAT(highlighted(), ElementsAre("3", "00005", "GLUE", "Wood glue", "1.00", "5.00", "V2", "0.00"));
    EXPECT_THAT(lines("vencode || ' ' || invcost || ' ' || cuscode || bilcode"),
                ElementsAre("Stock 6.0 C1B1", "Stock 2.0 C1B1", "V2 0.5 C1B1"));
    // Only items of type S are reserved. The glue comes from its vendor V2, so it is missing here
    // although five were ordered.
    EXPECT_EQ(reserved(), "BOLT 2, NUT 1");

    press("Print");
    EXPECT_THAT(saved_report(), ElementsAre("Acme Tools Springfield Bill to Ship to North Office North Yard Dock 1 "
                                            "Item # Description Qty. Price Extended BOLT Hex bolt 2 10.000 20.00 "
                                            "NUT Hex nut 1 3.500 3.50 GLUE Wood glue 5 1.000 5.00 Total 28.50"));
    keys("Esc");
    EXPECT_EQ(highlighted().at(0), "000041");
}

TEST_F(Orders, EveryPageHasTheWholeTotalAndAnEmptyOrderPrintsNothing) {
    new_order();
    // This line belongs to another order. Printing must not pick it up, so the order in front
    // still counts as empty.
    station.sql("INSERT INTO slsfiles_slsorddt (ordnumb, ordline, ordquan, invpric) VALUES ('000002', '  1', 1, 999)");
    press("Print");
    EXPECT_EQ(title(), "Order Detail Lines");

    // The quantities 1 to 40 add up to 820, which at 0.10 makes 82.00. The first page shows that
    // as well, so the total has to be known before the later lines are printed.
    station.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
        INSERT INTO slsfiles_slsorddt (ordnumb, ordline, invcode, ordquan, invpric)
        SELECT '000001', printf('%3d', i), 'Item' || i, i, 0.1 FROM n)");
    press("Print");
    const Texts pages = saved_report();
    EXPECT_THAT(pages, ElementsAre(HasSubstr("Item1 1 0.100 0.10"), HasSubstr("Item40 40 0.100 4.00")));
    EXPECT_THAT(pages, Each(AllOf(HasSubstr("North Office"), HasSubstr("Total 82.00"))));
}

// Added up plainly, the total would be a cent too high.
TEST_F(Orders, TheTotalOfALargeOrderIsRightToTheCent) {
    new_order();
    // One line is 9999 times 999999.97, or 9,998,999,700.03, and 205 of them make the total below
    // to the cent.
    station.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 205)
        INSERT INTO slsfiles_slsorddt (ordnumb, ordline, ordquan, invpric)
        SELECT '000001', printf('%3d', i), 9999, 999999.97 FROM n)");
    press("Print");
    EXPECT_THAT(saved_report(), Each(HasSubstr("Total 2049794938506.15")));
}

// Each line shows its price as it was typed and its amount to the cent, and the total is what those amounts add up to.
TEST_F(Orders, APrintedOrderAddsUp) {
    new_order();
    // Rounded line by line, this is three times 0.33 and three times 1.01, or 4.02. Adding first
    // and rounding afterwards would give 4.014 and so 4.01.
    station.sql(R"(
        INSERT INTO slsfiles_slsorddt (ordnumb, ordline, invcode, ordquan, invpric) VALUES
            ('000001', '  1', 'THIRD', 1, 0.333), ('000001', '  2', 'THIRD', 1, 0.333), ('000001', '  3', 'THIRD', 1, 0.333),
            ('000001', '  4', 'HALF', 1, 1.005), ('000001', '  5', 'HALF', 1, 1.005), ('000001', '  6', 'HALF', 3, 0.335))");
    press("Print");
    EXPECT_THAT(saved_report(), ElementsAre(EndsWith("Item # Description Qty. Price Extended THIRD 1 0.333 0.33 "
                                                     "THIRD 1 0.333 0.33 THIRD 1 0.333 0.33 HALF 1 1.005 1.01 "
                                                     "HALF 1 1.005 1.01 HALF 3 0.335 1.01 Total 4.02")));
}

// The largest amounts that can be typed are as tall as the rest of their line, and as far from each other. Their
// total has more digits than a Real holds.
TEST_F(Orders, TheLargestAmountsPrintInFullAtFullSize) {
    new_order();
    // A line comes to 99,998,998,900.011 and is printed with .01 at the end. The total is 999
    // times the rounded amount and ends in 109.99, where the unrounded one would end in 110.99.
    station.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
        INSERT INTO slsfiles_slsorddt (ordnumb, ordline, invcode, ordquan, invpric)
        SELECT '000001', printf('%3d', i), 'MOST', 99999, 999999.989 FROM n)");
    press("Print");
    const auto words = saved_report_words();
    const auto find = [&](const std::string& text) {
        const auto word = std::ranges::find(words, text, &PrintedWord::text);
        // A missing word throws with its text, so the end of the list is never read as a word.
        return word == words.end() ? throw std::out_of_range(text) : *word;
    };
    const auto height = [](const PrintedWord& word) { return word.bottom - word.top; };
    const PrintedWord code = find("MOST");
    const std::vector<PrintedWord> line{find("99999"), find("999999.989"), find("99998998900.01")};
    for (const PrintedWord& word : line) EXPECT_NEAR(height(word), height(code), 0.01) << word.text;
    EXPECT_NEAR(height(find("99898999901109.99")), height(code), 0.01);
    for (std::size_t i = 1; i < line.size(); ++i) EXPECT_GT(line[i].left - line[i - 1].right, 7) << line[i].text;
}

TEST_F(Orders, ANumberIsUsedUpByACancelledOrderButNotByAFailure) {
    station.sql("INSERT INTO slsfiles_slsordhd (ordnumb) VALUES ('000000'), ('000007'), ('000008')");
    open(ORDLST);
    // The cancelled order has used up number 1. The highlight goes to 000007, the first order
    // after it.
    keys("Ins, Esc");
    EXPECT_EQ(highlighted().at(0), "000007") << "the next after the number that was taken";

    // Taking a number updates this table. If that fails, no form opens and no number is lost, so
    // the next order gets 000002.
    break_writes("UPDATE ON recfiles_recstdhd");
    keys("Ins");
    answer("Order Number Error");
    EXPECT_EQ(title(), "Current Orders");
    station.sql("DROP TRIGGER broken");
    keys("Ins");
    EXPECT_EQ(value("Order #"), "000002");
}

TEST_F(Orders, OnlyALiveCustomerIsTaken) {
    open(ORDLST);
    keys("Ins");
    // C9 does not exist and C3 is marked as deleted. Both are cleared from the entry, the focus
    // stays, and no address is filled in.
    for (const char* code : {"C9", "C3"}) {
        fill("Cus #", code);
        keys("Return");
        EXPECT_EQ(value("Cus #"), "") << code;
        EXPECT_EQ(focus(), "Cus #") << code;
        EXPECT_EQ(value(ship_to), "") << code;
    }
    keys("F2, Home, Return");
    EXPECT_EQ(value("Cus #"), "C1");
    EXPECT_EQ(value(ship_to, 5), "Canada");
    EXPECT_EQ(value(bill_to, 5), "USA");
}

TEST_F(Orders, AddressesAreFilledAgainOnlyForAnotherCustomer) {
    new_order();
    press("Header");
    EXPECT_EQ(title(), "Change Order  (000001)");
    // In small letters this is still the customer of the order, so the addresses typed after it
    // are kept when the header is saved.
    fill("Cus #", "c1");
    fill(ship_to, "Dock 9", 2);
    fill(ship_to, "Ring twice", 6);
    choose("Status", "Ordered");
    choose("Tax Type", "2-CT");
    press("OK");
    EXPECT_EQ(header("hdrln13 || curstat || taxcode"), "Dock 9O2");

    press("Header");
    fill("Cus #", "C2");
    press("OK");
    // The new customer replaces the name, the dock line and the billing address. The sixth line is
    // not part of a customer's address and keeps "Ring twice".
    EXPECT_EQ(header("hdrln11 || hdrln13 || '/' || hdrln17 || '/' || hdrln21 || bilcode"),
              "South Yard/Ring twice/South OfficeB2");
    EXPECT_THAT(texts(), Contains("C2"));
}

TEST_F(Orders, TheLinesWorkFromTheStoredHeaderAndNeverWriteIt) {
    new_order();
    press("Header");
    // C2 is typed but never saved. The line added afterwards must still be priced for B1, the
    // account in the stored header.
    fill({{"Cus #", "C2"}, {"P.O. #", "Cancelled"}});
    keys("Esc");
    answer("Update Cancelled", "No");
    EXPECT_THAT(texts(), Contains("C1"));
    add_line({{"Code", "BOLT"}});
    EXPECT_THAT(prices(), ElementsAre("BOLT B1 10.0"));

    // The header changes while the line list is open. Leaving the list must not write back the
    // older copy.
    station.sql("UPDATE slsfiles_slsordhd SET cusnumb = 'Theirs'");
    keys("Esc");
    EXPECT_EQ(header("cuscode || cusnumb"), "C1Theirs");
}

TEST_F(Orders, ATypedPriceLastsUnlessThePricingHasABetterOne) {
    station.sql("UPDATE invfiles_invitmhd SET retqty0 = 10, retpri0 = 3 WHERE invcode = 'NUT'");
    new_order();
    // Typing the same code again, even in small letters, does not bring back the list price of 10,
    // so 9.25 stays.
    add_line({{"Code", "BOLT"}, {"Description", "Our own words"}, {"Price", "9.25"}, {"Code", "bolt"}});
    // The 1 typed here does not last: the line ends up with the 9.25 that this account paid on the
    // line before.
    add_line({{"Code", "BOLT"}, {"Price", "1"}});
    // Eleven nuts reach the quantity of 10 from which the price is 3, and that replaces the typed
    // 1.
    add_line({{"Code", "NUT"}, {"Price", "1"}, {"Quantity", "11"}});
    add_line({{"Description", "Freight"}, {"Price", "20"}});
    add_line({{"Description", "Labor"}, {"Price", "45"}});
    EXPECT_THAT(lines("invdesc || ' ' || invpric"),
                ElementsAre("Our own words 9.25", "Hex bolt 9.25", "Hex nut 3.0", "Freight 20.0", "Labor 45.0"));
    EXPECT_THAT(column(4), ElementsAre("10.00", "10.00", "3.50", "0.00", "0.00")) << "the item's list price";
    EXPECT_THAT(column(6), ElementsAre("V1", "V1", "V3", "", ""))
        << "the item's vendor, though a stock line has its own";
}

TEST_F(Orders, PricesAreThoseOfTheOrdersAccountOrOfTheItemBeingTyped) {
    station.sql(R"(
        INSERT INTO invfiles_invprihd (invcode, bilcode, invlist)
        VALUES ('BOLT', 'B1', 9), ('BOLT', 'B2', 8), ('NUT', 'B1', 3))");
    new_order("C1");
    keys("Esc");
    new_order("C2");
    // This goes back to the first order, which is billed to B1. The new line has no code yet, so
    // Prices lists what that account pays for its items.
    keys("Esc, Home, Return, Ins");
    press("Prices");
    EXPECT_EQ(rows(), (Rows{{"9.00", "BOLT"}, {"3.00", "NUT"}}));

    open(INVLST);
    keys("Return");
    fill("Description", "Not saved yet");
    press("Prices");
    // Called from an item, the same button lists the accounts that have a price for it.
    EXPECT_EQ(rows(), (Rows{{"B1", "9.00"}, {"B2", "8.00"}}));
    keys("Esc");
    ASSERT_EQ(title(), "Change Inventory Item  (BOLT)") << "not the window that the order's thread has open";
    EXPECT_EQ(value("Description"), "Not saved yet");
}

TEST_F(Orders, ALineItsPriceAndItsStockAreSavedTogetherOrNotAtAll) {
    new_order();
    keys("Ins");
    fill({{"Code", "BOLT"}, {"Quantity", "5"}});
    // Saving a line writes its price, the reserved stock and the line itself. Each write is made
    // to fail in turn, and none of the others may remain. The form stays open with its entries, so
    // OK can simply be pressed again.
    for (const char* write :
         {"INSERT ON invfiles_invprihd", "UPDATE ON invfiles_invitmhd", "INSERT ON slsfiles_slsorddt"}) {
        break_writes(write);
        press("OK");
        answer("Record Insert Error");
        EXPECT_THAT(lines("1"), IsEmpty()) << write;
        EXPECT_THAT(prices(), IsEmpty()) << write;
        EXPECT_EQ(reserved(), "") << write;
        station.sql("DROP TRIGGER broken");
    }

    station.sql(R"(
        INSERT INTO slsfiles_slsorddt (ordnumb, ordline, invcode, invtype, ordquan) VALUES ('000001', '  1', 'BOLT', 'S', 4);
        UPDATE invfiles_invitmhd SET rsvquan = 4 WHERE invcode = 'BOLT')");
    press("OK");
    EXPECT_THAT(column(0), ElementsAre("1", "2")) << "another station took line 1 meanwhile";
    EXPECT_EQ(reserved(), "BOLT 9");

    keys("Del");
    // The stored line has 5, so 9 goes down to 4. Releasing the typed 1 would leave 8.
    fill("Quantity", "1");
    press("OK");
    EXPECT_EQ(reserved(), "BOLT 4") << "a delete releases what is stored, not what was typed";
}

TEST_F(Orders, ALineIsNotSavedIntoAFullOrderOrOneThatIsGone) {
    new_order();
    station.sql("INSERT INTO slsfiles_slsorddt (ordnumb, ordline) VALUES ('000001', '999')");
    add_line({{"Code", "BOLT"}, {"Quantity", "5"}});
    EXPECT_THAT(answer("Range Error"), HasSubstr("between 1 and 999"));

    // The order vanishes under the open form. Saving must notice that, or it would leave a line
    // without an order and stock reserved for it.
    station.sql("DELETE FROM slsfiles_slsorddt; DELETE FROM slsfiles_slsordhd");
    press("OK");
    answer("Order Deleted");
    EXPECT_THAT(lines("1"), IsEmpty());
    EXPECT_EQ(reserved(), "");

    keys("Esc");
    answer("Update Cancelled", "No");
    for (const char* button : {"Insert", "Header", "Print"}) {
        press(button);
        answer("Order Deleted");
    }
}

TEST_F(Orders, DeletingAnOrderTakesItsLinesAndReleasesTheirStock) {
    // The first order also holds a bolt. It shows that the delete takes only the lines and the
    // stock of its own order.
    new_order();
    add_line({{"Code", "BOLT"}, {"Quantity", "1"}});
    keys("Esc");
    new_order();
    add_line({{"Code", "BOLT"}, {"Quantity", "5"}});
    add_line({{"Code", "NUT"}, {"Quantity", "3"}});
    keys("Esc, Del");
    EXPECT_EQ(title(), "Delete Order  (000002)");
    press("Cancel");
    EXPECT_THAT(column(0), ElementsAre("000001", "000002"));

    // The delete fails at the header, so the lines must come back and the stock stay reserved, 1
    // and 5 bolts and 3 nuts. With the trigger gone, Yes tries the whole delete again.
    break_writes("DELETE ON slsfiles_slsordhd");
    keys("Del, Return");
    answer("Delete Operation Error");
    EXPECT_EQ(reserved(), "BOLT 6, NUT 3");
    station.sql("DROP TRIGGER broken");
    answer("Record Update Error", "Yes");
    EXPECT_THAT(column(0), ElementsAre("000001"));
    EXPECT_THAT(lines("ordnumb"), ElementsAre("000001"));
    EXPECT_EQ(reserved(), "BOLT 1");
    // The prices that the lines left for the account outlive the deleted order.
    EXPECT_THAT(prices(), ElementsAre("BOLT B1 10.0", "NUT B1 3.5"));
}

TEST_F(Orders, TheHistoryEditsLinesAsPlainData) {
    new_order();
    add_line({{"Code", "BOLT"}, {"Quantity", "5"}});
    keys("Esc");
    press("History");
    keys("Return");
    EXPECT_EQ(title(), "Change History Sale  (000001)");
    // The history writes 7 and 2 into the line and nothing else: 5 bolts stay reserved and the
    // account's price stays 10.
    fill({{"Ordquan:", "7"}, {"Invpric:", "2"}});
    keys("Return");
    EXPECT_THAT(lines("ordquan * invpric"), ElementsAre("14.0"));
    EXPECT_EQ(reserved(), "BOLT 5");
    EXPECT_THAT(prices(), ElementsAre("BOLT B1 10.0"));

    // The order's own window shows the new amount, 7 times 2, because it works from the same
    // stored lines.
    switch_to("Current Orders");
    press("Change");
    EXPECT_THAT(column(5), ElementsAre("14.00"));
}

TEST_F(Orders, ItemsNeedACodeOfTheirOwnButNoVendor) {
    open(INVLST);
    // The third code differs from the first only in case and is refused as a duplicate. No vendor
    // is filled in, and the first two are saved without one.
    for (const char* code : {"SAW", "AXE", "saw"}) {
        keys("Ins");
        fill({{"Code", code}, {"Description", "A tool"}, {"List", "12.5"}});
        keys("Return");
    }
    EXPECT_THAT(answer("Duplicate Key Error"), HasSubstr("Inv:Key1"));
    // The list price 12.5 tells the new items from those of the set-up, which cost 10, 1 and 3.5.
    EXPECT_THAT(station.column("SELECT invcode FROM invfiles_invitmhd WHERE invlist = 12.5"),
                ElementsAre("SAW", "AXE"));
}

}  // namespace
}  // namespace zam::test
