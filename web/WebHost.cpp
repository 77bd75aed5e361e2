#include "web/WebHost.h"

#include "panel/PanelChange.h"
#include "panel/SoundCueNames.h"

#include <algorithm>

namespace vantrel::web {

// Enabling the timer while it runs does not restart it.
void WebHost::PageTicks::Start()
{
    if (!active_) {
        active_ = true;
        browser_.SetTimer(true);
    }
}

void WebHost::PageTicks::Stop()
{
    if (active_) {
        active_ = false;
        browser_.SetTimer(false);
    }
}

WebHost::WebHost(Browser& browser, RandomSource& random)
    : browser_(browser),
      ticks_(browser),
      controller_(*this, random, ticks_, [](const std::string& text) { return PanelRaster::LevelWidth(text); }),
      raster_(controller_.State())
{
}

void WebHost::Load()
{
    queue_.Post([this] {
        controller_.Load();
        dirty_.clear();
        Repaint({{0, 0, PanelRaster::kWidth, PanelRaster::kHeight}}, kEverythingChanged);
    });
    queue_.RunAll();
    Present();
}

// Input. Each is an event of its own, run when its turn comes; what it
// changed reaches the canvas at its end.

template <typename Input>
void WebHost::PostInput(Input input, EventQueue::Kind kind)
{
    queue_.Post(
        [this, input] {
            input(controller_);
            Present();
        },
        kind);
}

void WebHost::PostPointerDown(double x, double y, int clicks)
{
    PostInput([x, y, clicks](PanelController& c) { c.PointerDown(x, y, clicks); });
}

void WebHost::PostPointerUp(double x, double y)
{
    PostInput([x, y](PanelController& c) { c.PointerUp(x, y); });
}

void WebHost::PostPointerMove(double x, double y)
{
    PostInput([x, y](PanelController& c) { c.PointerMove(x, y); });
}

void WebHost::PostTap(double x, double y, double timeMs)
{
    PostInput([x, y, timeMs](PanelController& c) { c.Tap(x, y, timeMs); });
}

void WebHost::PostActivate(const PanelElement& element)
{
    PostInput([element](PanelController& c) { c.Activate(element); });
}

void WebHost::PostKey(KeyCommand command)
{
    PostInput([command](PanelController& c) { c.Key(command); });
}

void WebHost::PostTick()
{
    PostInput([](PanelController& c) { c.Tick(); }, EventQueue::Kind::Tick);
}

void WebHost::PostCloseBox(int box)
{
    queue_.Post([this, box] {
        const auto it = std::find(openBoxes_.begin(), openBoxes_.end(), box);
        if (it != openBoxes_.end())
            openBoxes_.erase(it);
        controller_.SetModal(!openBoxes_.empty());
    });
}

// Display: the boxes to repaint gather here; they reach the canvas together
// at the next pump or at the end of the running event.

void WebHost::Repaint(const std::vector<panel::Box>& boxes, int changes)
{
    dirty_.insert(dirty_.end(), boxes.begin(), boxes.end());
    if (!boxes.empty())
        changes_ |= changes;
}

void WebHost::Present()
{
    if (dirty_.empty())
        return;
    std::vector<panel::Box> boxes;
    boxes.swap(dirty_);
    // Painted in the order marked; a box painted again later is up to date.
    for (const panel::Box& box : boxes)
        raster_.Paint(box);
    for (const panel::Box& box : boxes)
        browser_.Present(box);
    browser_.PanelChanged(changes_);
    changes_ = 0;
}

// Said at once; the event's pixels reach the canvas in the same turn of the page.
void WebHost::Say(const std::string& text)
{
    browser_.Say(text);
}

void WebHost::PlaySound(SoundCue cue)
{
    const std::string resource = SoundResource(cue);
    if (!resource.empty())
        browser_.PlaySound(resource);
}

void WebHost::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title)
{
    const int box = nextBox_++;
    Present();
    browser_.OpenMessage(box, text, icon, title);
    RunModal(box);
}

void WebHost::OpenAbout()
{
    const int box = nextBox_++;
    Present();
    browser_.OpenAbout(box);
    RunModal(box);
}

void WebHost::RunModal(int box)
{
    openBoxes_.push_back(box);
    controller_.SetModal(true);
    while (std::find(openBoxes_.begin(), openBoxes_.end(), box) != openBoxes_.end()) {
        browser_.Wait();
        queue_.RunWaiting();
        Present();
    }
    browser_.CloseBox(box);
}

// The pump: what was marked reaches the canvas, the page runs once and posts
// the input that waits, and those events run here, each to its end. Nested
// too deep, it runs the ticks alone; the input waits for a shallower pump.
void WebHost::PumpEvents()
{
    const PumpNesting::Scope pump(pumps_);
    Present();
    browser_.Yield();
    if (pump.TakesInput())
        queue_.RunWaiting();
    else
        queue_.RunWaitingTicks();
    Present();
}

}  // namespace vantrel::web
