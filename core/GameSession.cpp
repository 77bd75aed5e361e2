/*
 * Runs a puzzle in which key presses change a board of latches until all are dark, which unlocks
 * the level and arms the next one. Start deals the first board, the first key press starts the
 * countdown, and Tick deals the same level afresh when time is up. Results reach the player
 * through the view. Pumping events can let another call into the session before the current one
 * ends, so the order of state changes around each pump matters.
 */
#include "core/GameSession.h"

#include "core/RuleSetForLevel.h"
#include "core/RuleTables.h"
#include "design/Captions.h"
#include "design/Skipping.h"

#include <cmath>
#include <cstdio>

namespace vantrel {

const std::string GameSession::kTitle{design::kTitle};

const std::string GameSession::kCongratulation = "Congratulations, You are the GREAT WINNER !\n"
                                                 "Is fantastic ! Your inteligence and acumen are magnificent.\n"
                                                 "You are a very special person with a big mind.\n"
                                                 "Be happy !  You deserve.";

const std::string GameSession::kCheaterMessage = "This is the maximum level for cheaters.\n"
                                                 "For go beyond this level you need to play.";

GameSession::GameSession(HostView& view, RandomSource& random)
    : view_(view),
      random_(random)
{
}

// This and its seven siblings each apply one fixed table. PressKey does not go through them but
// picks the rule set by the current level.
void GameSession::NiVeL01(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL01, CHaVe, board_, random_);
}
void GameSession::NiVeL02(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL02, CHaVe, board_, random_);
}
void GameSession::NiVeL03(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL03, CHaVe, board_, random_);
}
void GameSession::NiVeL04(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL04, CHaVe, board_, random_);
}
void GameSession::NiVeL05(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL05, CHaVe, board_, random_);
}
void GameSession::NiVeL06(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL06, CHaVe, board_, random_);
}
void GameSession::NiVeL07(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL07, CHaVe, board_, random_);
}
void GameSession::NiVeL08(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL08, CHaVe, board_, random_);
}

std::string GameSession::LevelText(int level)
{
    return std::to_string(level);
}

std::string GameSession::CountdownText(int seconds)
{
    const int minutes = seconds / 60;
    char text[16];
    // For 200 seconds, minutes is 3 and the rest 200 - 180 = 20, giving "03:20".
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds - 60 * minutes);
    return text;
}

void GameSession::CaRRega_NiveL()
{
    for (int i = 1; i <= LatchBoard::kLatchCount; ++i) {
        board_.SetDark(i);
        // With Next() in [0, 1), n runs from 1 to 6, so about one latch in six is lit: 0.7 gives
        // floor(4.2) + 1 = 5 and lights it, 0.5 gives 4 and does not.
        const int n = static_cast<int>(std::floor(6.0f * random_.Next())) + 1;
        if (n == 5)
            board_.SetLit(i);
    }
    // A board dealt all dark would already be solved, so two latches are lit to leave something to
    // do.
    if (board_.AllDark()) {
        board_.SetLit(2);
        board_.SetLit(15);
    }
    view_.ShowLatches(board_);
    view_.ShowAccessBanner(false);
    view_.ShowLockState(true);
    view_.ShowLevel(LevelText(NiveL_AtuaL_));
    TeMPo_ResTanTe_ = kCountdownSeconds;
    // This text is a literal and does not follow kCountdownSeconds; change the two together. The
    // countdown itself is not started here but by the next key press.
    view_.ShowCountdown("3:20");
}

void GameSession::VeRiFiCa_TRaVas()
{
    if (!board_.AllDark())
        return;
    // The clock is stopped and the next level armed before the pump, so a call arriving during it
    // sees the level as unlocked.
    CRoNo_AtiVo_ = false;
    view_.SetCountdownTimer(false);
    view_.ShowLockState(false);
    view_.ShowAccessBanner(true);
    PRoXiMo_ArMaDo_ = true;
    view_.ShowNextLevelArmed(true);
    PlayCue(SoundCue::CueUnlocked);
    PumpEvents();
    // The level is read again after the pump: if NextLevel ran in there and congratulated, it has
    // moved on and the message is not repeated.
    if (NiveL_AtuaL_ == kLastLevel)
        ShowCongratulation();
}

void GameSession::ShowCongratulation()
{
    ShowMessage(kCongratulation, MessageIcon::Information);
    // When NextLevel is the caller, it adds one to this value right afterwards.
    NiveL_AtuaL_ = kLevelAfterFinale;
}

void GameSession::Start()
{
    // Seeding has to come before the deal, which draws one random number for each latch.
    random_.SeedFromClock();
    NiveL_AtuaL_ = kFirstLevel;
    CaRRega_NiveL();
}

void GameSession::PressKey(int k)
{
    if (!CRoNo_AtiVo_) {
        CRoNo_AtiVo_ = true;
        view_.SetCountdownTimer(true);
    }
    // A level without a rule set leaves the board as it is; the redraw, click and check still
    // follow.
    if (const RuleSet* set = RuleSetForLevel(NiveL_AtuaL_))
        ApplyRuleRow(*set, static_cast<std::uint8_t>(k), board_, random_);
    view_.ShowLatches(board_);
    PlayCue(SoundCue::CueKeyClick);
    PumpEvents();
    VeRiFiCa_TRaVas();
}

void GameSession::Tick()
{
    // The seconds are 0 only while the time out waits in its pump; a tick
    // that gets in there (the countdown restarted by a nested key press)
    // finds the time already up and leaves it to the time out.
    if (TeMPo_ResTanTe_ <= 0)
        return;
    TeMPo_ResTanTe_ = static_cast<std::int16_t>(TeMPo_ResTanTe_ - 1);
    view_.ShowCountdown(CountdownText(TeMPo_ResTanTe_));
    if (TeMPo_ResTanTe_ != 0)
        return;
    PlayCue(SoundCue::CueTimeOut);
    PumpEvents();
    TeMPo_ResTanTe_ = kCountdownSeconds;
    // Clearing the flag after the pump also stops a countdown that a nested key press started
    // meanwhile.
    CRoNo_AtiVo_ = false;
    view_.SetCountdownTimer(false);
    CaRRega_NiveL();
}

void GameSession::NextLevel()
{
    if (!PRoXiMo_ArMaDo_)
        return;
    // NEXT LEVEL is armed at the last level only while the unlock there still
    // waits in its pump, before it could congratulate. Taking the next level
    // now finishes the game first, so the level never passes the last one and
    // the congratulation is shown exactly once.
    if (NiveL_AtuaL_ >= kLastLevel)
        ShowCongratulation();
    NiveL_AtuaL_ = static_cast<std::int16_t>(NiveL_AtuaL_ + 1);
    PRoXiMo_ArMaDo_ = false;
    view_.ShowNextLevelArmed(false);
    PlayCue(SoundCue::CueNextLevel);
    CaRRega_NiveL();
}

void GameSession::LevelUp()
{
    StopCountdown();
    NiveL_AtuaL_ = static_cast<std::int16_t>(NiveL_AtuaL_ + 1);
    // A level above the cap, however it was reached, falls back to the cap, and its board is dealt
    // anew after the message.
    if (NiveL_AtuaL_ > kLevelKeyCap) {
        ShowMessage(kCheaterMessage, MessageIcon::Exclamation);
        NiveL_AtuaL_ = kLevelKeyCap;
    }
    Beep();
    CaRRega_NiveL();
}

void GameSession::LevelDown()
{
    StopCountdown();
    NiveL_AtuaL_ = static_cast<std::int16_t>(NiveL_AtuaL_ - 1);
    // At the first level the number stays, but the player still gets a new board.
    if (NiveL_AtuaL_ < kFirstLevel)
        NiveL_AtuaL_ = kFirstLevel;
    Beep();
    CaRRega_NiveL();
}

void GameSession::StopCountdown()
{
    if (!CRoNo_AtiVo_)
        return;
    CRoNo_AtiVo_ = false;
    view_.SetCountdownTimer(false);
}

// Cues, beeps, messages and pumping go through Skipping, while the Show calls that draw state, and
// the timer switch, go straight to the view.
void GameSession::PlayCue(SoundCue cue)
{
    Skipping([&] { view_.PlayCue(cue); });
}

void GameSession::Beep()
{
    Skipping([&] { view_.Beep(); });
}

void GameSession::ShowMessage(const std::string& text, MessageIcon icon)
{
    Skipping([&] { view_.ShowMessage(text, icon, kTitle); });
}

void GameSession::PumpEvents()
{
    Skipping([&] { view_.PumpEvents(); });
}

}  // namespace vantrel
