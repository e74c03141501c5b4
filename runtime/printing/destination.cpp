#include "runtime/printing/destination.h"

#include <QDateTime>
#include <QDir>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QUuid>

#include "runtime/qt_text.h"
#include "runtime/windows/look.h"

namespace zam {
namespace {

using Kind = ReportItemTraits::Kind;

constexpr int per_inch = 1000;
// A text that must shrink further than this only gets narrower, which keeps it readable.
constexpr double least_height = 0.8;

// Draws pages on a device, in the report's own units.
class Press {
public:
    explicit Press(QPagedPaintDevice& device) : device_(device) {
        device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}));
        if (!painter_.begin(&device)) throw PrintError{"The output could not be started"};
        painter_.scale(double(device.logicalDpiX()) / per_inch, double(device.logicalDpiY()) / per_inch);
        painter_.setPen(QPen(Qt::black, 8));
    }

    void print(const Page& page) {
        if (std::exchange(started_, true) && !device_.newPage()) throw PrintError{"A page could not be started"};
        for (const Mark& mark : page) {
            const ReportItemTraits& item = *mark.item;
            if (item.kind == Kind::line) painter_.drawLine(mark.x, mark.y, mark.x + item.width, mark.y + item.height);
            if (item.kind == Kind::box) painter_.drawRect(mark.x, mark.y, item.width, item.height);
            if (!mark.text.isEmpty()) print_text(mark);
        }
    }

    void finish() {
        if (!painter_.end()) throw PrintError{"The output could not be completed"};
    }

private:
    void print_text(const Mark& mark) {
        QFont font = font_for(mark.item->font);
        font.setPixelSize(mark.item->font.size * per_inch / 72);
        font.setHintingPreference(QFont::PreferNoHinting);
        painter_.setFont(font);
        const int baseline = mark.y + painter_.fontMetrics().ascent();
        const int width = painter_.fontMetrics().horizontalAdvance(mark.text);
        const double shrink = width > mark.room ? double(mark.room) / width : 1;
        const int spare = std::max(mark.room - width, 0);
        const Align align = mark.item->align;
        const int indent = align == Align::left ? 0 : align == Align::right ? spare : spare / 2;
        painter_.save();
        painter_.translate(mark.x + indent, baseline);
        painter_.scale(shrink, std::max(shrink, least_height));
        painter_.drawText(0, 0, mark.text);
        painter_.restore();
    }

    QPagedPaintDevice& device_;
    QPainter painter_;
    bool started_ = false;
};

// A disk that fills up can take part of a write and give no reason; trying the rest fails with one. Data that a
// second try takes is written all the same.
bool flushed(QFile& file) { return file.flush() || file.flush(); }

// Written under a hidden name, which it gives up only once it is whole.
class PdfFile : public Destination {
public:
    explicit PdfFile(const std::string& title)
        : title_(qt(title)), file_("reports/." + QUuid::createUuid().toString(QUuid::Id128)) {
        QDir().mkpath("reports");
        if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) fail();
        writer_ = std::make_unique<QPdfWriter>(&sink_);
        writer_->setTitle(title_);
        writer_->setCreator("ZAM");
        press_ = std::make_unique<Press>(*writer_);
    }

    ~PdfFile() override {
        press_.reset();
        // By name: a QFile whose last write failed does not remove itself.
        if (!kept_) QFile::remove(file_.fileName());
    }

    void add(Page page) override {
        press_->print(page);
        if (sink_.failed) fail();
    }

    std::string finish() override {
        press_->finish();
        if (sink_.failed || !flushed(file_)) fail();
        const QString stem = "reports/" + title_.toLower().remove('/').replace(QRegularExpression("[^a-z0-9]+"), "-") +
                             QDateTime::currentDateTime().toString("-yyyyMMdd-HHmmss");
        for (int copy = 1;; ++copy) {
            const QString name = stem + (copy > 1 ? '-' + QString::number(copy) : QString()) + ".pdf";
            kept_ = file_.rename(name);
            if (kept_) return QFileInfo(name).absoluteFilePath().toStdString();
            if (!QFile::exists(name)) fail();
        }
    }

private:
    // Qt's PDF writer does not look at what becomes of its writes.
    struct Sink : QIODevice {
        explicit Sink(QFile& file) : file(file) { open(WriteOnly); }
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 size) override {
            for (qint64 done = 0; !failed && done < size;) {
                const qint64 written = file.write(data + done, size - done);
                if (written <= 0) {
                    failed = true;
                    flushed(file);  // only for the reason
                }
                done += written;
            }
            return size;
        }
        QFile& file;
        bool failed = false;
    };

    [[noreturn]] void fail() const {
        throw PrintError{
            ("It could not be saved in " + QDir("reports").absolutePath() + ": " + file_.errorString()).toStdString()};
    }

    QString title_;
    QFile file_;
    Sink sink_{file_};
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<Press> press_;
    bool kept_ = false;
};

// Qt hands a job to the print system's library and does not look at the answer, which that library still has.
bool job_was_refused() {
    constexpr int first_error_status = 0x400;
    const auto last_status = reinterpret_cast<int (*)()>(QLibrary::resolve("cups", 2, "cupsLastError"));
    return last_status && last_status() >= first_error_status;
}

// A job cannot be taken back once it has begun, so the pages wait until the report is whole.
class PrintJob : public Destination {
public:
    PrintJob(const std::string& title, const std::string& printer) : title_(qt(title)), printer_(printer) {
        find_printer();
    }

    void add(Page page) override { pages_.push_back(std::move(page)); }

    std::string finish() override {
        QPrinter printer(find_printer(), QPrinter::HighResolution);
        printer.setDocName(title_);
        printer.setFullPage(true);
        Press press(printer);
        for (const Page& page : pages_) press.print(page);
        press.finish();
        if (printer.printerState() == QPrinter::Error) throw PrintError{"The printer reported an error"};
        if (job_was_refused()) throw PrintError{"The printer " + printer_ + " did not take the job"};
        return {};
    }

private:
    QPrinterInfo find_printer() const {
        const QPrinterInfo found = QPrinterInfo::printerInfo(qt(printer_));
        if (found.isNull()) {
            throw PrintError{"The printer " + printer_ + " is not there; choose another in Print Setup"};
        }
        return found;
    }

    QString title_;
    std::string printer_;
    std::vector<Page> pages_;
};

}  // namespace

std::unique_ptr<Destination> Destination::open(const std::string& title, const std::string& printer) {
    if (printer.empty()) return std::make_unique<PdfFile>(title);
    return std::make_unique<PrintJob>(title, printer);
}

std::vector<std::string> rt_printers() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

std::string rt_default_printer() { return QPrinterInfo::defaultPrinterName().toStdString(); }

}  // namespace zam
