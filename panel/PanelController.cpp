/*
 * Sits between a front end and the game session: input becomes session calls, and the session
 * answers through the Show methods, which update state_ and pass the changed boxes to the front
 * end. Calls that can run the game go through Spoken, which gathers what happened into one
 * announcement. Load starts the game, separately from construction. A running event may pump the
 * front end's queue, so the window can close in the middle of one; closed_ then holds back sounds,
 * messages and speech.
 */
#include "panel/PanelController.h"

#include "panel/PanelChange.h"

#include <utility>

namespace vantrel {

PanelController::PanelController(PanelFrontEnd& frontEnd, RandomSource& random, TickSource& ticks,
                                 PanelState::TextWidth levelWidth)
    : frontEnd_(frontEnd),
      ticks_(ticks),
      state_(std::move(levelWidth)),
      session_(*this, random)
{
}

template <class Run>
void PanelController::Spoken(Run&& run)
{
    // Begin and End have to pair up even when the run throws; the text is then dropped and the
    // exception passes on. closed_ is read after the run because a pump within it may have closed
    // the window.
    speech_.Begin();
    try {
        run();
    } catch (...) {
        speech_.End(state_.Lights(), state_.LevelText());
        throw;
    }
    const std::string said = speech_.End(state_.Lights(), state_.LevelText());
    if (!said.empty() && !closed_)
        frontEnd_.Say(said);
}

void PanelController::Load()
{
    Spoken([&] { session_.Start(); });
}

// ---- Input ------------------------------------------------------------------

void PanelController::PointerDown(double x, double y, int clicks)
{
    // A press of the mouse takes the keyboard's focus away.
    const std::optional<panel::Box> ring = focus_.Ring();
    if (TakesInput() && focus_.Clear())
        FocusChanged(ring);
    // Odd click counts start a press: the second press of a double click (2) does not, a third (3)
    // does.
    pressStarted_ = TakesInput() && clicks % 2 == 1;
    pressed_ = pressStarted_ ? ElementAtPosition(x, y) : PanelElement{};
}

void PanelController::PointerUp(double x, double y)
{
    if (!TakesInput() || !pressStarted_)
        return;
    // Cleared before Press, which may pump events, so that a further release without its own press
    // does nothing.
    pressStarted_ = false;
    Press(ClickedElement(pressed_, ElementAtPosition(x, y)));
}

void PanelController::PointerMove(double x, double y)
{
    if (!TakesInput())
        return;
    const PanelPointer pointer = PointerAfterMove(ElementAtPosition(x, y), state_.NextLevelArmed(), coverHand_);
    coverHand_ = pointer.coverHand;
    frontEnd_.ShowHandPointer(pointer.hand);
}

void PanelController::Tap(double x, double y, double timeMs)
{
    const PanelElement element = ElementAtPosition(x, y);
    // A tap counts as second only on the same element, within the time, and after a first one.
    // Three quick taps on one key thus press it, do nothing, and press it again.
    const bool second = lastTapFirst_ && element == lastTap_ && timeMs - lastTapMs_ < kDoubleTapMs;
    lastTap_ = element;
    lastTapMs_ = timeMs;
    lastTapFirst_ = !second;
    if (TakesInput() && !second)
        Press(element);
}

void PanelController::Activate(const PanelElement& element)
{
    if (TakesInput())
        Press(element);
}

void PanelController::Key(KeyCommand command)
{
    if (!TakesInput())
        return;
    Spoken([&] { RunKey(command); });
}

void PanelController::RunKey(KeyCommand command)
{
    switch (command) {
    case KeyCommand::OpenAbout:
        frontEnd_.OpenAbout();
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
}

bool PanelController::MoveFocus(FocusMove move)
{
    if (!TakesInput())
        return false;
    const std::optional<panel::Box> ring = focus_.Ring();
    if (focus_.Move(move, state_.NextLevelArmed()))
        FocusChanged(ring);
    // True says the input was taken, even if the focus stayed where it was.
    return true;
}

void PanelController::PressFocused()
{
    if (TakesInput())
        Press(focus_.Focused());
}

void PanelController::Tick()
{
    // A tick that arrives while the timer is inactive is dropped.
    if (ticks_.Active())
        Spoken([&] { session_.Tick(); });
}

// A key raises PressKey, the cover NextLevel, and the icon opens About.
void PanelController::Press(const PanelElement& element)
{
    Spoken([&] { RunPress(element); });
}

void PanelController::RunPress(const PanelElement& element)
{
    switch (element.kind) {
    case PanelElement::Key:
        session_.PressKey(element.key);
        break;
    case PanelElement::Cover:
        session_.NextLevel();
        break;
    case PanelElement::Icon:
        frontEnd_.OpenAbout();
        break;
    case PanelElement::None:
        break;
    }
}

bool PanelController::Close()
{
    if (closed_)
        return false;
    // Set before the timer stops, so that SetCountdownTimer cannot start it again; only the first
    // call returns true.
    closed_ = true;
    ticks_.Stop();
    return true;
}

// ---- What the game shows and asks -------------------------------------------

void PanelController::Changed(const PanelState::Boxes& boxes, int change)
{
    // No boxes means there is nothing to draw again, so the change bits are dropped as well.
    if (!boxes.empty())
        frontEnd_.Repaint(boxes, change);
}

void PanelController::FocusChanged(const std::optional<panel::Box>& before)
{
    // The ring's old and new places both need drawing again, so callers read the old one before
    // they touch focus_.
    PanelState::Boxes boxes;
    if (before)
        boxes.push_back(*before);
    if (const std::optional<panel::Box> now = focus_.Ring())
        boxes.push_back(*now);
    Changed(boxes, kFocusChanged);
}

void PanelController::ShowLatches(const LatchBoard& board)
{
    int change = kLightsChanged;
    // Compared before SetLatches overwrites the old lights. If only key 2 differs, change becomes
    // 1 + 512 = 513.
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k)
        if (state_.LightVisible(k) != board.IsLit(k))
            change |= LightChanged(k);
    Changed(state_.SetLatches(board), change);
    speech_.LatchesShown();
}

void PanelController::ShowLevel(const std::string& text)
{
    const PanelState::Boxes boxes = state_.SetLevel(text);
    if (!boxes.empty())
        speech_.LevelChanged();
    Changed(boxes, kLevelChanged);
}

void PanelController::ShowCountdown(const std::string& text)
{
    Changed(state_.SetCountdown(text), kCountdownChanged);
}

void PanelController::ShowLockState(bool locked)
{
    Changed(state_.SetLocked(locked), kLockChanged);
    speech_.LockShown(locked);
}

void PanelController::ShowAccessBanner(bool visible)
{
    Changed(state_.SetBannerVisible(visible), kBannerChanged);
}

void PanelController::ShowNextLevelArmed(bool armed)
{
    Changed(state_.SetNextLevelArmed(armed), kArmedChanged);
    const std::optional<panel::Box> ring = focus_.Ring();
    if (!armed && focus_.Disarmed())
        FocusChanged(ring);
}

// Timer1 keeps its 1000 ms; enabling it while it runs does not restart its
// interval. Once the window has closed nothing starts it again.
void PanelController::SetCountdownTimer(bool running)
{
    if (!running)
        ticks_.Stop();
    else if (!ticks_.Active() && !closed_)
        ticks_.Start();
}

// After the window has closed (inside a pump of a running event) the event
// still runs to its end, but without sounds or message boxes.
void PanelController::PlayCue(SoundCue cue)
{
    if (!closed_)
        frontEnd_.PlaySound(cue);
}

void PanelController::Beep()
{
    if (!closed_)
        frontEnd_.Beep();
}

void PanelController::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title)
{
    if (!closed_)
        frontEnd_.ShowMessage(text, icon, title);
}

void PanelController::PumpEvents()
{
    // Not held back by closed_, unlike the sounds and messages: an event already running still
    // gets its pump.
    frontEnd_.PumpEvents();
}

}  // namespace vantrel
