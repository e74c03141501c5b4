// Customer Statements lists only the bill-to accounts that have a balance, which are few or none. Worked by key with
// every window painted, a page of them costs much the same however many accounts the file holds besides. Each cost
// is told twice: as processor time, which other programs on the machine hardly disturb, and as the pages of the data
// set looked at, which they cannot change at all.
#include <cstdint>
#include <map>

#include "benchmarks/data_sets.h"
#include "benchmarks/ratio.h"
#include "receivables/receivables.h"
#include "runtime/files/driver.h"
#include "tests/screen/screen.h"

namespace zam::bench {
namespace {

namespace fs = std::filesystem;

// Neighbours in each key lie far apart in the file, and so do the accounts that have a balance. Those are the same
// accounts in every file, whatever its size, so that each step shows the same rows in a large file as in a small one.
struct Accounts : BenchDataSet {
    Accounts(const fs::path& parent, int count, int owing) : BenchDataSet(parent) {
        const OpenFiles open{RECBILHD};
        // Which of the accounts with a balance each is, if any. The k-th has the k-th last code of the range, which no
        // other reaches.
        const std::string spacing = std::to_string(owing == 0 ? count + 1 : count / owing);
        test::AnotherStation().sql(
            "PRAGMA cache_size = -400000; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT " +
            std::to_string(count) + "), owing(i, k) AS (SELECT i, CASE WHEN i % " + spacing + " = 0 THEN i / " +
            spacing +
            " ELSE 0 END FROM n),"
            " accounts(j, k) AS (SELECT CASE WHEN k > 0 THEN 16777216 - k ELSE i END, k FROM owing)"
            " INSERT INTO recfiles_recbilhd (bilcode, cusname, lstname, cur_bal)"
            " SELECT printf('%06X', j * 2654435761 % 16777216), printf('%08x Name', j * 40503 % 4294967296),"
            " printf('%08x', j * 69069 % 4294967296), (k > 0) * 12.5 FROM accounts");
    }
};

void tab_to(test::Screen& screen, const std::string& control) {
    while (screen.focus() != control) screen.keys("Tab");
}

struct Visits {
    // Opens the list and does each thing in each of its three sort orders.
    void pay(test::Screen& screen, const Accounts& accounts) {
        const auto time = [&](const char* what, const Step& step) {
            const std::int64_t pages_before = rt_database_work().pages;
            milliseconds[what].push_back(milliseconds_of(step));
            pages[what] += rt_database_work().pages - pages_before;
        };
        accounts.enter();
        time("opening", [&] { screen.open(CSTLST); });
        // It opens in the search field when it has rows.
        if (screen.focus() == "Search for") screen.keys("Tab");
        for (const char* next_order : {"Down", "Down", "Home"}) {
            for (int page = 0; page < 3; ++page) time("a page turn", [&] { screen.keys("PgDown"); });
            time("End", [&] { screen.keys("End"); });
            time("Home", [&] { screen.keys("Home"); });
            screen.type("C");
            time("a search", [&] { screen.keys("Return"); });
            tab_to(screen, "Sort by");
            time("a change of sort order", [&] { screen.keys(next_order); });
        }
        screen.keys("Esc");
    }

    // Of each thing done, the processor time of each time, and the pages of the data set looked at in all.
    std::map<std::string, std::vector<double>> milliseconds;
    std::map<std::string, std::int64_t> pages;
};

void statements(benchmark::State& state, int owing) {
    const fs::path here = fs::current_path();
    const Accounts large_file(here, 1'000'000, owing);
    const Accounts small_file(here, 1'000, owing);
    test::Screen screen;
    // The frame, the fonts and the style are there before any list is, and so are the indexes that the list makes of
    // each file the first time it shows each sort order.
    Visits().pay(screen, small_file);
    Visits().pay(screen, large_file);

    Visits large;
    Visits small;
    for ([[maybe_unused]] const auto turn : state) {
        large.pay(screen, large_file);
        small.pay(screen, small_file);
    }
    const std::string name =
        "Customer Statements of 1,000,000 accounts, " + std::to_string(owing) + " with a balance, against 1,000: ";
    for (const auto& [what, milliseconds] : large.milliseconds) {
        state.counters[what + " ms"] = median(milliseconds);
        note_ratio(name + what, median(milliseconds) / median(small.milliseconds[what]), 2);
        // The same work, whatever else the machine does: a page of the index or the table, cached or read.
        const double large_pages = static_cast<double>(large.pages[what]);
        const double small_pages = static_cast<double>(small.pages[what]);
        state.counters[what + " pages"] = large_pages / static_cast<double>(milliseconds.size());
        note_ratio(name + what + ", pages looked at", large_pages == small_pages ? 1 : large_pages / small_pages, 2);
    }
}

BENCHMARK_CAPTURE(statements, none_owing, 0)->Iterations(15);
BENCHMARK_CAPTURE(statements, ten_owing, 10)->Iterations(15);

}  // namespace
}  // namespace zam::bench
