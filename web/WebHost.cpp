#include "WebHost.h"

#include "SoundCueNames.h"
#include "SoundNames.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace vantrel::web {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The generated sound file a cue asks for, matched ignoring case as the
// desktop's resource lookup does; empty when there is none.
std::string SoundResource(SoundCue cue)
{
    const std::string_view asked = SoundNameOf(cue);
    for (const design::SoundName& name : design::kSoundNames)
        if (SameIgnoringCase(asked, name.resource))
            return name.resource;
    return {};
}

}  // namespace

WebHost::WebHost(Browser& browser, RandomSource& random)
    : browser_(browser),
      session_(*this, random),
      state_([](const std::string& text) { return PanelRaster::LevelWidth(text); }),
      raster_(state_)
{
}

void WebHost::Load()
{
    queue_.Post([this] {
        session_.Start();
        dirty_.clear();
        Mark({{0, 0, PanelRaster::kWidth, PanelRaster::kHeight}}, ~0);
    });
    queue_.RunAll();
    Present();
}

// Input. Each is an event of its own, run when its turn comes.

void WebHost::PostPointerDown(double x, double y, int clicks)
{
    queue_.Post([this, x, y, clicks] {
        // The second press of a double-click is not the start of a click,
        // as on the desktop.
        pressValid_ = PanelTakesInput() && clicks % 2 == 1;
        pressed_ = pressValid_ ? ElementAtPosition(x, y) : PanelElement{};
    });
}

void WebHost::PostPointerUp(double x, double y)
{
    queue_.Post([this, x, y] {
        if (!PanelTakesInput() || !pressValid_)
            return;
        pressValid_ = false;
        Click(ClickedElement(pressed_, ElementAtPosition(x, y)));
    });
}

void WebHost::PostPointerMove(double x, double y)
{
    queue_.Post([this, x, y] {
        if (!PanelTakesInput())
            return;
        const PanelPointer pointer = PointerAfterMove(ElementAtPosition(x, y), state_.NextLevelArmed(), coverHand_);
        coverHand_ = pointer.coverHand;
        browser_.SetHandPointer(pointer.hand);
    });
}

void WebHost::PostTap(double x, double y, double timeMs)
{
    queue_.Post([this, x, y, timeMs] {
        const PanelElement element = ElementAtPosition(x, y);
        const bool second = lastTapFirst_ && element == lastTap_ && timeMs - lastTapMs_ < kDoubleTapMs;
        lastTap_ = element;
        lastTapMs_ = timeMs;
        lastTapFirst_ = !second;
        if (PanelTakesInput() && !second)
            Click(element);
    });
}

void WebHost::PostActivate(int element)
{
    queue_.Post([this, element] {
        if (!PanelTakesInput())
            return;
        if (element >= 1 && element <= 15)
            Click({PanelElement::Key, element});
        else if (element == 16)
            Click({PanelElement::Cover, 0});
        else if (element == 17)
            Click({PanelElement::Icon, 0});
    });
}

void WebHost::PostKey(KeyCommand command)
{
    queue_.Post([this, command] {
        if (PanelTakesInput())
            Command(command);
    });
}

void WebHost::PostTick()
{
    queue_.Post([this] {
        // A tick that was already on its way when the timer stopped is not one.
        if (timerRunning_)
            session_.Tick();
        Present();
    });
}

void WebHost::PostCloseBox(int box)
{
    queue_.Post([this, box] {
        const auto it = std::find(openBoxes_.begin(), openBoxes_.end(), box);
        if (it != openBoxes_.end())
            openBoxes_.erase(it);
    });
}

void WebHost::Click(const PanelElement& element)
{
    switch (element.kind) {
    case PanelElement::Key:
        session_.PressKey(element.key);
        break;
    case PanelElement::Cover:
        session_.NextLevel();
        break;
    case PanelElement::Icon:
        OpenAbout();
        break;
    case PanelElement::None:
        break;
    }
    Present();
}

void WebHost::Command(KeyCommand command)
{
    switch (command) {
    case KeyCommand::OpenAbout:
        OpenAbout();
        break;
    case KeyCommand::LevelUp:
        session_.LevelUp();
        break;
    case KeyCommand::LevelDown:
        session_.LevelDown();
        break;
    case KeyCommand::None:
        break;
    }
    Present();
}

// Display: the state answers with the boxes to repaint; they reach the
// canvas together at the next pump or at the end of the running event.

void WebHost::Mark(const PanelState::Boxes& boxes, int change)
{
    dirty_.insert(dirty_.end(), boxes.begin(), boxes.end());
    if (!boxes.empty())
        changes_ |= change;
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

void WebHost::ShowLatches(const LatchBoard& board)
{
    Mark(state_.SetLatches(board), Browser::kLights);
}

void WebHost::ShowLevel(const std::string& text)
{
    Mark(state_.SetLevel(text), Browser::kLevel);
}

void WebHost::ShowCountdown(const std::string& text)
{
    Mark(state_.SetCountdown(text), Browser::kCountdown);
}

void WebHost::ShowLockState(bool locked)
{
    Mark(state_.SetLocked(locked), Browser::kLock);
}

void WebHost::ShowAccessBanner(bool visible)
{
    Mark(state_.SetBannerVisible(visible), Browser::kBanner);
}

void WebHost::ShowNextLevelArmed(bool armed)
{
    Mark(state_.SetNextLevelArmed(armed), Browser::kArmed);
}

// The timer keeps its 1000 ms; enabling it while it runs does not restart it.
void WebHost::SetCountdownTimer(bool running)
{
    if (running == timerRunning_)
        return;
    timerRunning_ = running;
    browser_.SetTimer(running);
}

void WebHost::PlayCue(SoundCue cue)
{
    const std::string resource = SoundResource(cue);
    if (!resource.empty())
        browser_.PlaySound(resource);
}

void WebHost::Beep()
{
    browser_.Beep();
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
    while (std::find(openBoxes_.begin(), openBoxes_.end(), box) != openBoxes_.end()) {
        browser_.Wait();
        queue_.RunWaiting();
        Present();
    }
    browser_.CloseBox(box);
}

// The pump: what was marked reaches the canvas, the page runs once and posts
// the input that waits, and those events run here, each to its end.
void WebHost::PumpEvents()
{
    Present();
    browser_.Yield();
    queue_.RunWaiting();
    Present();
}

}  // namespace vantrel::web
