// The main window at twice the size (QT_SCALE_FACTOR=2): every picture pixel
// becomes an exact 2 x 2 block, clicks on the X server's pixels still find
// their keys, and the hand pointer is the stored one doubled.

#include "assets/images/Assets.h"
#include "core/RuleSetForLevel.h"
#include "core/RuleStep.h"
#include "tests/core/SessionState.h"
#include "tests/main_window/Form1Fixture.h"

#include <QPainter>

#include <algorithm>
#include <climits>

namespace vantrel::testing {
namespace {

constexpr int kScale = 2;

QRgb Rgb(const panel::Rgb& c)
{
    return qRgb(c.r, c.g, c.b);
}

class Form1Scaled : public Form1Fixture {
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        ASSERT_EQ(form->devicePixelRatio(), kScale) << "the test runs at twice the size";
    }

    // The client area's top-left corner in the X server's pixels.
    QPoint ClientOrigin() const { return XWindowGeometry(form->winId()).topLeft(); }

    // The client area as the X server shows it, in its own pixels.
    QImage ScreenShot() const
    {
        return GrabDevicePixels(QRect(ClientOrigin(), QSize(panel::kOuterWidth, panel::kOuterHeight) * kScale));
    }

    // The panel as the window draws it at its natural size.
    QImage NaturalSize() const
    {
        QImage image(panel::kOuterWidth, panel::kOuterHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        form->Display().Paint(painter);
        return image;
    }

    bool ClickAtDevicePixel(const QPoint& client)
    {
        const QPoint at = ClientOrigin() + client;
        return Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--delay", "0", "1"});
    }
};

// ---- Size -------------------------------------------------------------------

TEST_F(Form1Scaled, OuterWindowIsTwiceTheSize)
{
    EXPECT_EQ(XWindowGeometry(form->winId()).size(), QSize(394, 572));
    EXPECT_EQ(form->frameGeometry().size(), QSize(197, 286)) << "in the window's own pixels";
}

// ---- Pictures -----------------------------------------------------------------

struct Scene {
    const char* name;
    const char* latches;  // rows of the board, or nullptr to keep the dealt one
    const char* level;
    bool locked;
    bool banner;
    bool armed;
};

class Form1ScaledPanel : public Form1Scaled, public ::testing::WithParamInterface<Scene> {};

INSTANTIATE_TEST_SUITE_P(Scenes, Form1ScaledPanel,
                         ::testing::Values(Scene{"Dealt", nullptr, nullptr, true, false, false},
                                           Scene{"FourLitLevel12", "#..../..#../.#..#", "12", true, false, false},
                                           Scene{"UnlockedAndArmed", "...../...../.....", "7", false, true, true}),
                         [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

// The whole panel is the natural-size panel with each pixel doubled: the
// picture, the bezel, the lights, the status box, the cover, the document
// icon and every text, whose glyphs are pictures too.
TEST_P(Form1ScaledPanel, IsTheNaturalSizePanelInExact2x2Blocks)
{
    const Scene& scene = GetParam();
    if (scene.latches)
        form->View().ShowLatches(LatchBoard::FromRows(scene.latches));
    if (scene.level)
        form->View().ShowLevel(scene.level);
    form->View().ShowLockState(scene.locked);
    form->View().ShowAccessBanner(scene.banner);
    form->View().ShowNextLevelArmed(scene.armed);
    PaintPending();

    const QImage natural = NaturalSize();
    const QImage shot = ScreenShot();
    ASSERT_EQ(shot.size(), natural.size() * kScale);

    int compared = 0, wrong = 0;
    QStringList firstWrong;
    for (int y = 0; y < natural.height(); ++y) {
        for (int x = 0; x < natural.width(); ++x) {
            ++compared;
            const QRgb want = natural.pixel(x, y);
            bool same = true;
            for (int dy = 0; dy < kScale; ++dy)
                for (int dx = 0; dx < kScale; ++dx)
                    same = same && shot.pixel(kScale * x + dx, kScale * y + dy) == want;
            if (!same) {
                ++wrong;
                if (firstWrong.size() < 8)
                    firstWrong << QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
    }
    EXPECT_GT(compared, 50000);
    EXPECT_EQ(wrong, 0) << "pixels not shown as their exact 2 x 2 block, first at "
                        << firstWrong.join(' ').toStdString();

    // The texts are among the compared pixels.
    const auto ink = [&](const QRect& box, QRgb colour) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += natural.pixel(x, y) == colour;
        return count;
    };
    EXPECT_GT(ink(form->Display().LevelBox(), Rgb(panel::kCountdownGreen)), 10);
    EXPECT_GT(ink(ToRect(panel::kCountdown), Rgb(panel::kCountdownGreen)), 20);
    EXPECT_GT(ink(ToRect(panel::kLockStatus).adjusted(1, 1, -1, -1), qRgb(0, 0, 0)), 20);
    if (scene.banner) {
        EXPECT_GT(ink(ToRect(panel::kBanner), Rgb(panel::kYellow)), 20);
    }
}

// The document icon against the stored one, independently of the panel code.
TEST_F(Form1Scaled, AboutIconIsTheDocumentIconDoubled)
{
    const QImage icon = assets::DocumentIcon().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shot = GrabDevicePixels(
        QRect(ClientOrigin() + kScale * QPoint(panel::kAboutIcon.x, panel::kAboutIcon.y),
              QSize(panel::kAboutIcon.w, panel::kAboutIcon.h) * kScale));
    ASSERT_EQ(shot.size(), icon.size() * kScale);
    int wrong = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb want = qAlpha(icon.pixel(x, y)) == 255 ? icon.pixel(x, y) : qRgb(0, 0, 0);
            for (int d = 0; d < kScale * kScale; ++d)
                wrong += shot.pixel(kScale * x + d % kScale, kScale * y + d / kScale) != want;
        }
    EXPECT_EQ(wrong, 0);
}

// ---- Texts --------------------------------------------------------------------

class Form1ScaledCountdown : public Form1Scaled, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Texts, Form1ScaledCountdown, ::testing::Values("3:20", "03:19", "00:00", "01:07"));

// Enlarged with the panel, the text still ends on the box's last column:
// the right half of panel pixel 174, in whole 2 x 2 blocks.
TEST_P(Form1ScaledCountdown, EndsOnTheLastDevicePixelOfColumn174)
{
    form->View().ShowCountdown(GetParam());
    PaintPending();
    const QRect area(kScale * 105, kScale * 5, kScale * 85, kScale * 30);
    const QImage shot = GrabDevicePixels(area.translated(ClientOrigin()));
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == Rgb(panel::kCountdownGreen)) {
                left = std::min(left, area.x() + x);
                right = std::max(right, area.x() + x);
                top = std::min(top, area.y() + y);
                bottom = std::max(bottom, area.y() + y);
            }
    EXPECT_EQ(right, kScale * 175 - 1);
    EXPECT_GE(left, kScale * 119);
    EXPECT_GE(top, kScale * 11);
    EXPECT_LE(bottom, kScale * 29 - 1);
    EXPECT_EQ(left % kScale, 0) << "starts on a whole panel pixel";
    EXPECT_EQ(top % kScale, 0);
    EXPECT_EQ((bottom + 1) % kScale, 0) << "ends on a whole panel pixel";
}

// ---- Clicks -------------------------------------------------------------------

struct DeviceClick {
    const char* name;
    QPoint point;  // X server pixels from the client's corner
    int key;       // 0: no key
};

// Key k covers panel pixels x 22 + 30c .. 45 + 30c, so X pixels 44 + 60c .. 91 + 60c;
// a pixel's both halves belong to it. One click after another, each far
// from the last, each waited for until the window has handled it.
TEST_F(Form1Scaled, ClicksPressTheKeyUnderThatPixel)
{
    const DeviceClick clicks[] = {
        {"Key1Centre", {68, 148}, 1},     {"Key7RightHalfOfLastColumn", {151, 234}, 7},
        {"Key15Centre", {308, 354}, 15},  {"BetweenKeys7And8", {152, 234}, 0},
        {"Key1FirstPixel", {44, 130}, 1}, {"Key15LastPixel", {331, 371}, 15},
        {"LeftOfKey1", {43, 130}, 0},     {"RightOfKey15", {332, 371}, 0},
        {"AboveKey1", {44, 129}, 0},      {"BelowKey15", {331, 372}, 0},
        {"Key8Centre", {188, 252}, 8},
    };
    const LatchBoard busy = LatchBoard::FromRows("#.#.#/.#.#./#.#.#");
    for (const DeviceClick& c : clicks) {
        SCOPED_TRACE(c.name);
        SessionState::Board(form->Session()) = busy;
        const int before = KeyClicks();
        const int releases = seen.buttons;
        ASSERT_TRUE(ClickAtDevicePixel(c.point));
        ASSERT_TRUE(WaitUntil([&] { return seen.buttons > releases; }));
        EXPECT_EQ(KeyClicks() - before, c.key ? 1 : 0);
        EXPECT_EQ(form->Session().Board(), c.key ? AfterPress(busy, c.key) : busy);
    }
}

// ---- Pointer --------------------------------------------------------------------

// The X server shows the stored hand with each pixel doubled and its hot spot
// (the top-left corner) doubled with it; no pixel is blended.
TEST_F(Form1Scaled, HandPointerIsTheStoredHandDoubled)
{
    const QCursor stored = assets::MainHandCursor();
    const QImage bits = stored.bitmap().toImage();
    const QImage mask = stored.mask().toImage();
    ASSERT_EQ(bits.size(), QSize(32, 32));

    // From a spot with no hand onto key 8, the first move handled before the
    // second is made: Qt takes two moves that wait together as one, and one
    // that ends where the pointer last was as none at all.
    const QPoint away = QCursor::pos() == form->mapToGlobal(QPoint(2, 2)) ? QPoint(8, 4) : QPoint(4, 4);
    const int moves = seen.moves;
    ASSERT_TRUE(Xdotool(
        {"mousemove", QString::number(ClientOrigin().x() + away.x()), QString::number(ClientOrigin().y() + away.y())}));
    ASSERT_TRUE(WaitUntil([&] { return seen.moves > moves; })) << "the move off the keys reached the window";
    ASSERT_TRUE(
        Xdotool({"mousemove", QString::number(ClientOrigin().x() + 188), QString::number(ClientOrigin().y() + 252)}));
    PointerImage pointer;
    ASSERT_TRUE(WaitUntil([&] {
        pointer = CurrentPointerImage();
        return pointer.image.size() == bits.size() * kScale;
    })) << "pointer is "
        << pointer.image.width() << " x " << pointer.image.height();
    EXPECT_EQ(pointer.hotSpot, stored.hotSpot() * kScale);

    int wrong = 0;
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x) {
            const bool shown = qGray(mask.pixel(x, y)) < 128;
            const bool black = qGray(bits.pixel(x, y)) < 128;
            const QRgb want = !shown ? 0u : black ? 0xFF000000u : 0xFFFFFFFFu;
            for (int d = 0; d < kScale * kScale; ++d)
                wrong += pointer.image.pixel(kScale * x + d % kScale, kScale * y + d / kScale) != want;
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace vantrel::testing
