// Several workstations, each a process of its own, work the windows at random until they are killed in mid-write.
// ZAM_KILLS sets how many are: 500 makes a long run.
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>
#include <set>

#include "tests/orders/order_desk.h"
#include "tests/support/disk.h"

namespace zam::test {
namespace {

constexpr int stations_at_once = 4;
constexpr const char* numbers_given = "numbers_given.txt";

class Stations : public OrderDesk {
protected:
    // This program again, for this test alone. Its own temporary folder goes when the shared one does.
    static void start_station(int seed) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter = std::string("--gtest_filter=Stations.") + test.name();
        const std::string folder = "TMPDIR=" + std::filesystem::current_path().string();
        const std::string role = "ZAM_STATION=" + std::to_string(seed);
        const std::string program = std::filesystem::read_symlink("/proc/self/exe");
        const char* words[] = {"env",          folder.c_str(),    role.c_str(), program.c_str(),
                               filter.c_str(), "--gtest_brief=1", nullptr};
        ASSERT_EQ(posix_spawnp(nullptr, "env", nullptr, nullptr, const_cast<char**>(words), environ), 0);
    }

    void work_until_killed(int seed) {
        std::filesystem::current_path(std::getenv("TMPDIR"));
        random_.seed(seed);
        Disk disk;
        disk.before = [writes_left = below(600)](Io io) mutable {
            const bool writing = io != Io::read && io != Io::first_lock;
            return writing && writes_left-- == 0 ? raise(SIGKILL) : SQLITE_OK;
        };
        for (open(ORDLST);;) do_something();
    }

    // Those whose reserved quantity is not the sum of their lines, and the lines that have lost their order.
    Row out_of_step() {
        return station.column(R"(
            SELECT invcode FROM invfiles_invitmhd AS item WHERE rsvquan <>
                (SELECT total(ordquan) FROM slsfiles_slsorddt WHERE invcode = item.invcode AND item.invtype = 'S')
            UNION ALL
            SELECT ordnumb FROM slsfiles_slsorddt WHERE ordnumb NOT IN (SELECT ordnumb FROM slsfiles_slsordhd))");
    }

private:
    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }
    std::string one_of(const Texts& choices) { return choices[below(std::ssize(choices))]; }

    // The stations keep to the newest orders, so that they get in each other's way.
    void do_something() {
        const std::string window = title();
        if (window == "Current Orders") return keys(one_of({"Ins", "End, Return", "End, Return", "End, Del"}));
        if (window == "Order Detail Lines")
            return keys(one_of({"Ins", "Ins", "Ins", "Return", "End, Return", "Del", "Esc"}));
        if (window == "Add Order  (New)") return fill_header();
        if (window.starts_with("Add Order Line") || window.starts_with("Change Order Line")) return fill_line();
        if (window.starts_with("Delete Order ")) return keys("Return");
        press(visible("No") ? "No" : "OK");
        if (title().starts_with("Add ") || title().starts_with("Change ")) keys("Esc");
    }

    void fill_header() {
        std::ofstream(numbers_given, std::ios::app) << value("Order #") + '\n';
        fill("Cus #", one_of({"C1", "C2"}));
        keys("Return");
    }

    void fill_line() {
        fill({{"Code", one_of({"BOLT", "NUT", "GLUE", ""})}, {"Quantity", std::to_string(below(20))}});
        keys("Return");
    }

    std::mt19937 random_;
};

TEST_F(Stations, KeepStockAndOrderNumbersRightThoughKilledInMidWrite) {
    if (const char* seed = std::getenv("ZAM_STATION")) return work_until_killed(std::atoi(seed));
    const int kills = std::getenv("ZAM_KILLS") ? std::atoi(std::getenv("ZAM_KILLS")) : 16;
    create(files());
    set_up_business();

    bool ever_reserved = false;
    for (int started = 0, ended = 0; ended < kills; ++ended) {
        while (started < std::min(ended + stations_at_once, kills)) start_station(++started);
        int status = 0;
        ASSERT_GT(wait(&status), 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a station ended with status " << status;
        EXPECT_THAT(out_of_step(), testing::IsEmpty());
        ever_reserved |= !reserved().empty();
    }
    EXPECT_TRUE(ever_reserved);

    std::set<std::string> numbers;
    std::ifstream given(numbers_given);
    for (std::string number; given >> number;)
        EXPECT_TRUE(numbers.insert(number).second) << number << " was given twice";
    EXPECT_GT(numbers.size(), 1u);
}

}  // namespace
}  // namespace zam::test
