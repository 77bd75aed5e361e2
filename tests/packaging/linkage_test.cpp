// The program starts without the sound server's client library (nor any
// other audio library): only its audio output module, loaded when the first
// sound is near, links it.

#include "tests/packaging/Command.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vantrel::packaging {
namespace {

const QRegularExpression kAudioLibrary("multimedia|pulse", QRegularExpression::CaseInsensitiveOption);

// Every shared library the dynamic loader brings in with `file`, indirect
// ones included.
QStringList LoadedLibraries(const QString& file)
{
    const CommandResult result = RunCommand(LDD, {file});
    EXPECT_TRUE(result.finished && result.exitCode == 0) << qPrintable(Describe(LDD, {file}, result));
    QStringList names;
    for (const QString& line : result.out.split('\n', Qt::SkipEmptyParts))
        names << line.trimmed().section(' ', 0, 0);
    return names;
}

TEST(Linkage, ProgramLoadsNoAudioLibraryAtStart)
{
    const QStringList libraries = LoadedLibraries(VANTREL_PROGRAM);
    ASSERT_TRUE(libraries.contains("libQt6Widgets.so.6")) << qPrintable(libraries.join('\n'));
    EXPECT_TRUE(libraries.filter(kAudioLibrary).isEmpty()) << qPrintable(libraries.filter(kAudioLibrary).join('\n'));
}

TEST(Linkage, AudioOutputModuleLinksLibpulseOnly)
{
    const QStringList libraries = LoadedLibraries(SOUND_OUTPUT_MODULE);
    EXPECT_TRUE(libraries.contains("libpulse.so.0")) << qPrintable(libraries.join('\n'));
    EXPECT_TRUE(libraries.filter("multimedia", Qt::CaseInsensitive).isEmpty()) << qPrintable(libraries.join('\n'));
    EXPECT_FALSE(libraries.contains("libQt6Widgets.so.6")) << "the module needs no widgets";
}

}  // namespace
}  // namespace vantrel::packaging
