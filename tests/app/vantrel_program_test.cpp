// The real program, started as a user starts it: on the test's X server with
// a private settings folder, found and closed through the X server.

#include "assets/images/Assets.h"
#include "tests/app/ProgramFixture.h"

#include <QIcon>
#include <QMap>
#include <QProcess>

namespace vantrel::testing {
namespace {

TEST_F(VantrelProgram, FirstRunShowsTheDealtPanelAndCloseSavesItsPlace)
{
    const unsigned long window = Start();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Geometry(window), QRect(256, 90, 197, 286));
    EXPECT_FALSE(QFile::exists(ConfFile()));

    // The panel as the player sees it, once it is on the screen: "Locked" on
    // red, NEXT LEVEL covered, some latch lit in its frame.
    ASSERT_TRUE(WaitUntil([&] { return ShownBoard(QPoint(256, 90)).has_value(); })) << "no panel on the screen";
    const QImage screen = GrabScreen(QRect(256, 90, 197, 286));
    EXPECT_EQ(screen.pixel(108, 205), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(78, 215), qRgb(0, 0, 0));
    int lit = 0;
    for (int k = 1; k <= 15; ++k) {
        const int x = 24 + 30 * ((k - 1) % 5) + 10;
        const int y = QList<int>{67, 119, 170}[(k - 1) / 5] + 7;
        const QRgb field = screen.pixel(x, y);
        EXPECT_TRUE(field == qRgb(255, 0, 0) || field == qRgb(0, 128, 255)) << "latch " << k;
        lit += field == qRgb(255, 0, 0);
    }
    EXPECT_GE(lit, 1) << "a dealt board is never solved";

    CloseAndWait(window);
    EXPECT_EQ(Saved("Top"), "1350");
    EXPECT_EQ(Saved("Left"), "3840");
}

TEST_F(VantrelProgram, TakesItsSavedPlaceAndSavesTheNewOne)
{
    WriteSaved("3000", "4500");
    const unsigned long window = Start();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Geometry(window), QRect(300, 200, 197, 286));

    ASSERT_TRUE(Xdotool({"windowmove", "--sync", QString::number(window), "410", "305"}));
    ASSERT_TRUE(WaitUntil([&] { return Geometry(window).topLeft() == QPoint(410, 305); }));
    CloseAndWait(window);
    EXPECT_EQ(Saved("Top"), "4575");
    EXPECT_EQ(Saved("Left"), "6150");
}

// The window's _NET_WM_ICON as the window manager reads it: each picture
// by its size, pixels in ARGB order.
QMap<int, QList<quint32>> WindowIcons(unsigned long window)
{
    QProcess xprop;
    // -len: the whole property (about 350 kB); xprop shows only the start of long ones.
    xprop.start("xprop", {"-id", QString::number(window), "-len", "4000000", "-notype", "-f", "_NET_WM_ICON", "32c",
                          "_NET_WM_ICON"});
    xprop.waitForFinished(kPatientMs);
    const QByteArray text = xprop.readAllStandardOutput();
    QList<quint32> values;
    for (const QByteArray& field : text.mid(text.indexOf('=') + 1).split(','))
        values << field.trimmed().toUInt();
    QMap<int, QList<quint32>> icons;
    for (qsizetype at = 0; at + 2 <= values.size();) {
        const qsizetype w = values[at], h = values[at + 1];
        if (w != h || w <= 0 || at + 2 + w * h > values.size())
            return {};  // not a list of square pictures
        icons.insert(static_cast<int>(w), values.mid(at + 2, w * h));
        at += 2 + w * h;
    }
    return icons;
}

// The padlock reaches the window manager at every size by the time the
// window shows, in the same pixels as the embedded pictures.
TEST_F(VantrelProgram, ShowsItsWindowWithThePadlockAtEverySize)
{
    const unsigned long window = Start();
    ASSERT_NE(window, 0u);
    const QMap<int, QList<quint32>> icons = WindowIcons(window);
    EXPECT_EQ(icons.keys(), QList<int>({16, 32, 64, 128, 256}));
    const QIcon padlock = assets::PadlockIcon();
    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        const QImage expected = padlock.pixmap(it.key(), it.key()).toImage().convertToFormat(QImage::Format_ARGB32);
        QList<quint32> pixels;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                pixels << expected.pixel(x, y);
        EXPECT_EQ(it.value(), pixels) << it.key() << " x " << it.key();
    }
    CloseAndWait(window);
}

struct NoDisplayCase {
    const char* name;
    const char* display;  // nullptr: unset
};

class VantrelWithoutDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

INSTANTIATE_TEST_SUITE_P(Displays, VantrelWithoutDisplay,
                         ::testing::Values(NoDisplayCase{"Unset", nullptr}, NoDisplayCase{"Unreachable", ":4711"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(VantrelWithoutDisplay, SaysSoInOneLineAndExitsWith1)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (GetParam().display)
        env.insert("DISPLAY", GetParam().display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(VANTREL_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(kPatientMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no crash, no abort";
    EXPECT_EQ(program.exitCode(), 1);
    const QByteArray err = program.readAllStandardError();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith("vantrel: ")) << err.toStdString();
    EXPECT_TRUE(err.contains("display")) << err.toStdString();
    EXPECT_EQ(program.readAllStandardOutput(), "");
}

}  // namespace
}  // namespace vantrel::testing
