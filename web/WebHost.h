#pragma once

// The web edition's main window: it owns the one GameSession, carries out
// its HostView on the page through Browser, and turns the page's input into
// game events in the order it arrived (EventQueue). Plain C++: the same class
// runs in the page (WebMain.cpp) and in the native tests.

#include "Browser.h"
#include "EventQueue.h"
#include "GameSession.h"
#include "HostView.h"
#include "InputMap.h"
#include "PanelHitTest.h"
#include "PanelRaster.h"
#include "PanelState.h"
#include "RandomSource.h"

#include <string>
#include <vector>

namespace vantrel::web {

class WebHost : public HostView {
public:
    WebHost(Browser& browser, RandomSource& random);

    // The page has loaded: Start, then everything is presented.
    void Load();

    // The page's input, in panel pixels; each waits its turn in the queue.
    // `clicks` is the browser's click count (2 for a double-click's second).
    void PostPointerDown(double x, double y, int clicks);
    void PostPointerUp(double x, double y);
    void PostPointerMove(double x, double y);
    void PostKey(KeyCommand command);
    // A tap (touch) on a point at a time in milliseconds: a click there. A
    // second tap on the same element soon after the first is the second
    // click of a double-click, and is none.
    void PostTap(double x, double y, double timeMs);
    static constexpr double kDoubleTapMs = 500;
    // An element pressed through assistive technology: key 1..15, 16 NEXT LEVEL, 17 About.
    void PostActivate(int element);
    void PostTick();
    void PostCloseBox(int box);
    // Runs what waits, unless an event is already running.
    void Run() { queue_.RunAll(); }

    // HostView.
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

    const GameSession& Session() const { return session_; }
    GameSession& MutableSession() { return session_; }
    const PanelState& State() const { return state_; }
    const PanelRaster& Raster() const { return raster_; }
    const EventQueue& Queue() const { return queue_; }
    bool TimerRunning() const { return timerRunning_; }
    int OpenBoxes() const { return static_cast<int>(openBoxes_.size()); }
    int TopBox() const { return openBoxes_.empty() ? 0 : openBoxes_.back(); }

private:
    void Mark(const PanelState::Boxes& boxes, int change);
    void Present();
    // Shows a box and runs the events that come while it is up (the panel
    // itself takes no input then) until it is closed.
    void RunModal(int box);
    void OpenAbout();
    void Click(const PanelElement& element);
    void Command(KeyCommand command);
    bool PanelTakesInput() const { return openBoxes_.empty(); }

    Browser& browser_;
    GameSession session_;
    PanelState state_;
    PanelRaster raster_;
    EventQueue queue_;
    std::vector<panel::Box> dirty_;
    int changes_ = 0;  // Browser::PanelChange bits since the last Present
    std::vector<int> openBoxes_;
    int nextBox_ = 1;
    bool timerRunning_ = false;
    PanelElement pressed_;
    bool pressValid_ = false;
    bool coverHand_ = false;
    PanelElement lastTap_;
    double lastTapMs_ = -1e9;
    bool lastTapFirst_ = false;
};

}  // namespace vantrel::web
