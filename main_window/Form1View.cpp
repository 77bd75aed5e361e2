// How the main window carries out what the game shows and asks.

#include "Form1.h"

#include "HostServices.h"
#include "SoundCueTable.h"

namespace vantrel {

void Form1::ShowLatches(const LatchBoard& board)
{
    display_.SetLatches(board);
}

void Form1::ShowLevel(const std::string& text)
{
    display_.SetLevel(text);
}

void Form1::ShowCountdown(const std::string& text)
{
    display_.SetCountdown(text);
}

void Form1::ShowLockState(bool locked)
{
    display_.SetLocked(locked);
}

void Form1::ShowAccessBanner(bool visible)
{
    display_.SetBannerVisible(visible);
}

void Form1::ShowNextLevelArmed(bool armed)
{
    display_.SetNextLevelArmed(armed);
}

// Timer1 keeps its 1000 ms; enabling it again while it runs does not restart
// its interval. Once the window has closed nothing starts it again.
void Form1::SetCountdownTimer(bool running)
{
    if (!running)
        timer1_->Stop();
    else if (!timer1_->Active() && !closed_)
        timer1_->Start();
}

// After the window has closed (inside a pump of a running event) the event
// still runs to its end, but without sounds or message boxes.
void Form1::PlayCue(SoundCue cue)
{
    if (!closed_)
        vantrel::PlayCue(host_, cue);
}

void Form1::Beep()
{
    if (!closed_)
        host_.Beep();
}

void Form1::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title)
{
    if (!closed_)
        host_.ShowMessage(QString::fromStdString(text), static_cast<MessageStyle>(static_cast<int>(icon)),
                          QString::fromStdString(title), this);
}

void Form1::PumpEvents()
{
    host_.PumpEvents();
}

}  // namespace vantrel
