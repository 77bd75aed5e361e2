#pragma once

// Between the player and the game, once for both editions: the controller
// owns the GameSession, turns pointer presses, taps, accessible actions, keys
// and countdown ticks into its events, keeps what the panel shows
// (PanelState) and carries out the game's HostView through the edition's
// PanelFrontEnd.
//
// A click is a press and a release on the same element; the second press of
// a double click starts none. A tap is a click where it lands, but a second
// tap on the same element soon after the first is a double click's second
// and does nothing. While the edition holds a modal box up, the panel takes
// no input. What each event did is said once when it ends (PanelSpeech).
// Once closed, the countdown stops and what still runs makes no
// sound and opens no box.

#include "core/GameSession.h"
#include "core/HostView.h"
#include "core/RandomSource.h"
#include "panel/KeyCommands.h"
#include "panel/PanelFocus.h"
#include "panel/PanelFrontEnd.h"
#include "panel/PanelHitTest.h"
#include "panel/PanelSpeech.h"
#include "panel/PanelState.h"
#include "panel/TickSource.h"

#include <optional>

namespace vantrel {

class PanelController : private HostView {
public:
    PanelController(PanelFrontEnd& frontEnd, RandomSource& random, TickSource& ticks, PanelState::TextWidth levelWidth);

    // The window has loaded: the game starts and deals.
    void Load();

    // The pointer, in panel pixels. `clicks` counts the presses of a
    // multiple click: 2 is a double click's second press.
    void PointerDown(double x, double y, int clicks);
    void PointerUp(double x, double y);
    void PointerMove(double x, double y);
    // A touch lifted at a point, at a time in milliseconds.
    void Tap(double x, double y, double timeMs);
    static constexpr double kDoubleTapMs = 500;
    // An element pressed through assistive technology or the keyboard's focus.
    void Activate(const PanelElement& element);
    void Key(KeyCommand command);
    // The keyboard's focus (Tab, Shift+Tab, the arrows); true when the key
    // was the panel's to take. Space and Enter press the focused element as
    // a click does; before the first Tab nothing has the focus and they do
    // nothing.
    bool MoveFocus(FocusMove move);
    void PressFocused();
    // A tick of the countdown's timer; one that was on its way when the
    // timer stopped is none.
    void Tick();

    // A modal box of the edition's is up (the panel takes no input) or not.
    void SetModal(bool modal) { modal_ = modal; }
    // The window has closed. True the first time only, so that what an
    // edition does on closing (saving the window's place) happens once.
    bool Close();

    GameSession& Session() { return session_; }
    const GameSession& Session() const { return session_; }
    HostView& View() { return *this; }
    const PanelState& State() const { return state_; }
    bool CoverPointerIsHand() const { return coverHand_; }
    const PanelFocus& Focus() const { return focus_; }

private:
    void Press(const PanelElement& element);
    // Runs an event of the player's or the timer's and says what it did.
    void RunPress(const PanelElement& element);
    void RunKey(KeyCommand command);
    template <class Run>
    void Spoken(Run&& run);
    bool TakesInput() const { return !modal_; }
    void Changed(const PanelState::Boxes& boxes, int change);
    // The ring's old and new places are repainted when the focus moved.
    void FocusChanged(const std::optional<panel::Box>& before);

    void ShowLatches(const LatchBoard& board) override;
    void ShowLevel(const std::string& text) override;
    void ShowCountdown(const std::string& text) override;
    void ShowLockState(bool locked) override;
    void ShowAccessBanner(bool visible) override;
    void ShowNextLevelArmed(bool armed) override;
    void SetCountdownTimer(bool running) override;
    void PlayCue(SoundCue cue) override;
    void Beep() override;
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) override;
    void PumpEvents() override;

    PanelFrontEnd& frontEnd_;
    TickSource& ticks_;
    PanelState state_;
    PanelFocus focus_;
    PanelSpeech speech_;
    GameSession session_;
    PanelElement pressed_;  // where a click started, if on an element
    bool pressStarted_ = false;
    bool coverHand_ = false;
    PanelElement lastTap_;
    double lastTapMs_ = -1e9;
    bool lastTapFirst_ = false;
    bool modal_ = false;
    bool closed_ = false;
};

}  // namespace vantrel
