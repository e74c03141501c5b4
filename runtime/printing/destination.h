// Private to the run time: where the pages of a report go. Every failure throws PrintError.
#pragma once

#include <QString>
#include <memory>
#include <vector>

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
using Page = std::vector<Mark>;

class Destination {
public:
    static std::unique_ptr<Destination> open(const std::string& title, const std::string& printer);
    // Discards everything unless it was finished.
    virtual ~Destination() = default;

    virtual void add(Page page) = 0;
    // The path of the file, if there is one.
    virtual std::string finish() = 0;
};

}  // namespace zam
