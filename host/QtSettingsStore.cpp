#include "QtSettingsStore.h"

#include <QSettings>

namespace vantrel {

QString QtSettingsStore::Get(const QString& application, const QString& section, const QString& key)
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, section);
    return settings.value(key).toString();
}

void QtSettingsStore::Save(const QString& application, const QString& section, const QString& key,
                           const QString& text)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, section);
    settings.setValue(key, text);
    settings.sync();
}

} // namespace vantrel
