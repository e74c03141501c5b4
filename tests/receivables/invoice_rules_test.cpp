// The invoice rules without a window, as several stations meet them.
#include "receivables/invoice_rules.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>

#include "tests/screen/screen.h"

namespace zam::test {
namespace {

using testing::ElementsAre;

// Takes the steps of the invoice and line forms, with record buffers of its own. It signs each invoice and its lines
// with a name, by which a stray line shows.
class Clerk {
public:
    void start(const std::string& name) {
        invoice_.reset(new OpenInvoice(new_invoice()));
        RTW::TRXNUMB = name;
        form_ = RECTRXWK.RECORD.bytes();
    }

    bool open(int number) {
        if (!fetch(RTW::KEY1, {Long(number)})) return false;
        invoice_.reset(new OpenInvoice(stored_invoice()));
        form_ = RECTRXWK.RECORD.bytes();
        return true;
    }

    void type_number(int number) {
        at_the_form([&] { RTW::RECNUMB = number; });
    }

    bool start_line() {
        line_.clear();
        return at_the_form([&] {
            new_line(*invoice_);
            RAP::JOBCODE = RTW::TRXNUMB;
            line_ = RECGAPWK.RECORD.bytes();
        });
    }

    bool store_line() {
        return !line_.empty() && at_the_form([&] {
            RECGAPWK.RECORD.set_bytes(line_);
            Transaction transaction;
            before_adding_line(*invoice_);
            if (rt_duplicate_key(RAP::KEY1) == Error::duplicate_key) throw Refusal(Warning::duplicate_key);
            must(rt_add_record(RECGAPWK));
            transaction.commit();
            line_added(*invoice_);
        });
    }

    bool add_line() { return start_line() && store_line(); }

    void clear_lines() {
        write([&] { delete_lines(*invoice_); });
    }

    bool save() {
        return write([&] {
            before_saving(*invoice_);
            must(invoice_->stored ? rt_put_record(RECTRXWK) : rt_add_record(RECTRXWK));
        });
    }

    bool remove() {
        return write([&] {
            delete_lines(*invoice_);
            must(rt_delete_record(RECTRXWK));
        });
    }

    void cancel() {
        at_the_form([&] { abandon(*invoice_); });
    }

private:
    bool at_the_form(const Step& step) {
        if (!invoice_) return false;
        RECTRXWK.RECORD.set_bytes(form_);
        try {
            step();
        } catch (const Refusal&) {
            return false;
        }
        form_ = RECTRXWK.RECORD.bytes();
        return true;
    }

    // As a guarded write: only while the stored invoice is the one that the form was opened on.
    bool write(const Step& step) {
        return at_the_form([&] {
            Transaction transaction;
            if (invoice_->stored && !holds_number(*invoice_)) throw Refusal(Warning::update_failed);
            if (invoice_->stored) must(rt_reget(RECTRXWK, invoice_->stored));
            RECTRXWK.RECORD.set_bytes(form_);
            step();
            transaction.commit();
        });
    }

    std::unique_ptr<OpenInvoice> invoice_;
    std::string form_;
    std::string line_;
};

// How many lines each name has.
using Tally = std::map<std::string, int>;

// Lines that lie under no invoice, or under another's, count as "stray".
Tally lines_on_file(AnotherStation& station) {
    Tally tally;
    for (const std::string& name : station.column("SELECT iif(trxnumb = jobcode, jobcode, 'stray') FROM "
                                                  "recfiles_recgapwk LEFT JOIN ckbfiles_rectrxwk USING (recnumb)"))
        ++tally[name];
    return tally;
}

// What a clerk does, a letter to a step:
//   n  starts a new invoice   o  opens invoice 1    2, 3  types that entry number
//   l  starts a line          +  stores it          -     deletes the lines
//   s  saves, or gives up if that is refused        c     cancels      d  deletes the invoice
struct Shift {
    void take_step(Tally& expected) {
        switch (const char step = steps[done++]) {
            case 'n': return clerk.start(name);
            case 'o': name = clerk.open(1) ? RTW::TRXNUMB.text() : "none"; return;
            case 'l': return (void)clerk.start_line();
            case '+': return (void)(clerk.store_line() && ++expected[name]);
            case '-': return clerk.clear_lines(), (void)expected.erase(name);
            case 'd': return (void)(clerk.remove() && expected.erase(name));
            case 's':
                if (clerk.save()) return;
                [[fallthrough]];
            case 'c': return clerk.cancel(), (void)(steps[0] == 'n' && expected.erase(name));
            default: return clerk.type_number(step - '0');
        }
    }

    std::string name;
    std::string steps;
    std::size_t done = 0;
    Clerk clerk;
};

class InvoiceRules : public testing::Test {
protected:
    // In memory where it may be, for the sake of thousands of commits.
    TemporaryDataSet data_set{memory_folder()};
};

TEST_F(InvoiceRules, InEveryInterleavingOfTwoClerksEachInvoiceKeepsExactlyItsOwnLines) {
    const OpenFiles open{RECTRXWK, RECGAPWK};
    AnotherStation station;
    const Texts shifts = {"nl+l+s", "nl+c", "ns", "nl+3s", "nl+-s", "ol+s", "o2s", "od"};
    for (std::size_t first = 0; first < shifts.size(); ++first) {
        for (std::size_t second = first; second < shifts.size(); ++second) {
            std::string turns = std::string(shifts[first].size(), 'A') + std::string(shifts[second].size(), 'B');
            do {
                station.sql(
                    "BEGIN; DELETE FROM ckbfiles_rectrxwk; DELETE FROM recfiles_recgapwk;"
                    "INSERT INTO ckbfiles_rectrxwk (recnumb, trxnumb) VALUES (1, 'OLD');"
                    "INSERT INTO recfiles_recgapwk (recnumb, aplline, jobcode) VALUES (1, ' 1', 'OLD'); COMMIT");
                Tally expected = {{"OLD", 1}};
                Shift a{"A", shifts[first]}, b{"B", shifts[second]};
                for (const char turn : turns) (turn == 'A' ? a : b).take_step(expected);
                ASSERT_EQ(lines_on_file(station), expected) << a.steps << " and " << b.steps << " in turns " << turns;
            } while (std::ranges::next_permutation(turns).found);
        }
    }
}

TEST_F(InvoiceRules, ANumberWhoseLastLineWasDeletedIsFreeForAnotherClerk) {
    const OpenFiles open{RECTRXWK, RECGAPWK};
    AnotherStation station;
    Clerk ann, bob;
    ann.start("ANN");
    ann.add_line();
    ann.clear_lines();
    bob.start("BOB");
    bob.add_line();
    ann.add_line();
    EXPECT_TRUE(ann.save() && bob.save());
    EXPECT_THAT(station.column("SELECT recnumb || aplline || jobcode FROM recfiles_recgapwk"),
                ElementsAre("1 1BOB", "2 1ANN"));
}

// Enters invoices of two lines each, and cancels every third. The last one is cut short as if by a crash.
int work_as_a_station(const std::string& name, int invoices) {
    const OpenFiles open{RECTRXWK, RECGAPWK};
    for (int each = 0; each <= invoices; ++each) {
        Clerk clerk;
        clerk.start(name + std::to_string(each));
        // Between the steps the other process gets its turn, and picks the same number.
        usleep(500);
        if (!clerk.add_line()) return 1;
        usleep(500);
        if (each == invoices) break;
        if (!clerk.add_line()) return 2;
        if (each % 3 == 2) {
            clerk.cancel();
        } else if (!clerk.save()) {
            return 3;
        }
    }
    return 0;
}

TEST_F(InvoiceRules, TwoProcessesEnteringInvoicesAtOnceKeepTheirLinesApart) {
    constexpr int invoices = 60;
    { const OpenFiles create{RECTRXWK, RECGAPWK}; }
    // A connection must not cross a fork.
    rt_close_data_set();
    Tally expected = {{"stray", 2}};
    std::vector<pid_t> processes;
    for (const std::string name : {"A", "B"}) {
        processes.push_back(fork());
        ASSERT_NE(processes.back(), -1);
        if (processes.back() == 0) [&]() noexcept { _exit(work_as_a_station(name, invoices)); }();
        for (int each = 0; each < invoices; ++each) {
            if (each % 3 != 2) expected[name + std::to_string(each)] = 2;
        }
    }
    for (const pid_t process : processes) {
        int status = -1;
        waitpid(process, &status, 0);
        EXPECT_EQ(status, 0);
    }
    AnotherStation station;
    EXPECT_EQ(lines_on_file(station), expected);
}

}  // namespace
}  // namespace zam::test
