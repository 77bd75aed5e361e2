#pragma once

#include "core/LatchBoard.h"
#include "core/SoundCue.h"
#include "design/MessageIcon.h"

#include <string>

namespace vantrel {

// Everything the game shows or asks of the player goes out through these
// operations; the main window implements them. PumpEvents may run whole
// game events nested before it returns.
class HostView {
public:
    virtual ~HostView() = default;

    virtual void ShowLatches(const LatchBoard& board) = 0;
    virtual void ShowLevel(const std::string& text) = 0;
    virtual void ShowCountdown(const std::string& text) = 0;
    virtual void ShowLockState(bool locked) = 0;
    virtual void ShowAccessBanner(bool visible) = 0;
    virtual void ShowNextLevelArmed(bool armed) = 0;
    virtual void SetCountdownTimer(bool running) = 0;
    virtual void PlayCue(SoundCue cue) = 0;
    virtual void Beep() = 0;
    virtual void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) = 0;
    virtual void PumpEvents() = 0;
};

}  // namespace vantrel
