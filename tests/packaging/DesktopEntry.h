#pragma once

// Reads the [Desktop Entry] group of a .desktop file into key -> value.
// (QSettings cannot: it takes ';' for a comment.)

#include <QFile>
#include <QMap>
#include <QString>

namespace vantrel::packaging {

inline QMap<QString, QString> ReadDesktopEntry(const QString& path)
{
    QMap<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains('=') && !line.startsWith('#'))
            entry.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return entry;
}

}  // namespace vantrel::packaging
