// A random walk through a list, against a model that has all the records at hand.
#include <algorithm>
#include <random>

#include "tests/kinds/shop.h"

namespace zam::test {
namespace {

// A page is a stretch of all the codes.
struct Model {
    int count() const { return static_cast<int>(codes.size()); }
    // The last page is kept full: with 25 codes and a size of 10 the top goes no further than 15,
    // and with fewer codes than rows it stays 0.
    int last_top() const { return std::max(count() - size, 0); }
    Texts page() const { return {codes.begin() + top, codes.begin() + std::min(top + size, count())}; }

    void start_at(int index) { top = std::clamp(index, 0, last_top()); }
    // Moves the top just far enough to show the highlight: with size 10 and top 0, going to 12
    // makes the top 3. An index out of bounds ends at the first or last record, so there must be
    // at least one.
    void go_to(int index) {
        at = std::clamp(index, 0, count() - 1);
        top = std::clamp(top, at - size + 1, at);
    }
    // Page and highlight are moved separately, so that the highlight goes on where the page
    // cannot. Of 25 codes at size 10, with top 15 and the highlight at 18, a turn leaves the top
    // and puts the highlight on 24.
    void turn(int pages) {
        start_at(top + pages * size);
        go_to(at + pages * size);
    }
    void scroll(int rows) {
        start_at(top + rows);
        // The highlight keeps its record until the page leaves it behind, then takes the nearest
        // edge.
        at = std::clamp(at, top, top + size - 1);
    }
    // The highlighted record keeps its row, as far as there are records to fill the page around it.
    void read_again(Texts now) {
        // A page that has just become shorter may end above the old row: row 8 becomes row 5 when
        // the size is now 6.
        const int row = std::min(at - top, size - 1);
        // Looked up while the old codes are still there. The record must be in the new list too,
        // or the highlight would lie past its end.
        at = static_cast<int>(std::ranges::find(now, codes[at]) - now.begin());
        codes = std::move(now);
        start_at(at - row);
    }

    Texts codes;
    int size = 0;
    int top = 0;
    int at = 0;
};

struct Walk {
    const char* name;
    int records;
    const Key& key;
    bool ranged;
    bool filtered;
    // Has to list the same records in the same order as the key, the range and the conditions do,
    // since the model knows nothing else.
    const char* query;
    bool stored_condition = false;
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class Paging : public Shop, public testing::WithParamInterface<Walk> {
protected:
    void SetUp() override {
        item_list.orders.clear();
        item_list.orders.push_back({GetParam().key});
        if (GetParam().ranged) item_list.range.push_back({items.maker, wanted_maker});
        if (GetParam().filtered) item_list.filter = [] { return static_cast<int>(items.price) % 4 != 0; };
        if (GetParam().stored_condition) item_list.only = where(items.price) > 50;

        // How many rows fit is learnt from a list that has enough of them.
        stock_up(300);
        open_list();
        for (const int height : {0, 1, 2}) sizes[height] = rows_at_height(height);
        keys("Esc");

        stock_up(GetParam().records);
        open_list();
        rows_at_height(1);
        model = {listed(), sizes[1]};
    }

    int rows_at_height(int index) {
        resize(640, 200 + 110 * index);
        return static_cast<int>(rows().size());
    }

    Texts listed() { return station.column(std::string("SELECT code FROM shop_items ") + GetParam().query); }
    int any(int count) { return static_cast<int>(random() % count); }

    void take_a_step() {
        switch (any(12)) {
            case 0: return keys("Up"), model.go_to(model.at - 1);
            case 1: return keys("Down"), model.go_to(model.at + 1);
            case 2: return keys("PgUp"), model.turn(-1);
            case 3:
            case 4: return keys("PgDown"), model.turn(1);
            // count() is one past the last index, which go_to() brings back to the last record.
            case 5: return any(2) ? (keys("Home"), model.go_to(0)) : (keys("End"), model.go_to(model.count()));
            case 6: return turn_wheel(1), model.scroll(3);
            case 7: return turn_wheel(-1), model.scroll(-3);
            case 8: return click_a_row();
            case 9: return change_height();
            default: return come_back_to_changes();
        }
    }

    void click_a_row() {
        // Half of the clicks go to the last row, which is taken from the model's page because the
        // list may be shorter than the window.
        const int row = any(2) ? static_cast<int>(model.page().size()) - 1 : any(model.page().size());
        click_row(row);
        model.go_to(model.top + row);
    }

    void change_height() {
        const int index = any(3);
        rows_at_height(index);
        // Set before the reading, which fits the highlighted row to the new size.
        model.size = sizes[index];
        model.read_again(listed());
    }

    // Another station adds a record, deletes one near the highlight, and moves one, perhaps the highlighted one.
    void come_back_to_changes() {
        open([] { plain_window({.title = "Elsewhere", .controls = {cancel_button()}}); });
        // At most four places from the highlight. The highlighted record itself is spared, since
        // read_again() has to find it.
        const std::string near = model.codes[std::clamp(model.at + any(9) - 4, 0, model.count() - 1)];
        if (near != model.codes[model.at]) station.sql("DELETE FROM shop_items WHERE code = '" + near + "'");
        // By name, Hook comes before the stocked items and Jack after them, while the other two
        // tie with them, as case does not count.
        const std::string name = Texts{"Hook", "item", "Item", "Jack"}[any(4)];
        // New codes start at 1001, above all the stocked ones. A price of 1 passes the filter but
        // not the stored condition, under which the new record must stay out of the list. The
        // update changes nothing if it picks the record just deleted.
        station.sql("INSERT INTO shop_items (code, name, maker, price) VALUES ('" + std::to_string(++last_code) +
                    "', '" + name + "', 'b', 1); UPDATE shop_items SET name = '" + name + "' WHERE code = '" +
                    model.codes[any(2) ? model.at : any(model.count())] + "'");
        keys("Esc");
        model.read_again(listed());
    }

    String wanted_maker{2, "B"};
    int sizes[3] = {};
    int last_code = 1000;
    // With a fixed seed the walk is the same in each run, so that a failing step can be reached
    // again.
    std::mt19937 random{7};
    Model model;
};

// Checking comes before the step, so that the page as first opened is checked too.
TEST_P(Paging, ThePageFollowsEveryMove) {
    for (int step = 0; step < 250; ++step) {
        ASSERT_EQ(column(0), model.page()) << "after step " << step;
        ASSERT_EQ(highlighted_code(), model.codes[model.at]) << "after step " << step;
        take_a_step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , Paging,
    testing::Values(Walk{"UniqueKey", 60, items.by_code, false, false, "ORDER BY code"},
                    Walk{"EqualKeys", 60, items.by_name, false, false, "ORDER BY upper(name), record_number"},
                    Walk{"LessThanAPage", 2, items.by_name, false, false, "ORDER BY upper(name), record_number"},
                    Walk{"FilteredRange", 200, items.by_maker, true, true,
                         "WHERE upper(maker) = 'B' AND price % 4 != 0 ORDER BY upper(name), record_number"},
                    Walk{"StoredCondition", 300, items.by_code, false, false, "WHERE price > 50 ORDER BY code", true},
                    Walk{"StoredConditionInARange", 300, items.by_maker, true, false,
                         "WHERE upper(maker) = 'B' AND price > 50 ORDER BY upper(name), record_number", true}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace zam::test
