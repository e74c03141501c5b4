/*
 * Drives the list window with keys, buttons and typed text, and checks its rows, its highlight,
 * its response and the entries that it leaves in the ini file. A test shapes item_list first, then
 * opens the list, and may change the stored rows by SQL through station while the window is open.
 * The fixture adds the steps that several tests share: a single sort order, a change made behind
 * another window, and a list opened to select from a prepared buffer. The data are either the
 * three items 0100, 0200 and 0300 or the numbered ones of stock_up, whose prices rise with their
 * codes.
 */
#include <algorithm>

#include "tests/kinds/shop.h"

namespace zam::test {
namespace {

class Browsing : public Shop {
protected:
    // Replaces all the declared orders, so the list opens in this one and a test need not choose
    // it.
    void sort_only_by(const Key& key) {
        item_list.orders.clear();
        item_list.orders.push_back({key});
    }

    // Runs `meanwhile` while another window is in front.
    void look_away(const Step& meanwhile) {
        // Esc closes this window again, which brings the list back to the front with the data
        // changed underneath it.
        open([] { plain_window({.title = "Elsewhere", .controls = {cancel_button()}}); });
        meanwhile();
        keys("Esc");
    }

    // Opens the list in select mode once `prepare` has filled the buffer.
    void select_from(const Step& prepare) {
        // Captures a copy of `prepare`: the list is still open when select_from returns, and by
        // then the caller's temporary is gone.
        open([=, this] {
            const OpenFiles files{items};
            prepare();
            call([this] { browse(item_list); }, Request::select);
            // Reached only once the list has closed, so tests look at `selected` after the key or
            // button that ends it.
            selected = items.name.text();
        });
    }

    // Reads the record with this code into the buffer. If there is none, just the code is set:
    // 0250 is no item, and the list then opens on 0300.
    static Step fetching(const std::string& code) {
        return [code] {
            const String wanted(4, code);
            if (!fetch(items.by_code, {wanted})) items.code = code;
        };
    }

    static std::string ini(const char* entry) { return rt_get_ini("items", entry, ININAM.text()); }

    std::string selected;
};

TEST_F(Browsing, RowsShowTheirLookUpsOrBlanks) {
    // No maker has the code X, so the look-up for 0200 finds nothing. Its column must be blank and
    // not repeat Birch from the row before.
    station.sql("UPDATE shop_items SET maker = 'X' WHERE code = '0200'");
    open_list();
    EXPECT_EQ(rows(), (Rows{{"0100", "Saw", "Birch", "12/19/1994"},
                            {"0200", "Axe", "", "12/20/1994"},
                            {"0300", "Nail", "Birch", "12/18/1994"}}));
    EXPECT_EQ(highlighted_code(), "0100");
    EXPECT_FALSE(enabled("Select"));
}

TEST_F(Browsing, ASortOrderKeepsTheHighlightAndIsRemembered) {
    open_list();
    choose("Sort by", "Name");
    EXPECT_THAT(column(1), ElementsAre("Axe", "Nail", "Saw"));
    EXPECT_EQ(highlighted_code(), "0100");
    // By name the rows are Axe, Nail, Saw. The highlight is still on Saw, 0100, so one step up is
    // Nail, 0300.
    keys("Up");
    EXPECT_EQ(highlighted_code(), "0300") << "the list has the focus again";
    press("Close");
    EXPECT_EQ(response(), Response::cancelled);

    open_list();
    EXPECT_EQ(value("Sort by"), "Name");
    // The order is remembered but the highlight is not: the list opens on its first row, which by
    // name is Axe.
    EXPECT_EQ(highlighted_code(), "0200");
}

TEST_F(Browsing, ASortOrderOfALongNameCanBeChosen) {
    item_list.orders.at(1).name = "Name, as the maker spells it";
    open_list();
    choose("Sort by", "Name, as the maker spells it");
    EXPECT_THAT(column(1), ElementsAre("Axe", "Nail", "Saw"));
}

TEST_F(Browsing, ASortOrderIsChosenByItsPlaceWhateverItsName) {
    // Each case renames the last order, the one by date, in the last two to something that differs
    // from "Name" by a space at its end. Choosing "Name " must sort by date and store 4, choosing
    // "Name" must sort by name and store 2.
    const struct {
        std::string name_of_last, chosen;
        Texts names;
    } cases[] = {
        {"By date ", "By date ", {"Nail", "Saw", "Axe"}},
        {"Name ", "Name ", {"Nail", "Saw", "Axe"}},
        {"Name ", "Name", {"Axe", "Nail", "Saw"}},
    };
    for (const auto& [name, chosen, names] : cases) {
        item_list.orders.back().name = name;
        open_list();
        choose("Sort by", chosen);
        EXPECT_EQ(column(1), names) << '"' << chosen << '"';
        EXPECT_EQ(value("Sort by"), chosen);
        keys("Esc");
        EXPECT_EQ(ini("Sort"), chosen == name ? "4" : "2");
        // Puts the first order back, so that the next case does not open in the one just chosen.
        rt_put_ini("items", {{"Sort", "1"}}, ININAM.text());
    }
}

TEST_F(Browsing, ABadSortOrListEntryCountsAsAbsent) {
    open_list();
    keys("Esc");
    const std::string declared = ini("List");
    // Keeps the declared format from the character before its first bar and puts another width in
    // front: 20L|M would become 77L|M.
    const std::string widened = "77" + declared.substr(declared.find('|') - 1);
    const struct {
        std::string sort, list, sort_after, list_after;
    } cases[] = {
        {"4", widened, "4", widened},
        {"5", "junk", "1", declared},
        {"0", "-" + widened, "1", declared},
        {"-2", "9999999999" + widened, "1", declared},
        {"x", widened + widened, "1", declared},
        {"", "77L|M~Code~@n_4@", "1", declared},
    };
    for (const auto& each : cases) {
        rt_put_ini("items", {{"Sort", each.sort}, {"List", each.list}}, ININAM.text());
        open_list();
        EXPECT_EQ(rows().size(), 3u);
        // The entries are checked after the list has closed, when they show what it made of the
        // bad ones.
        keys("Esc");
        EXPECT_EQ(ini("Sort"), each.sort_after) << each.sort;
        EXPECT_EQ(ini("List"), each.list_after) << each.list;
    }
}

TEST_F(Browsing, ASearchFindsTheFirstRecordAtOrAfterItsText) {
    const struct {
        std::string order, text, code;
    } cases[] = {
        {"Code", "200", "0200"}, {"Code", "01", "0100"}, {"Code", "9", "0300"},          {"Name", "n", "0300"},
        {"Name", "zz", "0100"},  {"Maker", "b", "0300"}, {"Date", "12/19/1994", "0100"}, {"Date", "70849", "0200"},
    };
    open_list();
    for (const auto& [order, text, code] : cases) {
        // Chosen only when it changes, so that consecutive cases in one order also test that new
        // typing replaces the earlier search text.
        if (value("Sort by") != order) choose("Sort by", order);
        type(text);
        EXPECT_EQ(value("Search for"), text) << "typing in the list starts the search text afresh";
        keys("Return");
        EXPECT_EQ(highlighted_code(), code) << order << ' ' << text;
    }
}

TEST_F(Browsing, ATypedCharacterSkipsNoMatchWhateverTheBufferHeld) {
    sort_only_by(items.by_maker);
    open_list();
    // Leaves the highlight on 0100, the last of the two items of maker B. Typing b has to go back
    // to 0300, the first of them, though the buffer holds the other.
    keys("End");
    type(" ");
    EXPECT_EQ(highlighted_code(), "0100");
    type("b");
    EXPECT_EQ(highlighted_code(), "0300");
}

TEST_F(Browsing, ARangeBoundsTheRowsAndTheTypingAndPrimesANewRecord) {
    // In lower case on purpose: the range has to take in the items stored with maker A.
    const String maker(2, "a");
    sort_only_by(items.by_maker);
    item_list.range.push_back({items.maker, maker});
    station.sql("INSERT INTO shop_items (code, name, maker) VALUES ('0400', 'File', 'A')");
    open_list();
    EXPECT_THAT(column(1), ElementsAre("Axe", "File"));
    // Nail would match but is of maker B, outside the range. The search stops at the last row
    // within it, File.
    type("n");
    EXPECT_EQ(highlighted_code(), "0400");

    keys("Ins");
    EXPECT_EQ(value("Maker"), "a");
    EXPECT_EQ(value("Name"), "");
    // Changing the primed maker to B puts the new record outside the range, so it is saved without
    // appearing in the rows.
    fill({{"Code", "5"}, {"Maker", "B"}});
    press("OK");
    EXPECT_THAT(column(1), ElementsAre("Axe", "File"));
}

TEST_F(Browsing, AStoredConditionListsWhatMeetsItAndReadsNothingElse) {
    stock_up(3000);
    int read = 0;
    // Passes every record and counts how many the list reads, which is what the limit of 150 below
    // is held against.
    item_list.filter = [&read] { return ++read > 0; };
    const struct {
        Where only;
        std::string sql;
    } cases[] = {
        {where(items.price) > 2990, "price > 2990"},
        {where(items.price) <= 40 && where(items.maker) == "B", "price <= 40 AND maker = 'B'"},
        {where(items.maker) != "A" && where(items.price) >= 2980.5, "maker <> 'A' AND price >= 2980.5"},
        {where(items.price) < 1, "price < 1"},
        {where(items.since) == 0 && where(items.name) != "Item", "since = 0 AND name <> 'Item'"},
    };
    for (const auto& [only, sql] : cases) {
        SCOPED_TRACE(sql);
        item_list.only = only;
        read = 0;
        open_list();
        const Texts listed = station.column("SELECT code FROM shop_items WHERE " + sql + " ORDER BY code");
        // The window shows one page, so it is compared with as many codes from the start of the
        // SQL result, or with all of them if there are fewer.
        ASSERT_EQ(column(0), Texts(listed.begin(), listed.begin() + std::min(listed.size(), rows().size())));
        keys("End, PgUp, PgDown, Home, Down");
        type("2");
        keys("Return");
        // Typing 2 means code 0002. With prices above 2990 the first code at or after it is 2991.
        // If there is none the last row counts, and in an empty list no row is highlighted.
        const auto found = std::ranges::lower_bound(listed, std::string("0002"));
        EXPECT_EQ(highlighted_code(), listed.empty() ? "" : found == listed.end() ? listed.back() : *found);
        choose("Sort by", "Name");
        choose("Sort by", "Code");
        // Reading and skipping the records that fail the condition would take thousands of reads,
        // with 3000 in the file.
        EXPECT_LT(read, 150);
        keys("Esc");
    }
}

TEST_F(Browsing, AStoredConditionsIndexThatGoesWhileTheListIsOpenIsOnlyMissedForAMoment) {
    stock_up(60);
    item_list.only = where(items.price) > 30;
    const auto indexes = [this] { return station.column("SELECT name FROM sqlite_schema WHERE name LIKE '%where%'"); };
    open_list();
    ASSERT_EQ(indexes(), Texts{"shop_items_key1_where_price_gt_30"});
    station.sql("DROP INDEX shop_items_key1_where_price_gt_30");
    // The first move after the index is gone has to reach the last record all the same, and by the
    // check below the index is there again.
    keys("End");
    EXPECT_EQ(highlighted_code(), "0060");
    keys("PgUp, Home");
    EXPECT_EQ(column(0).front(), "0031");
    EXPECT_EQ(indexes(), Texts{"shop_items_key1_where_price_gt_30"});

    // A window that opens while this one holds the file.
    station.sql("DROP INDEX shop_items_key1_where_price_gt_30");
    open_list();
    EXPECT_EQ(title(), "Items");
    EXPECT_EQ(column(0).front(), "0031");
}

TEST_F(Browsing, ARecordThatNoLongerMeetsTheStoredConditionLeavesTheList) {
    stock_up(8);
    item_list.only = where(items.price) >= 4;
    open_list();
    keys("Down");
    // Prices equal the numbers in the codes, so 0002 goes from 2 to 7 and enters the list, while
    // 0005, the highlighted one, goes from 5 to 1 and leaves it.
    look_away([this] { station.sql("UPDATE shop_items SET price = 11 - 2 * price WHERE code IN ('0002', '0005')"); });
    EXPECT_THAT(column(0), ElementsAre("0002", "0004", "0006", "0007", "0008"));
    // The highlighted record is no longer listed, so no form opens and the highlight is on the
    // next one, 0006.
    press("Change");
    EXPECT_EQ(title(), "Items");
    EXPECT_EQ(highlighted_code(), "0006");

    keys("Ins");
    // 3.99 is just below the limit of 4, so the record is added but not listed.
    fill({{"Code", "9"}, {"Price", "3.99"}});
    keys("Return");
    EXPECT_THAT(column(0), ElementsAre("0002", "0004", "0006", "0007", "0008"));
}

TEST_F(Browsing, AFilterThatPassesNothingReadsEachRecordOnceAMove) {
    stock_up(500);
    int read = 0;
    // Passes nothing, as the count is never below zero, but still counts each record read.
    item_list.filter = [&read] { return ++read < 0; };
    open_list();
    EXPECT_THAT(rows(), IsEmpty());
    for (const char* key : {"Home", "End", "PgDown", "Down"}) {
        read = 0;
        keys(key);
        // Exactly one pass over the 500 records. A move that found nothing one way and then tried
        // the other would read more.
        EXPECT_EQ(read, 500) << key;
    }
}

TEST_F(Browsing, TheVeryRecordIsHighlightedAfterEachUpdateAlsoAmongEqualKeys) {
    stock_up(50);
    sort_only_by(items.by_name);
    open_list();
    keys("Ins");
    fill({{"Code", "99"}, {"Name", "Item"}});
    keys("Return");
    EXPECT_EQ(highlighted_code(), "0099");

    // All names are equal, so 0099 stands last, and two steps up lead over 0050 to 0049. Return
    // opens its form, and the new name Anvil then moves it to the top.
    keys("Up, Up, Return");
    fill("Name", "Anvil");
    keys("Return");
    EXPECT_EQ(highlighted_code(), "0049");

    // From 0049 on the first row, two steps down lead over 0001 to 0002. The cancelled insert must
    // come back to that very record, though 48 others share its name.
    keys("Down, Down, Ins, Esc");
    EXPECT_EQ(column(0).front(), "0002");
    keys("Del, Return");
    EXPECT_EQ(highlighted_code(), "0003");
}

TEST_F(Browsing, AnEmptyListOffersOnlyInsert) {
    stock_up(1);
    open_list();
    // The first two keys delete the only record. The rest meet an empty list and must neither open
    // a form nor fail.
    keys("Del, Return, Down, PgDown, End, Home, Return, Del");
    type("x");
    EXPECT_EQ(title(), "Items");
    EXPECT_THAT(rows(), IsEmpty());
    for (const char* control : {"Change", "Delete", "Search for"}) EXPECT_FALSE(enabled(control)) << control;
    keys("Ins");
    type("7\n");
    EXPECT_EQ(highlighted_code(), "0007");
    EXPECT_TRUE(enabled("Change"));
}

TEST_F(Browsing, SelectModeOpensOnTheBufferAndAnswersWithTheRecord) {
    select_from(fetching("0200"));
    keys("Return");
    EXPECT_EQ(response(), Response::completed);
    EXPECT_EQ(selected, "Axe");

    select_from(fetching("0250"));
    EXPECT_EQ(highlighted_code(), "0300");
    // Return selects in this mode, so Ctrl+Return is the way to the form.
    keys("Ctrl+Return");
    EXPECT_EQ(title(), "Change Item  (0300)");
    keys("Return, Esc");
    EXPECT_EQ(response(), Response::cancelled) << "the form's answer is not the list's";

    // Reads 0100 and then overwrites the code alone, so the key value in the buffer and the record
    // read last disagree.
    select_from([] { fetch_first(items), items.code = "0300"; });
    EXPECT_EQ(highlighted_code(), "0300") << "the key value counts, not the record that was read last";
    double_click_row(0);
    EXPECT_EQ(selected, "Saw");

    station.sql("DELETE FROM shop_items");
    // With no record to answer with, Select still completes, and the name left in the buffer must
    // come back blank.
    select_from([] { items.name = "Stale"; });
    press("Select");
    EXPECT_EQ(response(), Response::completed);
    EXPECT_EQ(selected, "");
}

TEST_F(Browsing, SelectModeOpensOnTheVeryRecordAmongEqualKeys) {
    // All 50 names are equal, so the sort key alone would lead to the first of them. The highlight
    // has to be on the record in the buffer.
    stock_up(50);
    sort_only_by(items.by_name);
    select_from(fetching("0030"));
    EXPECT_EQ(highlighted_code(), "0030");
}

TEST_F(Browsing, AccessLevelsHoldForEveryWayToAForm) {
    const struct {
        // The highest level at which this way still opens a form. Level 0 may do everything, level
        // 2 may only change, and level 6 may do none of it.
        int up_to_level;
        Step way;
    } ways[] = {
        {1, [this] { press("Insert"); }}, {1, [this] { keys("Ins"); }},         {1, [this] { keys("Alt+I"); }},
        {0, [this] { press("Delete"); }}, {0, [this] { keys("Del"); }},         {5, [this] { press("Change"); }},
        {5, [this] { keys("Return"); }},  {5, [this] { keys("Ctrl+Return"); }}, {5, [this] { double_click_row(1); }},
    };
    // Values on both sides of each limit: 0 and 1, 1 and 2, 5 and 6.
    for (const int level : {0, 1, 2, 5, 6}) {
        GLO::ACCESS = level;
        open_list();
        for (const auto& each : ways) {
            each.way();
            EXPECT_EQ(title() != "Items", level <= each.up_to_level) << "level " << level << ", way " << &each - ways;
            // Closes the form if one opened, so that the next way starts from the list again.
            if (title() != "Items") keys("Esc");
        }
        keys("Esc");
    }
}

TEST_F(Browsing, NoOtherRecordStandsInForAHighlightedOneThatIsGone) {
    for (const char* button : {"Change", "Delete", "Select"}) {
        for (const bool noticed : {false, true}) {
            SCOPED_TRACE(std::string(button) + (noticed ? ", noticed on coming back" : ""));
            // Repeated on each pass, because the pass before it deleted 0003.
            stock_up(4);
            select_from(fetching("0003"));
            const Step remove = [this] { station.sql("DELETE FROM shop_items WHERE code = '0003'"); };
            // Either the list learns of the deletion when it comes back to the front, or it still
            // shows 0003 when the button is pressed. Both must end on 0004 with no form open and
            // nothing selected.
            noticed ? look_away(remove) : remove();
            press(button);
            ASSERT_EQ(title(), "Items");
            EXPECT_THAT(column(0), ElementsAre("0001", "0002", "0004"));
            EXPECT_EQ(highlighted_code(), "0004");
            keys("Esc");
        }
    }
}

TEST_F(Browsing, AnExtraButtonGetsTheStoredRecordAndTheListIsReadAgain) {
    // Without a form, Ins, Del and Return below have nothing to open, and only Down has an effect.
    item_list.update = nullptr;
    item_list.extras = {button("Double", [] {
                            items.name = items.name.text() + items.name.text(), must(rt_put_record(items));
                        }).at(204, 4)};
    open_list();
    keys("Down, Ins, Del, Return");
    EXPECT_EQ(GLOBALREQUEST, Request::none) << "there is no form to take a request";
    // Changed after the page was read. The button must work on Adze as stored and not on the Axe
    // still shown, hence AdzeAdze.
    station.sql("UPDATE shop_items SET name = 'Adze' WHERE code = '0200'");
    press("Double");
    EXPECT_THAT(column(1), ElementsAre("Saw", "AdzeAdze", "Nail"));
}

TEST_F(Browsing, AReadErrorIsReportedOnceAndLeavesThePage) {
    stock_up(50);
    open_list();
    const Texts page = column(0);
    break_reading();
    for (const char* key : {"End", "PgDown", "Return"}) {
        keys(key);
        EXPECT_THAT(answer("File Load Error"), HasSubstr("could not be read"));
        // Had the error been reported twice, a second message would be in front here instead of
        // the list.
        ASSERT_EQ(title(), "Items");
        EXPECT_EQ(column(0), page);
    }
    repair();
    keys("End");
    EXPECT_EQ(highlighted_code(), "0050");
}

TEST_F(Browsing, AListThatCouldNotBeReadIsNotTakenForEmpty) {
    const OpenFiles files{items, makers, SYSCOL40};
    GLO::ACCESS = 1;
    // Reading fails from before the list's first page, so the list has never seen a record when
    // its window opens.
    select_from([this] { break_reading(); });
    answer("File Load Error");
    EXPECT_FALSE(enabled("Insert")) << "access levels that cannot be read admit level 0 only";
    // On an empty list Select would complete with a blank record. Here it has to report the error
    // again and leave the list open.
    press("Select");
    answer("File Load Error");
    ASSERT_EQ(title(), "Items");
    repair();
    // The next move after the repair reads the page afresh, so the list need not be reopened.
    keys("Down");
    EXPECT_EQ(rows().size(), 3u);
}

}  // namespace
}  // namespace zam::test
