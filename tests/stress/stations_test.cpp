// Many workstations on one data set, and workstations that die while they save.
#include "tests/support/stations.h"

#include <fstream>
#include <iostream>

#include "receivables/receivables.h"
#include "tests/orders/order_desk.h"
#include "tests/support/disk.h"
#include "tests/support/stress.h"

namespace zam::test {
namespace {

using testing::IsEmpty;

class ManyStations : public AtTheScreen {
protected:
    // Reads, adds one and saves, as a form would; then dismisses the warning, if there is one.
    bool add_one_to(const std::string& account) {
        // Stays at failed if the record cannot be fetched, so the caller tries again.
        Written outcome = Written::failed;
        start([&] {
            const OpenFiles open{GENACTHD};
            if (!attempt([&] { fetch(GEN::KEY1, {String(4, account)}); })) return;
            // Taken between the fetch and the change, so it holds the record as it was read.
            const Snapshot snapshot(GENACTHD);
            GEN::CURRBAL += 1;
            outcome = guarded_update(snapshot);
        });
        while (!title().empty()) press(visible("Retry") ? "Retry" : "OK");
        // Only a plain yes counts as added. Taking another outcome for a success would leave the
        // total short at the end.
        return outcome == Written::yes;
    }
};

TEST_F(ManyStations, LoseNoUpdateAndStarveNobody) {
    constexpr int stations = 8;
    // Worked out in the stations as well as in the process that checks the sum, so it must come to
    // the same number in both.
    const int changes = rounds(40, 1'000);
    // The same test body runs in two roles: a started station gets its number and makes changes,
    // while the process that starts them gets 0 and goes on below.
    if (const int number = join_as_station()) {
        Dice dice(number);
        int most_tries = 0;
        for (int change = 0; change < changes; ++change) {
            // Eight stations share three accounts, so they often want the same record at once.
            const std::string account = std::to_string(1 + dice.below(3));
            int tries = 1;
            // Ends with the number of the try that succeeded: three failures and a success make 4.
            // A station that needs 1,000 counts as starved.
            for (; !add_one_to(account); ++tries) ASSERT_LT(tries, 1'000);
            most_tries = std::max(most_tries, tries);
        }
        std::cout << "station " << number << ": at most " << most_tries << " tries for one change\n";
        return;
    }
    create({GENACTHD});
    station.sql("INSERT INTO genfiles_genacthd (gencode) VALUES ('1'), ('2'), ('3')");
    for (int number = 1; number <= stations; ++number) start_station(number);
    for (int number = 1; number <= stations; ++number) EXPECT_EQ(wait_for_station(), Ending::passed);
    // With 40 changes each, the eight stations must bring the sum to 320; one lost update would
    // leave 319.
    EXPECT_EQ(station.value("SELECT CAST(sum(currbal) AS INTEGER) FROM genfiles_genacthd"),
              std::to_string(stations * changes));
}

// Every save carries a mark of its own, and is noted down once its form has closed without a warning.
class KilledStations : public OrderDesk {
protected:
    void save_until_killed(int number) {
        Disk disk;
        // The Disk stands before connections opened after it, so it comes before the lists. The
        // write to die at is drawn from 0 to 1199, seeded by the station's number.
        kill_at_write(disk, Dice(number).below(1200));
        open(ARILST);
        open(ORDLST);
        keys("Return");
        // Station 3 marks its saves 3000, 3001 and so on, which keeps the marks of the stations
        // apart. The loop has no end of its own: the station is killed in it.
        for (int mark = number * 1000;; ++mark) {
            save_order_line(std::to_string(mark));
            save_invoice(std::to_string(mark));
        }
    }

    void save_order_line(const std::string& mark) {
        switch_to("Order Detail Lines");
        // The last one, or the order would run out of line numbers.
        if (rows().size() > 5) keys("End, Del, Return");
        add_line({{"Code", "BOLT"}, {"Description", mark}, {"Quantity", "3"}});
        acknowledge("Order Detail Lines", "line " + mark);
    }

    // Its new number takes both lines along, in the transaction that saves it.
    void save_invoice(const std::string& mark) {
        switch_to("A/R Invoices");
        keys("Ins");
        fill("Trx #", mark);
        press("Apply");
        // Both lines carry the mark as their amount, which is how half_written recognises them as
        // this invoice's.
        for (int line = 0; line < 2; ++line) add_line({{"Amount", mark}});
        keys("Esc");
        fill("Entry #", std::to_string(std::stoi(value("Entry #")) + 1));
        keys("Return");
        acknowledge("A/R Invoices", "invoice " + mark);
    }

    // Notes a save only when the list is in front again; a warning still open throws instead. The
    // file is closed before the next save begins, so the note outlives the kill.
    void acknowledge(const std::string& list, const std::string& what) {
        if (title() != list) throw std::runtime_error(what + " ended in " + title());
        std::ofstream("acknowledged.txt", std::ios::app) << what << std::endl;
    }

    Texts lost() {
        Texts missing;
        const Row stored = station.column(
            "SELECT 'line ' || invdesc FROM slsfiles_slsorddt UNION ALL SELECT 'line ' || mark FROM deleted_lines "
            "UNION ALL SELECT 'invoice ' || trxnumb FROM ckbfiles_rectrxwk");
        std::ifstream acknowledged("acknowledged.txt");
        for (std::string what; std::getline(acknowledged, what);) {
            // UNION ALL keeps duplicates, so a mark that is stored twice is reported like a
            // missing one. A save that was stored but killed before its note is no loss and is not
            // looked for.
            if (std::ranges::count(stored, what) != 1) missing.push_back(what);
        }
        return missing;
    }

    // An invoice marked 3001 needs two lines of 3001, which gives '2 2'; with one line it is '1
    // 1'. Without lines the sum is NULL, which IS NOT still reports where <> would not. For the
    // reserved quantity, total gives 0 when there are no order lines.
    Row half_written() {
        return station.column(R"(
            SELECT 'invoice ' || trxnumb FROM ckbfiles_rectrxwk AS invoice
                WHERE (SELECT count(*) || ' ' || sum(aplamnt = trxnumb + 0)
                       FROM recfiles_recgapwk WHERE recnumb = invoice.recnumb) IS NOT '2 2'
            UNION ALL SELECT 'the reserved quantity' FROM invfiles_invitmhd
                WHERE invcode = 'BOLT' AND rsvquan <> (SELECT total(ordquan) FROM slsfiles_slsorddt)
            UNION ALL SELECT 'the price memory' FROM slsfiles_slsorddt WHERE NOT EXISTS (SELECT 1 FROM invfiles_invprihd))");
    }
};

TEST_F(KilledStations, LoseNothingAcknowledgedAndLeaveNothingHalfWritten) {
    if (const int number = join_as_station()) return save_until_killed(number);
    create(files());
    create({RECTRXWK, RECGAPWK});
    set_up_business();
    station.sql(R"(
        INSERT INTO slsfiles_slsordhd (ordnumb, cuscode, bilcode) VALUES ('000001', 'C1', 'B1');
        CREATE TABLE deleted_lines (mark);
        CREATE TRIGGER note_deletion AFTER DELETE ON slsfiles_slsorddt
            BEGIN INSERT INTO deleted_lines VALUES (old.invdesc); END)");

    for (int number = 1; number <= rounds(8, 500); ++number) {
        start_station(number);
        // A station that ends in another way, for instance because acknowledge threw, fails the
        // test here.
        ASSERT_EQ(wait_for_station(), Ending::killed);
        ASSERT_THAT(lost(), IsEmpty());
        ASSERT_THAT(half_written(), IsEmpty());
    }
    EXPECT_EQ(station.value("PRAGMA integrity_check"), "ok");
    const std::string invoices = station.value("SELECT count(*) FROM ckbfiles_rectrxwk");
    // Without a single invoice the checks above would have passed over nothing.
    EXPECT_NE(invoices, "0");
    std::cout << invoices << " invoices were saved between the kills\n";
}

}  // namespace
}  // namespace zam::test
