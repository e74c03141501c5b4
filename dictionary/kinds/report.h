// The report: one line for each record of a set, printed while a progress window offers Cancel.
#pragma once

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

// Today's date and the company name, as most page headers have them.
ZAM_API ReportItem report_date();
ZAM_API ReportItem company_name();
inline const Font heading_font{"Times New Roman", 20};

}  // namespace zam
