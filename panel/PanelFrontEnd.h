#pragma once

// What an edition does for the panel controller: only what its toolkit can
// (pixels, the pointer's shape, sounds, boxes, giving the toolkit its turn).
// The desktop's main window and the web page each give one.

#include "core/HostView.h"
#include "core/SoundCue.h"
#include "design/PanelLayout.h"

#include <string>
#include <vector>

namespace vantrel {

class PanelFrontEnd {
public:
    virtual ~PanelFrontEnd() = default;

    // These boxes of the panel show something new; `changes` says what
    // (PanelChange bits). Painting may come later, all together.
    virtual void Repaint(const std::vector<panel::Box>& boxes, int changes) = 0;
    // The pointer over the panel: the hand, or the default arrow.
    virtual void ShowHandPointer(bool hand) = 0;
    // The About box, modal: returns when it has closed.
    virtual void OpenAbout() = 0;
    // A message box with one OK, modal: returns when it has closed.
    virtual void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) = 0;
    // One of the four sounds, or the short beep; a sound cuts off the one that plays.
    virtual void PlaySound(SoundCue cue) = 0;
    virtual void Beep() = 0;
    // What the player hears of the event that has just ended ("Lit: 1, 8,
    // 13"): for assistive technology to say once.
    virtual void Say(const std::string& text) = 0;
    // Lets the toolkit run once: what waits is painted, input that came runs.
    virtual void PumpEvents() = 0;
};

}  // namespace vantrel
