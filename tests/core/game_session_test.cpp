/*
 * Drives a GameSession through its public events and checks what it tells the host, in exact
 * order, and what state it is left in. The session writes to a RecordingView, whose log is the
 * main evidence, and draws from a ScriptedRandom, which throws when it runs out. So the draws for
 * a deal must be queued before the event that deals, and the log emptied before the step under
 * test. SessionState sets levels, seconds and flags directly where playing up to them would take
 * too long.
 */
#include "core/GameSession.h"
#include "tests/core/CoreFakes.h"
#include "tests/core/SessionState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::RecordingView;
using testing::ScriptedRandom;
using Log = std::vector<std::string>;

// The displays a deal shows, in order.
Log DealLog(const std::string& rows, int level)
{
    // A deal writes the full time as "3:20", without the leading zero that CountdownText gives for
    // the same 200 seconds, so this text can't be built with that function.
    return {"ShowLatches(" + rows + ")", "ShowAccessBanner(0)", "ShowLockState(Locked)",
            "ShowLevel(" + std::to_string(level) + ")", "ShowCountdown(3:20)"};
}

Log Join(std::initializer_list<Log> parts)
{
    // Builds a new list and leaves the parts alone, so a caller may assign the result to one of
    // its own parts.
    Log out;
    for (const Log& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// What VeRiFiCa_TRaVas does on a dark board, in order: the timer stops before anything is shown,
// and the pump comes last. Tests cut this part out of longer logs by its length of six, so those
// numbers must change along with the list.
const Log kUnlockLog = {"SetCountdownTimer(0)",  "ShowLockState(Unlocked)", "ShowAccessBanner(1)",
                        "ShowNextLevelArmed(1)", "PlayCue(CueUnlocked)",    "PumpEvents()"};

class GameSessionTest : public ::testing::Test {
protected:
    // Starts at level 1 on a board with the given lit latches.
    void StartWith(std::initializer_list<int> lit)
    {
        // The draws go in first because Start deals at once. Emptying the log afterwards leaves a
        // test only the lines of its own steps.
        random.PushDeal(lit);
        session.Start();
        view.TakeLog();
    }
    void Deal(std::initializer_list<int> lit) { random.PushDeal(lit); }

    // The view and the random source are declared before the session, which is built from them, so
    // they exist before it and outlive it.
    RecordingView view;
    ScriptedRandom random;
    GameSession session{view, random};
};

TEST_F(GameSessionTest, StartSeedsOnceAndDealsLevelOne)
{
    random.PushDeal({3, 9});
    // A level other than 1 beforehand proves that Start sets the level itself.
    SessionState::Level(session) = 9;
    session.Start();
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.taken, 15);
    EXPECT_EQ(view.log, DealLog("..#../...#./.....", 1));
    EXPECT_EQ(session.NiveL_AtuaL(), 1);
    EXPECT_EQ(session.TeMPo_ResTanTe(), 200);
    EXPECT_FALSE(session.CRoNo_AtiVo());
    EXPECT_FALSE(session.PRoXiMo_ArMaDo());
}

TEST_F(GameSessionTest, DealLightsALatchOnlyForAFiveOnTheDie)
{
    // n = floor(6r) + 1; only n = 5 lights the latch.
    const struct {
        float r;
        bool lit;
    } cases[] = {{0.0f, false},   {0.5f, false},     {0.6666f, false},     {0.6667f, true}, {0.75f, true},
                 {0.8333f, true}, {0.83334f, false}, {0.99999994f, false}, {1.0f, false}};
    // Traced at the edges: 0.6666 * 6 is just under 4 and gives 4, 0.6667 * 6 is just over 4 and
    // gives 5, and 0.83334 * 6 is just over 5 and gives 6. A draw of 1.0 gives 7, which must leave
    // the latch dark too.
    for (const auto& c : cases) {
        // Latch 1 takes r; latch 9 is lit so the fallback never applies.
        random.Push({c.r, 0, 0, 0, 0, 0, 0, 0, 0.75f, 0, 0, 0, 0, 0, 0});
        SessionState::Board(session) = LatchBoard::FromBits(0x7FFF);
        session.CaRRega_NiveL();
        EXPECT_EQ(session.Board().IsLit(1), c.lit) << c.r;
        EXPECT_EQ(session.Board().IsLit(9), true);
        for (int i : {2, 3, 8, 10, 15})
            EXPECT_FALSE(session.Board().IsLit(i)) << "an earlier lit board leaks into the deal";
    }
}

TEST_F(GameSessionTest, DealWithNoFiveFallsBackToLatchesTwoAndFifteen)
{
    // Starting from a fully lit board shows that the fallback replaces the old board instead of
    // adding to it. It takes no draw beyond the fifteen.
    SessionState::Board(session) = LatchBoard::FromBits(0x7FFF);
    Deal({});
    session.CaRRega_NiveL();
    EXPECT_EQ(session.Board().ToRows(), ".#.../...../....#");
    EXPECT_EQ(random.taken, 15);
}

TEST_F(GameSessionTest, DealKeepsCountdownAndNextLevelAsTheyAre)
{
    StartWith({1});
    SessionState::CountdownRunning(session) = true;
    SessionState::NextLevelArmed(session) = true;
    // Of the values set here, only the seconds are renewed by a deal.
    SessionState::Seconds(session) = 17;
    SessionState::Level(session) = 7;
    Deal({4});
    session.CaRRega_NiveL();
    EXPECT_EQ(view.log, DealLog("...#./...../.....", 7));
    EXPECT_TRUE(session.CRoNo_AtiVo());
    EXPECT_TRUE(session.PRoXiMo_ArMaDo());
    EXPECT_EQ(session.TeMPo_ResTanTe(), 200);
}

TEST_F(GameSessionTest, DisplayTexts)
{
    EXPECT_EQ(GameSession::LevelText(1), "1");
    EXPECT_EQ(GameSession::LevelText(7), "7");
    EXPECT_EQ(GameSession::LevelText(25), "25");
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{200, "03:20"}, {199, "03:19"}, {120, "02:00"}, {60, "01:00"},
                 {59, "00:59"},  {1, "00:01"},   {0, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(GameSession::CountdownText(c.seconds), c.text);
}

TEST_F(GameSessionTest, FirstKeyStartsTheCountdownAndTheFirstTickShows0319)
{
    StartWith({1, 8, 15});  // key 1 at level 1 toggles 1 and 8
    session.PressKey(1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(view.TakeLog(),
              (Log{"SetCountdownTimer(1)", "ShowLatches(...../...../....#)", "PlayCue(CueKeyClick)", "PumpEvents()"}));
    EXPECT_TRUE(session.CRoNo_AtiVo());
    session.Tick();
    EXPECT_EQ(view.TakeLog(), Log{"ShowCountdown(03:19)"});
    // Latch 15 has stayed lit since the first press, so neither press sets off the unlock steps,
    // which would stop the countdown.
    session.PressKey(5);
    EXPECT_EQ(view.TakeLog().front(), "ShowLatches(....#/...../....#)") << "a running countdown is not restarted";
}

TEST_F(GameSessionTest, TimeOutDealsAgainAtTheSameLevel)
{
    StartWith({1});
    SessionState::Level(session) = 4;
    // Latch 1 stays lit, so this press starts the countdown without unlocking.
    session.PressKey(5);
    SessionState::NextLevelArmed(session) = true;
    SessionState::Seconds(session) = 2;
    view.TakeLog();
    session.Tick();
    EXPECT_EQ(view.TakeLog(), Log{"ShowCountdown(00:01)"});
    // The second tick brings the time from 1 to 0 and deals within the same call, so its fifteen
    // draws must be waiting by now.
    Deal({6});
    session.Tick();
    EXPECT_EQ(view.TakeLog(),
              Join({{"ShowCountdown(00:00)", "PlayCue(CueTimeOut)", "PumpEvents()", "SetCountdownTimer(0)"},
                    DealLog("...../#..../.....", 4)}));
    EXPECT_FALSE(session.CRoNo_AtiVo());
    EXPECT_TRUE(session.PRoXiMo_ArMaDo()) << "a time out leaves NEXT LEVEL alone";
    EXPECT_EQ(session.TeMPo_ResTanTe(), 200);
    session.PressKey(1);
    EXPECT_EQ(view.TakeLog().front(), "SetCountdownTimer(1)");
}

TEST_F(GameSessionTest, LatchCheckWithALitLatchDoesNothing)
{
    // Start leaves the log empty through StartWith, so a single line written by the check would
    // show.
    StartWith({3});
    session.VeRiFiCa_TRaVas();
    EXPECT_TRUE(view.log.empty());
}

TEST_F(GameSessionTest, UnlockAndPressesAfterIt)
{
    StartWith({5});
    SessionState::Level(session) = 2;
    session.PressKey(5);  // row 5 toggles only latch 5
    EXPECT_EQ(view.TakeLog(),
              Join({{"SetCountdownTimer(1)", "ShowLatches(...../...../.....)", "PlayCue(CueKeyClick)", "PumpEvents()"},
                    kUnlockLog}));
    EXPECT_FALSE(session.CRoNo_AtiVo());
    EXPECT_TRUE(session.PRoXiMo_ArMaDo());
    EXPECT_EQ(session.NiveL_AtuaL(), 2);

    // A press after the unlock restarts the countdown from what was left.
    SessionState::Seconds(session) = 150;
    session.PressKey(5);
    EXPECT_EQ(view.TakeLog(),
              (Log{"SetCountdownTimer(1)", "ShowLatches(....#/...../.....)", "PlayCue(CueKeyClick)", "PumpEvents()"}));
    EXPECT_EQ(session.TeMPo_ResTanTe(), 150);
    EXPECT_TRUE(session.PRoXiMo_ArMaDo());

    // All dark again: the unlock steps run again.
    session.PressKey(5);
    const Log again = view.TakeLog();
    // Only the tail is compared: the countdown was already running, so this press begins with the
    // board and not with SetCountdownTimer(1).
    EXPECT_EQ(Log(again.end() - 6, again.end()), kUnlockLog);
}

TEST_F(GameSessionTest, CongratulationOnlyAtTheLastLevel)
{
    const std::string congrats = "ShowMessage(" + GameSession::kCongratulation + "|64|Vantrel)";
    // The order matters: level 25 comes last and leaves the session at 20 with NEXT LEVEL armed,
    // which the step to 21 below depends on.
    for (int level : {24, 25}) {
        SessionState::Level(session) = static_cast<std::int16_t>(level);
        SessionState::Board(session) = LatchBoard();
        session.VeRiFiCa_TRaVas();
        const Log log = view.TakeLog();
        EXPECT_EQ(Log(log.begin(), log.begin() + 6), kUnlockLog);
        if (level == 25) {
            EXPECT_EQ(log, Join({kUnlockLog, {congrats}}));
            EXPECT_EQ(session.NiveL_AtuaL(), 20);
        } else {
            EXPECT_EQ(log.size(), 6u);
            EXPECT_EQ(session.NiveL_AtuaL(), 24);
        }
    }
    EXPECT_EQ(GameSession::kCongratulation,
              "Congratulations, You are the GREAT WINNER !\nIs fantastic ! Your inteligence and acumen are "
              "magnificent.\nYou are a very special person with a big mind.\nBe happy !  You deserve.");

    // NEXT LEVEL after the congratulation goes on at 21.
    Deal({1});
    session.NextLevel();
    EXPECT_EQ(session.NiveL_AtuaL(), 21);
    EXPECT_EQ(view.log.back(), "ShowCountdown(3:20)");
    EXPECT_EQ(view.Count("ShowLevel(21)"), 1u);
}

TEST_F(GameSessionTest, NextLevelOnlyWhenArmed)
{
    StartWith({1});
    // No draws are queued, so a deal from an unarmed NEXT LEVEL would also end in the random
    // source's exception.
    session.NextLevel();
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(session.NiveL_AtuaL(), 1);

    SessionState::NextLevelArmed(session) = true;
    SessionState::CountdownRunning(session) = true;
    Deal({2});
    session.NextLevel();
    EXPECT_EQ(view.TakeLog(),
              Join({{"ShowNextLevelArmed(0)", "PlayCue(CueNextLevel)"}, DealLog(".#.../...../.....", 2)}));
    EXPECT_FALSE(session.PRoXiMo_ArMaDo());
    EXPECT_TRUE(session.CRoNo_AtiVo()) << "NEXT LEVEL leaves a running countdown running";
}

TEST_F(GameSessionTest, LevelKeysCapBeepAndDeal)
{
    const std::string cheaters = "ShowMessage(This is the maximum level for cheaters.\n"
                                 "For go beyond this level you need to play.|48|Vantrel)";
    const struct {
        bool up;
        int from;
        int to;
        bool message;
    } cases[] = {{true, 1, 2, false},  {true, 14, 15, false}, {true, 15, 15, true}, {true, 20, 15, true},
                 {true, 25, 15, true}, {false, 1, 1, false},  {false, 2, 1, false}, {false, 25, 24, false}};
    // Going up from 14 reaches the cap without a message; from 15 or above, the level becomes 15
    // with one, so 20 and 25 are pulled back. Going down stops at 1 silently and may leave any
    // higher level, as 25 to 24 shows.
    for (const auto& c : cases) {
        SCOPED_TRACE((c.up ? "up from " : "down from ") + std::to_string(c.from));
        for (bool running : {false, true}) {
            SessionState::Level(session) = static_cast<std::int16_t>(c.from);
            SessionState::CountdownRunning(session) = running;
            SessionState::NextLevelArmed(session) = true;
            Deal({9});
            c.up ? session.LevelUp() : session.LevelDown();
            Log expected;
            // The timer is stopped only if it was running, and before the message, so no tick can
            // count down while the box is open.
            if (running)
                expected.push_back("SetCountdownTimer(0)");
            if (c.message)
                expected.push_back(cheaters);
            expected.push_back("Beep()");
            expected = Join({expected, DealLog("...../...#./.....", c.to)});
            EXPECT_EQ(view.TakeLog(), expected);
            EXPECT_EQ(session.NiveL_AtuaL(), c.to);
            EXPECT_FALSE(session.CRoNo_AtiVo());
            EXPECT_TRUE(session.PRoXiMo_ArMaDo()) << "level keys leave NEXT LEVEL armed";
        }
    }
}

TEST_F(GameSessionTest, LevelWithoutRuleSetStillClicksAndChecks)
{
    // The levels just outside 1 to 25. The lit latch 5 would go dark if any of the written rules
    // for key 5 ran.
    for (int level : {0, 26}) {
        SessionState::Level(session) = static_cast<std::int16_t>(level);
        SessionState::Board(session) = LatchBoard::FromRows("....#/...../.....");
        session.PressKey(5);
        EXPECT_EQ(session.Board().ToRows(), "....#/...../.....");
        EXPECT_EQ(view.Count("PlayCue(CueKeyClick)"), 1u);
        // Cleared so that the click is counted for each level separately.
        view.TakeLog();
    }
}

TEST_F(GameSessionTest, PressesAtRandomLevelsMoveTheSharedSequenceOn)
{
    StartWith({1});
    SessionState::Level(session) = 23;  // key 1 of the top rule set draws twice
    random.Push({0.0f, 0.0f});          // both draws toggle latch 1
    session.PressKey(1);                // T1, T8, R(1), R(1): only latch 8 lit
    EXPECT_EQ(session.Board().ToRows(), "...../..#../.....");
    // Fifteen draws for the deal and two for the press, all from the one source, so a press at
    // these levels changes which numbers the next deal gets.
    EXPECT_EQ(random.taken, 15 + 2);
    EXPECT_EQ(random.Left(), 0u);
}

TEST_F(GameSessionTest, FailingHostServicesNeverStopAnEvent)
{
    StartWith({12});
    // The view logs a call before it throws, and the test catches nothing itself, so an exception
    // that got out of an event would fail it.
    view.failHost = true;
    SessionState::Level(session) = 25;
    random.Push({0.0f, 0.0f});
    session.PressKey(12);  // T12, R(1), R(1): dark; click, pumps, cue and message all fail
    // Both of these come after the failed cue and pump: the arming must survive them, and the drop
    // from 25 to 20 must happen even though the congratulation fails.
    EXPECT_TRUE(session.PRoXiMo_ArMaDo());
    EXPECT_EQ(session.NiveL_AtuaL(), 20);

    Deal({3});
    session.NextLevel();  // the cue fails, the deal still runs
    EXPECT_EQ(session.NiveL_AtuaL(), 21);
    EXPECT_EQ(session.Board().ToRows(), "..#../...../.....");

    SessionState::CountdownRunning(session) = true;
    // One second left, so a single tick goes straight to the time-out.
    SessionState::Seconds(session) = 1;
    Deal({4});
    session.Tick();  // time-out cue and pump fail
    EXPECT_EQ(session.TeMPo_ResTanTe(), 200);
    EXPECT_FALSE(session.CRoNo_AtiVo());
    EXPECT_EQ(session.Board().ToRows(), "...#./...../.....");

    Deal({6});
    SessionState::Level(session) = 15;
    session.LevelUp();  // message and beep fail
    EXPECT_EQ(session.NiveL_AtuaL(), 15);
    // The last line of a deal, which shows that it ran to its end after both failures.
    EXPECT_EQ(view.log.back(), "ShowCountdown(3:20)");
}

}  // namespace
}  // namespace vantrel
