/*
 * Drives the runtime's file calls against a real zam.db and checks what they answer when that file
 * is new, damaged, altered, shared or replaced. The tests work from two sides: the rt_ calls on
 * the fixture's files, and AnotherStation, which looks at or changes the same file by plain SQL.
 * Hooks in disk.before fail a chosen write or slip another station in at a chosen lock, and
 * started processes stand for further stations. Where a test overwrites the stored bytes, it first
 * closes the data set, and comparing the bytes before and after shows that nothing was written.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "tests/runtime/sample_files.h"

namespace zam::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using DataSet = SampleFiles;

// Leaves out sqlite_sequence, which SQLite makes by itself for AUTOINCREMENT. The names come
// sorted, so a test can compare them with a fixed row.
Row tables() {
    return AnotherStation().column(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY name");
}

// Gives the whole file as it stands on disk. Inserting into the temporary stream yields that
// stream with its own type, so str() can be called on the result.
std::string stored_bytes() { return (std::ostringstream() << std::ifstream("zam.db").rdbuf()).str(); }

TEST_F(DataSet, WhenNewGetsTheFilesThatAreMadeWithItAndOnlyThen) {
    // An empty file counts as a new data set. Opening items then fails, for its table is not among
    // those made along with the set, but the attempt has already made test_log.
    std::ofstream("zam.db").close();
    EXPECT_EQ(rt_open_file(items), Error::file_not_found);
    EXPECT_EQ(tables(), Row{"test_log"});

    must(rt_create_file(items));
    // The set is no longer new, so a log that has gone missing is reported instead of being made
    // again.
    AnotherStation().sql("DROP TABLE test_log");
    EXPECT_EQ(rt_open_file(log), Error::file_not_found);
}

TEST_F(DataSet, IsPreparedWhollyOrNotAtAll) {
    // A second log makes the preparation consist of two tables, so that one without the other
    // would show.
    const Log second("SECOND");
    Error outcome = Error::driver;
    // Each pass lets one more write succeed before the failure: none in the first pass, one in the
    // second, and so on, until opening needs no more writes than are let through. The starting
    // value of outcome just gets the loop going.
    for (int sound_writes = 0; outcome != Error::none; ++sound_writes) {
        int writes = 0;
        // The count goes up for writes alone, because && skips writes++ for other operations. The
        // hook refers to a local of this pass, so it is taken away before the pass ends.
        disk.before = [&](Io io) { return io == Io::write && writes++ == sound_writes ? SQLITE_IOERR : SQLITE_OK; };
        outcome = rt_open_file(log);
        disk.before = nullptr;
        ASSERT_EQ(tables(), (outcome == Error::none ? Row{"test_log", "test_second"} : Row{}));
        // Ends the test if opening still fails after a hundred passes, where the loop would
        // otherwise run on.
        ASSERT_LT(sound_writes, 100);
    }
}

TEST_F(DataSet, IsPreparedByWhicheverStationComesFirst) {
    open_files();
    // Matching on tbl_name brings the statements for the indexes along with those for the tables,
    // so the other station can build the complete set.
    const Row definitions = AnotherStation().column("SELECT sql FROM sqlite_schema WHERE tbl_name LIKE 'test%'");
    // The other station gets in at each moment in turn at which this one holds no lock.
    for (int moment = 0, locks = 1; locks > moment; ++moment) {
        const TemporaryDataSet new_data_set;
        AnotherStation other;
        // Counts the locks of this pass, and the loop ends once each of them has had its turn. If
        // opening takes three, moments 0, 1 and 2 are tried, and the next moment, 3, is no longer
        // below the count.
        locks = 0;
        disk.before = [&](Io io) {
            // The order of the tests matters: locks++ runs for first locks alone, and the tables
            // are looked up at the chosen moment alone. If there are tables by then, running the
            // definitions again would clash with them.
            if (io != Io::first_lock || locks++ != moment || !tables().empty()) return SQLITE_OK;
            for (const std::string& definition : definitions) other.sql(definition);
            return SQLITE_OK;
        };
        EXPECT_NO_THROW(open_files()) << moment << ": " << rt_error_text();
        disk.before = nullptr;
    }
}

TEST_F(DataSet, TakesStationsThatStartTogether) {
    std::vector<pid_t> stations;
    for (const char* code : {"A", "B", "C"}) {
        stations.push_back(start_station([&] {
            const SharedReads reads;
            open_files();
            must(add_item(code));
        }));
    }
    // Waits for the stations to end before reading, so that their records are in. The key gives A,
    // B, C whichever station wrote first.
    for (const pid_t station : stations) EXPECT_EQ(end_of(station), 0);
    open_files();
    EXPECT_EQ(codes_in(items.by_code), (Row{"A", "B", "C"}));
}

TEST_F(DataSet, WhenDamagedIsReportedAndNeverReplaced) {
    open_files();
    must(add_item("A"));
    const std::string sound = stored_bytes();
    // An SQLite file begins with a 100-byte header. Without a valid one the file is invalid_file;
    // with the header whole but the rest missing, cut in half or blanked, the error is driver. The
    // last case blanks bytes 100 to 4095 (3996 of them) and keeps what follows.
    const std::pair<std::string, Error> cases[] = {
        {"Dear customer,", Error::invalid_file},
        {std::string(100, '\0') + sound.substr(100), Error::invalid_file},
        {sound.substr(0, 100), Error::driver},
        {sound.substr(0, sound.size() / 2), Error::driver},
        {sound.substr(0, 100) + std::string(3996, '\0') + sound.substr(4096), Error::driver},
    };
    for (const auto& [damaged, error] : cases) {
        // The data set is closed first, so that the next call has to open the damaged file afresh.
        rt_close_data_set();
        std::ofstream("zam.db") << damaged;
        EXPECT_EQ(rt_open_file(items), error);
        EXPECT_THAT(rt_error_text(), HasSubstr("backup"));
        // Creating and building keys are the calls that might start the file over; they must give
        // the same error and leave it alone.
        EXPECT_EQ(rt_create_file(items), error);
        EXPECT_EQ(rt_build_keys(items), error);
        // Compared as a truth value, so that a failure does not print the whole binary file.
        EXPECT_TRUE(stored_bytes() == damaged);
    }
}

TEST_F(DataSet, OnceFoundDamagedTakesNoMoreWritesButStillReads) {
    open_files();
    for (int i = 0; i < 300; ++i) must(add_item(std::to_string(i), std::string(20, 'x')));
    must(rt_add_record(log));
    const auto page = [](const char* table) {
        return std::stoi(
            AnotherStation().value(std::string("SELECT rootpage FROM sqlite_schema WHERE name = '") + table + "'"));
    };
    const int page_size = std::stoi(AnotherStation().value("PRAGMA page_size"));
    const int items_root = page("test_items");
    rt_close_data_set();
    {
        // A page type that no page has.
        std::fstream file("zam.db", std::ios::in | std::ios::out | std::ios::binary);
        // SQLite numbers pages from 1, so page n begins at (n - 1) * page_size: with pages of 4096
        // bytes, page 3 begins at byte 8192. The first byte of a table's root page gives its type.
        file.seekp(std::streamoff{items_root - 1} * page_size);
        file.put('\x01');
    }
    const std::string damaged = stored_bytes();

    // Opening still succeeds, because the damage lies in the table's own root page; the first
    // reading of a record comes upon it.
    must(rt_open_file(items));
    must(rt_open_file(log));
    EXPECT_EQ(rt_next_record(items), Error::driver);
    EXPECT_THAT(rt_error_text(), HasSubstr("damaged"));

    // The log's own pages are sound, but nothing is written anywhere any more.
    EXPECT_EQ(rt_add_record(log), Error::driver);
    EXPECT_THAT(rt_error_text(), HasSubstr("damaged"));
    EXPECT_THROW(Transaction(), FileError);
    EXPECT_EQ(rt_add_record(items), Error::driver);
    EXPECT_TRUE(stored_bytes() == damaged);

    // Starts the log from its beginning again; its record from before the damage can still be
    // read.
    rt_set_file_order(log);
    EXPECT_EQ(rt_next_record(log), Error::none);

    // Another data set is another matter.
    const TemporaryDataSet sound;
    open_files();
    EXPECT_EQ(add_item("A"), Error::none);
}

TEST_F(DataSet, KeepsATableOfAnotherShapeAsItIs) {
    for (const char* change : {"ADD COLUMN extra TEXT", "DROP COLUMN price", "RENAME COLUMN name TO title"}) {
        SCOPED_TRACE(change);
        const TemporaryDataSet changed;
        must(rt_create_file(items));
        AnotherStation().sql(std::string("ALTER TABLE test_items ") + change);
        const std::string before = stored_bytes();
        // The table exists, so creating it has nothing to do and reports success without looking
        // at its columns. Building keys and opening do compare them, and refuse.
        EXPECT_EQ(rt_create_file(items), Error::none);
        EXPECT_EQ(rt_build_keys(items), Error::invalid_file);
        EXPECT_EQ(rt_open_file(items), Error::invalid_file);
        EXPECT_THAT(rt_error_text(), HasSubstr("test_items"));
        EXPECT_TRUE(stored_bytes() == before);
    }
}

TEST_F(DataSet, GetsItsKeysBackUnlessRecordsCollideInOne) {
    must(rt_create_file(items));
    AnotherStation other;
    // Puts a plain index in place of the unique one that ignores case, under the same name, so the
    // name alone must not satisfy the check. Without the unique key, 'a' and 'A' can both go in.
    other.sql(
        "DROP INDEX test_items_key1; CREATE INDEX test_items_key1 ON test_items (code);"
        "INSERT INTO test_items (code) VALUES ('B'), ('a'), ('A')");
    EXPECT_EQ(rt_open_file(items), Error::invalid_key);
    // The key cannot be built while 'a' and 'A' count as equal; once 'A' is deleted it can. The
    // order a, B at the end shows that case is ignored, since by bytes B would come first.
    EXPECT_EQ(rt_build_keys(items), Error::duplicate_key);

    other.sql("DELETE FROM test_items WHERE code = 'A'");
    must(rt_build_keys(items));
    must(rt_open_file(items));
    EXPECT_EQ(codes_in(items.by_code), (Row{"a", "B"}));
}

TEST_F(DataSet, ReadsTheRecordsThatMeetAConditionThroughAnIndexOfTheirOwn) {
    open_files();
    AnotherStation other;
    other.sql(
        "INSERT INTO test_items (code, name, count, price) VALUES"
        " ('A', '', 1, 0), ('B', 'O''Neil', 0, 2), ('C', 'o''neil', 3, -2), ('D', '', 0, 1e20), ('E', '', 5, -1.5)");
    // The index name spells out the condition: -1.5 becomes m1p5, and a text becomes x and the
    // hexadecimal of its bytes, so the empty text is a bare x. The codes are in the order of the
    // name: for price > 0, D with its empty name comes before B. The condition on O'Neil minds
    // case although the key does not, so C is left out.
    const struct {
        Where where;
        std::string index, condition;
        Row codes;
    } cases[] = {
        {where(items.price) > 0, "price_gt_0", R"("price" > 0)", {"D", "B"}},
        {where(items.price) <= -1.5, "price_le_m1p5", R"("price" <= -1.5)", {"E", "C"}},
        {where(items.name) == "O'Neil", "name_eq_x4f274e65696c", R"("name" = 'O''Neil')", {"B"}},
        {where(items.count) != 0 && where(items.name) == "",
         "count_ne_0_and_name_eq_x",
         R"("count" <> 0 AND "name" = '')",
         {"A", "E"}},
    };
    for (const auto& [condition, index, sql, codes] : cases) {
        SCOPED_TRACE(sql);
        Row forward;
        for (rt_set_key_order(items.by_name, condition); found(rt_next_record(items));) {
            forward.push_back(items.code.text());
        }
        EXPECT_EQ(forward, codes);
        Row backward;
        for (rt_set_key_order(items.by_name, condition); found(rt_previous_record(items));) {
            // Putting each code in front turns the backward reading round, so it must match the
            // same list as the forward one.
            backward.insert(backward.begin(), items.code.text());
        }
        EXPECT_EQ(backward, codes);
        // Reads the file without the condition and tests each record in memory. holds() has to
        // agree with what SQLite selected, or the two ways of applying a condition would part.
        for (rt_set_key_order(items.by_name); found(rt_next_record(items));) {
            EXPECT_EQ(condition.holds(), std::ranges::count(codes, items.code.text()) == 1) << items.code.text();
        }
        const std::string name = "test_items_key2_where_" + index;
        EXPECT_EQ(other.column("SELECT sql FROM sqlite_schema WHERE name = '" + name + "'"),
                  Row{"CREATE INDEX \"" + name + R"(" ON "test_items" ("name" COLLATE NOCASE) WHERE )" + sql});
    }
}

TEST_F(DataSet, MakesTheIndexOfAConditionWhereverItIsMissingAndIsNotHeldUpByIt) {
    open_files();
    AnotherStation other;
    other.sql("INSERT INTO test_items (code, price) VALUES ('A', 0), ('B', 2), ('C', 0), ('D', 1)");
    const Where priced = where(items.price) > 0;
    const auto priced_codes = [&] {
        Row codes;
        for (rt_set_key_order(items.by_code, priced); found(rt_next_record(items));) codes.push_back(items.code.text());
        return codes;
    };
    const std::string index =
        R"(CREATE INDEX "test_items_key1_where_price_gt_0" ON "test_items" ("code" COLLATE NOCASE) WHERE "price" > 0)";
    const auto indexes = [&] { return other.column("SELECT sql FROM sqlite_schema WHERE name LIKE '%where%'"); };
    const std::string drop = "DROP INDEX test_items_key1_where_price_gt_0;";

    EXPECT_EQ(priced_codes(), (Row{"B", "D"}));
    EXPECT_EQ(indexes(), Row{index});
    // Each time the data set is opened again after another program had it.
    for (const std::string& change :
         {std::string(), drop, drop + "CREATE INDEX test_items_key1_where_price_gt_0 ON test_items (name)"}) {
        // The three rounds leave the index as it was, drop it, and put another of the same name on
        // the wrong column. Each has to end with the right records and the exact definition.
        SCOPED_TRACE(change);
        rt_close_data_set();
        other.sql(change);
        open_files();
        EXPECT_EQ(priced_codes(), (Row{"B", "D"}));
        EXPECT_EQ(indexes(), Row{index});
    }
    must(rt_build_keys(items));
    EXPECT_EQ(indexes(), Row{index});

    // Another station that writes at the time only makes it slower, and is not waited for as a write would wait.
    rt_close_data_set();
    other.sql(drop);
    // With the write lock held elsewhere the index cannot be made, so the readings go through
    // without it. Three of them together must take less than the 2 s that a single wait for the
    // lock would.
    other.lock_out_writers();
    must(rt_open_file(items));
    const auto began = std::chrono::steady_clock::now();
    for (int reading = 0; reading < 3; ++reading) EXPECT_EQ(priced_codes(), (Row{"B", "D"}));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2)) << "the lock is waited for 2 s";
    other.unlock();
    EXPECT_THAT(indexes(), testing::IsEmpty());
    // A reading that starts later tries again, with the file still open.
    EXPECT_EQ(priced_codes(), (Row{"B", "D"}));
    EXPECT_EQ(indexes(), Row{index});

    // Another program may load records, and check the file.
    other.sql("INSERT INTO test_items (code, price) VALUES ('AA', 5)");
    // SQLite keeps the partial index up to date for other programs as well, so AA, priced at 5,
    // appears in its place before B.
    EXPECT_EQ(priced_codes(), (Row{"AA", "B", "D"}));
    EXPECT_EQ(other.value("PRAGMA integrity_check"), "ok");
}

TEST_F(DataSet, LosesNoRecordAndNoReadingWhenTheIndexOfAConditionGoesUnderAnOpenFile) {
    open_files();
    AnotherStation other;
    other.sql("INSERT INTO test_items (code, price) VALUES ('A', 0), ('B', 2), ('C', 9), ('D', 1)");
    const Where priced = where(items.price) > 0;
    const std::string name = "test_items_key1_where_price_gt_0";
    const std::string index =
        "CREATE INDEX \"" + name + R"(" ON "test_items" ("code" COLLATE NOCASE) WHERE "price" > 0)";
    const auto indexes = [&] { return other.column("SELECT sql FROM sqlite_schema WHERE name LIKE '%where%'"); };
    // Reads the file through the condition in either direction, and runs between once, after the
    // first record.
    const auto read = [&](Error (*step)(File&), const Step& between = {}) {
        Row codes;
        Step once = between;
        rt_set_key_order(items.by_code, priced);
        while (found(step(items))) {
            codes.push_back(items.code.text());
            // exchange() empties once as it hands the step over, so the following records do not
            // run it again. It works on a copy because between is const.
            if (once) std::exchange(once, nullptr)();
        }
        return codes;
    };
    ASSERT_EQ(read(rt_next_record), (Row{"B", "C", "D"}));

    // The second change keeps the name but narrows the condition to price > 5. A reading that
    // relied on it would find C alone, priced at 9, and lose B and D.
    for (const std::string& change :
         {"DROP INDEX " + name,
          "DROP INDEX " + name + "; CREATE INDEX " + name + " ON test_items (code COLLATE NOCASE) WHERE price > 5"}) {
        SCOPED_TRACE(change);
        other.sql(change);
        EXPECT_EQ(read(rt_next_record), (Row{"B", "C", "D"}));
        EXPECT_EQ(indexes(), Row{index});
        // Between the steps of one reading, either way.
        EXPECT_EQ(read(rt_previous_record, [&] { other.sql(change); }), (Row{"D", "C", "B"}));
        // DROP INDEX is an error when the index is missing, so the change can be made here just
        // because the index is back after the reading before. It is also back by the end of this
        // one, although it went in the middle.
        EXPECT_EQ(read(rt_next_record, [&] { other.sql(change); }), (Row{"B", "C", "D"}));
        EXPECT_EQ(indexes(), Row{index});
    }

    // Inside a transaction it cannot be made, which only costs speed until a reading starts outside one.
    other.sql("DROP INDEX " + name);
    {
        // The transaction lasts to the end of this block, and the index is still missing after it;
        // the reading outside makes it again.
        const Transaction transaction;
        EXPECT_EQ(read(rt_next_record), (Row{"B", "C", "D"}));
    }
    EXPECT_THAT(indexes(), testing::IsEmpty());
    EXPECT_EQ(read(rt_next_record), (Row{"B", "C", "D"}));
    EXPECT_EQ(indexes(), Row{index});

    // Where nothing can be written, the key's own index serves, time after time.
    other.sql("DROP INDEX " + name);
    const pid_t station = start_station([&] {
        // Mode 0400 lets the owner read and not write, but does not bind root, so the user is
        // changed first. This happens in a process of its own, which leaves the test's own rights
        // as they were.
        become_ordinary_owner();
        chmod("zam.db", 0400);
        must(rt_open_file(items));
        for (int time = 0; time < 3; ++time) {
            EXPECT_EQ(read(rt_next_record), (Row{"B", "C", "D"}));
            EXPECT_EQ(read(rt_previous_record), (Row{"D", "C", "B"}));
        }
    });
    EXPECT_EQ(end_of(station), 0);
    EXPECT_THAT(indexes(), testing::IsEmpty());
}

TEST_F(DataSet, TakesOnlyAConditionThatItCanTestItself) {
    // Gives true for invalid_argument alone; another exception would pass through and fail the
    // test.
    const auto refused = [](const std::function<Where()>& declare) {
        try {
            declare();
            return false;
        } catch (const std::invalid_argument&) {
            return true;
        }
    };
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(refused([&] { return where(items.price) > std::numeric_limits<double>::quiet_NaN(); }));
    EXPECT_TRUE(refused([&] { return where(items.price) != infinity; }));
    EXPECT_TRUE(refused([&] { return where(items.count) >= -infinity; }));
    EXPECT_TRUE(refused([&] { return where(items.price) == "1"; }));
    EXPECT_TRUE(refused([&] { return where(items.name) == "A "; }));
    EXPECT_TRUE(refused([&] { return where(items.secret) == "x"; }));
    // The largest finite number is still accepted, so the limit lies at infinity and not at large
    // values.
    EXPECT_FALSE(refused([&] { return where(items.price) < std::numeric_limits<double>::max(); }));
}

TEST_F(DataSet, ChangedUnderAnOpenFileGivesTheErrorThatOpeningWould) {
    const std::pair<const char*, Error> cases[] = {
        {"CREATE TABLE unrelated (x); VACUUM", Error::none},
        {"DROP INDEX test_items_key1", Error::invalid_key},
        {"ALTER TABLE test_items DROP COLUMN price", Error::invalid_file},
        {"DROP TABLE test_items", Error::file_not_found},
    };
    for (const auto& [change, error] : cases) {
        const TemporaryDataSet changed;
        open_files();
        // The record is added and read before the change, so the file has been in use and the
        // error must come from a later call on it. The first case rewrites the database but leaves
        // the items table and its keys alone, so reading goes on.
        must(add_item("A"));
        must(get_item("A"));
        AnotherStation().sql(change);
        EXPECT_EQ(get_item("A"), error) << change;
    }
}

TEST_F(DataSet, ReplacedWhileInUseTakesNoMoreWrites) {
    open_files();
    // The copy has the same contents but is another file. After the rename the open connection
    // still holds the old one, which zam.db no longer names, so a record written there would be
    // lost to whoever opens the path.
    fs::copy_file("zam.db", "backup");
    fs::rename("backup", "zam.db");
    EXPECT_EQ(add_item("A"), Error::driver);
    EXPECT_THAT(rt_error_text(), HasSubstr("start ZAM again"));
}

TEST_F(DataSet, HoldsATableOfAnyNameButABlankOne) {
    String name(30);
    // The file takes its table name from the variable, so assigning to name later points the same
    // File at another table.
    File book("BOOK", "Test", name, "Name");
    String entry(book.RECORD, "ENTRY", 30);
    const Key key(book.RECORD, "KEY1", unique | optional, {entry});

    // The length 3 is given because a string_view made from the bare literal would stop at the
    // zero byte.
    for (const std::string_view unusable : {std::string_view(""), std::string_view("a\0b", 3)}) {
        name = unusable;
        EXPECT_EQ(rt_create_file(book), Error::bad_name);
        EXPECT_EQ(rt_open_file(book), Error::bad_name);
    }
    Row expected = {"test_log"};
    // These names contain quotes, a statement, LIKE wildcards, a parameter mark and a line break.
    // Opening comes before creating, so a "%" or "_" taken as a pattern would wrongly find an
    // earlier table.
    for (const char* odd : {"\"; drop table test_log; --", "o'k", "%", "_", "?1", " a.b", "[x]`", "é", "a\nb"}) {
        name = entry = odd;
        EXPECT_EQ(rt_open_file(book), Error::file_not_found) << odd;
        must(rt_create_file(book));
        must(rt_build_keys(book));
        must(rt_open_file(book));
        must(rt_add_record(book));
        must(rt_get_by_key(key));
        EXPECT_EQ(rt_file_records(book), 1) << odd;
        rt_close_file(book);
        expected.push_back(std::string("test_") + odd);
    }
    // test_log is still in the list, so the DROP TABLE inside the first name was taken as part of
    // a name and not run.
    EXPECT_THAT(tables(), testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace zam::test
