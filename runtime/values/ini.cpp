#include "runtime/values/ini.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

#include "runtime/qt_text.h"
#include "runtime/values/text.h"

namespace zam {
namespace {

// ZAM10.ini, however a caller spells it.
QString name_of(std::string_view file) {
    const QFileInfo name(qt(rt_clip(file)));
    return name.completeBaseName().toUpper() + '.' + name.suffix().toLower();
}

QSettings open_ini(std::string_view file) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zam/";
    return QSettings(folder + name_of(file), QSettings::IniFormat);
}

// Whoever owns a file, or can write it, could put anything into it.
bool only_root_can_change(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    return status.st_uid == 0 && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString system_folders() {
    const QString folders = qEnvironmentVariable("XDG_CONFIG_DIRS");
    return folders.isEmpty() ? "/etc/xdg" : folders;
}

QString path_of(std::string_view section, std::string_view entry) { return qt(section) + '/' + qt(entry); }

std::string value_in(const QSettings& ini, std::string_view section, std::string_view entry) {
    // Qt takes a value with bare commas for a list.
    return rt_clip(ini.value(path_of(section, entry)).toStringList().join(',').toStdString());
}

}  // namespace

std::string rt_get_ini(std::string_view section, std::string_view entry, std::string_view file) {
    return value_in(open_ini(file), section, entry);
}

std::optional<int> rt_get_ini_number(std::string_view section, std::string_view entry, std::string_view file,
                                     int limit) {
    const auto value = parse_decimal(rt_get_ini(section, entry, file));
    if (!value || std::abs(*value) > limit) return std::nullopt;
    return static_cast<int>(std::round(*value));
}

std::string rt_get_system_ini(std::string_view section, std::string_view entry, std::string_view file) {
    for (const QString& folder : system_folders().split(':', Qt::SkipEmptyParts)) {
        const QString path = folder + "/zam/" + name_of(file);
        if (!only_root_can_change(path)) continue;
        return value_in(QSettings(path, QSettings::IniFormat), section, entry);
    }
    return "";
}

void rt_put_ini(std::string_view section, const IniEntries& entries, std::string_view file) {
    QSettings ini = open_ini(file);
    for (const auto& [entry, value] : entries) ini.setValue(path_of(section, entry), qt(rt_clip(value)));
}

}  // namespace zam
