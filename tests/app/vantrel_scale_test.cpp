// The real program at the desktop's scale. Xft.dpi set with xrdb, and the
// user's own QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, give a window of a
// whole factor: every pixel of the panel and of the About window's icon an
// exact block of the 1x picture, size hints that agree with the size, the
// hand pointers enlarged likewise, clicks that press the key under them, and
// a place counted in 15 twips per logical pixel.

#include "assets/images/Assets.h"
#include "core/RandomSource.h"
#include "core/RuleSetForLevel.h"
#include "core/RuleStep.h"
#include "design/PanelLayout.h"
#include "main_window/PanelDisplay.h"
#include "panel/PanelState.h"
#include "tests/app/ProgramFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleHints>

#include <ostream>

namespace vantrel::testing {
namespace {

struct ScaleCase {
    const char* name;
    int dpi;                  // Xft.dpi
    const char* environment;  // "NAME=value", or nullptr
    int scale;                // the whole factor the window must have
    int key;                  // the key clicked
};

void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << "Xft.dpi " << c.dpi << (c.environment ? " " : "") << (c.environment ? c.environment : "");
}

bool SetXftDpi(int dpi)
{
    QProcess xrdb;
    xrdb.start("xrdb", {"-merge"});
    if (!xrdb.waitForStarted(kPatientMs))
        return false;
    xrdb.write(QStringLiteral("Xft.dpi: %1\n").arg(dpi).toLatin1());
    xrdb.closeWriteChannel();
    return xrdb.waitForFinished(kPatientMs) && xrdb.exitCode() == 0;
}

// The minimum and maximum size the window asks the window manager for.
std::pair<QSize, QSize> SizeHints(unsigned long window)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window), "WM_NORMAL_HINTS"});
    xprop.waitForFinished(kPatientMs);
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    const auto size = [&text](const char* which) {
        const auto m =
            QRegularExpression(QStringLiteral("program specified %1 size: (\\d+) by (\\d+)").arg(which)).match(text);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    };
    return {size("minimum"), size("maximum")};
}

// The board as the screen shows it: a lit light's field is red.
LatchBoard BoardOnScreen(const QImage& shot, int scale)
{
    LatchBoard board;
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k) {
        const panel::Box light = panel::LightBox(k);
        if (shot.pixel(scale * (light.x + light.w / 2), scale * (light.y + light.h / 2)) == qRgb(255, 0, 0))
            board.SetLit(k);
    }
    return board;
}

// The window at its natural size as it looks right after start with `board`.
QImage NaturalPanel(const LatchBoard& board)
{
    PanelState state(&PanelDisplay::LevelWidth);
    PanelDisplay display(state, [](const QRect&) {});
    display.Changed(state.SetLatches(board));
    display.Changed(state.SetLevel("1"));
    display.Changed(state.SetCountdown("3:20"));
    display.Changed(state.SetLocked(true));
    QImage image(panel::kOuterWidth, panel::kOuterHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    display.Paint(painter);
    return image;
}

// A cursor as the X server shows it: black, white or clear pixels.
QImage CursorPixels(const QCursor& cursor)
{
    const QImage bits = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    QImage want(bits.size(), QImage::Format_ARGB32);
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            want.setPixel(x, y,
                          qGray(mask.pixel(x, y)) >= 128  ? 0u
                          : qGray(bits.pixel(x, y)) < 128 ? 0xFF000000u
                                                          : 0xFFFFFFFFu);
    return want;
}

// Waits for the pointer to be `cursor` enlarged by `scale`, then compares.
void ExpectPointerIs(const QCursor& cursor, int scale)
{
    const QImage want = CursorPixels(cursor);
    PointerImage pointer;
    ASSERT_TRUE(WaitUntil([&] {
        pointer = CurrentPointerImage();
        return pointer.image.size() == want.size() * scale;
    })) << "pointer is "
        << pointer.image.width() << " x " << pointer.image.height();
    EXPECT_EQ(pointer.hotSpot, cursor.hotSpot() * scale);
    EXPECT_EQ(BlocksNotMatching(pointer.image.convertToFormat(QImage::Format_ARGB32), want, scale, false), 0);
}

bool MoveAndClick(const QPoint& at)
{
    return Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--delay", "0", "1"});
}

class VantrelScale : public VantrelProgram, public ::testing::WithParamInterface<ScaleCase> {};

INSTANTIATE_TEST_SUITE_P(Desktops, VantrelScale,
                         ::testing::Values(ScaleCase{"Dpi96", 96, nullptr, 1, 1},
                                           ScaleCase{"Dpi120", 120, nullptr, 1, 5},
                                           ScaleCase{"Dpi144", 144, nullptr, 2, 8},
                                           ScaleCase{"Dpi192", 192, nullptr, 2, 11},
                                           ScaleCase{"Dpi288", 288, nullptr, 3, 15},
                                           ScaleCase{"UserFactor1_25", 96, "QT_SCALE_FACTOR=1.25", 1, 3},
                                           ScaleCase{"UserFactor1_5", 96, "QT_SCALE_FACTOR=1.5", 2, 7},
                                           ScaleCase{"ScreenFactor2_5", 96, "QT_SCREEN_SCALE_FACTORS=2.5", 3, 13}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_P(VantrelScale, WholeFactorPixelsClicksPointersAndPlace)
{
    const ScaleCase& c = GetParam();
    const int s = c.scale;
    ASSERT_TRUE(SetXftDpi(c.dpi));
    // 15 and 10 logical pixels from the corner: the whole window fits the
    // screen at three times the size too.
    WriteSaved("150", "225");
    const unsigned long window = Start(c.environment ? QStringList{c.environment} : QStringList{});
    ASSERT_NE(window, 0u);

    const QRect frame = XWindowGeometry(window);
    ASSERT_EQ(frame, QRect(s * 15, s * 10, s * 197, s * 286));
    const auto [minimum, maximum] = SizeHints(window);
    EXPECT_EQ(minimum, frame.size());
    EXPECT_EQ(maximum, frame.size());

    // Every pixel of the panel is an s x s block of the natural-size panel,
    // once the first picture is on the screen.
    QImage shot;
    LatchBoard board;
    int wrong = -1;
    EXPECT_TRUE(WaitUntil([&] {
        shot = GrabDevicePixels(frame);
        if (shot.size() != frame.size())
            return false;
        board = BoardOnScreen(shot, s);
        wrong = BlocksNotMatching(shot, NaturalPanel(board), s, false);
        return wrong == 0;
    })) << wrong
        << " blocks not as the natural-size panel";
    ASSERT_EQ(shot.size(), frame.size());

    // The About window from the panel's icon: its size and its icon.
    const panel::Box icon = panel::kAboutIcon;
    ASSERT_TRUE(MoveAndClick(frame.topLeft() + s * QPoint(icon.x + icon.w / 2, icon.y + icon.h / 2)));
    const unsigned long about = FindWindow("Brennow Softworks");
    ASSERT_NE(about, 0u);
    const QRect aboutFrame = XWindowGeometry(about);
    EXPECT_EQ(aboutFrame.size(), s * QSize(335, 343));
    const QImage document = assets::DocumentIcon().toImage().convertToFormat(QImage::Format_ARGB32);
    int wrongInIcon = -1;
    EXPECT_TRUE(WaitUntil([&] {
        const QImage shown = GrabDevicePixels(QRect(aboutFrame.topLeft() + s * QPoint(9, 12), s * document.size()));
        wrongInIcon = shown.size() == s * document.size() ? BlocksNotMatching(shown, document, s, true) : -1;
        return wrongInIcon == 0;
    })) << wrongInIcon
        << " blocks of img1 at x 9, y 12 not as the icon";
    // Over the games site link (x 107, y 265 and on): the About hand.
    const QPoint link = aboutFrame.topLeft() + s * QPoint(115, 270);
    ASSERT_TRUE(Xdotool({"mousemove", QString::number(link.x()), QString::number(link.y())}));
    ExpectPointerIs(assets::AboutHandCursor(), s);
    ASSERT_TRUE(SendDeleteWindow(about));
    ASSERT_TRUE(WaitUntil([&] { return XWindowGeometry(about).isNull(); }));

    // A click on the key's middle presses that key: its rule row changes
    // the lights; the pointer over it is the main hand.
    Settle(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const panel::Box key = panel::KeyBox(c.key);
    ASSERT_TRUE(MoveAndClick(frame.topLeft() + s * QPoint(key.x + key.w / 2, key.y + key.h / 2)));
    LatchBoard expected = board;
    RandomSource unused;
    ApplyRuleRow(*RuleSetForLevel(1), static_cast<std::uint8_t>(c.key), expected, unused);
    LatchBoard now;
    EXPECT_TRUE(WaitUntil([&] { return (now = BoardOnScreen(GrabDevicePixels(frame), s)) == expected; }))
        << "key " << c.key << " pressed?";
    ExpectPointerIs(assets::MainHandCursor(), s);

    // Moved to 40, 30 logical pixels, the window saves 600, 450 twips.
    ASSERT_TRUE(
        Xdotool({"windowmove", "--sync", QString::number(window), QString::number(s * 40), QString::number(s * 30)}));
    // The program is told of the move before the close request, which the X
    // server delivers after it.
    ASSERT_TRUE(WaitUntil([&] { return XWindowGeometry(window).topLeft() == s * QPoint(40, 30); }));
    CloseAndWait(window);
    EXPECT_EQ(Saved("Left"), "600");
    EXPECT_EQ(Saved("Top"), "450");
}

}  // namespace
}  // namespace vantrel::testing
