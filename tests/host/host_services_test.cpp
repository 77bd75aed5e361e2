// QtHostServices on a real X server: message boxes closed by a real click,
// the event pump running waiting input, timers and repaints nested, per-user
// settings on disk, links handed to the desktop, screen size and pointer,
// and silence where no desktop or no sound server is there.

#include "host/QtHostServices.h"
#include "host/QtSettingsStore.h"
#include "host/QtWindowHandle.h"
#include "tests/main_window/Waiting.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace vantrel {
namespace {

using testing::CatchUp;
using testing::kPatientMs;

QString configHome;  // this test's private XDG_CONFIG_HOME

bool WaitUntil(const std::function<bool()>& done, int ms = kPatientMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}

// A real pointer click through the X server at a global position. The X
// server handles the move before the click; no waiting is needed (and
// "--sync" would wait long when the pointer is already there).
void ClickAt(QPoint global)
{
    QProcess::execute("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()), "click",
                                  "--delay", "0", "1"});
}

// ---------------------------------------------------------------- messages

struct MessageCase {
    const char* what;
    MessageIcon style;
    QMessageBox::Icon icon;
    bool withOwner;
};

// What the box looked like while it was open.
struct SeenBox {
    bool seen = false;
    bool closedByClick = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    QWidget* parent = nullptr;
    int labelHeight = 0;
    int lineSpacing = 0;
};

TEST(ShowMessage, ModalBoxWithTheStylesIconClosedByItsOkButton)
{
    const MessageCase cases[] = {
        {"stop", MessageIcon::Stop, QMessageBox::Critical, true},
        {"exclamation", MessageIcon::Exclamation, QMessageBox::Warning, true},
        {"information", MessageIcon::Information, QMessageBox::Information, true},
        {"no owner", MessageIcon::Information, QMessageBox::Information, false},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        QtHostServices host;
        QWidget owner;
        owner.setGeometry(100, 100, 400, 300);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, kPatientMs));

        SeenBox seen;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            watch.stop();
            seen.seen = true;
            seen.icon = box->icon();
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.format = box->textFormat();
            seen.buttons = box->standardButtons();
            seen.buttonCount = static_cast<int>(box->buttons().size());
            seen.parent = box->parentWidget();
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                seen.labelHeight = label->height();
                seen.lineSpacing = label->fontMetrics().lineSpacing();
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (ok) {
                seen.closedByClick = true;
                ClickAt(ok->mapToGlobal(ok->rect().center()));
            }
            // Never hang the suite on a box the click did not close.
            QTimer::singleShot(kPatientMs, box, [&seen, box] {
                seen.closedByClick = false;
                box->done(0);
            });
        });
        watch.start();
        host.ShowMessage("First line\nSecond line", c.style, "Vantrel", HandleOf(c.withOwner ? &owner : nullptr));
        watch.stop();

        ASSERT_TRUE(seen.seen) << "ShowMessage returned before its box was on screen";
        EXPECT_TRUE(seen.closedByClick);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.title, "Vantrel");
        EXPECT_EQ(seen.text, "First line\nSecond line");
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(seen.buttonCount, 1);
        EXPECT_EQ(seen.parent, c.withOwner ? &owner : nullptr);
        EXPECT_GE(seen.labelHeight, 2 * seen.lineSpacing) << "the line feed did not start a second line";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// ---------------------------------------------------------------- pump

// A window whose button click, repaint and other work note whether they ran
// nested inside PumpEvents.
class PumpRig : public QWidget {
public:
    PumpRig()
    {
        setGeometry(50, 50, 300, 200);
        button.setParent(this);
        button.setGeometry(20, 20, 120, 40);
        QObject::connect(&button, &QPushButton::clicked, [this] { Ran(); });
    }
    void Ran()
    {
        ++runs;
        ranInsidePump = insidePump;
    }
    void Pump(QtHostServices& host)
    {
        insidePump = true;
        host.PumpEvents();
        insidePump = false;
    }

    QPushButton button;
    int paints = 0;
    bool countPaints = false;
    bool insidePump = false;
    bool ranInsidePump = false;
    int runs = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::darkGray);
        ++paints;
        if (countPaints)
            Ran();
    }
};

// Leaves `call` waiting in the rig's event queue.
void Post(PumpRig& rig, const std::function<void()>& call)
{
    QMetaObject::invokeMethod(&rig, call, Qt::QueuedConnection);
}

struct PumpCase {
    const char* what;
    std::function<void(PumpRig&)> arm;  // leaves work waiting without running it
};

TEST(PumpEvents, RunsWaitingWorkNestedThenReturns)
{
    const PumpCase cases[] = {
        {"a posted call", [](PumpRig& rig) { Post(rig, [&rig] { rig.Ran(); }); }},
        {"a due timer",
         [](PumpRig& rig) {
             QTimer::singleShot(5, &rig, [&rig] { rig.Ran(); });
             QThread::msleep(30);
         }},
        {"a repaint",
         [](PumpRig& rig) {
             rig.countPaints = true;
             rig.update();
         }},
        {"a click on a button",
         [](PumpRig& rig) {
             // Once xdotool returns, the X server has queued the click for
             // us; nothing here has looked at it yet.
             ClickAt(rig.button.mapToGlobal(rig.button.rect().center()));
         }},
        {"a call posted by a posted call",
         [](PumpRig& rig) {
             const auto ran = [&rig] { rig.Ran(); };
             Post(rig, [&rig, ran] { Post(rig, ran); });
         }},
    };
    for (const PumpCase& c : cases) {
        SCOPED_TRACE(c.what);
        QtHostServices host;
        PumpRig rig;
        rig.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig, kPatientMs));
        // The first picture and whatever else showing the window brings.
        ASSERT_TRUE(WaitUntil([&] { return rig.paints > 0; }));
        CatchUp();

        c.arm(rig);
        ASSERT_EQ(rig.runs, 0) << "the work ran before the pump";
        rig.Pump(host);
        EXPECT_EQ(rig.runs, 1);
        EXPECT_TRUE(rig.ranInsidePump);
    }
}

TEST(PumpEvents, ReturnsWhileWorkKeepsComing)
{
    QtHostServices host;
    QTimer busy;
    int ticks = 0;
    QObject::connect(&busy, &QTimer::timeout, [&] { ++ticks; });
    busy.start(0);
    QElapsedTimer clock;
    clock.start();
    host.PumpEvents();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_GT(ticks, 0);
}

// ---------------------------------------------------------------- settings

TEST(Settings, TextsRoundTripThroughTheUsersConfigFile)
{
    const std::string texts[] = {"1350", "-120", "", "text with spaces", "x=1;y=2", "Ünïcødé"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        QtHostServices writer;
        writer.Settings().SaveSetting("Brennow", "Vantrel", "Top", text);
        QtHostServices reader;
        EXPECT_EQ(reader.Settings().GetSetting("Brennow", "Vantrel", "Top"), text);
    }
}

TEST(Settings, SaveWritesBrennowVantrelConfNow)
{
    QtHostServices host;
    host.Settings().SaveSetting("Brennow", "Vantrel", "Left", "2535");
    host.Settings().SaveSetting("Brennow", "Vantrel", "Top", "1350");
    QFile file(configHome + "/Brennow/Vantrel.conf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString content = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(content.contains("Left=2535")) << content.toStdString();
    EXPECT_TRUE(content.contains("Top=1350")) << content.toStdString();
}

TEST(Settings, MissingValueIsEmptyText)
{
    QtHostServices host;
    host.Settings().SaveSetting("Brennow", "Vantrel", "Top", "15");
    EXPECT_EQ(host.Settings().GetSetting("Brennow", "Vantrel", "Bottom"), "");
    EXPECT_EQ(host.Settings().GetSetting("Brennow", "Elsewhere", "Top"), "");
    EXPECT_EQ(host.Settings().GetSetting("Nobody", "Vantrel", "Top"), "");
}

// Where the file goes, by the two variables a desktop session sets.
TEST(Settings, FileFollowsXdgConfigHomeThenHomeAndIsNoneWithoutEither)
{
    const struct {
        const char* xdgConfigHome;  // nullptr: unset
        const char* home;
        std::optional<QString> path;
    } cases[] = {
        {"/cfg", "/home/p", QString("/cfg/Brennow/Vantrel.conf")},
        {nullptr, "/home/p", QString("/home/p/.config/Brennow/Vantrel.conf")},
        {"", "/home/p", QString("/home/p/.config/Brennow/Vantrel.conf")},
        {"relative/cfg", "/home/p", QString("/home/p/.config/Brennow/Vantrel.conf")},
        {"/cfg", nullptr, QString("/cfg/Brennow/Vantrel.conf")},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
        {"relative", "relative", std::nullopt},
    };
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    const auto set = [](const char* name, const char* value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdgConfigHome ? c.xdgConfigHome : "(unset)") + " / "
                     + (c.home ? c.home : "(unset)"));
        set("XDG_CONFIG_HOME", c.xdgConfigHome);
        set("HOME", c.home);
        EXPECT_EQ(QtSettingsStore::FilePath("Brennow", "Vantrel"), c.path);
        if (!c.path) {
            // Nothing to read, and a save goes nowhere (not to the root).
            QtSettingsStore store;
            store.SaveSetting("Brennow", "Vantrel", "Top", "15");
            EXPECT_EQ(store.GetSetting("Brennow", "Vantrel", "Top"), "");
        }
    }
    qputenv("XDG_CONFIG_HOME", savedXdg);
    qputenv("HOME", savedHome);
}

// A saved text read as a number: the user's locale first, then plain digits.
TEST(ReadNumber, TakesTheUsersLocaleThenPlainDigits)
{
    const struct {
        QLocale locale;
        const char* text;
        std::optional<float> number;
    } cases[] = {
        {QLocale::c(), "1350", 1350.0f},
        {QLocale::c(), "-600", -600.0f},
        {QLocale::c(), " 3000 ", 3000.0f},
        {QLocale::c(), "3000.5", 3000.5f},
        {QLocale::c(), "", std::nullopt},
        {QLocale::c(), "abc", std::nullopt},
        {QLocale::c(), "12x", std::nullopt},
        {QLocale::c(), "1e39", std::nullopt},  // past a float
        {QLocale::c(), "3000,5", std::nullopt},
        {QLocale(QLocale::German, QLocale::Germany), "3000,5", 3000.5f},
        {QLocale(QLocale::German, QLocale::Germany), "-600", -600.0f},
        {QLocale(QLocale::German, QLocale::Germany), "1845", 1845.0f},
    };
    const QLocale before;
    QtHostServices host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " \"" + c.text + "\"");
        QLocale::setDefault(c.locale);
        EXPECT_EQ(host.ReadNumber(c.text), c.number);
    }
    QLocale::setDefault(before);
}

// ---------------------------------------------------------------- links

class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    void Open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

struct LinkCase {
    const char* verb;
    const char* target;
    long result;
    const char* handedOn;  // what reached the desktop, or nullptr
};

// Catches https and mailto links in place of the desktop's programs.
struct CaughtLinks {
    CaughtLinks()
    {
        QDesktopServices::setUrlHandler("https", &catcher, "Open");
        QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
    }
    ~CaughtLinks()
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
    }
    UrlCatcher catcher;
};

TEST(OpenDocument, HandsUrlsAndMailLinksToTheDesktop)
{
    CaughtLinks links;
    UrlCatcher& catcher = links.catcher;
    const LinkCase cases[] = {
        {"Open", "https://example.org/vantrel", 42, "https://example.org/vantrel"},
        {"open", "mailto:maker@example.org?subject=Vantrel", 42, "mailto:maker@example.org?subject=Vantrel"},
        {"OPEN", "https://example.org/a b", 42, "https://example.org/a%20b"},
        {"Print", "https://example.org/vantrel", 31, nullptr},
        {"", "https://example.org/vantrel", 31, nullptr},
        {"Open", "", 2, nullptr},
        {"Open", "   ", 2, nullptr},
        {"Open", "no scheme here", 2, nullptr},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.target);
        catcher.urls.clear();
        QtHostServices host;
        EXPECT_EQ(host.OpenDocument({}, c.verb, c.target, "", "", kShowMaximized), c.result);
        if (c.handedOn) {
            ASSERT_EQ(catcher.urls.size(), 1);
            EXPECT_EQ(catcher.urls.front().toString(QUrl::FullyEncoded), c.handedOn);
        } else {
            EXPECT_TRUE(catcher.urls.isEmpty());
        }
    }
}

TEST(OpenDocument, NoProgramForTheLinkIsAFailureValue)
{
    // No handler for the scheme and no browser to be found on the path.
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    QtHostServices host;
    const long result = host.OpenDocument({}, "Open", "vantrel-nowhere:thing", "", "", kShowMaximized);
    qputenv("PATH", path);
    EXPECT_EQ(result, QtHostServices::kOpenNoAssociation);
    EXPECT_LE(result, 32);
}

// ---------------------------------------------------------------- screen and identity

TEST(ScreenSize, IsTheXScreenInTwips)
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root"});
    ASSERT_TRUE(xwininfo.waitForFinished(kPatientMs));
    const QString out = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    const auto width = QRegularExpression("Width: (\\d+)").match(out);
    const auto height = QRegularExpression("Height: (\\d+)").match(out);
    ASSERT_TRUE(width.hasMatch() && height.hasMatch()) << out.toStdString();

    QtHostServices host;
    const auto size = host.ScreenSize();
    ASSERT_TRUE(size.has_value());
    EXPECT_FLOAT_EQ(size->width, width.captured(1).toFloat() * 15);
    EXPECT_FLOAT_EQ(size->height, height.captured(1).toFloat() * 15);
}

TEST(AppInfo, NamesTheProgramAndTheModuleHoldingTheSounds)
{
    QtHostServices host;
    const AppInfo info = host.GetAppInfo();
    EXPECT_EQ(info.title, "Vantrel");
    EXPECT_EQ(info.major, 1);
    EXPECT_EQ(info.minor, 0);
    EXPECT_EQ(info.revision, 0);
    EXPECT_EQ(QDir(QString::fromStdString(info.soundModule)).entryList(QDir::Files),
              QStringList({"QUORBE01", "QUORBE02", "QUORBE03", "QUORBE04"}));
}

TEST(ResetScreenPointer, DropsEveryOverride)
{
    QtHostServices host;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    host.ResetScreenPointer();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    host.ResetScreenPointer();  // nothing to drop is fine too
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// ---------------------------------------------------------------- no desktop

// Runs this test program again in one of the child modes below and returns
// its exit code and everything it printed.
struct ChildRun {
    int exitCode = -1;
    QByteArray output;
};

ChildRun RunChild(const QString& mode)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VANTREL_HOST_TEST_CHILD", mode);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    ChildRun run;
    if (!child.waitForFinished(kPatientMs)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = child.readAll();
    return run;
}

TEST(NoDesktop, WithoutSoundServerNothingPlaysAndNothingIsPrinted)
{
    const ChildRun run = RunChild("no-sound-server");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.toStdString(), "");
}

// The audio libraries come in with the sound output module, not before the
// sounds are preloaded; without the module everything stays silent.
TEST(NoDesktop, SoundModuleLoadsOnFirstNeedAndMayBeMissing)
{
    const ChildRun run = RunChild("sound-module");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.toStdString(), "");
}

TEST(NoDesktop, WithoutApplicationOnlyOpenDocumentComplains)
{
    const ChildRun run = RunChild("no-application");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.toStdString(), "");
}

// Child: a QApplication but no sound server. Exit code 0 when every sound
// request was refused; the parent checks that nothing was printed.
int NoSoundServer(int argc, char** argv)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + runtime.path() + "/no-such-socket").toLocal8Bit());
    QApplication app(argc, argv);
    QtHostServices host;
    host.PreloadSounds();
    int failures = 0;
    const unsigned flags = kSndResource | kSndNoDefault | kSndAsync;
    for (const char* name : {"Quorbe01", "Quorbe02", "Quorbe03", "Quorbe04"})
        failures += host.PlayResourceSound(name, QtHostServices::kSoundModule, flags);
    // Qt warns about a missing browser too; that must stay quiet as well.
    qputenv("PATH", runtime.path().toLocal8Bit());
    const long opened = host.OpenDocument({}, "Open", "vantrel-nowhere:x", "", "", kShowMaximized);
    failures += opened != QtHostServices::kOpenNoAssociation;
    CatchUp();  // anything the requests set going, which might print
    return failures;
}

// Whether a shared library whose file name contains `name` is loaded.
bool Loaded(const char* name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// Child: a QApplication, no sound server, and first no sound output module,
// then the one in the build folder. Exit code 0 when the audio libraries
// were loaded only by preloading with the module present.
int SoundModule(int argc, char** argv)
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + runtime.path() + "/no-such-socket").toLocal8Bit());
    QApplication app(argc, argv);
    int failures = Loaded("libpulse");

    QtHostServices without({runtime.filePath("missing/libvantrel_sound_output.so")});
    without.PreloadSounds();
    const unsigned flags = kSndResource | kSndNoDefault | kSndAsync;
    for (const char* name : {"Quorbe01", "Quorbe04"})
        failures += without.PlayResourceSound(name, QtHostServices::kSoundModule, flags);
    failures += Loaded("libpulse");

    QtHostServices host;
    failures += Loaded("libpulse");
    host.PreloadSounds();
    failures += !Loaded("libpulse");
    failures += Loaded("libQt6Multimedia");
    return failures;
}

// Child: no application object at all. Every service but OpenDocument
// quietly does nothing; OpenDocument raises HostError.
int NoApplication()
{
    QtHostServices host;
    host.ShowMessage("text", MessageIcon::Stop, "title");
    host.Beep();
    host.PumpEvents();
    host.ResetScreenPointer();
    host.PreloadSounds();
    int failures = 0;
    failures += host.ScreenSize().has_value();
    failures += host.PlayResourceSound("Quorbe04", QtHostServices::kSoundModule, kSndResource | kSndAsync);
    try {
        host.OpenDocument({}, "Open", "https://example.org", "", "", kShowMaximized);
        ++failures;
    } catch (const HostError& error) {
        failures += error.number() != QtHostServices::kOpenUnavailable;
        failures += error.text().empty();
    }
    return failures;
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv)
{
    const QByteArray child = qgetenv("VANTREL_HOST_TEST_CHILD");
    if (child == "no-sound-server")
        return vantrel::NoSoundServer(argc, argv);
    if (child == "no-application")
        return vantrel::NoApplication();
    if (child == "sound-module")
        return vantrel::SoundModule(argc, argv);

    // Settings go to a private folder; QSettings reads this once, so it is
    // set before anything touches it.
    QTemporaryDir config;
    vantrel::configHome = config.path();
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "host_services_test.moc"
