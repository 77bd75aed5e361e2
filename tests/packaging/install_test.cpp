// `cmake --install` into a scratch DESTDIR, once per install prefix: exactly
// the game's files, an executable program, the padlock at every icon size, a
// desktop entry that starts the installed program, and metadata that the
// freedesktop validators accept.

#include "tests/packaging/Command.h"
#include "tests/packaging/DesktopEntry.h"
#include "tests/packaging/ExpectedFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace vantrel::packaging {
namespace {

const QString kAppId = QStringLiteral(VANTREL_APP_ID);
const QString kGamesDir = QStringLiteral(VANTREL_GAMES_DIR);
const QString kModuleDir = QStringLiteral(VANTREL_MODULE_DIR);

// The parameter is the install prefix. Every case gets a fixture of its own and so a fresh
// install, which costs time but keeps cases independent; the tree goes away with destDir_ when the
// case ends.
class Installed : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Must come first: an invalid temporary folder has an empty path, and with an empty
        // DESTDIR the install would write to the real prefix.
        ASSERT_TRUE(destDir_.isValid());
        prefix_ = QString::fromUtf8(GetParam());
        // The prefix brings its own leading slash: "/tmp/x" and "/usr" give "/tmp/x/usr".
        root_ = destDir_.path() + prefix_;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR in front of the prefix when it copies, so the prefix itself stays the
        // one a real system would have.
        environment.insert("DESTDIR", destDir_.path());
        const QStringList arguments{"--install", VANTREL_BUILD_DIR, "--prefix", prefix_};
        const CommandResult result = RunCommand(CMAKE_COMMAND, arguments, environment);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the cases can rely on a
        // completed install.
        ASSERT_TRUE(result.finished && result.exitCode == 0) << qPrintable(Describe(CMAKE_COMMAND, arguments, result));
    }

    QString Path(const QString& relative) const { return root_ + '/' + relative; }

    QTemporaryDir destDir_;
    QString prefix_;
    QString root_;  // the prefix inside DESTDIR
};

TEST_P(Installed, PutsExactlyTheGameFilesUnderThePrefix)
{
    QStringList found;
    // Walks the whole DESTDIR rather than root_, so a file put outside the prefix shows up too.
    // System adds broken symbolic links, which Files alone would pass over.
    QDirIterator it(destDir_.path(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(destDir_.path()).relativeFilePath(it.next());
    // The iterator promises no order, while ExpectedFiles returns a sorted list.
    found.sort();

    QStringList expected;
    // Both lists are relative to DESTDIR, as in "usr/share/man/man6/vantrel.6.gz". The same text
    // goes in front of every name, so the sorted order survives.
    for (const QString& file : ExpectedFiles(kGamesDir, kModuleDir, kAppId))
        expected << QDir(destDir_.path()).relativeFilePath(Path(file));
    EXPECT_EQ(found, expected);
}

TEST_P(Installed, ProgramIsExecutableByEveryone)
{
    const QFileInfo program(Path(kGamesDir + "/vantrel"));
    ASSERT_TRUE(program.isFile());
    // Reads the mode bits for others; isExecutable() would answer for the user running the test
    // instead.
    EXPECT_TRUE(program.permissions().testFlag(QFileDevice::ExeOther));
    EXPECT_TRUE(program.permissions().testFlag(QFileDevice::ReadOther));
}

// The program looks for its audio output module at a fixed place relative
// to its own folder; the module is there, readable by everyone.
TEST_P(Installed, ProgramFindsItsSoundModuleBesideIt)
{
    // cleanPath folds any ".." in the text, so that the path the program would follow can be
    // compared as a string with the installed one.
    const QFileInfo module(
        QDir::cleanPath(Path(kGamesDir) + "/" VANTREL_MODULE_FROM_PROGRAM "/" SOUND_OUTPUT_MODULE_NAME));
    EXPECT_EQ(module.absoluteFilePath(), QDir::cleanPath(Path(SoundModulePath(kModuleDir))));
    ASSERT_TRUE(module.isFile()) << qPrintable(module.filePath());
    EXPECT_TRUE(module.permissions().testFlag(QFileDevice::ReadOther));
}

// Each icon is the padlock at its size; from 32 up every one is the 32-pixel
// art scaled by a whole factor, so no size was swapped or smoothed.
TEST_P(Installed, IconsArePadlocksAtTheirSizes)
{
    // An icon that is missing or unreadable loads as a null image of size 0x0, which the size
    // check stops before any pixel is read.
    const QImage art = QImage(Path(IconPath(32, kAppId))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(art.size(), QSize(32, 32));
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = QImage(Path(IconPath(size, kAppId))).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_LT(qAlpha(icon.pixel(0, 0)), 255) << "corner should be transparent";
        if (size < 32)
            continue;
        // Whole for the sizes in use: 64 gives 2, 128 gives 4 and 256 gives 8. At 32 the factor is
        // 1 and the art is compared with itself. A new size above 32 has to be a multiple of 32.
        const int factor = size / 32;
        int differing = 0;
        // Integer division maps each block of factor x factor pixels to one art pixel: at 128, x
        // from 0 to 3 reads column 0 and x = 127 reads column 31. Differences are counted so that
        // a wrong icon gives one failure, not thousands.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                differing += icon.pixel(x, y) != art.pixel(x / factor, y / factor);
        EXPECT_EQ(differing, 0);
    }
}

TEST_P(Installed, DesktopEntryStartsTheInstalledProgram)
{
    // A file that cannot be opened gives an empty map, so the comparisons below fail on empty
    // values.
    const auto entry = ReadDesktopEntry(Path(DesktopEntryPath(kAppId)));
    // Without DESTDIR, because Exec must name the place on the final system; DESTDIR is added
    // again below to find the file on disk.
    const QString program = prefix_ + '/' + kGamesDir + "/vantrel";
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_EQ(entry.value("Name"), "Vantrel");
    EXPECT_EQ(entry.value("Exec"), program);
    EXPECT_TRUE(QFileInfo(destDir_.path() + program).isExecutable());
    EXPECT_EQ(entry.value("Icon"), kAppId);
    EXPECT_EQ(entry.value("Categories"), "Game;LogicGame;");
    EXPECT_EQ(entry.value("Terminal"), "false");
}

// The validators must have nothing to say, not even pedantic hints. Let
// through: the id's ".example" top-level domain, unknown to AppStream, and
// validators before AppStream 1.0 noting that they do not know the
// <developer> element (1.0 asks for it instead of <developer_name>).
TEST_P(Installed, ValidatorsAcceptDesktopEntryAndMetadata)
{
    const struct {
        QString program;
        QStringList arguments;
    } checks[] = {
        {DESKTOP_FILE_VALIDATE, {Path(DesktopEntryPath(kAppId))}},
        {APPSTREAMCLI, {"validate", "--no-net", "--pedantic", Path(MetainfoPath(kAppId))}},
        // The tree check also finds the desktop entry the metadata launches.
        {APPSTREAMCLI, {"validate-tree", "--no-net", "--pedantic", root_}},
    };
    // Picks out the report lines that start with a severity letter, leaving summaries and
    // explanations alone.
    const QRegularExpression note("^\\s*[EWIP]:.*$", QRegularExpression::MultilineOption);
    for (const auto& check : checks) {
        const CommandResult result = RunCommand(check.program, check.arguments);
        const QString report = Describe(check.program, check.arguments, result);
        EXPECT_TRUE(result.finished && result.exitCode == 0) << qPrintable(report);
        if (check.program == DESKTOP_FILE_VALIDATE) {
            // Both streams have to be empty, since a hint need not change the exit code.
            EXPECT_EQ(result.out + result.err, "") << qPrintable(report);
            continue;
        }
        for (auto it = note.globalMatch(result.out); it.hasNext();) {
            const QString line = it.next().captured(0);
            EXPECT_TRUE(line.contains(QRegularExpression("^\\s*I: \\S+: (cid-maybe-not-rdns |unknown-tag developer$)")))
                << qPrintable(report);
        }
    }
}

TEST_P(Installed, MetadataNamesTheGameItsMakerAndItsLauncher)
{
    QFile file(Path(MetainfoPath(kAppId)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QString, QString> texts;
    QString launchableType;
    QString ratingType;
    QString developerId;
    QString developerName;
    QStringList releases;  // "version date"
    QStringList images;
    QXmlStreamReader xml(&file);
    const QStringList leaves{"id", "name", "summary", "launchable", "project_license"};
    while (!xml.atEnd()) {
        // Elements are taken by name at whatever depth they occur, so names that recur inside
        // others need the special handling below.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // Read to its end here, because its inner "name" would otherwise replace the game's own in
        // texts.
        if (name == "developer") {
            developerId = xml.attributes().value("id").toString();
            while (xml.readNextStartElement()) {
                if (xml.name() == u"name")
                    developerName = xml.readElementText().trimmed();
                else
                    xml.skipCurrentElement();
            }
            continue;
        }
        // Attributes have to be read before the text: readElementText moves the reader on to the
        // end tag. That is why "launchable" passes through both chains, first for its type, then
        // for its content.
        if (name == "launchable")
            launchableType = xml.attributes().value("type").toString();
        else if (name == "content_rating")
            ratingType = xml.attributes().value("type").toString();
        else if (name == "release")
            releases << xml.attributes().value("version").toString() + u' ' + xml.attributes().value("date").toString();
        // Paragraphs count as description until the first release appears; later ones are release
        // notes. This relies on the description preceding the releases. Child elements are
        // included because inline markup in a paragraph would otherwise raise an error.
        if (name == "image")
            images << xml.readElementText().trimmed();
        else if (name == "p" && releases.isEmpty())
            texts["description"] += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (leaves.contains(name))
            texts.insert(name, xml.readElementText().trimmed());
    }
    // atEnd() is also true after a parse error, so the loop alone does not show that the document
    // was read through.
    ASSERT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    EXPECT_EQ(texts.value("id"), kAppId);
    EXPECT_EQ(texts.value("name"), "Vantrel");
    EXPECT_EQ(developerId, "example.brennow");
    EXPECT_EQ(developerName, "Brennow Softworks");
    EXPECT_EQ(launchableType, "desktop-id");
    EXPECT_EQ(texts.value("launchable"), kAppId + ".desktop");
    EXPECT_EQ(ratingType, "oars-1.1");
    // simplified() collapses line breaks and indentation, so layout does not help reach the
    // length.
    EXPECT_GT(texts.value("description").simplified().size(), 200);
    EXPECT_EQ(texts.value("project_license"), "MIT");
    EXPECT_EQ(releases, QStringList{"1.0.0 2026-12-13"});
    // The README's two screenshots, on the game's web site.
    ASSERT_EQ(images.size(), 2);
    for (const QString& image : images) {
        EXPECT_TRUE(image.startsWith("https://")) << qPrintable(image);
        // Takes the part after the last slash, so ".../shot.png" must exist as docs/shot.png in
        // the source tree.
        EXPECT_TRUE(QFile::exists(VANTREL_SOURCE_DIR "/docs/" + image.section('/', -1))) << qPrintable(image);
    }
}

// The manual page carries the release's date and the environment the game
// reads.
TEST_P(Installed, ManualPageHasADateAndTheEnvironment)
{
    // Unpacks to standard output and leaves the installed file as it is.
    const CommandResult page = RunCommand("gzip", {"-dc", Path("share/man/man6/vantrel.6.gz")});
    ASSERT_TRUE(page.finished && page.exitCode == 0) << qPrintable(page.err);
    EXPECT_TRUE(page.out.startsWith(".TH VANTREL 6 \"2026-12-13\" \"Vantrel 1.0.0\"")) << qPrintable(page.out.left(80));
    const qsizetype environment = page.out.indexOf("\n.SH ENVIRONMENT\n");
    ASSERT_GE(environment, 0);
    // The section runs up to the next heading. The search starts one character on, or it would
    // find this heading again.
    const QString section = page.out.mid(environment, page.out.indexOf("\n.SH ", environment + 1) - environment);
    for (const char* name : {"QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"})
        EXPECT_TRUE(section.contains(QStringLiteral("\n.B %1\n").arg(name))) << name;
    EXPECT_TRUE(section.contains("QT_QPA_PLATFORM=xcb")) << "how to get the place remembered on Wayland";
}

// The labels replace the prefixes in test names, where a slash is not allowed. They go by index,
// and names must be unique, so another prefix needs a label of its own.
INSTANTIATE_TEST_SUITE_P(Prefixes, Installed, ::testing::Values("/usr", "/opt/vantrel"),
                         [](const auto& info) { return info.index == 0 ? "usr" : "opt"; });

}  // namespace
}  // namespace vantrel::packaging
