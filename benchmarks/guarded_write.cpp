// Making sure that no other station changed a record adds little to the cost of storing it.
#include <sqlite3.h>

#include <stdexcept>

#include "benchmarks/ratio.h"
#include "dictionary/files/files.h"
#include "runtime/files/driver.h"
#include "tests/support/data_set.h"

namespace zam::bench {
namespace {

// The least that SQLite can do to store a change as durably as the driver does: one prepared update of one column.
class BareCommit {
public:
    BareCommit() {
        require(sqlite3_open("zam.db", &connection_));
        require(sqlite3_exec(connection_, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA", nullptr, nullptr,
                             nullptr));
        require(sqlite3_prepare_v2(connection_,
                                   "UPDATE genfiles_genacthd SET currbal = currbal + 1 WHERE record_number = 1", -1,
                                   &update_, nullptr));
    }
    BareCommit(const BareCommit&) = delete;
    ~BareCommit() {
        sqlite3_finalize(update_);
        sqlite3_close(connection_);
    }

    void run() {
        sqlite3_step(update_);
        require(sqlite3_reset(update_));
    }

private:
    static void require(int result) {
        if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
    }

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
};

void add_to_current_balance() {
    const std::string as_read = GEN::RECORD.bytes();
    Transaction transaction;
    must(rt_reget(GENACTHD, rt_position(GENACTHD)));
    if (GEN::RECORD.bytes() != as_read) throw std::runtime_error("the account was changed by another station");
    GEN::CURRBAL += 1;
    must(rt_put_record(GENACTHD));
    transaction.commit();
}

void guarded_write(benchmark::State& state) {
    const test::TemporaryDataSet data_set(".");
    must(rt_create_file(GENACTHD));
    must(rt_open_file(GENACTHD));
    for (const char* code : {"1000", "2000"}) {
        GEN::GENCODE = code;
        must(rt_add_record(GENACTHD));
    }
    BareCommit bare;
    compare(state, {.name = "a guarded write against a bare commit",
                    .limit = 1.5,
                    .measured = add_to_current_balance,
                    .baseline = [&] { bare.run(); },
                    .runs_per_turn = 10});
}
BENCHMARK(guarded_write)->Iterations(50);

}  // namespace
}  // namespace zam::bench
