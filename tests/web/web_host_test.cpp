// The web edition's host (web/WebHost.h) with a fake page: the page's input
// becomes game events in arrival order, a pump gives the page its turn and
// runs what arrived meanwhile, boxes are modal, and the canvas gets the
// panel's changes at the pump or at the end of the event.

#include "design/PanelLayout.h"
#include "tests/core/CoreFakes.h"
#include "tests/core/SessionState.h"
#include "tests/web/FakeBrowser.h"
#include "web/WebHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel::panel {
// Boxes compare by their four numbers (for the tests' expectations).
static bool operator==(const Box& a, const Box& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace vantrel::panel

namespace vantrel::web {
namespace {

using testing::FakeBrowser;
using testing::ScriptedRandom;

// The page and random source are scripted fakes. Tests post input, let the host run it, then
// compare the page's log, presented boxes and spoken texts.
class WebHostTest : public ::testing::Test {
protected:
    // The deal is pushed before Load, which uses it up. The level is then written straight into
    // the session, so the lit lights stay as dealt. Clearing the records last leaves just what the
    // test itself causes; page.yields is not reset here.
    void LoadAt(int level, std::initializer_list<int> lit)
    {
        random.PushDeal(lit);
        host.Load();
        SessionState::Level(host.MutableSession()) = static_cast<std::int16_t>(level);
        page.log.clear();
        page.said.clear();
        page.presented.clear();
    }
    // A real click's two halves on the middle of a panel box.
    void PostClick(const panel::Box& box, int clicks = 1)
    {
        const double x = box.x + box.w / 2.0, y = box.y + box.h / 2.0;
        host.PostPointerDown(x, y, clicks);
        host.PostPointerUp(x, y);
    }
    void Click(const panel::Box& box, int clicks = 1)
    {
        PostClick(box, clicks);
        host.Run();
    }
    // Counts log entries equal to the whole line, not those that merely contain it.
    std::size_t Count(const std::string& line) const
    {
        return static_cast<std::size_t>(std::count(page.log.begin(), page.log.end(), line));
    }
    // Samples the raster's centre pixel of the field, so it proves what was painted, not that the
    // canvas received it.
    panel::Rgb FieldColour(int k) const
    {
        const panel::Box f = panel::FieldBox(k);
        return host.Raster().At(f.x + f.w / 2, f.y + f.h / 2);
    }

    // The page and the random source stand before the host because members are built in this order
    // and the host is built from both.
    FakeBrowser page;
    ScriptedRandom random;
    WebHost host{page, random};
};

TEST_F(WebHostTest, LoadShowsTheDealtBoardInOnePicture)
{
    random.PushDeal({1, 7});
    host.Load();
    ASSERT_EQ(page.presented.size(), 1u) << "the first picture is the dealt board, whole";
    EXPECT_EQ(page.presented[0], (panel::Box{0, 0, panel::kOuterWidth, panel::kOuterHeight}));
    EXPECT_EQ(FieldColour(1), panel::kLitField);
    EXPECT_EQ(FieldColour(7), panel::kLitField);
    EXPECT_EQ(FieldColour(2), panel::kLatchBlue);
    EXPECT_EQ(host.State().LevelText(), "1");
    // A fresh game has 200 seconds: 3 * 60 + 20. This first text has no leading zero, unlike the
    // ones after a tick, such as 03:19.
    EXPECT_EQ(host.State().CountdownText(), "3:20");
    EXPECT_FALSE(page.timer);
}

TEST_F(WebHostTest, AClickOnAKeyPressesItAndStartsTheCountdown)
{
    LoadAt(2, {5, 12});
    Click(panel::KeyBox(5));
    // The rows hold five lights each, counted from 1: light 12 is the second of the third row, and
    // light 5, the last of the first, is now dark.
    EXPECT_EQ(host.Session().Board().ToRows(), "...../...../.#...");
    EXPECT_EQ(page.log, (std::vector<std::string>{"timer on", "sound QUORBE04"}));
    EXPECT_EQ(FieldColour(5), panel::kLatchBlue);
    EXPECT_EQ(page.yields, 1) << "the key click's pump gave the page one turn";
    EXPECT_EQ(page.said, std::vector<std::string>{"Lit: 12"}) << "the page says the board the press left, once";
}

TEST_F(WebHostTest, ASecondClickOfADoubleClickIsNotAClick)
{
    LoadAt(2, {5, 12});
    // The counts 1, 2 and 3 are posted before anything runs. Just the one with count 2 is dropped,
    // so the key sounds twice.
    PostClick(panel::KeyBox(5), 1);
    PostClick(panel::KeyBox(5), 2);
    PostClick(panel::KeyBox(5), 3);
    host.Run();
    EXPECT_EQ(Count("sound QUORBE04"), 2u);
}

TEST_F(WebHostTest, PressAndReleaseOnDifferentElementsIsNoClick)
{
    LoadAt(2, {5, 12});
    const panel::Box a = panel::KeyBox(5), b = panel::KeyBox(6);
    host.PostPointerDown(a.x + 2, a.y + 2, 1);
    host.PostPointerUp(b.x + 2, b.y + 2);
    // Press and release agree here, but on no element at all; that match must not count as a click
    // either.
    host.PostPointerDown(2, 2, 1);  // off every element
    host.PostPointerUp(2, 2);
    host.Run();
    EXPECT_TRUE(page.log.empty());
}

TEST_F(WebHostTest, ASecondClickArrivingDuringThePumpRunsWholeBeforeTheFirstCheck)
{
    // As the core's nesting test: the outer press darkens 5, the click on 12
    // that arrives while it pumps darkens 12 and unlocks; the outer check
    // then sees the dark board too.
    LoadAt(2, {5, 12});
    // The callback has to be set before the click, because Click returns after the whole event,
    // pump included.
    page.AtNextTurn([this] { PostClick(panel::KeyBox(12)); });
    Click(panel::KeyBox(5));
    // The first key sound is key 5, the second key 12 from inside the pump. The inner check stops
    // the timer and plays the unlock sound; the outer check plays it once more but stops nothing
    // again.
    EXPECT_EQ(page.log, (std::vector<std::string>{"timer on", "sound QUORBE04", "sound QUORBE04", "timer off",
                                                  "sound QUORBE02", "sound QUORBE02"}));
    EXPECT_EQ(host.State().StatusText(), "Unlocked");
    EXPECT_TRUE(host.State().BannerVisible());
    EXPECT_TRUE(host.State().NextLevelArmed());
}

TEST_F(WebHostTest, ChangesReachTheCanvasAtThePumpThenAtTheEnd)
{
    LoadAt(2, {5, 12});
    // Taken during the turn itself, since a count read after Click would also include what is
    // presented at the end of the event.
    std::size_t atFirstTurn = 0;
    page.AtNextTurn([&] { atFirstTurn = page.presented.size(); });
    Click(panel::KeyBox(5));
    ASSERT_EQ(atFirstTurn, 1u) << "the light's change is on the canvas when the page gets its turn";
    EXPECT_EQ(page.presented[0], panel::LightBox(5));
}

TEST_F(WebHostTest, ATickChangesOnlyTheCountdownBox)
{
    LoadAt(1, {5, 7});
    // Key 1 starts the timer and leaves the lock closed, so the tick below counts: 200 becomes
    // 199, shown as 03:19.
    Click(panel::KeyBox(1));
    page.presented.clear();
    host.PostTick();
    host.Run();
    EXPECT_EQ(host.State().CountdownText(), "03:19");
    EXPECT_EQ(page.presented, (std::vector<panel::Box>{panel::kCountdown}));
}

TEST_F(WebHostTest, ATickOnItsWayWhenTheTimerStoppedIsNone)
{
    LoadAt(1, {5, 7});
    // No key was pressed, so the timer is off and the tick must leave all 200 seconds.
    host.PostTick();
    host.Run();
    EXPECT_EQ(host.Session().TeMPo_ResTanTe(), 200);
}

TEST_F(WebHostTest, LevelKeysBeepAndDeal)
{
    LoadAt(3, {1});
    random.PushDeal({2});
    host.PostKey(KeyCommand::LevelDown);
    host.Run();
    EXPECT_EQ(host.State().LevelText(), "2");
    EXPECT_EQ(page.log, std::vector<std::string>{"beep"});
}

TEST_F(WebHostTest, TheMessageBoxIsModalAndTheLevelSettlesWhenItCloses)
{
    LoadAt(15, {1});
    random.PushDeal({2});
    const int before = host.Session().Board().IsLit(1);
    // While the box is up: a click on a key and a level key are not for the
    // panel; then the box is closed.
    page.AtNextTurn([this] {
        PostClick(panel::KeyBox(1));
        host.PostKey(KeyCommand::LevelDown);
    });
    // TopBox() is asked inside the callback, when the box is open; at this point in the test there
    // is none yet.
    page.AtNextTurn([this] { host.PostCloseBox(host.TopBox()); });
    host.PostKey(KeyCommand::LevelUp);
    host.Run();
    ASSERT_GE(page.log.size(), 3u);
    EXPECT_EQ(page.log[0], "message 1 48 Vantrel: " + GameSession::kCheaterMessage);
    EXPECT_EQ(page.log[1], "close 1");
    EXPECT_EQ(page.log[2], "beep");
    EXPECT_EQ(page.log.size(), 3u) << "nothing else ran";
    EXPECT_EQ(host.Session().NiveL_AtuaL(), 15);
    // Light 2 comes from the second deal, so the board was dealt anew although the level stayed at
    // 15.
    EXPECT_EQ(host.Session().Board().ToRows(), ".#.../...../.....");
    (void)before;
}

TEST_F(WebHostTest, TheCountdownGoesOnBehindTheAboutBox)
{
    LoadAt(1, {5, 7});
    Click(panel::KeyBox(1));  // starts the countdown
    // Ticks, unlike clicks and keys, still run while a box is up: two of them take 200 to 198, or
    // 03:18.
    page.AtNextTurn([this] { host.PostTick(); });
    page.AtNextTurn([this] { host.PostTick(); });
    page.AtNextTurn([this] { host.PostCloseBox(host.TopBox()); });
    host.PostKey(KeyCommand::OpenAbout);
    host.Run();
    EXPECT_EQ(host.State().CountdownText(), "03:18");
    EXPECT_EQ(host.OpenBoxes(), 0);
    EXPECT_NE(std::find(page.log.begin(), page.log.end(), "about 1"), page.log.end());
}

TEST_F(WebHostTest, TheIconOpensAbout)
{
    LoadAt(1, {5, 7});
    page.AtNextTurn([this] { host.PostCloseBox(host.TopBox()); });
    Click(panel::kAboutIcon);
    EXPECT_EQ(page.log, (std::vector<std::string>{"about 1", "close 1"}));
}

TEST_F(WebHostTest, NextLevelWhenArmedOnly)
{
    LoadAt(2, {5});
    Click(panel::kNextLevelCover);
    EXPECT_TRUE(page.log.empty());
    // Light 5 is the sole one lit, so this press darkens the board and arms the cover.
    Click(panel::KeyBox(5));  // unlocks
    random.PushDeal({3});
    page.log.clear();
    Click(panel::kNextLevelCover);
    EXPECT_EQ(page.log, std::vector<std::string>{"sound QUORBE01"});
    EXPECT_EQ(host.State().LevelText(), "3");
}

TEST_F(WebHostTest, ThePointerIsTheHandOverKeysTheIconAndTheArmedCover)
{
    LoadAt(2, {5});
    // Each move is run before the pointer is read. The cover is tried before and after the unlock,
    // both times at the same point.
    const auto moveTo = [this](const panel::Box& b) {
        host.PostPointerMove(b.x + 1, b.y + 1);
        host.Run();
        return page.hand;
    };
    EXPECT_TRUE(moveTo(panel::KeyBox(3)));
    EXPECT_TRUE(moveTo(panel::kAboutIcon));
    EXPECT_FALSE(moveTo(panel::kNextLevelCover));
    EXPECT_FALSE(moveTo(panel::kCountdown));
    Click(panel::KeyBox(5));  // unlocks: NEXT LEVEL armed
    EXPECT_TRUE(moveTo(panel::kNextLevelCover));
}

TEST_F(WebHostTest, ASecondTapSoonAfterTheFirstIsNotAClick)
{
    LoadAt(2, {5, 12});
    const panel::Box k = panel::KeyBox(5), other = panel::KeyBox(6);
    const double x = k.x + 3, y = k.y + 3;
    // Each tap is measured against the one before it. 1300 is 300 ms after 1000 and is swallowed;
    // a swallowed tap starts no new pair, so 1600 presses. 2200 comes 600 ms later, too late to
    // pair. 2400 is just 200 ms after the last tap on this key, but the tap on the other key lies
    // between, so it presses.
    const struct {
        double x, y, ms;
        bool presses;
    } taps[] = {
        {x, y, 1000, true},                          // a first tap
        {x, y, 1300, false},                         // its second: a double tap
        {x, y, 1600, true},                          // a third is a first again
        {x, y, 2200, true},                          // too late to be a second
        {other.x + 3.0, other.y + 3.0, 2300, true},  // another element
        {x, y, 2400, true},
    };
    std::size_t presses = 0;
    for (const auto& tap : taps) {
        host.PostTap(tap.x, tap.y, tap.ms);
        host.Run();
        // Adds 1 for a tap that presses and 0 otherwise, so the expected totals run 1, 1, 2, 3, 4,
        // 5.
        presses += tap.presses;
        EXPECT_EQ(Count("sound QUORBE04"), presses) << "tap at " << tap.ms << " ms";
    }
}

TEST_F(WebHostTest, AssistiveTechnologyPressesThePanelsElements)
{
    LoadAt(2, {5, 12});
    // Elements are named directly, with no coordinates or release. The two keys darken both
    // lights, which arms the cover for the activation below.
    host.PostActivate({PanelElement::Key, 5});
    host.PostActivate({PanelElement::Key, 12});
    host.Run();
    EXPECT_EQ(host.State().StatusText(), "Unlocked");
    random.PushDeal({1});
    host.PostActivate({PanelElement::Cover, 0});
    host.Run();
    EXPECT_EQ(host.State().LevelText(), "3");
}

}  // namespace
}  // namespace vantrel::web
