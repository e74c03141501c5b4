// The report: one line for each record of a set, printed while a progress window offers Cancel.
#pragma once

#include <chrono>
#include <cstdint>

#include "dictionary/services/records.h"
#include "runtime/printing/report.h"

namespace zam {

// A step that throws a FileError or a Refusal ends the report like a failed read.
struct Listing {
    std::string title;  // of the print job or the PDF file
    RecordSet records;
    std::vector<Link> look_ups;  // read for each line
    int lines_per_tick = 25;
    ReportLayout layout;

    Step on_start;  // with the files open, before the first record is read
    Step before_line;
    Step after_line;
};

// Answers "completed" only if every line was printed. Anything less leaves no job and no file.
ZAM_API void report(const Listing& declaration);

// How a report shares the window with the desktop. Cancel is seen between ticks, and each ends within `longest_tick`;
// within a tick it lets the desktop, the user's input and the other stations in now and then. Every report keeps to
// the one pace; the benchmarks change it, to see what the sharing costs.
struct ReportPace {
    std::chrono::milliseconds longest_tick{20};
    bool lets_others_in = true;
};
ZAM_API extern ReportPace report_pace;

// What the last report took of the processor within its ticks: for its lines, and for the turns in which it let
// others in. What it took besides, between ticks and before and after them, is the rest of what sharing costs it.
struct ReportCosts {
    std::chrono::nanoseconds lines{};
    std::chrono::nanoseconds turns{};
    std::int64_t turns_taken = 0;
};
ZAM_API extern ReportCosts last_report_costs;

// Adds up a report's amounts. A plain running sum drifts by cents once it reaches the billions over a few thousand
// lines; this one keeps what each addition rounds off and stays as close to the exact sum as a Real can be.
class ZAM_API RunningTotal {
public:
    // Shows the sum in `shown`, which starts from 0.
    explicit RunningTotal(Real& shown) : shown_(shown) { shown_ = 0; }
    void add(double amount);

private:
    Real& shown_;
    double sum_ = 0;
    double lost_ = 0;
};

// Today's date and the company name, as most page headers have them.
ZAM_API ReportItem report_date();
ZAM_API ReportItem company_name();
inline const Font heading_font{"Times New Roman", 20};

}  // namespace zam
