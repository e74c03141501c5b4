/*
 * Makes the disk fail, a writer die or another station hold a lock while records are read or
 * posted, then compares the error reported with what is stored. Most disk faults enter through
 * disk.before, a hook asked ahead of an operation: SQLITE_OK lets it go on and another result
 * fails it. post() changes both files in one transaction, and stored_postings() reads them back
 * through another station, so a half-stored posting shows as a count that differs from the number
 * of log lines.
 */
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <random>

#include "tests/runtime/sample_files.h"

namespace zam::test {
namespace {

class Faults : public SampleFiles {
protected:
    void SetUp() override {
        open_files();
        must(add_item("A"));
    }

    // One transaction over both files: the item counts the lines of the log, and its memo spills over a page.
    void post() {
        Transaction transaction;
        must(get_item("A"));
        items.count += 1;
        // The letter follows the count, so a posting never repeats the memo before it: count 1
        // fills it with b, 26 with a, 27 with b again.
        items.notes = std::string(items.notes.width(), 'a' + items.count % 26);
        must(rt_put_record(items));
        log.number = items.count;
        must(rt_add_record(log));
        transaction.commit();
    }

    // The number of postings, each of which must be whole.
    static int stored_postings() {
        AnotherStation other;
        EXPECT_EQ(other.value("PRAGMA integrity_check"), "ok");
        const std::string count = other.value("SELECT count FROM test_items");
        EXPECT_EQ(other.value("SELECT count(*) FROM test_log"), count);
        return std::stoi(count);
    }

    void expect_reads_to_fail_with(Error error) {
        EXPECT_EQ(get_item("A"), error);
        EXPECT_EQ(rt_get_by_pointer(items, 1), error);
        EXPECT_EQ(rt_next_record(items), error);
        EXPECT_EQ(rt_previous_record(items), error);
        EXPECT_EQ(rt_duplicate_key(items.by_code), error);
        // A count has no room for an error, so it stays empty and the cause is left in
        // rt_error_code(), which found() must not take for a plain "not found".
        EXPECT_EQ(rt_file_records(items), std::nullopt);
        EXPECT_EQ(outcome_of([] { (void)found(rt_error_code()); }), error);
    }
};

// The hook returns result with errno set to system_error. SQLITE_IOERR alone does not settle what
// is reported: EIO gives driver, EDQUOT gives disk_full.
struct DiskFault {
    int result;
    int system_error;
    Error reported;
};

// Fails the write, sync or removal of that number. A fault that lasts also defeats the rollback.
auto failing_at(int failing_step, const DiskFault& fault, bool lasting, int& step) {
    return [=, &step](Io io) {
        if (io == Io::read || io == Io::first_lock) return SQLITE_OK;
        // With failing_step 3, steps 1 and 2 pass and 3 fails; from 4 on they pass again unless
        // the fault lasts. The count is kept by the caller, who learns from it whether the fault
        // struck at all.
        if (++step < failing_step || (step > failing_step && !lasting)) return SQLITE_OK;
        errno = fault.system_error;
        return fault.result;
    };
}

TEST_F(Faults, AtAnyStepOfATransactionLeaveNothingOfIt) {
    const DiskFault faults[] = {
        {SQLITE_IOERR, EIO, Error::driver},
        {SQLITE_FULL, ENOSPC, Error::disk_full},
        {SQLITE_IOERR, EDQUOT, Error::disk_full},  // how a network share says that it is full
    };
    // Has no upper bound, as the number of steps is not known beforehand. If a posting took 12
    // steps, step 13 would spare it, one posting would be stored and the test would end. Until
    // then each round must leave nothing, so the next starts from the same data.
    for (int step = 1;; ++step) {
        for (const bool lasting : {false, true}) {
            for (const DiskFault& fault : faults) {
                SCOPED_TRACE(testing::Message() << "errno " << fault.system_error << " at step " << step);
                int steps_taken = 0;
                disk.before = failing_at(step, fault, lasting, steps_taken);
                const Error outcome = outcome_of([&] { post(); });
                disk.before = nullptr;
                const bool spared = steps_taken < step;
                const int postings = spared ? 1 : 0;
                ASSERT_EQ(outcome, spared ? Error::none : fault.reported);
                ASSERT_EQ(rt_file_records(log), postings);
                ASSERT_EQ(stored_postings(), postings);
                if (!spared) continue;
                EXPECT_GT(steps_taken, 10);
                return;
            }
        }
    }
}

TEST_F(Faults, ThatUndoATransactionKeepTheRestOfItFromBeingStored) {
    {
        Transaction transaction;
        disk.before = [](Io io) { return io == Io::write ? SQLITE_IOERR : SQLITE_OK; };
        EXPECT_EQ(add_item("B"), Error::driver);
        disk.before = nullptr;
        // The disk works again, but the failed write has undone the transaction. A log line
        // accepted now would be stored without the work that came before it.
        EXPECT_EQ(rt_add_record(log), Error::driver);
        EXPECT_EQ(outcome_of([&] { transaction.commit(); }), Error::driver);
    }
    EXPECT_EQ(stored_postings(), 0);
}

TEST_F(Faults, ThatKillTheWriterLoseNothingItAcknowledged) {
    // Shared memory outlives the station that wrote to it; an ordinary variable would change only
    // in the child's own copy.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    int& acknowledged = *static_cast<int*>(shared);
    std::mt19937 random(1);
    // Nothing else opens the data set between some of the writers, so they are also killed while they recover it.
    for (int round = 0; round < 60; ++round) {
        int steps_left = std::uniform_int_distribution(0, 150)(random);
        const int status = end_of(start_station([&] {
            disk.before = [&](Io) { return steps_left-- == 0 ? raise(SIGKILL) : SQLITE_OK; };
            // SIGKILL is raised only inside the hook, so it cannot fall between the return of
            // post() and this assignment.
            for (open_files();; acknowledged = items.count) post();
        }));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        if (round % 3 == 2) {
            ASSERT_EQ(stored_postings(), acknowledged);
        }
    }
    EXPECT_GT(acknowledged, 0);
    munmap(shared, sizeof(int));
}

TEST_F(Faults, OfTheDiskAreNotTheEndOfTheFile) {
    disk.before = [](Io io) { return io == Io::read ? SQLITE_IOERR_READ : SQLITE_OK; };
    expect_reads_to_fail_with(Error::driver);
    disk.before = nullptr;
    // There is only one item: a failed read that had moved past it would make this one find no
    // record.
    EXPECT_EQ(rt_next_record(items), Error::none);
}

TEST_F(Faults, InTheStoredPagesAreNotTheEndOfTheFile) {
    rt_close_data_set();
    // The first 4096 bytes stay, so the file can still be opened and the damage is met only by the
    // reads.
    const std::string zeros(std::filesystem::file_size("zam.db") - 4096, '\0');
    std::fstream("zam.db").seekp(4096) << zeros;
    must(rt_open_file(items));
    expect_reads_to_fail_with(Error::driver);
}

TEST_F(Faults, ALockHeldTooLongFailsARead) {
    AnotherStation other;
    other.lock_out_everybody();
    EXPECT_EQ(rt_next_record(items), Error::locked);
    other.unlock();
    EXPECT_EQ(rt_next_record(items), Error::none);
}

TEST_F(Faults, AReaderThatStaysTooLongFailsACommit) {
    AnotherStation other;
    other.sql("BEGIN; SELECT * FROM test_items");
    EXPECT_EQ(outcome_of([&] { post(); }), Error::locked);
    other.unlock();
    post();
    EXPECT_EQ(stored_postings(), 1);
}

TEST_F(Faults, AWriterWaitsItsTurnEvenInTheMiddleOfSharedReads) {
    const SharedReads reads;
    must(get_item("A"));
    AnotherStation other;
    other.lock_out_writers();
    other.sql("INSERT INTO test_log (number) VALUES (1); UPDATE test_items SET count = 1");
    int attempts = 0;
    disk.before = [&](Io io) {
        // The second attempt at the lock finds the other station's work committed: count 1 and one
        // log line. A posting that kept the count 0 read earlier would store 1 beside two lines,
        // and stored_postings() would see them differ.
        if (io == Io::first_lock && ++attempts == 2) other.unlock();
        return SQLITE_OK;
    };
    post();
    disk.before = nullptr;
    EXPECT_EQ(stored_postings(), 2);
}

TEST_F(Faults, WriteProtectionRefusesWritesOnlyWhileItLasts) {
    const pid_t station = start_station([&] {
        // Permissions do not stop root, and the change of user is kept to the child process.
        become_ordinary_owner();
        for (const char* path : {".", "zam.db"}) {
            SCOPED_TRACE(path);
            rt_close_data_set();
            chmod(path, 0500);
            must(rt_open_file(items));
            must(rt_open_file(log));
            EXPECT_EQ(get_item("A"), Error::none);
            EXPECT_EQ(rt_delete_record(items), Error::read_only);
            EXPECT_EQ(outcome_of([&] { post(); }), Error::read_only);
            chmod(path, 0700);
            // Nothing is reopened here: files opened under protection must take writes as soon as
            // it ends.
            post();
        }
        EXPECT_EQ(stored_postings(), 2);

        rt_close_data_set();
        unlink("zam.db");
        chmod(".", 0500);
        EXPECT_EQ(rt_open_file(log), Error::read_only);
        chmod(".", 0700);
        EXPECT_EQ(rt_open_file(log), Error::none);
    });
    EXPECT_EQ(end_of(station), 0);
}

}  // namespace
}  // namespace zam::test
