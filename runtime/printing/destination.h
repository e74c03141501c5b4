// Private to the run time: where the pages of a report go, each mark as soon as it is made. Every failure throws
// PrintError.
#pragma once

#include <QString>
#include <memory>

#include "runtime/printing/report.h"

namespace zam {

// An item as it stands on a page.
struct Mark {
    const ReportItemTraits* item;
    int x;
    int y;
    int room;  // the width that its text may take
    QString text;
};

class Destination {
public:
    static std::unique_ptr<Destination> open(const std::string& title, const std::string& printer);
    // Discards everything unless it was finished: no job, no file.
    virtual ~Destination() = default;

    virtual void begin_page() = 0;
    virtual void put(const Mark& mark) = 0;
    // The path of the file, if there is one.
    virtual std::string finish() = 0;
};

}  // namespace zam
