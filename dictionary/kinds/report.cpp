/*
 * Prints a listing from a window's timer, some lines in each tick, so that Cancel can be seen in
 * between. Reporter opens the files, counts the records and reads the first; each tick then prints
 * the record in the buffer and reads the next, until none is left. The start and the ticks both
 * run through one wrapper, which drops the report and closes the window when something is thrown.
 */
#include "dictionary/kinds/report.h"

#include <chrono>
#include <cmath>

#include "dictionary/kinds/plain_window.h"
#include "dictionary/services/printer.h"
#include "dictionary/services/warnings.h"
#include "runtime/runtime.h"

namespace zam {
namespace {

// Adds what the tick in which it lives took to the last report's costs.
class Costed {
public:
    ~Costed() {
        const TurnsTaken turns_after = rt_turns_taken();
        const std::chrono::nanoseconds turns = turns_after.time - turns_before_.time;
        // Turns are taken out of the lines' share: of 12 ms in a tick with 2 ms of turns, 10 go to
        // lines and 2 to turns.
        last_report_costs.lines += rt_processor_time() - began_ - turns;
        last_report_costs.turns += turns;
        last_report_costs.turns_taken += turns_after.count - turns_before_.count;
    }

private:
    std::chrono::nanoseconds began_ = rt_processor_time();
    TurnsTaken turns_before_ = rt_turns_taken();
};

class Reporter {
public:
    explicit Reporter(const Listing& declaration) : listing_(declaration) {}

    void run() {
        const OpenFiles open(files());
        run_window("", {.title = "Printing Report",
                        .place = {.width = 142},
                        .controls = {progress_bar(percent_).size(112).at(15, 10),
                                     shown(progress_text_, "s20").align(Align::center).size(112).at(15, 26),
                                     cancel_button().size(50).as_default().at(46, 42)},
                        .timer = 1,
                        .on_open = [this] { work([this] { start(); }); },
                        .on_timer = [this] { work([this] { print_some(); }); }});
        // Cancel closes the window without passing through give_up, so an unfinished report is
        // dropped here, before any message.
        report_.reset();
        if (!saved_as_.empty()) rt_message({"Report Saved", "The report was saved as " + saved_as_});
    }

private:
    Files files() const {
        Files files{listing_.records.file()};
        for (const Link& link : listing_.look_ups) files.emplace_back(link.key.file());
        const ReportLayout& layout = listing_.layout;
        for (const auto* items : {&layout.header.items, &layout.detail.items, &layout.footer.items}) {
            for (const ReportItem& item : *items) {
                const auto& variable = item.traits().variable;
                // Variables that belong to no file, such as locals, need nothing opened.
                if (variable && variable->file()) files.emplace_back(*variable->file());
            }
        }
        return files;
    }

    // Whatever goes wrong ends the report; the window's loop then tells the user.
    void work(const Step& step) {
        try {
            step();
        } catch (const PrintError& error) {
            // The report is dropped and the window told to close before the exception goes on, so
            // no later tick prints into a broken report.
            give_up();
            throw Refusal("Report Error", "The report was not printed.  " + error.reason + ".");
        } catch (...) {
            give_up();
            throw;
        }
    }

    void give_up() {
        report_.reset();
        rt_close_window();
    }

    void start() {
        last_report_costs = {};
        run_step(listing_.on_start);
        // Counting may walk through the records and move the buffer, so the first record is read
        // after it.
        total_ = count();
        // An empty set ends here, with no report begun and the request not completed.
        if (!listing_.records.first()) return give_up();
        note_progress();
        report_.emplace(listing_.title, listing_.layout, chosen_printer());
    }

    std::int64_t count() const {
        std::int64_t count = 0;
        // A range has to be walked to be counted; without one, the file's own record count will
        // do.
        if (listing_.records.range_size() > 0) return listing_.records.for_each([&] { ++count; }), count;
        count = rt_file_records(listing_.records.file()).value_or(0);
        // A count that could not be had became 0 above; this turns the error behind it into an
        // exception.
        must(rt_error_code());
        return count;
    }

    // The record to print is already in the buffer: the report reads one ahead.
    void print_some() {
        // Declared first, so its destructor counts the whole tick, however the tick ends.
        const Costed costed;
        const auto deadline = rt_pace_now() + report_pace.longest_tick;
        for (int line = 0; line < listing_.lines_per_tick && rt_pace_now() < deadline; ++line) {
            // Not before the first line, since the time between ticks has just let others in.
            if (line > 0 && report_pace.lets_others_in) rt_let_others_in();
            fetch_all(listing_.look_ups);
            run_step(listing_.before_line);
            report_->print_band();
            run_step(listing_.after_line);
            // Read only after after_line, which therefore still sees the record just printed.
            if (!listing_.records.next()) return finish();
            note_progress();
        }
    }

    void note_progress() {
        ++done_;
        // The total was taken at the start, and records may be added since, so the figure is held
        // at 100. That also avoids dividing by a total of 0. With 3 of 8 read it is 37.5.
        percent_ = done_ >= total_ ? 100.0 : 100.0 * done_ / total_;
        progress_text_ = Picture("N5.1").format(percent_) + "% Completed";
    }

    void finish() {
        saved_as_ = report_->finish();
        // Reached only if the report's own finish did not throw, so a failure there leaves the
        // request uncompleted.
        service_.complete();
        rt_close_window();
    }

    Service service_;
    const Listing& listing_;
    std::optional<Report> report_;
    std::string saved_as_;
    std::int64_t total_ = 0;
    std::int64_t done_ = 0;
    Real percent_;
    String progress_text_{20, "0.0% Completed"};
};

}  // namespace

ReportPace report_pace;
ReportCosts last_report_costs;

void report(const Listing& declaration) { Reporter(declaration).run(); }

void RunningTotal::add(double amount) {
    const double sum = sum_ + amount;
    // Subtracting the larger operand first recovers what the addition rounded off. Adding 1 to
    // 1e16 leaves the sum at 1e16 and puts 1 in lost_; after a second such addition lost_ is 2,
    // and sum_ + lost_ gives 1e16 + 2.
    lost_ += std::abs(sum_) >= std::abs(amount) ? (sum_ - sum) + amount : (amount - sum) + sum_;
    sum_ = sum;
    shown_ = sum_ + lost_;
}

ReportItem report_date() { return printed(Picture("d1").format(rt_today())); }

ReportItem company_name() { return printed(GLO::STDTITL, "s40").font(heading_font).align(Align::center); }

}  // namespace zam
