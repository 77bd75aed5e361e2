// Events that wait while another is inside PumpEvents run there, whole, and
// the outer event goes on with the state they left.

#include "core/GameSession.h"
#include "tests/core/CoreFakes.h"
#include "tests/core/SessionState.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::RecordingView;
using testing::ScriptedRandom;

class NestingTest : public ::testing::Test {
protected:
    void StartAt(int level, std::initializer_list<int> lit)
    {
        random.PushDeal(lit);
        session.Start();
        SessionState::Level(session) = static_cast<std::int16_t>(level);
        view.TakeLog();
    }
    // Queues an event for the next pump only (not for pumps it runs itself).
    void QueueAtNextPump(std::function<void()> event) { view.queue.push_back(std::move(event)); }

    RecordingView view;
    ScriptedRandom random;
    GameSession session{view, random};
};

TEST_F(NestingTest, SecondClickRunsWholeBeforeTheFirstCheck)
{
    StartAt(2, {5, 12});
    QueueAtNextPump([this] { session.PressKey(12); });
    session.PressKey(5);  // outer: 5 goes dark; nested: 12 goes dark and unlocks
    EXPECT_EQ(view.log,
              (std::vector<std::string>{"SetCountdownTimer(1)", "ShowLatches(...../...../.#...)",
                                        "PlayCue(CueKeyClick)", "PumpEvents()",
                                        // the nested press, whole
                                        "ShowLatches(...../...../.....)", "PlayCue(CueKeyClick)", "PumpEvents()",
                                        "SetCountdownTimer(0)", "ShowLockState(Unlocked)", "ShowAccessBanner(1)",
                                        "ShowNextLevelArmed(1)", "PlayCue(CueUnlocked)", "PumpEvents()",
                                        // the outer check sees the dark board too
                                        "SetCountdownTimer(0)", "ShowLockState(Unlocked)", "ShowAccessBanner(1)",
                                        "ShowNextLevelArmed(1)", "PlayCue(CueUnlocked)", "PumpEvents()"}));
}

TEST_F(NestingTest, TickDuringTheKeyClickIsSeenByTheOuterPress)
{
    StartAt(1, {5, 7});
    SessionState::Seconds(session) = 1;
    random.PushDeal({3});
    SessionState::CountdownRunning(session) = true;
    QueueAtNextPump([this] { session.Tick(); });  // the time out deals a new board
    session.PressKey(5);
    EXPECT_EQ(session.Board().ToRows(), "..#../...../.....");
    EXPECT_FALSE(session.CRoNo_AtiVo());
    EXPECT_EQ(session.TeMPo_ResTanTe(), 200);
    EXPECT_EQ(view.Count("ShowLockState(Unlocked)"), 0u) << "the outer check reads the new board";
}

TEST_F(NestingTest, TickInsideTheTimeOutPumpLeavesTheTimeToTheTimeOut)
{
    // The time runs out; inside its pump a key press restarts nothing (the
    // countdown still runs) and a later tick arrives while the seconds are 0.
    StartAt(1, {5, 7});
    SessionState::Seconds(session) = 1;
    SessionState::CountdownRunning(session) = true;
    random.PushDeal({3});
    view.onEachOperation = [this] {
        EXPECT_GE(session.TeMPo_ResTanTe(), 0);
        EXPECT_LE(session.TeMPo_ResTanTe(), 200);
    };
    QueueAtNextPump([this] {
        session.PressKey(5);
        session.Tick();
        session.Tick();
    });
    session.Tick();
    EXPECT_EQ(view.Count("ShowCountdown(00:00)"), 1u) << "the nested ticks show nothing";
    for (const std::string& line : view.log)
        EXPECT_EQ(line.find("ShowCountdown(-"), std::string::npos) << line;
    EXPECT_EQ(view.Count("PlayCue(CueTimeOut)"), 1u);
    EXPECT_EQ(session.TeMPo_ResTanTe(), 200);
    EXPECT_FALSE(session.CRoNo_AtiVo());
    EXPECT_EQ(view.log.back(), "ShowCountdown(3:20)");
}

TEST_F(NestingTest, NextLevelDuringTheUnlockPumpAtTheLastLevelFinishesTheGame)
{
    // Unlocked at 25; a NEXT LEVEL click waits in the unlock's pump.
    StartAt(25, {12});
    random.Push({0.0f, 0.0f});  // key 12: T12, R(1), R(1) leaves all dark
    random.PushDeal({4});
    view.onEachOperation = [this] {
        if (view.log.back() == "PlayCue(CueUnlocked)")
            QueueAtNextPump([this] { session.NextLevel(); });
        EXPECT_GE(session.NiveL_AtuaL(), 1);
        EXPECT_LE(session.NiveL_AtuaL(), 25);
    };
    session.PressKey(12);

    const std::string congrats = "ShowMessage(" + GameSession::kCongratulation + "|64|Vantrel)";
    EXPECT_EQ(view.Count(congrats), 1u) << "congratulated exactly once";
    EXPECT_EQ(session.NiveL_AtuaL(), 21);
    EXPECT_EQ(view.Count("ShowLevel(21)"), 1u);
    EXPECT_FALSE(session.PRoXiMo_ArMaDo());
    EXPECT_EQ(session.Board().ToRows(), "...#./...../.....");
}

TEST_F(NestingTest, NestedPressesThatUnlockAtTheLastLevelCongratulateOnce)
{
    // The outer press lights 12, a nested press darkens it and unlocks at 25;
    // the outer check then finds the board dark too, at level 20 by now.
    StartAt(25, {12});
    SessionState::Board(session) = LatchBoard();
    random.Push({0.0f, 0.0f, 0.0f, 0.0f});  // every draw toggles latch 1
    QueueAtNextPump([this] { session.PressKey(12); });
    session.PressKey(12);
    const std::string congrats = "ShowMessage(" + GameSession::kCongratulation + "|64|Vantrel)";
    EXPECT_EQ(view.Count(congrats), 1u);
    EXPECT_EQ(view.Count("PlayCue(CueUnlocked)"), 2u);
    EXPECT_EQ(session.NiveL_AtuaL(), 20);
}

TEST_F(NestingTest, LevelKeyDuringTheKeyClickChangesTheBoardTheCheckReads)
{
    StartAt(3, {1});
    random.PushDeal({});  // the nested deal falls back to latches 2 and 15
    QueueAtNextPump([this] { session.LevelUp(); });
    session.PressKey(1);
    EXPECT_EQ(session.NiveL_AtuaL(), 4);
    EXPECT_EQ(session.Board().ToRows(), ".#.../...../....#");
    EXPECT_FALSE(session.CRoNo_AtiVo()) << "the level key stopped the countdown the press started";
    EXPECT_EQ(view.log.back(), "ShowCountdown(3:20)");
}

}  // namespace
}  // namespace vantrel
