// Clerks at two workstations entering invoices at the same time, each in the program's own windows.
#include "receivables/receivables.h"
#include "tests/screen/screen.h"
#include "tests/support/stations.h"

namespace zam::test {
namespace {

using testing::IsEmpty;

class InvoiceStations : public AtTheScreen {
protected:
    static constexpr int invoices = 12;

    // Invoices of two lines, each signed with a mark of its own as number and amounts; every third is cancelled.
    void enter_invoices(int number) {
        open(ARILST);
        for (int each = 0; each < invoices; ++each) {
            const std::string mark = std::to_string(number * 100 + each);
            keys("Ins");
            fill("Trx #", mark);
            press("Apply");
            for (int line = 0; line < 2; ++line) {
                keys("Ins");
                fill("Amount", mark);
                keys("Return");
            }
            keys("Esc");
            if (each % 3 == 2) {
                press("Cancel");
                answer("Update Cancelled", "No");
            } else {
                press("OK");
            }
            ASSERT_EQ(title(), "A/R Invoices") << "invoice " << mark;
        }
    }
};

TEST_F(InvoiceStations, EachInvoiceEndsWithExactlyItsOwnLines) {
    if (const int number = join_as_station()) return enter_invoices(number);
    create({RECTRXWK, RECGAPWK, GENACTHD, JCSJOBHD, RECBILHD});
    for (int number = 1; number <= 2; ++number) start_station(number);
    for (int number = 1; number <= 2; ++number) EXPECT_EQ(wait_for_station(), Ending::passed);

    EXPECT_EQ(station.value("SELECT count(*) FROM ckbfiles_rectrxwk"), std::to_string(2 * invoices * 2 / 3));
    EXPECT_THAT(station.column(R"(
        SELECT 'invoice ' || trxnumb FROM ckbfiles_rectrxwk AS invoice
            WHERE (SELECT count(*) || ' ' || sum(aplamnt = trxnumb + 0) FROM recfiles_recgapwk
                   WHERE recnumb = invoice.recnumb) IS NOT '2 2'
        UNION ALL SELECT 'stray line ' || aplamnt FROM recfiles_recgapwk
            WHERE recnumb NOT IN (SELECT recnumb FROM ckbfiles_rectrxwk))"),
                IsEmpty());
}

}  // namespace
}  // namespace zam::test
