#include "GameSession.h"

#include "RuleSetForLevel.h"
#include "RuleTables.h"

#include <cmath>
#include <cstdio>

namespace vantrel {

const std::string GameSession::kTitle = "Vantrel";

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

void GameSession::NiVeL01(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL01, CHaVe, board, random_);
}
void GameSession::NiVeL02(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL02, CHaVe, board, random_);
}
void GameSession::NiVeL03(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL03, CHaVe, board, random_);
}
void GameSession::NiVeL04(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL04, CHaVe, board, random_);
}
void GameSession::NiVeL05(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL05, CHaVe, board, random_);
}
void GameSession::NiVeL06(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL06, CHaVe, board, random_);
}
void GameSession::NiVeL07(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL07, CHaVe, board, random_);
}
void GameSession::NiVeL08(std::uint8_t CHaVe)
{
    ApplyRuleRow(rule_tables::NiVeL08, CHaVe, board, random_);
}

std::string GameSession::LevelText(int level)
{
    return std::to_string(level);
}

std::string GameSession::CountdownText(int seconds)
{
    const int minutes = seconds / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds - 60 * minutes);
    return text;
}

void GameSession::CaRRega_NiveL()
{
    for (int i = 1; i <= LatchBoard::kLatchCount; ++i) {
        board.SetDark(i);
        const int n = static_cast<int>(std::floor(6.0f * random_.Next())) + 1;
        if (n == 5)
            board.SetLit(i);
    }
    if (board.AllDark()) {
        board.SetLit(2);
        board.SetLit(15);
    }
    view_.ShowLatches(board);
    view_.ShowAccessBanner(false);
    view_.ShowLockState(true);
    view_.ShowLevel(LevelText(NiveL_AtuaL));
    TeMPo_ResTanTe = kCountdownSeconds;
    view_.ShowCountdown("3:20");
}

void GameSession::VeRiFiCa_TRaVas()
{
    if (!board.AllDark())
        return;
    CRoNo_AtiVo = false;
    view_.SetCountdownTimer(false);
    view_.ShowLockState(false);
    view_.ShowAccessBanner(true);
    PRoXiMo_ArMaDo = true;
    view_.ShowNextLevelArmed(true);
    PlayCue(SoundCue::CueUnlocked);
    PumpEvents();
    if (NiveL_AtuaL == kLastLevel)
        ShowCongratulation();
}

void GameSession::ShowCongratulation()
{
    ShowMessage(kCongratulation, MessageIcon::Information);
    NiveL_AtuaL = kLevelAfterFinale;
}

void GameSession::Start()
{
    random_.SeedFromClock();
    NiveL_AtuaL = kFirstLevel;
    CaRRega_NiveL();
}

void GameSession::PressKey(int k)
{
    if (!CRoNo_AtiVo) {
        CRoNo_AtiVo = true;
        view_.SetCountdownTimer(true);
    }
    if (const RuleSet* set = RuleSetForLevel(NiveL_AtuaL))
        ApplyRuleRow(*set, static_cast<std::uint8_t>(k), board, random_);
    view_.ShowLatches(board);
    PlayCue(SoundCue::CueKeyClick);
    PumpEvents();
    VeRiFiCa_TRaVas();
}

void GameSession::Tick()
{
    // The seconds are 0 only while the time out waits in its pump; a tick
    // that gets in there (the countdown restarted by a nested key press)
    // finds the time already up and leaves it to the time out.
    if (TeMPo_ResTanTe <= 0)
        return;
    TeMPo_ResTanTe = static_cast<std::int16_t>(TeMPo_ResTanTe - 1);
    view_.ShowCountdown(CountdownText(TeMPo_ResTanTe));
    if (TeMPo_ResTanTe != 0)
        return;
    PlayCue(SoundCue::CueTimeOut);
    PumpEvents();
    TeMPo_ResTanTe = kCountdownSeconds;
    CRoNo_AtiVo = false;
    view_.SetCountdownTimer(false);
    CaRRega_NiveL();
}

void GameSession::NextLevel()
{
    if (!PRoXiMo_ArMaDo)
        return;
    // NEXT LEVEL is armed at the last level only while the unlock there still
    // waits in its pump, before it could congratulate. Taking the next level
    // now finishes the game first, so the level never passes the last one and
    // the congratulation is shown exactly once.
    if (NiveL_AtuaL >= kLastLevel)
        ShowCongratulation();
    NiveL_AtuaL = static_cast<std::int16_t>(NiveL_AtuaL + 1);
    PRoXiMo_ArMaDo = false;
    view_.ShowNextLevelArmed(false);
    PlayCue(SoundCue::CueNextLevel);
    CaRRega_NiveL();
}

void GameSession::LevelUp()
{
    StopCountdown();
    NiveL_AtuaL = static_cast<std::int16_t>(NiveL_AtuaL + 1);
    if (NiveL_AtuaL > kLevelKeyCap) {
        ShowMessage(kCheaterMessage, MessageIcon::Exclamation);
        NiveL_AtuaL = kLevelKeyCap;
    }
    Beep();
    CaRRega_NiveL();
}

void GameSession::LevelDown()
{
    StopCountdown();
    NiveL_AtuaL = static_cast<std::int16_t>(NiveL_AtuaL - 1);
    if (NiveL_AtuaL < kFirstLevel)
        NiveL_AtuaL = kFirstLevel;
    Beep();
    CaRRega_NiveL();
}

void GameSession::StopCountdown()
{
    if (!CRoNo_AtiVo)
        return;
    CRoNo_AtiVo = false;
    view_.SetCountdownTimer(false);
}

// A host service that fails never stops the event that called it.
void GameSession::PlayCue(SoundCue cue)
{
    try {
        view_.PlayCue(cue);
    } catch (...) {
    }
}

void GameSession::Beep()
{
    try {
        view_.Beep();
    } catch (...) {
    }
}

void GameSession::ShowMessage(const std::string& text, MessageIcon icon)
{
    try {
        view_.ShowMessage(text, icon, kTitle);
    } catch (...) {
    }
}

void GameSession::PumpEvents()
{
    try {
        view_.PumpEvents();
    } catch (...) {
    }
}

}  // namespace vantrel
