// The Debian package that `cpack` builds from this build folder: its name,
// control fields and dependencies, and the files it would put on a system.
// The package is built once for all the cases.

#include "tests/packaging/Command.h"
#include "tests/packaging/DesktopEntry.h"
#include "tests/packaging/ExpectedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel::packaging {
namespace {

const QString kAppId = QStringLiteral(VANTREL_APP_ID);

struct Entry {
    QString mode;
    QString owner;
};

class DebPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        work_ = std::make_unique<QTemporaryDir>();
        // Packs what the build folder holds now. With Makefiles, cpack would
        // first run the "preinstall" target, i.e. rebuild everything that is
        // out of date, while other tests use those programs; naming a
        // generator without that step leaves only the install and the packing.
        const QStringList arguments{
            "-G", "DEB",        "-D", "CPACK_CMAKE_GENERATOR=Ninja", "--config", VANTREL_BUILD_DIR "/CPackConfig.cmake",
            "-B", work_->path()};
        const CommandResult built = RunCommand(CPACK_COMMAND, arguments);
        buildReport_ = Describe(CPACK_COMMAND, arguments, built);
        if (!built.finished || built.exitCode != 0)
            return;
        const QStringList debs = QDir(work_->path()).entryList({"*.deb"}, QDir::Files);
        if (debs.size() != 1)
            return;
        deb_ = work_->filePath(debs.first());

        fields_ = ReadFields(RunCommand(DPKG_DEB, {"--field", deb_}).out);
        // "-rwxr-xr-x root/root  1234 2026-01-01 12:00 ./usr/games/vantrel"
        const QRegularExpression line(R"(^(\S+)\s+(\S+)\s+\d+\s+\S+\s+\S+\s+\./(.*)$)",
                                      QRegularExpression::MultilineOption);
        for (auto it = line.globalMatch(RunCommand(DPKG_DEB, {"--contents", deb_}).out); it.hasNext();) {
            const auto match = it.next();
            contents_.insert(match.captured(3), Entry{match.captured(1), match.captured(2)});
        }
        RunCommand(DPKG_DEB, {"--extract", deb_, work_->filePath("root")});
    }

    static void TearDownTestSuite() { work_.reset(); }

    void SetUp() override { ASSERT_FALSE(deb_.isEmpty()) << "no package was built:\n" << qPrintable(buildReport_); }

    static QMap<QString, QString> ReadFields(const QString& control)
    {
        QMap<QString, QString> fields;
        QString last;
        for (const QString& line : control.split('\n')) {
            if (line.startsWith(' ') && !last.isEmpty())
                fields[last] += '\n' + line;
            else if (line.contains(':'))
                fields.insert(last = line.section(':', 0, 0), line.section(':', 1).trimmed());
        }
        return fields;
    }

    // The package names of Depends, alternatives included, versions dropped.
    static QStringList DependNames()
    {
        QStringList names;
        for (const QString& item : fields_.value("Depends").split(QRegularExpression("[,|]")))
            names << item.trimmed().section(' ', 0, 0).section('(', 0, 0);
        return names;
    }

    static QString Extracted(const QString& path) { return work_->filePath("root/" + path); }

    static inline std::unique_ptr<QTemporaryDir> work_;
    static inline QString buildReport_;
    static inline QString deb_;
    static inline QMap<QString, QString> fields_;
    static inline QMap<QString, Entry> contents_;  // path without "./" -> entry
};

QString Architecture()
{
    return RunCommand("dpkg", {"--print-architecture"}).out.trimmed();
}

TEST_F(DebPackage, FileNameFollowsDebianConvention)
{
    EXPECT_EQ(QFileInfo(deb_).fileName(), "vantrel_1.0.0_" + Architecture() + ".deb");
}

TEST_F(DebPackage, ControlFields)
{
    const QMap<QString, QString> expected{
        {"Package", "vantrel"},           {"Version", "1.0.0"},
        {"Architecture", Architecture()}, {"Section", "games"},
        {"Priority", "optional"},         {"Maintainer", "Brennow Softworks <packages@brennow.example>"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(fields_.value(it.key()), it.value()) << qPrintable(it.key());
    EXPECT_FALSE(fields_.value("Description").isEmpty());
}

// The libraries found by dpkg-shlibdeps (libpulse's through the audio
// output module), and what the program loads at run time without linking
// to it; Qt Multimedia is not used.
TEST_F(DebPackage, DependsOnLibrariesFontsAndQtPlugins)
{
    const char* const needed[] = {
        "libc6",     "libstdc++6", "libqt6core6",     "libqt6gui6",        "libqt6widgets6",
        "libpulse0", "libxcb1",    "qt6-qpa-plugins", "fonts-dejavu-core", "fonts-liberation2",
    };
    const QStringList names = DependNames();
    // Debian 13 renamed libraries whose interface holds time_t with a "t64"
    // suffix (libqt6core6t64); either name is the same library.
    for (const char* package : needed)
        EXPECT_TRUE(names.contains(package) || names.contains(package + QStringLiteral("t64")))
            << package << " missing from: " << qPrintable(fields_.value("Depends"));
    for (const QString& name : names) {
        EXPECT_FALSE(name.endsWith("-dev")) << qPrintable(name);
        EXPECT_FALSE(name.startsWith("libqt6multimedia")) << qPrintable(name);
    }
}

TEST_F(DebPackage, NamesEachDependencyOnce)
{
    const QStringList names = DependNames();
    for (const QString& name : names)
        EXPECT_EQ(names.count(name), 1) << qPrintable(name) << " in: " << qPrintable(fields_.value("Depends"));
}

// Debian's own checker: no error and no warning, and none of its notes on
// hardening (position-independent program, read-only relocations bound at
// start, fortified calls). The full report is shown on failure.
TEST_F(DebPackage, LintianFindsNoErrorsWarningsOrHardeningGaps)
{
    const QStringList arguments{"--display-info", deb_};
    const CommandResult result = RunCommand(LINTIAN, arguments);
    const QString report = Describe(LINTIAN, arguments, result);
    // Kept beside the build for the test command to show, passed or not.
    QDir().mkpath(VANTREL_BUILD_DIR "/reports");
    QFile kept(VANTREL_BUILD_DIR "/reports/lintian.txt");
    if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
        kept.write(report.toUtf8());
    ASSERT_TRUE(result.finished) << qPrintable(report);
    for (const QString& line : result.out.split('\n', Qt::SkipEmptyParts)) {
        EXPECT_FALSE(line.startsWith("E:") || line.startsWith("W:")) << qPrintable(report);
        EXPECT_FALSE(line.contains("hardening-")) << qPrintable(report);
    }
    // Lintian ends with 2 when it could not check at all.
    EXPECT_NE(result.exitCode, 2) << qPrintable(report);
}

// The licence in Debian's machine-readable copyright file is the LICENSE
// file's, word for word.
TEST_F(DebPackage, CopyrightFileCarriesTheLicense)
{
    QFile copyright(Extracted("usr/share/doc/vantrel/copyright"));
    QFile license(VANTREL_SOURCE_DIR "/LICENSE");
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly | QIODevice::Text));
    ASSERT_TRUE(license.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(copyright.readAll());
    const QString licenseText = QString::fromUtf8(license.readAll());

    EXPECT_TRUE(text.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    const auto holder = QRegularExpression("Copyright \\(c\\) (.+)\n").match(licenseText);
    ASSERT_TRUE(holder.hasMatch());
    EXPECT_TRUE(text.contains("\nFiles: *\nCopyright: " + holder.captured(1) + "\nLicense: Expat\n"))
        << qPrintable(text);

    // The stand-alone licence paragraph, its continuation lines unfolded.
    const QString paragraph = QStringLiteral("\n\nLicense: Expat\n");
    const qsizetype start = text.indexOf(paragraph);
    ASSERT_GE(start, 0) << qPrintable(text);
    QStringList lines;
    for (const QString& line : text.mid(start + paragraph.size()).split('\n', Qt::SkipEmptyParts))
        lines << (line == " ." ? QString() : line.mid(1));
    EXPECT_EQ(lines.join('\n'), licenseText.mid(holder.capturedEnd()).trimmed());
}

TEST_F(DebPackage, ShipsTheInstalledFilesOwnedByRoot)
{
    QStringList files;
    for (auto it = contents_.begin(); it != contents_.end(); ++it) {
        if (it.value().mode.startsWith('d'))
            continue;
        files << it.key().mid(QStringLiteral("usr/").size());
        EXPECT_TRUE(it.key().startsWith("usr/")) << qPrintable(it.key());
    }
    files.sort();
    EXPECT_EQ(files, ExpectedFiles("games", VANTREL_MODULE_DIR, kAppId));
    for (auto it = contents_.begin(); it != contents_.end(); ++it) {
        EXPECT_EQ(it.value().owner, "root/root") << qPrintable(it.key());
        const bool program = it.key() == "usr/games/vantrel" || it.value().mode.startsWith('d');
        EXPECT_EQ(it.value().mode.mid(1), program ? "rwxr-xr-x" : "rw-r--r--") << qPrintable(it.key());
    }
}

// Debian programs carry no debugging data and no library search path.
TEST_F(DebPackage, ProgramIsStrippedAndHasNoRunPath)
{
    const QString program = Extracted("usr/games/vantrel");
    const CommandResult dynamic = RunCommand(READELF, {"--dynamic", program});
    ASSERT_EQ(dynamic.exitCode, 0) << qPrintable(dynamic.err);
    EXPECT_FALSE(dynamic.out.contains("RPATH") || dynamic.out.contains("RUNPATH")) << qPrintable(dynamic.out);
    const CommandResult sections = RunCommand(READELF, {"--section-headers", "--wide", program});
    EXPECT_FALSE(sections.out.contains(".debug_info")) << "not stripped";
    EXPECT_FALSE(sections.out.contains(".symtab")) << "not stripped";
}

// Whatever prefix the build was configured with, the package installs under
// /usr, and its menu entry must start the program there.
TEST_F(DebPackage, DesktopEntryStartsUsrGamesVantrel)
{
    const auto entry = ReadDesktopEntry(Extracted("usr/" + DesktopEntryPath(kAppId)));
    EXPECT_EQ(entry.value("Exec"), "/usr/games/vantrel");
}

}  // namespace
}  // namespace vantrel::packaging
