#pragma once

// The files an installation of Vantrel consists of, relative to the prefix.

#include <QString>
#include <QStringList>

namespace vantrel::packaging {

inline constexpr int kIconSizes[] = {16, 32, 64, 128, 256};

inline QString IconPath(int size, const QString& appId)
{
    return QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
}

inline QString DesktopEntryPath(const QString& appId)
{
    return "share/applications/" + appId + ".desktop";
}

inline QString MetainfoPath(const QString& appId)
{
    return "share/metainfo/" + appId + ".metainfo.xml";
}

// The audio output module the program loads.
inline QString SoundModulePath(const QString& moduleDir)
{
    return moduleDir + "/" SOUND_OUTPUT_MODULE_NAME;
}

// Sorted, so that it compares directly with a sorted listing.
inline QStringList ExpectedFiles(const QString& gamesDir, const QString& moduleDir, const QString& appId)
{
    QStringList files{gamesDir + "/vantrel",
                      SoundModulePath(moduleDir),
                      DesktopEntryPath(appId),
                      MetainfoPath(appId),
                      QStringLiteral("share/man/man6/vantrel.6.gz"),
                      QStringLiteral("share/doc/vantrel/copyright"),
                      QStringLiteral("share/doc/vantrel/changelog.gz")};
    for (int size : kIconSizes)
        files << IconPath(size, appId);
    files.sort();
    return files;
}

}  // namespace vantrel::packaging
