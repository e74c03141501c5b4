/*
 * Saves and deletes records through a form while another station changes or locks the data, the
 * disk fails, or the form's own hook refuses. The tests share a pattern: open the form, type,
 * cause the trouble, press OK, then answer the warning and, for a change or a deletion, the
 * question that follows it. They check both sides, what the form still shows and what the tables
 * hold, since a failed write must leave the typing in place and the data as it was.
 */
#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>

#include "tests/kinds/shop.h"
#include "tests/support/stations.h"

namespace zam::test {
namespace {

namespace fs = std::filesystem;

class GuardedWrite : public Shop {
protected:
    // Closes a warning, during which other stations must be free to work.
    std::string acknowledge(const std::string& caption, const std::string& button = "OK") {
        // Taking the lock succeeds only if the program holds no transaction while its warning is
        // up. It is given back before the answer, because the button may lead to another write.
        station.lock_out_everybody();
        station.unlock();
        return answer(caption, button);
    }
};

TEST_F(GuardedWrite, AnotherStationsChangeIsNeverLostUnseen) {
    // The changes to notes touch a column that the user leaves alone: a form that compared only
    // the fields typed into would miss them.
    const struct {
        Request request;
        std::string change, caption, cause;
    } cases[] = {
        {Request::change, "UPDATE shop_items SET price = 9", "Update Operation Error", "Record Changed by"},
        {Request::change, "UPDATE shop_items SET notes = 'n'", "Update Operation Error", "Record Changed by"},
        {Request::change, "DELETE FROM shop_items WHERE price = 1", "Update Operation Error", "Changed/Deleted by"},
        {Request::remove, "UPDATE shop_items SET notes = 'n'", "Delete Operation Error", "Record Changed by"},
        {Request::remove, "DELETE FROM shop_items WHERE price = 1", "Delete Operation Error", "Changed/Deleted by"},
    };
    for (const auto& [request, change, caption, cause] : cases) {
        SCOPED_TRACE(change);
        stock_up(2);
        open_form(request);
        fill("Name", "Mine");
        station.sql(change);
        // Taken after the other station's change, so that the comparison at the end shows that the
        // form wrote nothing over it.
        const Rows theirs = station.query("SELECT * FROM shop_items");
        press("OK");
        EXPECT_THAT(acknowledge(caption), HasSubstr(cause + " Another Station"));
        // Yes tries again and meets the same warning, as the record still differs. Cancel goes
        // back to the form with the typing intact, and No gives the form up.
        acknowledge("Record Update Error", "Yes");
        acknowledge(caption);
        acknowledge("Record Update Error", "Cancel");
        EXPECT_EQ(value("Name"), "Mine");
        press("OK");
        acknowledge(caption);
        acknowledge("Record Update Error", "No");
        EXPECT_EQ(response(), Response::cancelled);
        EXPECT_EQ(station.query("SELECT * FROM shop_items"), theirs);
    }
}

TEST_F(GuardedWrite, AfterADiskFaultTheTypingIsStillThereToBeSaved) {
    const struct {
        Io operation;
        int result, system_error;
        std::string words;
    } faults[] = {{Io::write, SQLITE_FULL, ENOSPC, "disk is full"},
                  {Io::write, SQLITE_IOERR_WRITE, EROFS, "write-protected"},
                  {Io::sync, SQLITE_IOERR_FSYNC, EIO, "check the disk"}};
    for (const auto& [operation, result, system_error, words] : faults) {
        SCOPED_TRACE(words);
        stock_up(1);
        open_form(Request::insert);
        fill({{"Code", "2"}, {"Name", "Added"}});
        fail(operation, result, system_error);
        press("OK");
        EXPECT_THAT(acknowledge("Record Insert Error"), HasSubstr(words));
        EXPECT_EQ(value("Name"), "Added");
        repair();
        // A failed insert asks no question: the form just stays open, so the second OK is the new
        // attempt. A failed change does ask, and there Yes is the new attempt.
        press("OK");

        open_form();
        fill({{"Name", "Changed"}, {"Notes", "Noted"}});
        fail(operation, result, system_error);
        press("OK");
        EXPECT_THAT(acknowledge("Update Operation Error"), HasSubstr(words));
        repair();
        acknowledge("Record Update Error", "Yes");
        EXPECT_EQ(response(), Response::completed);
        EXPECT_THAT(stored("name || notes"), ElementsAre("ChangedNoted", "Added"));
    }
}

// A writer keeps the transaction from beginning, a reader from committing. Each takes the whole wait for a lock.
TEST_F(GuardedWrite, YesTriesAgainOnceALockIsGone) {
    open_form();
    fill("Name", "Mine");
    station.lock_out_writers();
    press("OK");
    EXPECT_THAT(answer("Update Operation Error"), HasSubstr("Another station is using the data"));
    // Swaps the write lock for a read lock: the program's transaction can now begin, but fails
    // when it commits.
    station.sql("COMMIT; BEGIN; SELECT * FROM shop_items");
    answer("Record Update Error", "Yes");
    // The station must end its own transaction first, since acknowledge takes a lock through the
    // same station.
    station.unlock();
    EXPECT_THAT(acknowledge("Update Operation Error"), HasSubstr("Another station is using the data"));
    EXPECT_THAT(stored("name"), Not(Contains("Mine")));
    answer("Record Update Error", "Yes");
    EXPECT_THAT(stored("name"), Contains("Mine"));
}

TEST_F(GuardedWrite, StepsStandOrFallWithTheWrite) {
    bool refusing = true;
    item_form.on_write = [&] {
        items.price += 1;
        fetch_first(makers);
        makers.name = makers.name.text() + '+';
        must(rt_put_record(makers));
        // Reading another item overwrites the record's fields, so they are saved and put back. The
        // file is then positioned on a different item, and the write must still reach the form's
        // own.
        const std::string values = items.RECORD.bytes();
        RecordSet(items.by_name).first();
        items.RECORD.set_bytes(values);
        if (refusing) throw Refusal("No Way", "Not today.");
    };
    for (const Request request : {Request::insert, Request::change, Request::remove}) {
        // Joining both tables lets one comparison catch a leftover in either, the maker's new name
        // included.
        const Rows before = station.query("SELECT * FROM shop_items, shop_makers");
        refusing = true;
        open_form(request);
        if (request == Request::insert) fill("Code", "400");
        press("OK");
        EXPECT_EQ(acknowledge("No Way"), "Not today.");
        EXPECT_EQ(value("Price"), request == Request::remove ? "1.00" : "0.00");
        EXPECT_EQ(station.query("SELECT * FROM shop_items, shop_makers"), before);
        refusing = false;
        press("OK");
        EXPECT_EQ(response(), Response::completed);
    }
    // Item 0400 is inserted at 0 + 1 = 1; a price raised by the refused attempt as well would give
    // 2. Item 0100 goes from 0 to 1 by the change, and is then deleted. The maker gains one plus
    // for each of the three writes that went through, and none for the three refused.
    EXPECT_THAT(stored("code || ' ' || price"), ElementsAre("0200 0.0", "0300 0.0", "0400 1.0"));
    EXPECT_THAT(station.column("SELECT name FROM shop_makers"), Contains("Alder+++"));
}

TEST_F(GuardedWrite, AFormKeepsItsRecordWhileASecondListOfTheFileIsScrolled) {
    stock_up(50);
    open_list();
    open_list();
    const auto scroll_the_other_list = [this] {
        const std::string form = title();
        switch_to("Items", 0);
        keys("Home, PgDown, End, Return, Esc");
        switch_to(form);
    };
    keys("Down, Return");
    fill({{"Name", "Accepted"}, {"Notes", "Pending"}});
    scroll_the_other_list();
    press("OK");
    // The other items are still named Item, so this finds any record that was written by mistake
    // as well as the right one.
    EXPECT_THAT(station.column("SELECT code || name || notes FROM shop_items WHERE name != 'Item'"),
                ElementsAre("0002AcceptedPending"));

    keys("Down, Del");
    scroll_the_other_list();
    press("OK");
    EXPECT_THAT(stored("code"), testing::AllOf(testing::SizeIs(49), Not(Contains("0003"))));
}

TEST_F(GuardedWrite, OfTwoProcessesTheSecondToSaveIsRefused) {
    // Two processes run this same body, and the result tells which one this is. The one that saves
    // first ends at its return below.
    const bool saves_first = join_as_station();
    open_list();
    keys("Return");
    if (saves_first) return fill("Name", "First\n");

    fill("Name", "Second");
    // Started only now, when this form already holds the record as it was, and waited for before
    // OK, so that the other's save is sure to fall in between.
    start_station(1);
    ASSERT_EQ(wait_for_station(), Ending::passed);
    press("OK");
    EXPECT_THAT(answer("Update Operation Error"), HasSubstr("Record Changed by Another Station"));
    answer("Record Update Error", "No");
    EXPECT_EQ(highlighted().at(1), "First");
}

}  // namespace
}  // namespace zam::test
