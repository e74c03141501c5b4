// Several workstations, each a process of its own, work the windows at random until they are killed in mid-write.
#include "tests/support/stations.h"

#include <fstream>
#include <set>

#include "tests/orders/order_desk.h"
#include "tests/support/disk.h"
#include "tests/support/stress.h"

namespace zam::test {
namespace {

constexpr int stations_at_once = 4;
constexpr const char* numbers_given = "numbers_given.txt";

class Stations : public OrderDesk {
protected:
    // Runs in a station's own process and does not return: the loop has no exit, and the process
    // ends when the chosen disk write kills it. Seeding the dice with the station's number gives
    // each one its own sequence of choices.
    void work_until_killed(int number) {
        dice_ = Dice(number);
        Disk disk;
        kill_at_write(disk, dice_.below(600));
        for (open(ORDLST);;) do_something();
    }

    // Those whose reserved quantity is not the sum of their lines, and the lines that have lost their order.
    Row out_of_step() {
        // The function total() gives 0 for an item without lines, where sum() would give NULL and
        // the comparison would silently skip the item. Items not of type S match no lines, so
        // their reserved quantity has to be 0. Being one statement, the query sees a single state
        // of the tables even while other stations write.
        return station.column(R"(
            SELECT invcode FROM invfiles_invitmhd AS item WHERE rsvquan <>
                (SELECT total(ordquan) FROM slsfiles_slsorddt WHERE invcode = item.invcode AND item.invtype = 'S')
            UNION ALL
            SELECT ordnumb FROM slsfiles_slsorddt WHERE ordnumb NOT IN (SELECT ordnumb FROM slsfiles_slsordhd))");
    }

private:
    std::string one_of(const Texts& choices) { return dice_.one_of(choices); }

    // The stations keep to the newest orders, so that they get in each other's way.
    void do_something() {
        const std::string window = title();
        if (window == "Current Orders") return keys(one_of({"Ins", "End, Return", "End, Return", "End, Del"}));
        if (window == "Order Detail Lines") {
            return keys(one_of({"Ins", "Ins", "Ins", "Return", "End, Return", "Del", "Esc"}));
        }
        if (window == "Add Order  (New)") return fill_header();
        if (window.starts_with("Add Order Line") || window.starts_with("Change Order Line")) return fill_line();
        if (window.starts_with("Delete Order ")) return keys("Return");
        // Whatever other window is open is a message or a question, answered so that the work goes
        // on. If a form is left underneath, Esc gives it up, or a refused entry could hold the
        // station there.
        press(visible("No") ? "No" : "OK");
        if (title().starts_with("Add ") || title().starts_with("Change ")) keys("Esc");
    }

    void fill_header() {
        // The temporary stream is closed at the end of this statement, before Return saves the
        // order. The number is thus on record even if the station is killed during that save.
        std::ofstream(numbers_given, std::ios::app) << value("Order #") + '\n';
        fill("Cus #", one_of({"C1", "C2"}));
        keys("Return");
    }

    void fill_line() {
        fill({{"Code", one_of({"BOLT", "NUT", "GLUE", ""})}, {"Quantity", std::to_string(dice_.below(20))}});
        keys("Return");
    }

    Dice dice_;
};

TEST_F(Stations, KeepStockAndOrderNumbersRightThoughKilledInMidWrite) {
    // Has to come first: the stations run this same test, and they must not create the files
    // again. Zero means the parent process, which is why stations are numbered from 1.
    if (const int number = join_as_station()) return work_until_killed(number);
    const int kills = rounds(16, 500);
    create(files());
    set_up_business();

    bool ever_reserved = false;
    for (int started = 0, ended = 0; ended < kills; ++ended) {
        while (started < std::min(ended + stations_at_once, kills)) start_station(++started);
        EXPECT_EQ(wait_for_station(), Ending::killed);
        EXPECT_THAT(out_of_step(), testing::IsEmpty());
        ever_reserved |= !reserved().empty();
    }
    // Guards against an empty success: if no station ever got a stock line saved, the check for
    // mismatches would pass without having tested anything.
    EXPECT_TRUE(ever_reserved);

    std::set<std::string> numbers;
    std::ifstream given(numbers_given);
    for (std::string number; given >> number;) {
        EXPECT_TRUE(numbers.insert(number).second) << number << " was given twice";
    }
    EXPECT_GT(numbers.size(), 1u);
}

}  // namespace
}  // namespace zam::test
