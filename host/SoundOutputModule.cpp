#include "host/SoundOutputModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace vantrel {

namespace {

// The build folder the program runs from, if any: the nearest folder above
// it that CMake configured (it holds CMakeCache.txt). Found by looking rather
// than from a path written into the program, so that one commit built in
// different folders gives the same program.
QString EnclosingBuildFolder(const QString& programDir)
{
    QDir dir(programDir);
    for (int up = 0; up < 8; ++up) {
        if (dir.exists(QStringLiteral("CMakeCache.txt")))
            return dir.absolutePath();
        if (!dir.cdUp())
            break;
    }
    return {};
}

}  // namespace

QStringList SoundOutputModulePaths()
{
    const QString name = QStringLiteral(VANTREL_SOUND_MODULE_NAME);
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList paths{
        QDir::cleanPath(programDir + '/' + QStringLiteral(VANTREL_SOUND_MODULE_FROM_PROGRAM) + '/' + name)};
    if (const QString build = EnclosingBuildFolder(programDir); !build.isEmpty())
        paths << QDir::cleanPath(build + '/' + QStringLiteral(VANTREL_BUILD_SOUND_MODULE_SUBDIR) + '/' + name);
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
