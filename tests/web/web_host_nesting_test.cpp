// Thousands of clicks handed to the web host at once, as a page whose thread
// was busy hands them over: they start in arrival order, no pump nested
// deeper than panel/PumpNesting.h allows runs input, the deep pumps still run
// the ticks, a box opened deep in the pile still closes, and the game plays
// on by its rules -- the desktop's order of events.

#include "core/RuleSetForLevel.h"
#include "core/RuleStep.h"
#include "panel/PumpNesting.h"
#include "panel/SoundCueNames.h"
#include "tests/core/CoreFakes.h"
#include "tests/core/SessionState.h"
#include "tests/web/FakeBrowser.h"
#include "web/WebHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel::web {
namespace {

using testing::FakeBrowser;
using testing::ScriptedRandom;

constexpr int kMaxDepth = PumpNesting::kMaxDepth;
const std::string kKeyClick = SoundResource(SoundCue::CueKeyClick);
const std::string kUnlocked = SoundResource(SoundCue::CueUnlocked);

// Writes down, at every press, the board it made and how deep the pumps
// around it were; and at every turn of a pump, how deep it was.
class StormBrowser : public FakeBrowser {
public:
    void PlaySound(const std::string& resource) override
    {
        FakeBrowser::PlaySound(resource);
        sounds.push_back(resource);
        if (resource == kKeyClick) {
            boards.push_back(host->Session().Board().ToRows());
            deepestPress = std::max(deepestPress, host->PumpDepth());
        }
    }
    void Yield() override
    {
        deepestPump = std::max(deepestPump, host->PumpDepth());
        ++turns;
        if (onTurn)
            onTurn(turns);
        FakeBrowser::Yield();
    }

    const WebHost* host = nullptr;
    std::function<void(int)> onTurn;
    std::vector<std::string> sounds;
    std::vector<std::string> boards;  // after each press
    int deepestPress = 0;
    int deepestPump = 0;
    int turns = 0;
};

// Where two lists first differ, or "" when they are equal.
std::string FirstDifference(const std::vector<std::string>& got, const std::vector<std::string>& want)
{
    const std::size_t n = std::min(got.size(), want.size());
    for (std::size_t i = 0; i < n; ++i)
        if (got[i] != want[i])
            return "at " + std::to_string(i) + ": " + got[i] + ", want " + want[i];
    if (got.size() != want.size())
        return std::to_string(got.size()) + " entries, want " + std::to_string(want.size());
    return "";
}

class WebHostNestingTest : public ::testing::Test {
protected:
    WebHostNestingTest()
    {
        page.host = &host;
        // Level 1 on a dark board: keys 5 and 8 toggle their own latch alone.
        random.PushDeal({5});
        host.Load();
        SessionState::Board(host.MutableSession()) = LatchBoard();
    }

    void PostClick(int key)
    {
        const panel::Box box = panel::KeyBox(key);
        const double x = box.x + box.w / 2.0, y = box.y + box.h / 2.0;
        host.PostPointerDown(x, y, 1);
        host.PostPointerUp(x, y);
    }

    // The desktop's order for presses that all wait when the first one
    // pumps: each starts in arrival order, nested in the pump of the one
    // before while that pump may take input. A press whose own pump is too
    // deep for input finishes (its check sees its own board) before the next
    // starts; the first kMaxDepth finish last, seeing the final board.
    struct Expected {
        std::vector<std::string> boards;
        std::vector<std::string> sounds;
    };
    static Expected DesktopOrder(const std::vector<int>& keys)
    {
        Expected e;
        LatchBoard board;
        ScriptedRandom none;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            ApplyRuleRow(*RuleSetForLevel(1), static_cast<std::uint8_t>(keys[i]), board, none);
            e.boards.push_back(board.ToRows());
            e.sounds.push_back(kKeyClick);
            if (static_cast<int>(i) + 1 > kMaxDepth && board.AllDark())
                e.sounds.push_back(kUnlocked);
        }
        for (std::size_t i = 0; i < std::min<std::size_t>(keys.size(), kMaxDepth); ++i)
            if (board.AllDark())
                e.sounds.push_back(kUnlocked);
        return e;
    }

    StormBrowser page;
    ScriptedRandom random;
    WebHost host{page, random};
};

TEST_F(WebHostNestingTest, ThousandsOfQueuedClicksRunInTheDesktopsOrder)
{
    // 5,000 clicks, 5 and 8 in turn from a dark board, dark again after every
    // fourth (so where the unlock sounds fall shows which checks ran when),
    // then one on key 12. All but the first arrive at the first press's
    // pump; a tick arrives at a key click's pump deep in the pile.
    std::vector<int> keys;
    for (int i = 0; i < 5000; ++i)
        keys.push_back(i % 2 == 0 ? 5 : 8);
    keys.push_back(12);
    bool tickPosted = false;
    std::string countdownAfterTick;
    std::size_t inputLeftAfterTick = 0;
    page.onTurn = [&](int turn) {
        if (turn == 1) {
            for (std::size_t i = 1; i < keys.size(); ++i)
                PostClick(keys[i]);
        } else if (tickPosted && countdownAfterTick.empty()) {
            countdownAfterTick = host.State().CountdownText();
            inputLeftAfterTick = host.Queue().WaitingInput();
        } else if (!tickPosted && turn > 50 && page.timer && host.PumpDepth() > kMaxDepth) {
            host.PostTick();
            tickPosted = true;
        }
    };
    PostClick(keys[0]);
    host.Run();

    const Expected want = DesktopOrder(keys);
    EXPECT_EQ(FirstDifference(page.boards, want.boards), "") << "the presses' order";
    EXPECT_EQ(FirstDifference(page.sounds, want.sounds), "") << "the checks' order";
    EXPECT_EQ(page.deepestPress, kMaxDepth) << "input ran in a pump deeper than the limit";
    EXPECT_EQ(page.deepestPump, kMaxDepth + 1) << "the presses past the limit pumped too";
    EXPECT_EQ(countdownAfterTick, "03:19") << "the tick ran in the deep pump it came to";
    EXPECT_GT(inputLeftAfterTick, 1000u) << "the clicks that came before the tick waited for it";
    EXPECT_EQ(host.Queue().Waiting(), 0u);
    EXPECT_EQ(host.PumpDepth(), 0);
    EXPECT_EQ(host.Session().Board().ToRows(), "...../...../.#...");
    EXPECT_TRUE(page.timer) << "the last press started the countdown again";

    // And it goes on playing at once.
    page.onTurn = nullptr;
    page.sounds.clear();
    PostClick(12);
    host.Run();
    EXPECT_EQ(page.sounds, (std::vector<std::string>{kKeyClick, kUnlocked}));
    EXPECT_EQ(host.State().StatusText(), "Unlocked");
}

TEST_F(WebHostNestingTest, AClickThatArrivesDeepInThePileWaitsBehindTheOlderOnes)
{
    // A hundred clicks on keys 1..15 in turn; at the first pump too deep for
    // input a click on key 12 arrives. It is pressed last, once.
    std::vector<int> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back(i % 15 + 1);
    bool late = false;
    page.onTurn = [&](int turn) {
        if (turn == 1) {
            for (std::size_t i = 1; i < keys.size(); ++i)
                PostClick(keys[i]);
        } else if (!late && host.PumpDepth() > kMaxDepth) {
            PostClick(12);
            late = true;
        }
    };
    PostClick(keys[0]);
    host.Run();
    ASSERT_TRUE(late);
    keys.push_back(12);
    EXPECT_EQ(FirstDifference(page.boards, DesktopOrder(keys).boards), "");
    EXPECT_EQ(page.deepestPress, kMaxDepth);
}

TEST_F(WebHostNestingTest, ABoxOpenedDeepInThePileClosesAndTheClicksMeanwhileAreNotForThePanel)
{
    // Forty clicks on keys 1..15 in turn with End among them, 30th: the
    // About box opens at a pump at the limit. The ten clicks after it come
    // while the box is up, so they are not for the panel (the desktop's
    // modal box has them too); the box takes its close, and the game goes on.
    const int total = 40, endAt = 30;
    page.onTurn = [&](int turn) {
        if (turn != 1)
            return;
        for (int i = 2; i <= total; ++i) {
            if (i == endAt)
                host.PostKey(KeyCommand::OpenAbout);
            else
                PostClick((i - 1) % 15 + 1);
        }
    };
    // The box is closed at each turn of its loop until it takes the close.
    int closes = 0;
    page.onIdleWait = [&] {
        if (++closes > 50)
            throw std::runtime_error("the box never took its close");
        host.PostCloseBox(host.TopBox());
    };
    PostClick(1);
    ASSERT_NO_THROW(host.Run());
    EXPECT_EQ(closes, 1);

    EXPECT_EQ(static_cast<int>(page.boards.size()), endAt - 1) << "presses before the box opened";
    EXPECT_EQ(host.OpenBoxes(), 0);
    EXPECT_EQ(std::count(page.log.begin(), page.log.end(), "about 1"), 1);
    EXPECT_EQ(std::count(page.log.begin(), page.log.end(), "close 1"), 1);
    EXPECT_EQ(host.PumpDepth(), 0);
    EXPECT_EQ(host.Queue().Waiting(), 0u);

    page.sounds.clear();
    PostClick(7);
    host.Run();
    EXPECT_EQ(page.sounds, std::vector<std::string>{kKeyClick});
}

}  // namespace
}  // namespace vantrel::web
