#include "runtime/printing/destination.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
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

// Draws pages on a device, in the report's own units, each mark as it comes.
class Press {
public:
    explicit Press(QPagedPaintDevice& device) : device_(device) {
        device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}));
        if (!painter_.begin(&device)) throw PrintError{"The output could not be started"};
        painter_.scale(double(device.logicalDpiX()) / per_inch, double(device.logicalDpiY()) / per_inch);
        painter_.setPen(QPen(Qt::black, 8));
    }

    // The device writes out the page before, which it has held until now.
    void begin_page() {
        if (std::exchange(started_, true) && !device_.newPage()) throw PrintError{"A page could not be started"};
    }

    void put(const Mark& mark) {
        const ReportItemTraits& item = *mark.item;
        if (item.kind == Kind::line) painter_.drawLine(mark.x, mark.y, mark.x + item.width, mark.y + item.height);
        if (item.kind == Kind::box) painter_.drawRect(mark.x, mark.y, item.width, item.height);
        if (!mark.text.isEmpty()) print_text(mark);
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

// Who may read a document that is made. The folder's own rules, or its owner alone.
enum class Readers { as_the_folder_says, owner };

// A name that no other document has: a new UUID between the two parts.
QString unique_name(const QString& before, const QString& after = {}) {
    return before + QUuid::createUuid().toString(QUuid::Id128) + after;
}

// A PDF written under a name of its own as its pages come, so that a long report costs no more memory than a short
// one. It is removed unless it is kept.
class PdfDocument : public Destination {
public:
    // `failure` says what could not be done in the folder: "saved", for instance. The folder must be there.
    PdfDocument(const std::string& title, const QString& folder, const QString& name, const char* failure,
                Readers readers)
        : title_(qt(title)), file_(folder + '/' + name), folder_(QDir(folder).absolutePath()), failure_(failure) {
        const bool opened = readers == Readers::owner ? file_.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                                                   QFile::ReadOwner | QFile::WriteOwner)
                                                      : file_.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!opened) fail();
        // A umask can take rights away but not give them, so the owner's are given in full.
        if (readers == Readers::owner && fchmod(file_.handle(), S_IRUSR | S_IWUSR) != 0) {
            file_.remove();
            fail();
        }
        writer_ = std::make_unique<QPdfWriter>(&sink_);
        writer_->setTitle(title_);
        writer_->setCreator("ZAM");
        press_ = std::make_unique<Press>(*writer_);
    }

    ~PdfDocument() override {
        press_.reset();
        // By name: a QFile whose last write failed does not remove itself.
        if (!kept_) QFile::remove(file_.fileName());
    }

    void begin_page() override {
        press_->begin_page();
        if (sink_.failed || !flushed(file_)) fail();
    }

    void put(const Mark& mark) override { press_->put(mark); }

protected:
    void complete() {
        press_->finish();
        if (sink_.failed || !flushed(file_)) fail();
    }

    [[noreturn]] void fail() const {
        throw PrintError{
            ("It could not be " + QString(failure_) + " in " + folder_ + ": " + file_.errorString()).toStdString()};
    }

    const QString title_;
    QFile file_;
    bool kept_ = false;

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

    const QString folder_;
    const char* const failure_;
    Sink sink_{file_};
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<Press> press_;
};

QString made(const QString& folder) {
    QDir().mkpath(folder);
    return folder;
}

// Hidden in reports/ until it is whole, and then given a name that says what it is.
class PdfFile : public PdfDocument {
public:
    explicit PdfFile(const std::string& title)
        : PdfDocument(title, made("reports"), unique_name("."), "saved", Readers::as_the_folder_says) {}

    std::string finish() override {
        complete();
        const QString stem = "reports/" + title_.toLower().remove('/').replace(QRegularExpression("[^a-z0-9]+"), "-") +
                             QDateTime::currentDateTime().toString("-yyyyMMdd-HHmmss");
        for (int copy = 1;; ++copy) {
            const QString name = stem + (copy > 1 ? '-' + QString::number(copy) : QString()) + ".pdf";
            kept_ = file_.rename(name);
            if (kept_) return QFileInfo(name).absoluteFilePath().toStdString();
            if (!QFile::exists(name)) fail();
        }
    }
};

// What the print system's library offers, as far as a job needs it.
struct CupsOption {
    char* name;
    char* value;
};
struct CupsDestination {
    char* name;
    char* instance;
    int is_default;
    int option_count;
    CupsOption* options;
};

template <typename Function>
Function* cups_function(const char* name) {
    return reinterpret_cast<Function*>(QLibrary::resolve("cups", 2, name));
}

// Hands the document to the printer, with the options that its user has set for it, on Letter paper. False if the
// job was not taken.
bool submitted(const std::string& printer, const QString& document, const QString& title) {
    const auto named_destination = cups_function<CupsDestination*(void*, const char*, const char*)>("cupsGetNamedDest");
    const auto add_option = cups_function<int(const char*, const char*, int, CupsOption**)>("cupsAddOption");
    const auto print_file =
        cups_function<int(const char*, const char*, const char*, int, CupsOption*)>("cupsPrintFile");
    const auto free_destinations = cups_function<void(int, CupsDestination*)>("cupsFreeDests");
    const auto free_options = cups_function<void(int, CupsOption*)>("cupsFreeOptions");
    if (!named_destination || !add_option || !print_file || !free_destinations || !free_options) return false;

    // An instance, "queue/instance", is a set of options for the queue.
    const std::string queue = printer.substr(0, printer.find('/'));
    const std::string instance = queue.size() < printer.size() ? printer.substr(queue.size() + 1) : "";
    CupsDestination* destination =
        named_destination(nullptr, queue.c_str(), instance.empty() ? nullptr : instance.c_str());
    CupsOption* options = nullptr;
    int count = 0;
    if (destination) std::swap(options, destination->options), std::swap(count, destination->option_count);
    count = add_option("media", "Letter", count, &options);
    const int job =
        print_file(queue.c_str(), document.toLocal8Bit().constData(), title.toUtf8().constData(), count, options);
    free_options(count, options);
    if (destination) free_destinations(1, destination);
    return job > 0;
}

// The folder that TMPDIR names, or /tmp, as the other programs of the system take it.
QString temporary_folder() {
    const QString named = qEnvironmentVariable("TMPDIR");
    const QString folder = named.isEmpty() ? "/tmp" : named;
    // Through a link that leads nowhere, too.
    if (!QFileInfo::exists(folder)) {
        throw PrintError{"The temporary folder " + folder.toStdString() + " is missing"};
    }
    return folder;
}

// A job cannot be taken back once it has begun, so its document is spooled as the pages come and handed to the
// printer only once it is whole. Whatever it holds is for its user's eyes only. One that a killed program leaves
// behind says whose it is.
class PrintJob : public PdfDocument {
public:
    PrintJob(const std::string& title, const std::string& printer)
        : PdfDocument(title, temporary_folder(), unique_name("zam-print-", ".pdf"), "spooled", Readers::owner),
          printer_(printer) {}

    std::string finish() override {
        complete();
        if (!submitted(printer_, file_.fileName(), title_)) {
            throw PrintError{"The printer " + printer_ + " did not take the job"};
        }
        return {};
    }

private:
    std::string printer_;
};

}  // namespace

std::unique_ptr<Destination> Destination::open(const std::string& title, const std::string& printer) {
    if (printer.empty()) return std::make_unique<PdfFile>(title);
    if (QPrinterInfo::printerInfo(qt(printer)).isNull()) {
        throw PrintError{"The printer " + printer + " is not there; choose another in Print Setup"};
    }
    return std::make_unique<PrintJob>(title, printer);
}

std::vector<std::string> rt_printers() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

std::string rt_default_printer() { return QPrinterInfo::defaultPrinterName().toStdString(); }

}  // namespace zam
