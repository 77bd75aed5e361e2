// How the real program ends, and what it makes of the file its place is
// kept in: it saves the place however the desktop ends it, ends promptly,
// and reads or writes the file only when it is a sane, regular file.

#include "tests/app/ProgramFixture.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vantrel::testing {
namespace {

// The place in pixels where the window opens when no usable place is saved; 90 pixels down is the
// 1350 twips that a close then saves as Top.
constexpr QPoint kFirstRunPlace{256, 90};

// ---------------------------------------------------------------- ending

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramEndsBySignal : public VantrelProgram, public ::testing::WithParamInterface<SignalCase> {};

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndsBySignal,
                         ::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Hangup", SIGHUP},
                                           SignalCase{"Interrupt", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProgramEndsBySignal, SavesTheWindowsPlaceAndEndsCleanly)
{
    WriteSaved("3000", "4500");
    const unsigned long window = Start();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(Xdotool({"windowmove", "--sync", QString::number(window), "410", "305"}));
    ASSERT_TRUE(WaitUntil([&] { return Geometry(window).topLeft() == QPoint(410, 305); }));
    // A signal does not wait behind the X server's events: the program has
    // taken the move once a key clicked after it shows its press.
    const QPoint origin(410, 305);
    ASSERT_TRUE(WaitUntil([&] { return ShownBoard(origin).has_value(); }));
    const std::optional<LatchBoard> before = ShownBoard(origin);
    const QPoint key = origin
                       + QPoint(panel::KeyBox(1).x + panel::KeyBox(1).w / 2,
                                panel::KeyBox(1).y + panel::KeyBox(1).h / 2);
    ASSERT_TRUE(
        Xdotool({"mousemove", QString::number(key.x()), QString::number(key.y()), "click", "--delay", "0", "1"}));
    ASSERT_TRUE(WaitUntil([&] { return ShownBoard(origin).has_value() && ShownBoard(origin) != before; }));
    ::kill(static_cast<pid_t>(program.processId()), GetParam().signal);
    ASSERT_TRUE(program.waitForFinished(kPatientMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by its own hand, not by the signal";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError(), "");
    EXPECT_EQ(Saved("Top"), "4575");
    EXPECT_EQ(Saved("Left"), "6150");
}

TEST_F(VantrelProgram, EndsPromptlyOnceItsWindowIsClosed)
{
    const unsigned long window = Start();
    ASSERT_NE(window, 0u);
    const QPoint origin = Geometry(window).topLeft();
    ASSERT_TRUE(WaitUntil([&] { return ShownBoard(origin).has_value(); }));
    const std::optional<LatchBoard> before = ShownBoard(origin);
    // The player was here: the sounds are ready, and the key's click still
    // sounds as the window closes (it is asked for with the press, which has
    // run once the screen shows it).
    ASSERT_TRUE(Xdotool({"mousemove", "290", "170", "click", "--delay", "0", "1"}));
    ASSERT_TRUE(WaitUntil([&] { return ShownBoard(origin).has_value() && ShownBoard(origin) != before; }));
    QElapsedTimer clock;
    clock.start();
    CloseAndWait(window);
    RecordProperty("ms_to_end", static_cast<int>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), kPromptMs) << "ms from the close request to the end of the process";
    EXPECT_EQ(Saved("Top"), "1350");
}

// The sound server of the test's desktop: the pulseaudio listening on the
// socket that PULSE_SERVER names; 0 when there is none.
pid_t SoundServerPid()
{
    const QString address = qEnvironmentVariable("PULSE_SERVER");
    if (!address.startsWith("unix:"))
        return 0;
    // Cuts the five characters of "unix:" from the address, leaving the path as it stands in the
    // server's own argument: unix:/tmp/s gives socket=/tmp/s.
    const QByteArray socketArgument = "socket=" + QFile::encodeName(address.mid(5));
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        QFile cmdline("/proc/" + entry + "/cmdline");
        if (!isPid || !cmdline.open(QIODevice::ReadOnly))
            continue;
        // The kernel separates the arguments with null bytes. A kernel thread has an empty command
        // line, for which split still returns one empty item, so first() has something to read.
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        if (!args.first().endsWith("pulseaudio"))
            continue;
        for (const QByteArray& arg : args) {
            // Matches the end of the argument, so other text may stand before the socket option,
            // but that option must come last in it.
            if (arg.endsWith(socketArgument))
                return pid;
        }
    }
    return 0;
}

// Whether the program has a stream on the test's sound server.
bool HasAStreamOnTheServer(qint64 pid)
{
    QProcess pactl;
    pactl.start("pactl", {"list", "sink-inputs"});
    if (!pactl.waitForFinished(kPatientMs))
        return false;
    return pactl.readAllStandardOutput().contains(QStringLiteral("application.process.id = \"%1\"").arg(pid).toUtf8());
}

// A sound server that hangs (stopped, its socket still open) holds up neither
// a key press, whose click it cannot play, nor the end of the program.
TEST_F(VantrelProgram, NeitherKeysNorTheEndWaitForAHungSoundServer)
{
    const pid_t server = SoundServerPid();
    ASSERT_NE(server, 0) << "runs with a sound server, as on a desktop";
    const unsigned long window = Start();
    ASSERT_NE(window, 0u);
    const QPoint origin = Geometry(window).topLeft();
    const auto pressKey = [&](int k) {
        const panel::Box key = panel::KeyBox(k);
        return Xdotool({"mousemove", QString::number(origin.x() + key.x + key.w / 2),
                        QString::number(origin.y() + key.y + key.h / 2), "click", "--delay", "0", "1"});
    };
    ASSERT_TRUE(WaitUntil([&] { return ShownBoard(origin).has_value(); }));
    std::optional<LatchBoard> before = ShownBoard(origin);
    const auto pressShows = [&](int k) {
        return pressKey(k) && WaitUntil([&] { return ShownBoard(origin).has_value() && ShownBoard(origin) != before; });
    };
    // The player was here: the sounds are ready and connected.
    ASSERT_TRUE(pressShows(1));
    ASSERT_TRUE(WaitUntil([&] { return HasAStreamOnTheServer(program.processId()); }))
        << "the program plays through the server";
    before = ShownBoard(origin);

    ASSERT_EQ(::kill(server, SIGSTOP), 0);
    const struct Resume {
        pid_t pid;
        ~Resume() { ::kill(pid, SIGCONT); }
    } resume{server};
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(pressShows(2));
    RecordProperty("ms_to_show_a_key_press", static_cast<int>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), kPromptMs) << "ms until a key pressed while the server hangs shows";
    Settle(1200);  // longer than the sound output waits for an answer
    before = ShownBoard(origin);
    ASSERT_TRUE(pressShows(3));
    clock.start();
    CloseAndWait(window);
    RecordProperty("ms_to_end", static_cast<int>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), kPromptMs) << "ms from the close request to the end of the process";
}

TEST_F(VantrelProgram, WithoutAnyHomeNothingIsWritten)
{
    const QString rootConf = "/.config/Brennow/Vantrel.conf";
    const QFileInfo before(rootConf);
    const QDateTime modifiedBefore = before.exists() ? before.lastModified() : QDateTime();
    QProcessEnvironment env = Environment();
    env.remove("HOME");
    env.remove("XDG_CONFIG_HOME");
    program.setProcessEnvironment(env);
    program.start(VANTREL_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(kPatientMs));
    const unsigned long window = FindWindow("^Vantrel$");
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Geometry(window).topLeft(), kFirstRunPlace);
    CloseAndWait(window);
    const QFileInfo after(rootConf);
    EXPECT_EQ(after.exists(), before.exists());
    if (after.exists()) {
        EXPECT_EQ(after.lastModified(), modifiedBefore);
    }
}

// ---------------------------------------------------------------- the file

// What is at the place of the settings file, as the test made it, read back
// so that "left exactly as it was" can be compared.
QString DescribeText(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat entry = {};
    // lstat describes a link itself, where stat would follow it and fail on the dangling and
    // looping ones.
    if (::lstat(native.constData(), &entry) != 0)
        return "nothing";
    if (S_ISLNK(entry.st_mode))
        return "link to " + QFileInfo(path).symLinkTarget() + " (" + QFile::symLinkTarget(path) + ")";
    // The special kinds are answered before the open below, because opening a fifo for reading
    // blocks until a writer comes.
    if (S_ISFIFO(entry.st_mode))
        return "fifo";
    if (S_ISCHR(entry.st_mode))
        return QString("char device %1,%2").arg(major(entry.st_rdev)).arg(minor(entry.st_rdev));
    if (S_ISDIR(entry.st_mode))
        return "folder of " + QString::number(QDir(path).count()) + " entries";
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString("file of %1 bytes, sha1 %2")
        .arg(entry.st_size)
        .arg(QString(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()));
}

std::string Describe(const QString& path)
{
    return DescribeText(path).toStdString();
}

// A good place (300, 200), then a comment to bring the file to `bytes`
// (0: no comment).
QByteArray GoodSettings(qsizetype bytes = 0)
{
    QByteArray text = "[General]\nTop=3000\nLeft=4500\n";
    if (bytes == 0)
        return text;
    // Adds comment lines until the size is reached. Each round adds one byte more than the smaller
    // of 1000 and what is missing, so truncate trims any excess: for 129 bytes, the 29 of the
    // settings leave 100, the round adds 101, and one is cut. A size other than 0 must be at least
    // 29, or the settings themselves are cut.
    while (text.size() < bytes)
        text += QByteArray(std::min<qsizetype>(bytes - text.size(), 1000) - 1, 'x').prepend(';') + '\n';
    text.truncate(bytes);
    return text;
}

struct FileCase {
    const char* name;
    // Makes the thing at `path`; false when this machine cannot.
    std::function<bool(const QString& path, const QString& folder)> make;
    bool used;  // read and written like a good file
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The names become part of the test names, so they must be unique and free of spaces. Two cases
// pin the size limit: 1048576 bytes are accepted, 1048577 are not. Making a device node usually
// needs privileges; where it fails, make returns false and the test is skipped.
const FileCase kFileCases[] = {
    {"Fifo", [](const QString& p, const QString&) { return ::mkfifo(QFile::encodeName(p), 0600) == 0; }, false},
    {"Device",
     [](const QString& p, const QString&) { return ::mknod(QFile::encodeName(p), S_IFCHR | 0600, makedev(1, 3)) == 0; },
     false},
    {"Folder", [](const QString& p, const QString&) { return QDir().mkpath(p) && WriteFile(p + "/inside", "keep"); },
     false},
    {"DanglingLink", [](const QString& p, const QString& f) { return QFile::link(f + "/gone.conf", p); }, false},
    {"LoopingLink",
     [](const QString& p, const QString& f) { return QFile::link(p, f + "/loop") && QFile::link(f + "/loop", p); },
     false},
    {"HugeFile", [](const QString& p, const QString&) { return WriteFile(p, GoodSettings(50 * 1024 * 1024)); }, false},
    {"JustOverOneMiB", [](const QString& p, const QString&) { return WriteFile(p, GoodSettings(1024 * 1024 + 1)); },
     false},
    {"OneMiB", [](const QString& p, const QString&) { return WriteFile(p, GoodSettings(1024 * 1024)); }, true},
    {"LinkToAGoodFile",
     [](const QString& p, const QString& f) {
         return WriteFile(f + "/real.conf", GoodSettings()) && QFile::link(f + "/real.conf", p);
     },
     true},
};

class SettingsFile : public VantrelProgram, public ::testing::WithParamInterface<FileCase> {};

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFile, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SettingsFile, OnlyASaneRegularFileIsReadOrWritten)
{
    const QString folder = config.path() + "/Brennow";
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!GetParam().make(ConfFile(), folder))
        GTEST_SKIP() << "this machine cannot make that kind of file here";
    const std::string before = Describe(ConfFile());

    const unsigned long window = Start();
    ASSERT_NE(window, 0u) << "the window opens";
    EXPECT_EQ(Geometry(window).topLeft(), GetParam().used ? QPoint(300, 200) : kFirstRunPlace);
    ASSERT_TRUE(Xdotool({"windowmove", "--sync", QString::number(window), "410", "305"}));
    ASSERT_TRUE(WaitUntil([&] { return Geometry(window).topLeft() == QPoint(410, 305); }));
    QElapsedTimer clock;
    clock.start();
    CloseAndWait(window);  // prints nothing, exits 0
    RecordProperty("ms_to_close", static_cast<int>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), kPromptMs) << "ms to close";

    if (GetParam().used) {
        EXPECT_EQ(Saved("Top"), "4575");
        EXPECT_EQ(Saved("Left"), "6150");
        if (before.rfind("link", 0) == 0) {
            EXPECT_EQ(Describe(ConfFile()), before) << "the link stays, its file is written";
        }
    } else {
        EXPECT_EQ(Describe(ConfFile()), before) << "left exactly as it was";
    }
}

TEST_F(VantrelProgram, OtherKeysAndSectionsOfTheFileSurviveASave)
{
    ASSERT_TRUE(QDir().mkpath(config.path() + "/Brennow"));
    ASSERT_TRUE(WriteFile(ConfFile(), "[General]\nTop=3000\nLeft=4500\nTheme=dark\n\n[Scores]\nbest=42\n"));
    const unsigned long window = Start();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Geometry(window).topLeft(), QPoint(300, 200));
    CloseAndWait(window);
    // A new QSettings reads the file from disk after the program has ended. Keys of [General] are
    // named without a section, others with theirs, as in Scores/best.
    QSettings conf(ConfFile(), QSettings::IniFormat);
    EXPECT_EQ(conf.value("Top").toString(), "3000");
    EXPECT_EQ(conf.value("Left").toString(), "4500");
    EXPECT_EQ(conf.value("Theme").toString(), "dark");
    EXPECT_EQ(conf.value("Scores/best").toString(), "42");
}

}  // namespace
}  // namespace vantrel::testing
