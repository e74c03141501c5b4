// Customer Statements lists only the bill-to accounts that have a balance, which are few or none. Worked by key with
// every window painted, a page of them costs much the same however many accounts the file holds besides.
// Costs are processor time, which other programs on the machine hardly disturb.
#include <map>

#include "benchmarks/data_sets.h"
#include "benchmarks/ratio.h"
#include "receivables/receivables.h"
#include "tests/screen/screen.h"

namespace zam::bench {
namespace {

namespace fs = std::filesystem;

// Neighbours in each key lie far apart in the file, and so do the accounts that have a balance.
struct Accounts : BenchDataSet {
    Accounts(const fs::path& parent, int count, int owing) : BenchDataSet(parent) {
        const OpenFiles open{RECBILHD};
        const std::string balance =
            owing == 0 ? "0" : "CASE WHEN i % " + std::to_string(count / owing) + " = 0 THEN 12.5 ELSE 0 END";
        test::AnotherStation().sql(
            "PRAGMA cache_size = -400000; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT " +
            std::to_string(count) +
            ") INSERT INTO recfiles_recbilhd (bilcode, cusname, lstname, cur_bal)"
            " SELECT printf('%06X', i * 2654435761 % 16777216), printf('%08x Name', i * 40503 % 4294967296),"
            " printf('%08x', i * 69069 % 4294967296), " +
            balance + " FROM n");
    }
};

void tab_to(test::Screen& screen, const std::string& control) {
    while (screen.focus() != control) screen.keys("Tab");
}

struct Visits {
    // Opens the list and does each thing in each of its three sort orders.
    void pay(test::Screen& screen, const Accounts& accounts) {
        const auto time = [&](const char* what, const Step& step) { costs[what].push_back(milliseconds_of(step)); };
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

    std::map<std::string, std::vector<double>> costs;
};

void statements(benchmark::State& state, int owing) {
    const fs::path here = fs::current_path();
    const Accounts large_file(here, 1'000'000, owing);
    const Accounts small_file(here, 1'000, owing);
    test::Screen screen;
    // The frame, the fonts and the style are there before any list is.
    Visits().pay(screen, small_file);

    Visits large;
    Visits small;
    for ([[maybe_unused]] const auto turn : state) {
        large.pay(screen, large_file);
        small.pay(screen, small_file);
    }
    for (const auto& [what, costs] : large.costs) {
        state.counters[what + " ms"] = median(costs);
        note_ratio("Customer Statements of 1,000,000 accounts, " + std::to_string(owing) +
                       " with a balance, against 1,000: " + what,
                   median(costs) / median(small.costs[what]), 2);
    }
}

BENCHMARK_CAPTURE(statements, none_owing, 0)->Iterations(15);
BENCHMARK_CAPTURE(statements, ten_owing, 10)->Iterations(15);

}  // namespace
}  // namespace zam::bench
