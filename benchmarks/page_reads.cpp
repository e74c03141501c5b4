// A page of records costs much the same however large the file is.
#include <random>

#include "benchmarks/ratio.h"
#include "runtime/files/driver.h"
#include "tests/support/data_set.h"

namespace zam::bench {
namespace {

constexpr int page_size = 30;

struct Lines : File {
    // The fields and keys declared below are initialised before this body runs. The count in the
    // name keeps two sizes apart in one data set, as LINES1000000 and LINES1000.
    explicit Lines(int count) : File("LINES" + std::to_string(count), "Bench") {
        must(rt_create_file(*this));
        // The multiplier scatters the codes: neighbours in their key lie far apart in the file.
        test::AnotherStation().sql(
            "PRAGMA cache_size = -200000; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT " +
            std::to_string(count) + ") INSERT INTO " + table_name() +
            " (code, batch, date, description, amount)"
            " SELECT printf('%08x', i * 2654435761 % 4294967296), 'B1', 70847, printf('Line %025d', i), i / 100.0"
            " FROM n");
        must(rt_open_file(*this));

        // The fixed seed draws the same starts again in each run. Draws may repeat: among 1,000
        // records each comes up about 20 times.
        std::mt19937 random(1);
        const SharedReads reads;
        while (starts.size() < 20'000) {
            must(rt_get_by_pointer(*this, std::uniform_int_distribution(1, count)(random)));
            starts.push_back(rt_position(*this));
        }
    }

    // Starts are taken in turn and wrap round after the last. One near the end of the key's order
    // gives a short page, since the loop stops at the first read that finds nothing.
    void read_page(const Key& key, Error (*read)(File&)) {
        const SharedReads reads;
        rt_reset_to_position(key, starts[pages_read++ % starts.size()]);
        for (int row = 0; row < page_size; ++row) {
            if (!found(read(*this))) break;
        }
    }

    String code{RECORD, "CODE", 8};
    String batch{RECORD, "BATCH", 4};
    Long date{RECORD, "DATE"};
    String description{RECORD, "DESCRIPTION", 30};
    Real amount{RECORD, "AMOUNT"};
    // The codes' multiplier is odd, so they stay distinct for row numbers below 2^32, as a unique
    // key demands: rows 1 and 2 get 9e3779b1 and 3c6ef362.
    Key scattered{RECORD, "KEY1", unique, {code}};
    // All rows hold B1 and one date, so the key's values alone cannot tell where a page starts.
    Key all_equal{RECORD, "KEY2", duplicates, {batch, date}};

    std::vector<Position> starts;
    std::size_t pages_read = 0;
};

// The data set is declared first so that it outlives both files, which are destroyed before it.
void page_reads(benchmark::State& state, const std::string& name, Key Lines::*key, Error (*read)(File&)) {
    const test::TemporaryDataSet data_set(".");
    Lines large(1'000'000);
    Lines small(1'000);
    compare(state, {.name = "a page of 1,000,000 records against 1,000: " + name,
                    .limit = 2,
                    .measured = [&] { large.read_page(large.*key, read); },
                    .baseline = [&] { small.read_page(small.*key, read); },
                    .runs_per_turn = 100});
}

// Enough for the median to be that of a station that has been at work for a while, with its cache filled.
constexpr int turns = 100;
// 100 turns of 100 runs read 10,000 pages from each file, so half of its 20,000 starts are used.
BENCHMARK_CAPTURE(page_reads, scattered_forward, "scattered keys, forward", &Lines::scattered, rt_next_record)
    ->Iterations(turns);
BENCHMARK_CAPTURE(page_reads, scattered_backward, "scattered keys, backward", &Lines::scattered, rt_previous_record)
    ->Iterations(turns);
BENCHMARK_CAPTURE(page_reads, equal_forward, "equal keys, forward", &Lines::all_equal, rt_next_record)
    ->Iterations(turns);
BENCHMARK_CAPTURE(page_reads, equal_backward, "equal keys, backward", &Lines::all_equal, rt_previous_record)
    ->Iterations(turns);

}  // namespace
}  // namespace zam::bench
