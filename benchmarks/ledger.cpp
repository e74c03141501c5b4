// The ledger's lists and reports, worked by key with every window painted, cost much the same however large the file,
// and so does the memory of a report sent to a printer. Answering the desktop during a report costs it little.
// Costs are processor time, which other programs on the machine hardly disturb.
#include "ledger/ledger.h"

#include <malloc.h>

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>

#include "benchmarks/data_sets.h"
#include "benchmarks/ratio.h"
#include "tests/screen/screen.h"
#include "tests/support/held_printer.h"

namespace zam::bench {
namespace {

namespace fs = std::filesystem;

struct Subject {
    std::string name;
    Procedure list;
    std::string insert;  // of a row for each i
    std::string print_key;
};

// Neighbours in a key lie far apart in the file. A million account numbers need letters to fit in four places.
const std::string account_number = "char(64 + i % 32, 64 + i / 32 % 32, 64 + i / 1024 % 32, 64 + i / 32768)";
const std::string scattered_text = "printf('%08x text', i * 2654435761 % 4294967296)";

const Subject accounts{"accounts", GENLST,
                       "INSERT INTO genfiles_genacthd (gencode, gendesc, othinfo, plscode, subsort) SELECT " +
                           account_number + ", " + scattered_text + ", 'N', '10000', printf('%06d', i * 7919 % 999983)",
                       "Alt+P"};
const Subject batch_lines{"batch lines", GENBCH,
                          "INSERT INTO genfiles_gentrxwk (gencode, trxrefe, trxdesc, trxdate, dbtamnt) SELECT " +
                              account_number + ", " + scattered_text + ", " + scattered_text + ", 70847, i % 997",
                          "F6"};

struct Books : BenchDataSet {
    Books(const fs::path& parent, const Subject& subject, int records) : BenchDataSet(parent) {
        const OpenFiles open{GENACTHD, GENTRXWK, GENPLSHD, GENPROHD};
        test::AnotherStation().sql(
            "INSERT INTO genfiles_genprohd (procode, prodesc) VALUES ('N', 'North'); PRAGMA cache_size = -400000;"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n LIMIT " +
            std::to_string(records) + ") " + subject.insert + " FROM n");
    }
};

double heap_mib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void tab_to_sort_order(test::Screen& screen) {
    while (screen.focus() != "Sort by") screen.keys("Tab");
}

struct Visits {
    // Opens the list and does each thing in each of its first three sort orders.
    void pay(test::Screen& screen, const Subject& subject, const Books& books) {
        const auto time = [&](const char* what, const Step& step) { costs[what].push_back(milliseconds_of(step)); };
        books.enter();
        const double heap_before = heap_mib();
        time("opening", [&] { screen.open(subject.list); });
        for (const char* next_order : {"Down", "Down", "Home"}) {
            for (int page = 0; page < 10; ++page) time("a page turn", [&] { screen.keys("PgDown"); });
            time("End", [&] { screen.keys("End"); });
            screen.type("C");
            time("a search", [&] { screen.keys("Return"); });
            tab_to_sort_order(screen);
            time("a change of sort order", [&] { screen.keys(next_order); });
            screen.keys("Home");
        }
        added_mib = std::max(added_mib, heap_mib() - heap_before);
        screen.keys("Esc");
    }

    std::map<std::string, std::vector<double>> costs;
    double added_mib = 0;
};

// In the second sort order, where every row lies on a page of the file of its own.
double added_by_long_paging(test::Screen& screen, const Subject& subject, const Books& books) {
    books.enter();
    const double heap_before = heap_mib();
    screen.open(subject.list);
    tab_to_sort_order(screen);
    screen.keys("Down");
    for (int page = 0; page < 2'000; ++page) screen.keys("PgDown");
    const double added = heap_mib() - heap_before;
    screen.keys("Esc");
    return added;
}

void lists(benchmark::State& state, const Subject& subject) {
    const fs::path here = fs::current_path();
    const Books large_books(here, subject, 1'000'000);
    const Books small_books(here, subject, 1'000);
    test::Screen screen;
    // The frame, the fonts and the style are there before any list is.
    Visits().pay(screen, subject, small_books);

    Visits large;
    Visits small;
    for ([[maybe_unused]] const auto turn : state) {
        large.pay(screen, subject, large_books);
        small.pay(screen, subject, small_books);
    }
    for (const auto& [what, costs] : large.costs) {
        state.counters[what + " ms"] = median(costs);
        note_ratio("a list of 1,000,000 " + subject.name + " against 1,000: " + what,
                   median(costs) / median(small.costs[what]), 2);
    }
    state.counters["added MiB"] = large.added_mib;
    state.counters["added by 2,000 pages"] = added_by_long_paging(screen, subject, large_books);
    note_ratio("a list of 1,000,000 " + subject.name + ": added memory against 10 MiB", large.added_mib / 10, 1);
}

void reports(benchmark::State& state, const Subject& subject) {
    const fs::path here = fs::current_path();
    const Books large_books(here, subject, 100'000);
    const Books small_books(here, subject, 1'000);
    test::Screen screen;
    const auto print = [&](const Books& books) {
        books.enter();
        screen.open(subject.list);
        const double cost = milliseconds_of([&] { screen.keys(subject.print_key); });
        screen.answer("Report Saved");
        screen.keys("Esc");
        return cost;
    };

    std::vector<double> large;
    std::vector<double> small;
    for ([[maybe_unused]] const auto turn : state) {
        for (int run = 0; run < 5; ++run) small.push_back(print(small_books) / 1'000);
        large.push_back(print(large_books) / 100'000);
    }
    state.counters["line us"] = 1000 * median(large);
    note_ratio("a report's line among 100,000 " + subject.name + " against 1,000", median(large) / median(small), 1.5);
}

// The most that the heap held while the step ran. It is read on the program's own thread, between its turns: read
// from another thread, the allocator's figures came out tens of MiB too large.
double most_heap_mib_during(const Step& step) {
    double most = heap_mib();
    bool done = false;
    std::function<void()> sample = [&] {
        most = std::max(most, heap_mib());
        if (!done) test::Screen::interrupt(sample);
    };
    test::Screen::interrupt(sample);
    step();
    done = true;
    test::Screen::settle();
    return std::max(most, heap_mib());
}

void reports_to_a_printer(benchmark::State& state, const Subject& subject) {
    const test::HeldPrinter printer;
    const fs::path here = fs::current_path();
    const Books large_books(here, subject, 100'000);
    const Books small_books(here, subject, 1'000);
    test::Screen screen;
    const auto added_by = [&](const Books& books) {
        books.enter();
        screen.open(subject.list);
        // To a PDF file first, so that the data set's cache holds every record before anything is measured.
        choose_printer("");
        screen.keys(subject.print_key);
        screen.answer("Report Saved");
        choose_printer(test::HeldPrinter::name);
        const double before = heap_mib();
        const double added = most_heap_mib_during([&] { screen.keys(subject.print_key); }) - before;
        screen.keys("Esc");
        return added;
    };

    added_by(small_books);  // Qt's fonts and the print system's library are there before any report is measured
    std::vector<double> large;
    std::vector<double> small;
    for ([[maybe_unused]] const auto turn : state) {
        for (int run = 0; run < 3; ++run) small.push_back(added_by(small_books));
        large.push_back(added_by(large_books));
    }
    if (printer.jobs().size() != large.size() + small.size() + 1) throw std::runtime_error("a job was not printed");
    state.counters["added MiB"] = median(large);
    state.counters["added MiB, 1,000"] = median(small);
    note_ratio("memory added by a report of 100,000 " + subject.name + " to a printer, against 1,000",
               median(large) / median(small), 1.2);
}

// Answering the desktop between and within its ticks costs a long report little, against ticks of 100 ms in which
// the desktop waits. Both print the same lines, whose own work swings by a tenth or more from one report to the next
// on a machine at rest, far more than the sharing costs: so the lines' work is taken once, from all reports, and each
// pace adds what it took besides. While nobody asks, the turns come at most once in 10 ms of the clock on the wall.
// Each costs about a tenth of a millisecond, but that swings twofold from one run of the benchmarks to the next, with
// whatever the process did before: so their cost is shown, and their pace is what is held to its limit.
void pace_of_reports(benchmark::State& state) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const Books books(fs::current_path(), batch_lines, 10'000);
    test::Screen screen;
    books.enter();
    screen.open(GENBCH);
    std::vector<double> lines;
    std::map<bool, std::vector<double>> besides;
    std::vector<double> turn_paces;
    std::vector<double> turn_costs;
    const auto print_at = [&](ReportPace pace) {
        report_pace = pace;
        const auto began = std::chrono::steady_clock::now();
        const auto processor_before = rt_processor_time();
        screen.keys("F6");
        const Milliseconds taken = rt_processor_time() - processor_before;
        const Milliseconds wall = std::chrono::steady_clock::now() - began;
        const std::string message = screen.answer("Report Saved");
        fs::remove(message.substr(message.find('/')));
        const Milliseconds lines_took = last_report_costs.lines;
        lines.push_back(lines_took.count());
        besides[pace.lets_others_in].push_back((taken - lines_took).count());
        if (!pace.lets_others_in) return;
        const auto turns = static_cast<double>(last_report_costs.turns_taken);
        turn_paces.push_back(turns / (wall / std::chrono::milliseconds(10)));
        if (turns > 0) {
            turn_costs.push_back(std::chrono::duration<double, std::micro>(last_report_costs.turns).count() / turns);
        }
    };
    const ReportPace answering_pace = {};
    const ReportPace waiting_pace = {.longest_tick = std::chrono::milliseconds(100), .lets_others_in = false};
    print_at(answering_pace);  // the fonts and the file's pages are there before anything is measured
    lines.clear();
    besides.clear();
    turn_paces.clear();
    turn_costs.clear();
    for ([[maybe_unused]] const auto turn : state) {
        const bool answer_first = lines.size() % 4 == 0;
        print_at(answer_first ? answering_pace : waiting_pace);
        print_at(answer_first ? waiting_pace : answering_pace);
    }
    report_pace = {};
    const double line_work = median(lines);
    state.counters["line us"] = 1000 * line_work / 10'000;
    // Without a turn there is no cost of one to show.
    if (!turn_costs.empty()) state.counters["turn us"] = median(turn_costs);
    note_ratio("the batch listing while it answers the desktop, against one that keeps it waiting",
               (line_work + median(besides[true])) / (line_work + median(besides[false])), 1.1);
    note_ratio("the batch listing's turns while nobody asks, against one each 10 ms", median(turn_paces), 1);
}

BENCHMARK_CAPTURE(lists, accounts, accounts)->Iterations(15);
BENCHMARK_CAPTURE(lists, batch_lines, batch_lines)->Iterations(15);
BENCHMARK_CAPTURE(reports, accounts, accounts)->Iterations(1);
BENCHMARK_CAPTURE(reports, batch_lines, batch_lines)->Iterations(1);
BENCHMARK_CAPTURE(reports_to_a_printer, batch_lines, batch_lines)->Iterations(2);
BENCHMARK(pace_of_reports)->Iterations(21);

}  // namespace
}  // namespace zam::bench
