#pragma once

#include "core/HostView.h"
#include "core/LatchBoard.h"
#include "core/RandomSource.h"

#include <cstdint>
#include <string>

namespace vantrel {

struct SessionState;

// One game of the safe: the board, the level, the countdown and NEXT LEVEL.
// Driven only by the six events; it shows everything through HostView.
// Events may run nested inside HostView::PumpEvents(); every step reads the
// fields as they are when it runs, so nested events are seen by the outer one.
class GameSession {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 25;
    static constexpr int kLevelKeyCap = 15;
    static constexpr int kLevelAfterFinale = 20;
    static constexpr int kCountdownSeconds = 200;

    static const std::string kCongratulation;
    static const std::string kCheaterMessage;
    static const std::string kTitle;

    GameSession(HostView& view, RandomSource& random);

    // Rule sets, each applying row CHaVe (1..15) of its table.
    void NiVeL01(std::uint8_t CHaVe);
    void NiVeL02(std::uint8_t CHaVe);
    void NiVeL03(std::uint8_t CHaVe);
    void NiVeL04(std::uint8_t CHaVe);
    void NiVeL05(std::uint8_t CHaVe);
    void NiVeL06(std::uint8_t CHaVe);
    void NiVeL07(std::uint8_t CHaVe);
    void NiVeL08(std::uint8_t CHaVe);

    // Deals a fresh board at the current level and resets the displays.
    void CaRRega_NiveL();
    // The latch check after every key press.
    void VeRiFiCa_TRaVas();

    // Events.
    void Start();
    void PressKey(int k);
    void Tick();
    void NextLevel();
    void LevelUp();
    void LevelDown();

    // The game's state, read-only from outside: it changes only through the
    // events above.
    std::int16_t NiveL_AtuaL() const { return NiveL_AtuaL_; }
    std::int16_t TeMPo_ResTanTe() const { return TeMPo_ResTanTe_; }
    bool CRoNo_AtiVo() const { return CRoNo_AtiVo_; }
    bool PRoXiMo_ArMaDo() const { return PRoXiMo_ArMaDo_; }
    const LatchBoard& Board() const { return board_; }

    static std::string LevelText(int level);
    static std::string CountdownText(int seconds);

private:
    void StopCountdown();
    void ShowCongratulation();

    // Host calls that may fail: a failure is swallowed and the event goes on.
    void PlayCue(SoundCue cue);
    void Beep();
    void ShowMessage(const std::string& text, MessageIcon icon);
    void PumpEvents();

    HostView& view_;
    RandomSource& random_;
    std::int16_t NiveL_AtuaL_ = 1;
    std::int16_t TeMPo_ResTanTe_ = kCountdownSeconds;
    bool CRoNo_AtiVo_ = false;
    bool PRoXiMo_ArMaDo_ = false;
    LatchBoard board_;

    // Tests and the bench put a session straight into a state.
    friend struct SessionState;
};

}  // namespace vantrel
