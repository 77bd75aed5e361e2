// The real program, started as a user starts it: on the test's X server with
// a private settings folder, found and closed through the X server.

#include "ProgramFixture.h"

#include <QProcess>

namespace vantrel::testing {
namespace {

TEST_F(VantrelProgram, FirstRunShowsTheDealtPanelAndCloseSavesItsPlace)
{
    const unsigned long window = Start();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Geometry(window), QRect(256, 90, 197, 286));
    EXPECT_FALSE(QFile::exists(ConfFile()));

    // The panel as the player sees it: "Locked" on red, NEXT LEVEL covered,
    // some latch lit in its frame.
    Settle(200);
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
    ASSERT_TRUE(program.waitForFinished(10000));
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
