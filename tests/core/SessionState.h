#pragma once

// Puts a game straight into a state, for tests and the bench: the level, the
// seconds left, whether the countdown runs, whether NEXT LEVEL is armed and
// the board. The game itself changes them only through its events.

#include "core/GameSession.h"

namespace vantrel {

struct SessionState {
    static std::int16_t& Level(GameSession& s) { return s.NiveL_AtuaL_; }
    static std::int16_t& Seconds(GameSession& s) { return s.TeMPo_ResTanTe_; }
    static bool& CountdownRunning(GameSession& s) { return s.CRoNo_AtiVo_; }
    static bool& NextLevelArmed(GameSession& s) { return s.PRoXiMo_ArMaDo_; }
    static LatchBoard& Board(GameSession& s) { return s.board_; }
};

}  // namespace vantrel
