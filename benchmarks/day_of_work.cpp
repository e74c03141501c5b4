// A day's work levels off in memory: lists and forms opened and closed again and again, and reports printed now and
// then, leave nothing behind, with a screen reader reading every window or without one. The measure is the heap that
// the program holds (the allocator's bytes in use), which only what the code keeps decides; the resident size would
// also count what the allocator keeps for later.
#include <malloc.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPixmapCache>
#include <algorithm>
#include <chrono>
#include <optional>

#include "benchmarks/data_sets.h"
#include "benchmarks/ratio.h"
#include "ledger/ledger.h"
#include "receivables/receivables.h"
#include "tests/screen/screen.h"

namespace zam::bench {
namespace {

namespace fs = std::filesystem;

constexpr int few_rounds = 50;

struct Office : BenchDataSet {
    explicit Office(const fs::path& parent) : BenchDataSet(parent) {
        const OpenFiles open{GENACTHD, GENPROHD, RECCUSHD};
        test::AnotherStation().sql(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n LIMIT 2000)"
            " INSERT INTO genfiles_genacthd (gencode, gendesc, othinfo) SELECT printf('%04d', i),"
            " 'Account ' || i, 'N' FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n LIMIT 2000)"
            " INSERT INTO recfiles_reccushd (cuscode, cusname) SELECT printf('%06d', i), 'Customer ' || i FROM n");
    }
};

// An answered message box is let go a second later, so that keys still on their way to it are not lost, and until
// then holds some 170 KiB: how many are left at a moment depends on how fast the rounds went. The heap is counted once
// none is, so that it tells what the program keeps.
void let_answered_boxes_go() {
    const auto lingering = [] {
        return std::ranges::any_of(QApplication::allWidgets(), [](const QWidget* widget) {
            return qobject_cast<const QMessageBox*>(widget) && !widget->isVisible();
        });
    };
    // Only a box that was never let go would be waited for that long, and it is then counted as kept.
    QDeadlineTimer enough(std::chrono::seconds(30));
    while (lingering() && !enough.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double heap_bytes() {
    let_answered_boxes_go();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// In each list a page down and a search, and the forms of the record found and of a new one, each left with Esc; and
// in every tenth round the list of accounts printed.
void visit(test::Screen& screen, const Procedure& list, bool print) {
    screen.open(list);
    screen.keys("PgDown");
    screen.type("1");
    screen.keys("Return, Return");
    screen.keys("Esc, Insert, Esc");
    if (print) {
        screen.press("Print");
        screen.answer("Report Saved");
    }
    screen.keys("Esc");
}

void round_of_work(test::Screen& screen, int round) {
    visit(screen, GENLST, round % 10 == 0);
    visit(screen, CUSLST, false);
}

// Against the heap after a few rounds, in which the data set's cache, the fonts, the report's printer and the style's
// drawings are made; after them the heap held within a few KiB of what it was, through 450 rounds.
void day_of_work(benchmark::State& state, bool read_aloud) {
    const Office office(fs::current_path());
    test::Screen screen;
    office.enter();
    // As at a start of the program, the style has drawn nothing yet.
    QPixmapCache::clear();
    const std::optional<test::ScreenReader> reader =
        read_aloud ? std::make_optional<test::ScreenReader>() : std::nullopt;
    for (int round = 0; round < few_rounds; ++round) round_of_work(screen, round);
    const double after_a_few = heap_bytes();
    int rounds = few_rounds;
    for ([[maybe_unused]] const auto turn : state) round_of_work(screen, rounds++);
    const double after_many = heap_bytes();
    state.counters["rounds"] = rounds;
    state.counters["heap MiB"] = after_many / (1 << 20);
    state.counters["added KiB"] = (after_many - after_a_few) / 1024;
    note_ratio(std::string("a day's work: heap after all rounds of lists and forms, ") +
                   (read_aloud ? "with" : "without") + " a screen reader reading them, against after " +
                   std::to_string(few_rounds),
               after_many / after_a_few, 1.02);
}

BENCHMARK_CAPTURE(day_of_work, unread, false)->Iterations(300);
BENCHMARK_CAPTURE(day_of_work, read_aloud, true)->Iterations(300);

}  // namespace
}  // namespace zam::bench
