/*
 * Lays out a report in pages and passes each item to a Destination with its place, room and text
 * worked out. Detail bands stack down the body, and used_ says how far; zero is taken to mean that
 * no page is open, so the next band begins one. Variables are read as their band is put, so they
 * must hold their values before print_band() is called.
 */
#include "runtime/printing/report.h"

#include "runtime/printing/destination.h"
#include "runtime/qt_text.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

using Kind = ReportItemTraits::Kind;

bool is_text(const ReportItemTraits& item) { return item.kind != Kind::line && item.kind != Kind::box; }

// Its own width, or what there is up to the next text on its line or to the band's edge.
int room_for(const ReportItemTraits& item, const std::vector<ReportItem>& band, int band_width) {
    constexpr int line = 150;
    constexpr int gap = 50;
    if (item.width > 0) return item.width;
    int end = band_width;
    for (const ReportItem& neighbour : band) {
        const ReportItemTraits& other = neighbour.traits();
        // With a band 7500 wide, an item at 200 and the next text at 1000 on its line, the end is
        // 950 and the room 750.
        if (is_text(other) && other.x > item.x && std::abs(other.y - item.y) < line) end = std::min(end, other.x - gap);
    }
    return std::max(end - item.x, gap);
}

}  // namespace

ReportItem printed(std::string text) { return ReportItem({.kind = Kind::text, .text = std::move(text)}); }

ReportItem printed(const Variable& variable, Picture picture) {
    // Taken before the picture is moved into the item below, which leaves nothing reliable to ask.
    const Align align = picture.right_aligned() ? Align::right : Align::left;
    return ReportItem({.kind = Kind::value, .variable = variable, .picture = std::move(picture), .align = align});
}

ReportItem page_number(Picture picture) {
    return ReportItem({.kind = Kind::page_number, .picture = std::move(picture)});
}

ReportItem rule(int across, int down) { return ReportItem({.kind = Kind::line, .width = across, .height = down}); }

ReportItem box(int width, int height) { return ReportItem({.kind = Kind::box, .width = width, .height = height}); }

class Report::Pages {
public:
    Pages(const std::string& title, const ReportLayout& layout, const std::string& printer)
        : layout_(layout), destination_(Destination::open(title, printer)) {}

    void print_band() {
        const Area& body = layout_.body;
        // In a body of 1000, bands of 300 start at 0, 300 and 600; a fourth would reach 1200, so
        // the page ends first. Before the first page there is none to end.
        if (number_ > 0 && used_ + layout_.detail.height > body.height) end_page();
        if (used_ == 0) begin_page();
        put(layout_.detail.items, {body.x, body.y + used_, body.width});
        used_ += layout_.detail.height;
    }

    std::string finish() {
        // A report without bands still gets one page, with its header and footer.
        if (used_ == 0) begin_page();
        end_page();
        return destination_->finish();
    }

private:
    void begin_page() {
        // Counted before the header is put, so that header, bands and footer all show the same
        // page number.
        ++number_;
        destination_->begin_page();
        put(layout_.header.items, layout_.header.area);
    }

    void end_page() {
        put(layout_.footer.items, layout_.footer.area);
        used_ = 0;
    }

    void put(const std::vector<ReportItem>& items, const Area& area) {
        for (const ReportItem& each : items) {
            const ReportItemTraits& item = each.traits();
            destination_->put(
                {&item, area.x + item.x, area.y + item.y, room_for(item, items, area.width), qt(text_of(item))});
        }
    }

    std::string text_of(const ReportItemTraits& item) const {
        if (item.kind == Kind::page_number) return rt_trim(item.picture.format(number_));
        if (item.kind != Kind::value) return item.text;
        const std::string text = item.picture.format(*item.variable);
        // A number loses its padding, which would otherwise count as width when the destination
        // aligns it.
        return item.picture.shows_number() ? rt_trim(text) : text;
    }

    const ReportLayout layout_;
    std::unique_ptr<Destination> destination_;
    int number_ = 0;
    int used_ = 0;  // of the body's height
};

Report::Report(std::string title, const ReportLayout& layout, const std::string& printer)
    : pages_(std::make_unique<Pages>(title, layout, printer)) {}

Report::~Report() = default;

void Report::print_band() { pages_->print_band(); }

std::string Report::finish() { return pages_->finish(); }

}  // namespace zam
