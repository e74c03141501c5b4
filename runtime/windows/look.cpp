#include "runtime/windows/look.h"

#include <fcntl.h>
#include <sodium.h>
#include <stdlib.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <array>
#include <cerrno>
#include <string>

#include "runtime/qt_text.h"

namespace zam {
namespace {

double unit() {
    static const double size = QFontMetrics(font_for({})).height() / 7.5;
    return size;
}

// Draws an icon only when it is shown, and then at the very size and scale of the screen. Drawing the bar's icons
// from their outlines took a sixth of the start, so each drawing is kept: in memory for repaints, and in the user's
// cache folder for the next start, under a name that changes with the outline, the colour and the size.
class TintedSvg : public QIconEngine {
public:
    explicit TintedSvg(Icon icon) : icon_(std::move(icon)) {}

    QIconEngine* clone() const override { return new TintedSvg(icon_); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State) override {
        QSvgRenderer(outline().replace("currentColor", color(mode).name().toLatin1())).render(painter, area);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize square = size.boundedTo(size.transposed());
        const QString key = QStringLiteral("%1-%2-%3-%4x%5")
                                .arg(qt(icon_.name))
                                .arg(qHash(outline()), 16, 16, QChar('0'))
                                .arg(color(mode).name().mid(1))
                                .arg(square.width())
                                .arg(square.height());
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap)) return pixmap;
        const QString saved = cache_folder() + key + ".argb";
        QImage image = kept(saved, square);
        if (image.isNull()) {
            image = QImage(square, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paint(&painter, image.rect(), mode, state);
            painter.end();
            keep(image, saved);
        }
        pixmap = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

private:
    QByteArray outline() {
        if (outline_.isEmpty()) {
            QFile file(":/icons/" + qt(icon_.name) + ".svg");
            if (file.open(QIODevice::ReadOnly)) outline_ = file.readAll();
        }
        return outline_;
    }

    QColor color(QIcon::Mode mode) const { return mode == QIcon::Disabled ? QColor(Qt::gray) : QColor(icon_.color); }

    static QString cache_folder() {
        static const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/zam/icons/";
        return folder;
    }

    using CheckValue = std::array<unsigned char, 16>;

    static CheckValue check_value(const QImage& image) {
        static const bool started = sodium_init() >= 0;
        (void)started;
        CheckValue value{};
        crypto_generichash(value.data(), value.size(), image.constBits(), image.sizeInBytes(), nullptr, 0);
        return value;
    }

    // Kept as bare pixels, which read back far faster than any image format, then a check value over them, so that a
    // drawing damaged on the disk is drawn again. In one read, which asks for a byte more than the file should have,
    // so that a file of another size tells itself.
    static QImage kept(const QString& path, const QSize& size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return {};
        CheckValue check{};
        char beyond = 0;
        std::array<iovec, 3> parts = {{{image.bits(), static_cast<std::size_t>(image.sizeInBytes())},
                                       {check.data(), check.size()},
                                       {&beyond, 1}}};
        const auto read = ::readv(file, parts.data(), parts.size());
        ::close(file);
        if (read != image.sizeInBytes() + static_cast<qsizetype>(check.size())) return {};
        return check == check_value(image) ? image : QImage();
    }

    // Written whole or not at all, as two starts may draw the same icon at once, and a start may end at any moment:
    // into a file without a name, which is then given the drawing's, in place of any other. Where the file system has
    // no such files, under a name of its own that is then renamed; one that a start ending in between leaves goes
    // whenever a drawing is kept. It is not forced to the disk, which cost each start that drew icons a wait for
    // every one of them: a copy lost with a crash is only drawn again. A cache that cannot be written only costs the
    // next start the drawing. Its files are the user's alone.
    static void keep(const QImage& image, const QString& path) {
        if (!QDir().mkpath(cache_folder())) return;
        remove_left_over();
        const QByteArray name = QFile::encodeName(path);
        QByteArray own_name;
        int file = ::open(QFile::encodeName(cache_folder()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (file < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            own_name = name + ".XXXXXX";
            file = ::mkostemp(own_name.data(), O_CLOEXEC);
        }
        if (file < 0) return;
        CheckValue check = check_value(image);
        const auto size = static_cast<std::size_t>(image.sizeInBytes());
        std::array<iovec, 2> parts = {{{const_cast<uchar*>(image.constBits()), size}, {check.data(), check.size()}}};
        const bool written = ::writev(file, parts.data(), parts.size()) == static_cast<ssize_t>(size + check.size());
        if (own_name.isEmpty()) {
            if (written) give_name(file, name);
        } else if (!written || ::rename(own_name.constData(), name.constData()) != 0) {
            ::unlink(own_name.constData());
        }
        ::close(file);
    }

    // Any file there of that name can only be a damaged drawing or the same one.
    static void give_name(int file, const QByteArray& name) {
        const std::string open_file = "/proc/self/fd/" + std::to_string(file);
        const auto linked = [&] {
            // Naming the open file itself needs a right that few have; its name in /proc needs none, but /proc.
            return ::linkat(AT_FDCWD, open_file.c_str(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0 ||
                   (errno == ENOENT && ::linkat(file, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0);
        };
        if (!linked() && errno == EEXIST && ::unlink(name.constData()) == 0) (void)linked();
    }

    // Files of a drawing under a name of its own: left where a start ended before renaming one.
    static void remove_left_over() {
        const QStringList left = QDir(cache_folder()).entryList({"*.argb.??????"}, QDir::Files | QDir::Hidden);
        for (const QString& name : left) QFile::remove(cache_folder() + name);
    }

    Icon icon_;
    QByteArray outline_;
};

constexpr std::array<std::pair<KeyCode, QKeyCombination>, 11> keys = {{
    {KeyCode::insert, Qt::Key_Insert},
    {KeyCode::remove, Qt::Key_Delete},
    {KeyCode::ctrl_enter, Qt::CTRL | Qt::Key_Return},
    {KeyCode::ctrl_enter, Qt::CTRL | Qt::Key_Enter},
    {KeyCode::page_up, Qt::Key_PageUp},
    {KeyCode::page_down, Qt::Key_PageDown},
    {KeyCode::f1, Qt::Key_F1},
    {KeyCode::alt_f1, Qt::ALT | Qt::Key_F1},
    {KeyCode::f2, Qt::Key_F2},
    {KeyCode::f6, Qt::Key_F6},
    {KeyCode::f8, Qt::Key_F8},
}};

}  // namespace

int pixels(double units) { return qRound(units * unit()); }
int units(int pixels) { return qRound(pixels / unit()); }

QFont font_for(const Font& font) { return QFont(qt(font.family), font.size, font.bold ? QFont::Bold : QFont::Normal); }

QIcon icon_for(const Icon& icon) { return QIcon(new TintedSvg(icon)); }

Qt::Alignment alignment_for(Align align) {
    return Qt::AlignVCenter | (align == Align::left    ? Qt::AlignLeft
                               : align == Align::right ? Qt::AlignRight
                                                       : Qt::AlignHCenter);
}

int picture_width(const Picture& picture, const QFont& font) {
    const QFontMetricsF metrics(font);
    const double digit = metrics.horizontalAdvance('0');
    if (picture.kind() != Picture::Kind::text) return qCeil(picture.width() * digit);
    // A short code may be all wide capitals; a longer text never is.
    const int wide = std::min(picture.width(), 4);
    return qCeil(wide * metrics.horizontalAdvance('W') + (picture.width() - wide) * digit * 1.05);
}

QKeyCombination key_combination(KeyCode code) {
    const auto found = std::ranges::find(keys, code, [](const auto& key) { return key.first; });
    return found == keys.end() ? QKeyCombination() : found->second;
}

KeyCode key_code(const QKeyEvent& event) {
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    const auto found = std::ranges::find(keys, pressed, [](const auto& key) { return key.second; });
    return found == keys.end() ? KeyCode::none : found->first;
}

QString plain_name(const std::string& text) { return qt(text).remove('&').trimmed(); }

QChar marked_letter(const std::string& text) {
    const std::size_t mark = text.find('&');
    return mark == std::string::npos || mark + 1 == text.size() ? QChar() : QChar(text[mark + 1]).toUpper();
}

}  // namespace zam
