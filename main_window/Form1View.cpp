// How the main window carries out what the panel controller asks.

#include "host/QtWindowHandle.h"
#include "main_window/Form1.h"
#include "main_window/SoundCueTable.h"

namespace vantrel {

// Painting comes later, all at once; assistive technology hears what changed.
void Form1::Repaint(const std::vector<panel::Box>& boxes, int changes)
{
    display_.Changed(boxes);
    announcer_.Announce(changes);
}

void Form1::Say(const std::string& text)
{
    saying_.Say(QString::fromStdString(text));
}

void Form1::ShowHandPointer(bool hand)
{
    if (hand == pointerIsHand_)
        return;
    pointerIsHand_ = hand;
    if (hand)
        setCursor(HandCursor());
    else
        unsetCursor();
}

void Form1::OpenAbout()
{
    if (openAbout_)
        openAbout_();
}

void Form1::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title)
{
    host_.ShowMessage(text, icon, title, HandleOf(this));
}

void Form1::PlaySound(SoundCue cue)
{
    vantrel::PlayCue(host_, cue);
}

void Form1::Beep()
{
    host_.Beep();
}

void Form1::PumpEvents()
{
    host_.PumpEvents();
}

}  // namespace vantrel
