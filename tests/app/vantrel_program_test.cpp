// The real program, started as a user starts it: on the test's X server with
// a private settings folder, found and closed through the X server.

#include "Assets.h"
#include "ProgramFixture.h"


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

// How many 2 x 2 blocks of `shot` are not exactly the matching pixel of
// `picture`. Where the picture is transparent and `seeThrough` holds, the
// screen beneath shows, so the block need only be uniform.
int BlocksNotMatching(const QImage& shot, const QImage& picture, bool seeThrough)
{
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = picture.pixel(x, y);
            const QRgb first = shot.pixel(2 * x, 2 * y);
            bool ok = (seeThrough && qAlpha(want) == 0) || first == want;
            for (int d = 1; d < 4; ++d)
                ok = ok && shot.pixel(2 * x + d % 2, 2 * y + d / 2) == first;
            wrong += !ok;
        }
    return wrong;
}

// QT_SCALE_FACTOR=2 from the user doubles everything, pixel by pixel: the
// window, the panel picture, the About window's icon and its hand.
TEST_F(VantrelProgram, UserScaleFactor2DoublesEveryPixel)
{
    const unsigned long window = Start({"QT_SCALE_FACTOR=2"});
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Geometry(window), QRect(512, 180, 394, 572));
    EXPECT_EQ(XWindowGeometry(window), QRect(512, 180, 394, 572));

    // Parts of the panel that only the picture draws: the top-left corner
    // with the title, and everything below the status box.
    Settle(200);
    const QImage panel = assets::PanelPicture().convertToFormat(QImage::Format_ARGB32);
    for (const QRect& part : {QRect(0, 0, 119, 35), QRect(0, 230, 190, 30)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(part.x()).arg(part.y()).toStdString());
        const QImage shot = GrabDevicePixels(QRect(QPoint(512, 180) + 2 * part.topLeft(), 2 * part.size()));
        EXPECT_EQ(BlocksNotMatching(shot, panel.copy(part), false), 0);
    }

    // The About window from the panel's icon (x 19..50, y 197..228).
    ASSERT_TRUE(Xdotool({"mousemove", QString::number(512 + 2 * 35), QString::number(180 + 2 * 213), "click", "1"}));
    const unsigned long about = FindWindow("Brennow Softworks");
    ASSERT_NE(about, 0u);
    const QRect aboutGeometry = XWindowGeometry(about);
    EXPECT_EQ(aboutGeometry.size(), QSize(670, 686));
    Settle(200);
    const QImage icon = assets::DocumentIcon().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = GrabDevicePixels(QRect(aboutGeometry.topLeft() + QPoint(18, 24), QSize(64, 64)));
    EXPECT_EQ(BlocksNotMatching(shown, icon, true), 0) << "img1 at x 9, y 12, 32 x 32";

    // Over the games site link (x 107, y 265 and on): the About hand, doubled.
    const QPoint link = aboutGeometry.topLeft() + 2 * QPoint(115, 270);
    ASSERT_TRUE(Xdotool({"mousemove", QString::number(link.x()), QString::number(link.y())}));
    PointerImage pointer;
    ASSERT_TRUE(WaitUntil([&] {
        pointer = CurrentPointerImage();
        return pointer.image.size() == QSize(64, 64);
    })) << "pointer is " << pointer.image.width() << " x " << pointer.image.height();
    const QCursor hand = assets::AboutHandCursor();
    EXPECT_EQ(pointer.hotSpot, 2 * hand.hotSpot());
    const QImage bits = hand.bitmap().toImage();
    const QImage mask = hand.mask().toImage();
    QImage want(bits.size(), QImage::Format_ARGB32);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            want.setPixel(x, y, qGray(mask.pixel(x, y)) >= 128 ? 0u
                                : qGray(bits.pixel(x, y)) < 128 ? 0xFF000000u : 0xFFFFFFFFu);
    EXPECT_EQ(BlocksNotMatching(pointer.image.convertToFormat(QImage::Format_ARGB32), want, false), 0);

    ASSERT_TRUE(SendDeleteWindow(about));
    ASSERT_TRUE(WaitUntil([&] { return XWindowGeometry(about).isNull(); }));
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
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no crash, no abort";
    EXPECT_EQ(program.exitCode(), 1);
    const QByteArray err = program.readAllStandardError();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith("vantrel: ")) << err.toStdString();
    EXPECT_TRUE(err.contains("display")) << err.toStdString();
    EXPECT_EQ(program.readAllStandardOutput(), "");
}

} // namespace
} // namespace vantrel::testing
