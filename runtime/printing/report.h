// Printed reports, on US Letter paper. Places and sizes are in thousandths of an inch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/values/picture.h"
#include "runtime/windows/control.h"

namespace zam {

struct ReportItemTraits {
    enum class Kind { text, value, page_number, line, box };

    Kind kind;
    std::string text;
    Ref<const Variable> variable;
    Picture picture;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Align align = Align::left;
    Font font;
};

// Something in a band. A text too long for its width, or without one for the room up to its neighbour, is set
// smaller: it is never cut.
class ReportItem {
public:
    explicit ReportItem(ReportItemTraits traits) : traits_(std::move(traits)) {}
    const ReportItemTraits& traits() const { return traits_; }

    // From the corner of its band.
    ReportItem& at(int x, int y = 0) { return traits_.x = x, traits_.y = y, *this; }
    ReportItem& width(int width) { return traits_.width = width, *this; }
    ReportItem& align(Align align) { return traits_.align = align, *this; }
    ReportItem& font(Font font) { return traits_.font = std::move(font), *this; }

private:
    ReportItemTraits traits_;
};

ZAM_API ReportItem printed(std::string text);
// A quantity is aligned right unless told otherwise.
ZAM_API ReportItem printed(const Variable& variable, Picture picture);
ZAM_API ReportItem page_number(Picture picture);
// From its place, so far across and so far down.
ZAM_API ReportItem rule(int across, int down = 0);
ZAM_API ReportItem box(int width, int height);

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Band {
    Area area;  // on the page
    std::vector<ReportItem> items;
};

struct DetailBand {
    int height = 0;
    std::vector<ReportItem> items;
};

// The header shows its variables as they are when the page begins, the footer as they are when it ends.
struct ReportLayout {
    Band header;
    Area body;
    DetailBand detail;
    Band footer;
};

// Why a report could not be printed or saved.
struct ZAM_API PrintError {
    std::string reason;
};

// Every operation may throw PrintError. A report that is not finished leaves no job and no file.
class ZAM_API Report {
public:
    // With no printer's name, it is saved as a PDF under a new name in reports/ of the data folder.
    Report(std::string title, const ReportLayout& layout, const std::string& printer);
    Report(const Report&) = delete;
    ~Report();

    // Prints the detail band once, on a new page if this one is full.
    void print_band();
    // Returns the path of the PDF; empty if it went to a printer.
    std::string finish();

private:
    class Pages;
    std::unique_ptr<Pages> pages_;
};

ZAM_API std::vector<std::string> rt_printers();
// Empty if there is none.
ZAM_API std::string rt_default_printer();

}  // namespace zam
