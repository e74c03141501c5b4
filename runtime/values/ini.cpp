#include "runtime/values/ini.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

#include "runtime/qt_text.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

QSettings open_ini(std::string_view file) {
    const QFileInfo name(qt(rt_clip(file)));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zam/";
    return QSettings(folder + name.completeBaseName().toUpper() + '.' + name.suffix().toLower(), QSettings::IniFormat);
}

QString path_of(std::string_view section, std::string_view entry) { return qt(section) + '/' + qt(entry); }

}  // namespace

std::string rt_get_ini(std::string_view section, std::string_view entry, std::string_view file) {
    // Qt takes a value with bare commas for a list.
    return rt_clip(open_ini(file).value(path_of(section, entry)).toStringList().join(',').toStdString());
}

std::optional<int> rt_get_ini_number(std::string_view section, std::string_view entry, std::string_view file,
                                     int limit) {
    const auto value = parse_decimal(rt_get_ini(section, entry, file));
    if (!value || std::abs(*value) > limit) return std::nullopt;
    return static_cast<int>(std::round(*value));
}

void rt_put_ini(std::string_view section, const IniEntries& entries, std::string_view file) {
    QSettings ini = open_ini(file);
    for (const auto& [entry, value] : entries) ini.setValue(path_of(section, entry), qt(rt_clip(value)));
}

}  // namespace zam
