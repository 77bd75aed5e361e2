#pragma once

// The web edition's main window: its PanelController owns the one game and
// the rules of input; the host gives it the page's input in the order it
// arrived (EventQueue), paints what the panel shows into the raster, and
// carries out the rest on the page through Browser. Plain C++: the same class
// runs in the page (WebMain.cpp) and in the native tests.

#include "core/GameSession.h"
#include "core/RandomSource.h"
#include "panel/KeyCommands.h"
#include "panel/PanelController.h"
#include "panel/PanelFrontEnd.h"
#include "panel/PanelHitTest.h"
#include "panel/PanelState.h"
#include "panel/PumpNesting.h"
#include "panel/TickSource.h"
#include "web/Browser.h"
#include "web/EventQueue.h"
#include "panel/PanelRaster.h"

#include <string>
#include <vector>

namespace vantrel::web {

class WebHost : private PanelFrontEnd {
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
    // A tap (touch) on a point at a time in milliseconds.
    void PostTap(double x, double y, double timeMs);
    // An element pressed through assistive technology or the keyboard's focus.
    void PostActivate(const PanelElement& element);
    void PostTick();
    void PostCloseBox(int box);
    // Runs what waits, unless an event is already running.
    void Run() { queue_.RunAll(); }

    const GameSession& Session() const { return controller_.Session(); }
    GameSession& MutableSession() { return controller_.Session(); }
    HostView& View() { return controller_.View(); }
    const PanelState& State() const { return controller_.State(); }
    const PanelRaster& Raster() const { return raster_; }
    const EventQueue& Queue() const { return queue_; }
    // The pumps running now, one inside the other.
    int PumpDepth() const { return pumps_.Depth(); }
    bool TimerRunning() const { return ticks_.Active(); }
    int OpenBoxes() const { return static_cast<int>(openBoxes_.size()); }
    int TopBox() const { return openBoxes_.empty() ? 0 : openBoxes_.back(); }

private:
    // The countdown's ticks: the page's 1000 ms timer, which posts them.
    class PageTicks : public TickSource {
    public:
        explicit PageTicks(Browser& browser)
            : browser_(browser)
        {
        }
        void Start() override;
        void Stop() override;
        bool Active() const override { return active_; }
        void OnTick(std::function<void()> /*tick*/) override {}  // ticks come as posted events

    private:
        Browser& browser_;
        bool active_ = false;
    };

    // What the panel controller asks of the page.
    void Repaint(const std::vector<panel::Box>& boxes, int changes) override;
    void ShowHandPointer(bool hand) override { browser_.SetHandPointer(hand); }
    void OpenAbout() override;
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) override;
    void PlaySound(SoundCue cue) override;
    void Beep() override { browser_.Beep(); }
    void Say(const std::string& text) override;
    void PumpEvents() override;

    // Posts an input (or a tick): run when its turn comes, then what it
    // changed is shown.
    template <typename Input>
    void PostInput(Input input, EventQueue::Kind kind = EventQueue::Kind::Input);
    void Present();
    // Shows a box and runs the events that come while it is up (the panel
    // itself takes no input then) until it is closed. Like the desktop's box
    // with its own event loop, it takes its close however deep the pumps
    // around it are.
    void RunModal(int box);

    Browser& browser_;
    PageTicks ticks_;
    PanelController controller_;
    PanelRaster raster_;
    EventQueue queue_;
    PumpNesting pumps_;
    std::vector<panel::Box> dirty_;
    int changes_ = 0;  // PanelChange bits since the last Present
    std::vector<int> openBoxes_;
    int nextBox_ = 1;
};

}  // namespace vantrel::web
