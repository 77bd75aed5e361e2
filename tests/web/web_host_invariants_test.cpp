// The core's fuzz invariants (tests/fuzz/core_events_fuzzer.cpp), held by the
// web host with its own pump: random page input -- clicks on any pixel,
// double-clicks, the five keys and others, ticks, boxes closed -- arrives at
// the top level and whenever the host gives the page its turn (pumps and
// modal boxes). At every turn and after every run the canvas, the timer and
// the shown texts must agree with the game.

#include "core/RandomSource.h"
#include "core/RuleSetForLevel.h"
#include "core/RuleStep.h"
#include "design/PanelLayout.h"
#include "tests/core/SessionState.h"
#include "tests/web/FakeBrowser.h"
#include "web/WebHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace vantrel::web {
namespace {

using testing::FakeBrowser;

// The canvas as the page holds it: what the host presented, pixel by pixel.
class CanvasBrowser : public FakeBrowser {
public:
    void Present(const panel::Box& box) override
    {
        FakeBrowser::Present(box);
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                if (x >= 0 && y >= 0 && x < panel::kPictureWidth && y < panel::kPictureHeight)
                    canvas[static_cast<std::size_t>(y * panel::kPictureWidth + x)] = raster->At(x, y);
    }
    // Each turn of the page: a pump's (false) or a modal box's (true).
    void Yield() override
    {
        ++yields;
        onTurn(false);
    }
    void Wait() override
    {
        ++waits;
        onTurn(true);
    }
    panel::Rgb At(int x, int y) const { return canvas[static_cast<std::size_t>(y * panel::kPictureWidth + x)]; }

    const PanelRaster* raster = nullptr;
    std::function<void(bool)> onTurn;
    std::vector<panel::Rgb> canvas = std::vector<panel::Rgb>(panel::kPictureWidth * panel::kPictureHeight);
};

class WebHostInvariantsTest : public ::testing::TestWithParam<unsigned> {
protected:
    WebHostInvariantsTest()
    {
        page.raster = &host.Raster();
        // At each turn of the page, perhaps some input arrives.
        page.onTurn = [this](bool modal) { Arrive(modal); };
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    void PostRandomInput(bool modal)
    {
        if (modal && Pick(0, 3) == 0) {
            host.PostCloseBox(host.TopBox());
            return;
        }
        switch (Pick(0, 9)) {
        case 0:
        case 1:
        case 2: {
            // A click on a key, mostly; any pixel of the panel at times.
            const panel::Box k = panel::KeyBox(Pick(1, 15));
            const bool anywhere = Pick(0, 5) == 0;
            const double x = anywhere ? Pick(0, 189) : k.x + Pick(0, k.w - 1) + 0.5;
            const double y = anywhere ? Pick(0, 259) : k.y + Pick(0, k.h - 1) + 0.5;
            host.PostPointerDown(x, y, Pick(0, 6) == 0 ? 2 : 1);
            host.PostPointerUp(x, y);
            break;
        }
        case 3:
            if (page.timer || Pick(0, 3) == 0)  // a late tick now and then
                host.PostTick();
            break;
        case 4:
            host.PostActivate({PanelElement::Cover, 0});
            break;
        case 5:
            host.PostKey(KeyCommand::LevelUp);
            break;
        case 6:
            host.PostKey(KeyCommand::LevelDown);
            break;
        case 7:
            if (Pick(0, 3) == 0)
                host.PostKey(KeyCommand::OpenAbout);
            break;
        case 8:
            host.PostPointerMove(Pick(0, 189), Pick(0, 259));
            break;
        case 9:
            host.PostKey(KeyCommand::None);
            break;
        }
    }

    void Arrive(bool modal)
    {
        Check(false);
        if (modal) {
            PostRandomInput(true);
            return;
        }
        if (depth < 16 && Pick(0, 3) == 0) {
            ++depth;
            for (int i = Pick(1, 2); i > 0; --i)
                PostRandomInput(false);
            --depth;
        }
    }

    // Inside an event (topLevel false) the level may be past its cap while
    // the cheater's message is up, as in the core.
    void Check(bool topLevel)
    {
        ++checks;
        const GameSession& s = host.Session();
        const PanelState& shown = host.State();
        if (topLevel) {
            ASSERT_GE(s.NiveL_AtuaL(), 1);
            ASSERT_LE(s.NiveL_AtuaL(), 25);
        }
        ASSERT_GE(s.TeMPo_ResTanTe(), 0);
        ASSERT_LE(s.TeMPo_ResTanTe(), 200);
        ASSERT_NE(shown.Locked(), shown.BannerVisible()) << "lock display and banner disagree";
        if (!shown.Locked()) {
            ASSERT_TRUE(s.PRoXiMo_ArMaDo()) << "Unlocked without NEXT LEVEL armed";
        }
        ASSERT_EQ(shown.NextLevelArmed(), s.PRoXiMo_ArMaDo());
        ASSERT_EQ(page.timer, s.CRoNo_AtiVo()) << "the page's timer differs from the countdown flag";
        const std::string want = s.TeMPo_ResTanTe() == 200 ? "3:20" : GameSession::CountdownText(s.TeMPo_ResTanTe());
        ASSERT_EQ(shown.CountdownText(), want);
        // The canvas itself shows the board.
        for (int k = 1; k <= 15; ++k) {
            const panel::Box f = panel::FieldBox(k);
            ASSERT_EQ(shown.LightVisible(k), s.Board().IsLit(k)) << "light " << k;
            ASSERT_EQ(page.At(f.x + 3, f.y + 3), s.Board().IsLit(k) ? panel::kLitField : panel::kLatchBlue)
                << "canvas, light " << k;
        }
        const panel::Box cover = panel::kNextLevelButton;
        ASSERT_EQ(page.At(cover.x, cover.y), s.PRoXiMo_ArMaDo() ? panel::kBrightGreen : panel::kBlack);
    }

    std::mt19937 rng{GetParam()};
    CanvasBrowser page;
    RandomSource random{[this] { return static_cast<std::uint64_t>(GetParam()) * 104729u; }};
    WebHost host{page, random};
    int depth = 0;
    int checks = 0;
};

TEST_P(WebHostInvariantsTest, HoldAtEveryTurnOfThePage)
{
    host.Load();
    Check(true);
    int unlocks = 0, levels = 0;
    for (int i = 0; i < 3000 && !HasFatalFailure(); ++i) {
        // Now and then a shortcut to a level, mostly the first ones where
        // random clicks unlock often.
        if (i % 300 == 0)
            SessionState::Level(host.MutableSession()) = static_cast<std::int16_t>(Pick(0, 2) ? Pick(1, 2)
                                                                                              : Pick(1, 25));
        if (i % 60 == 30 && host.Session().NiveL_AtuaL() <= 2) {
            // A shortcut to a board one press from open: the press follows.
            const int k = Pick(1, 15);
            LatchBoard board;
            ApplyRuleRow(*RuleSetForLevel(host.Session().NiveL_AtuaL()), static_cast<std::uint8_t>(k), board, random);
            SessionState::Board(host.MutableSession()) = board;
            host.PostActivate({PanelElement::Key, k});
        } else {
            PostRandomInput(false);
        }
        host.Run();
        if (HasFatalFailure())
            break;
        Check(true);
        unlocks += !host.State().Locked();
        levels = std::max<int>(levels, host.Session().NiveL_AtuaL());
    }
    EXPECT_GT(unlocks, 0) << "the run never unlocked: it explored too little";
    EXPECT_GT(page.yields, 100) << "pumps seldom gave the page a turn";
    EXPECT_GT(page.waits, 10) << "boxes were seldom up";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WebHostInvariantsTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace vantrel::web
