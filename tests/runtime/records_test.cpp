/*
 * Drives the file driver through the sample files and checks the outcome from a second connection,
 * AnotherStation, which sees only what has really been stored. A successful read or add makes a
 * record current, and rt_put_record and rt_delete_record work on that record, so the order of
 * calls decides what a write may touch. Later tests count disk pages instead of time, and the
 * LoadedRecords tests start from rows that SQL put in without the driver.
 */
#include "runtime/values/text.h"
#include "tests/runtime/sample_files.h"

namespace zam::test {
namespace {

class Records : public SampleFiles {
    void SetUp() override { open_files(); }
};

TEST_F(Records, AddedFromAnUntouchedBufferAreBlank) {
    must(rt_add_record(items));
    EXPECT_EQ(AnotherStation().query("SELECT record_number, hex(code || name || notes), count, price FROM test_items"),
              (Rows{{"1", "", "0", "0.0"}}));
}

TEST_F(Records, ComeBackByteForByte) {
    // rt_clip cuts trailing blanks before each new byte is added. The full stop after every byte
    // keeps the blank, byte 32, from being cut on the next turn.
    for (int byte = 1; byte < 256; ++byte) items.notes.set_bytes(rt_clip(items.notes.bytes()) + char(byte) + '.');
    // The length is given because the text begins with a zero byte, where a plain literal would
    // end. The last byte is a blank that binary data must keep, seen below as the 20 in
    // X'00FF8120'.
    items.secret.set_bytes({"\0\xFF\x81 ", 4});
    items.count = INT32_MIN;
    // The sum is not the double nearest to 0.3, so a price rounded to a few digits on its way
    // would come back different.
    items.price = 0.1 + 0.2;
    must(add_item("%_'\"", "  Zoë's €5"));
    const std::string added = items.RECORD.bytes();

    items.RECORD.clear();
    // % must be compared as a plain character: taken as a wildcard, it would find the record just
    // added.
    EXPECT_EQ(get_item("%"), Error::no_record);
    must(get_item("%_'\""));
    EXPECT_EQ(items.RECORD.bytes(), added);
    EXPECT_EQ(AnotherStation().query("SELECT name, quote(secret) FROM test_items"),
              (Rows{{"  Zoë's €5", "X'00FF8120'"}}));
}

// A write must reach the very record that was read, not whichever one now has its key. Otherwise
// the put would overwrite the other station's record and the delete would remove it.
TEST_F(Records, ThatAreGoneCannotBeWrittenEvenWhenAnotherTakesTheirKey) {
    AnotherStation other;
    must(add_item("A"));
    for (const auto write : {rt_put_record, rt_delete_record}) {
        must(get_item("A"));
        other.sql("DELETE FROM test_items; INSERT INTO test_items (code, name) VALUES ('A', 'Theirs')");
        items.name = "Mine";
        EXPECT_EQ(write(items), Error::no_record);
        EXPECT_EQ(other.column("SELECT name FROM test_items"), Row{"Theirs"});
    }
}

// A failed read or add leaves no current record. Without that, the put would store the buffer
// meant for B over A, and the delete would remove A after the refused add of a, which counts as a
// duplicate because keys ignore case.
TEST_F(Records, AreNotWrittenAfterAReadOrAnAddThatFailed) {
    must(add_item("A", "Kept"));
    EXPECT_EQ(get_item("B"), Error::no_record);
    EXPECT_EQ(rt_put_record(items), Error::no_record);

    must(get_item("A"));
    EXPECT_EQ(add_item("a"), Error::duplicate_key);
    EXPECT_EQ(rt_delete_record(items), Error::no_record);
    EXPECT_EQ(AnotherStation().query("SELECT code, name FROM test_items"), (Rows{{"A", "Kept"}}));
}

TEST_F(Records, NeedAFileThatIsOpenForIt) {
    EXPECT_EQ(rt_open_file(items), Error::already_open);
    rt_close_file(items);
    EXPECT_EQ(rt_next_record(items), Error::not_open);
    // No count at all for a closed file, as opposed to the 0 of an open but empty one below.
    EXPECT_EQ(rt_file_records(items), std::nullopt);

    must(rt_open_file(items, 0x40));
    EXPECT_EQ(add_item("A"), Error::read_only);
    EXPECT_EQ(rt_file_records(items), 0);
}

TEST_F(Records, OfATransactionAreStoredTogetherOrNotAtAll) {
    must(add_item("A", "Before"));
    // The pass that is rolled back comes first. The second pass puts without reading again, so it
    // also relies on the rollback having restored the current record.
    for (const bool commit : {false, true}) {
        {
            Transaction transaction;
            items.name = "After";
            must(rt_put_record(items));
            // A refused add inside the transaction must not undo the put before it or prevent the
            // commit.
            EXPECT_EQ(add_item("A"), Error::duplicate_key);
            must(rt_add_record(log));
            if (commit) transaction.commit();
        }
        EXPECT_EQ(AnotherStation().query("SELECT name, (SELECT count(*) FROM test_log) FROM test_items"),
                  (commit ? Rows{{"After", "1"}} : Rows{{"Before", "0"}}));
        if (commit) break;
        // Leaving the block without commit also restores the buffer and the positions: items is
        // back on its record, while log has none, as before its add.
        EXPECT_EQ(items.name.text(), "Before");
        EXPECT_TRUE(rt_position(items));
        EXPECT_FALSE(rt_position(log));
    }
}

TEST_F(Records, LeaveNoLockBehindOnceSharedReadsEnd) {
    AnotherStation other;
    // With no waiting time, a lock left behind fails the other station's statement at once.
    other.sql("PRAGMA busy_timeout = 0");
    {
        const SharedReads reads;
        EXPECT_EQ(get_item("A"), Error::no_record);
        must(add_item("A"));
        EXPECT_EQ(other.column("SELECT code FROM test_items"), Row{"A"});
        must(get_item("A"));
    }
    other.sql("DELETE FROM test_items");
    EXPECT_EQ(get_item("A"), Error::no_record);
    other.lock_out_everybody();
}

TEST_F(Records, AreSoughtAndNotScannedForAmongEqualKeys) {
    // The codes are i written in base 32, lowest digit first, from the characters 0 to O, so they
    // differ while all names are equal: 15000 gives the digits 24, 20 and 14, or HD>.
    AnotherStation().sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
        "INSERT INTO test_items (code, name) SELECT char(48 + i % 32, 48 + i / 32 % 32, 48 + i / 1024), 'Same' FROM n");
    must(rt_get_by_pointer(items, 15000));
    const Position middle = rt_position(items);
    const SharedReads shared;
    int pages_read = 0;
    // Adds one for each read and, through the comma, returns 0 whatever the kind of access.
    disk.before = [&](Io io) { return pages_read += io == Io::read, 0; };
    for (const auto step : {rt_next_record, rt_previous_record}) {
        rt_reset_to_position(items.by_name, middle, From::neighbour);
        must(step(items));
    }
    // The hook refers to pages_read, which ends with this test body, while the disk and the data
    // set live on until the fixture is destroyed.
    disk.before = nullptr;
    // The last step went back from 15000, so equal names are ordered by record number.
    EXPECT_EQ(rt_position(items).record_number, 14999);
    EXPECT_LT(pages_read, 10);
}

// What the benchmarks measure a step by where time would vary: the same on any machine.
TEST_F(Records, CountTheDataSetsWorkByThePagesTheyLookAt) {
    AnotherStation().sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
        "INSERT INTO test_items (code, name) SELECT printf('%04X', i), 'Item ' || i FROM n");
    // The counters keep running, so the work of one step is the difference between two readings.
    const auto work_of = [](const Step& step) {
        const DatabaseWork before = rt_database_work();
        step();
        const DatabaseWork after = rt_database_work();
        return DatabaseWork{after.statements - before.statements, after.steps - before.steps,
                            after.pages - before.pages};
    };
    // A lookup before the measured one, so that costs of a first use are not counted. 3A98 is
    // 15000 in hexadecimal, the middle of the file.
    must(get_item("0001"));
    const DatabaseWork seek = work_of([&] { must(get_item("3A98")); });
    EXPECT_EQ(seek.statements, 1);
    EXPECT_GT(seek.steps, 0);
    EXPECT_GT(seek.pages, 0);
    EXPECT_LT(seek.pages, 10);
    // Counting goes through every page of an index.
    std::optional<std::int64_t> count;
    EXPECT_GT(work_of([&] { count = rt_file_records(items); }).pages, 50);
    EXPECT_EQ(count, 30000);
}

using LoadedRecords = Records;

TEST_F(LoadedRecords, AreRefusedIfTheyCouldNotBeReadOrFound) {
    AnotherStation other;
    other.sql("INSERT INTO test_items (code) VALUES ('1234')");
    // The insert above shows that four characters are accepted. These are one character too long,
    // end in a blank, are NULL, exceed the largest Long by one, are no number, or have a record
    // number below 1.
    for (const std::string values :
         {"(code) VALUES ('12345')", "(code) VALUES ('A ')", "(code) VALUES (NULL)", "(count) VALUES (2147483648)",
          "(count) VALUES ('many')", "(record_number) VALUES (0)", "(record_number) VALUES (-1)"}) {
        EXPECT_ANY_THROW(other.sql("INSERT INTO test_items " + values)) << values;
    }
}

TEST_F(LoadedRecords, NumberedZeroDoNotPassForTheEndOfTheFile) {
    must(add_item("A"));
    // The table's own check refuses record number 0, so it has to be switched off to get such a
    // row in.
    AnotherStation().sql("PRAGMA ignore_check_constraints = ON; INSERT INTO test_items (record_number) VALUES (0)");
    EXPECT_EQ(rt_next_record(items), Error::invalid_file);
}

TEST_F(LoadedRecords, AreListedOnceAndKeepCharactersThatTheCodePageLacks) {
    AnotherStation other;
    other.sql("INSERT INTO test_items (code, name, notes) VALUES ('A', 'Łódź', 'x  '), ('B', 'Ω', ''), ('C', '?', '')");
    // B and C both read as ? in the buffer. Stepping on from the stored names, not from the
    // buffer's, keeps them apart and lists each once.
    EXPECT_EQ(codes_in(items.by_name), (Row{"C", "A", "B"}));

    must(get_item("A"));
    EXPECT_EQ(items.name.text(), "?ód?");
    EXPECT_EQ(items.notes.text(), "x");
    items.count = 1;
    must(rt_put_record(items));
    // Only count was changed, so the put must not write the buffer's ?ód? over the stored name.
    EXPECT_EQ(other.column("SELECT name FROM test_items WHERE count = 1"), Row{"Łódź"});
}

}  // namespace
}  // namespace zam::test
