#include "SoundOutputModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace vantrel {

namespace {

// Whether the program runs from inside the build folder it was built in.
bool RunsFromBuildFolder(const QString& programDir)
{
    const QString build = QFileInfo(QStringLiteral(VANTREL_BUILD_DIR)).canonicalFilePath();
    return !build.isEmpty() && (programDir == build || programDir.startsWith(build + '/'));
}

}  // namespace

QStringList SoundOutputModulePaths()
{
    const QString name = QStringLiteral(VANTREL_SOUND_MODULE_NAME);
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList paths{
        QDir::cleanPath(programDir + '/' + QStringLiteral(VANTREL_SOUND_MODULE_FROM_PROGRAM) + '/' + name)};
    if (RunsFromBuildFolder(programDir))
        paths << QDir::cleanPath(QStringLiteral(VANTREL_BUILD_SOUND_MODULE_DIR) + '/' + name);
    return paths;
}

std::unique_ptr<SoundOutput> LoadSoundOutput(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!QFileInfo(path).isAbsolute() || !QFileInfo(path).isFile())
            continue;
        QLibrary module(path);
        const auto create = reinterpret_cast<CreateSoundOutputFunction>(module.resolve(kCreateSoundOutputSymbol));
        if (!create) {
            module.unload();
            continue;
        }
        if (SoundOutput* output = create(kSoundOutputVersion))
            return std::unique_ptr<SoundOutput>(output);
        module.unload();
    }
    return nullptr;
}

}  // namespace vantrel
