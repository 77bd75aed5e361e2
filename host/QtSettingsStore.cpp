#include "host/QtSettingsStore.h"

#include <cstdint>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cerrno>
#include <sys/stat.h>

namespace vantrel {

namespace {

enum class FileUse : std::uint8_t {
    Absent,   // nothing there: nothing to read, may be created
    Usable,   // a regular file of sane size, maybe behind a link
    Refused,  // anything else: neither read nor written
};

FileUse CheckFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat entry = {};
    if (::lstat(native.constData(), &entry) != 0)
        return errno == ENOENT ? FileUse::Absent : FileUse::Refused;
    struct stat target = {};
    // stat() follows links; a dangling or looping one fails here.
    if (::stat(native.constData(), &target) != 0)
        return FileUse::Refused;
    if (!S_ISREG(target.st_mode) || target.st_size > QtSettingsStore::kMaxFileBytes)
        return FileUse::Refused;
    return FileUse::Usable;
}

QString AbsoluteDirFromEnv(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? value : QString();
}

}  // namespace

std::optional<QString> QtSettingsStore::FilePath(const QString& application, const QString& section)
{
    QString base = AbsoluteDirFromEnv("XDG_CONFIG_HOME");
    if (base.isEmpty()) {
        const QString home = AbsoluteDirFromEnv("HOME");
        if (home.isEmpty())
            return std::nullopt;
        base = home + QStringLiteral("/.config");
    }
    return QDir::cleanPath(base + '/' + application + '/' + section + QStringLiteral(".conf"));
}

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key)
{
    const auto path = FilePath(QString::fromStdString(application), QString::fromStdString(section));
    if (!path || CheckFile(*path) != FileUse::Usable)
        return {};
    const QSettings settings(*path, QSettings::IniFormat);
    return settings.value(QString::fromStdString(key)).toString().toStdString();
}

void QtSettingsStore::SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                                  const std::string& text)
{
    SaveSettings(application, section, {{key, text}});
}

void QtSettingsStore::SaveSettings(const std::string& application, const std::string& section, const KeyTexts& texts)
{
    const auto path = FilePath(QString::fromStdString(application), QString::fromStdString(section));
    if (!path || CheckFile(*path) == FileUse::Refused)
        return;
    // QSettings keeps the file's other keys and sections and replaces the
    // whole file at once (a new file renamed over the old one).
    QSettings settings(*path, QSettings::IniFormat);
    for (const auto& [key, text] : texts)
        settings.setValue(QString::fromStdString(key), QString::fromStdString(text));
    settings.sync();
}

}  // namespace vantrel
