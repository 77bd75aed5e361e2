#pragma once

// What the web host asks of the page. The page's JavaScript carries it out
// (WebMain.cpp); the native tests give a fake. Calls flow one way: the page
// posts its input to the WebHost, the host answers only through this.

#include "core/HostView.h"
#include "design/PanelLayout.h"

#include <string>

namespace vantrel::web {

class Browser {
public:
    virtual ~Browser() = default;

    // Puts the raster's pixels of this box on the canvas.
    virtual void Present(const panel::Box& box) = 0;
    // Starts (every 1000 ms a tick is posted) or stops the countdown's timer.
    virtual void SetTimer(bool running) = 0;
    // Plays one of the generated sounds by its file name, cutting off the one that plays.
    virtual void PlaySound(const std::string& resource) = 0;
    virtual void Beep() = 0;
    // Shows a modal message box with one OK button; closing it posts a close.
    virtual void OpenMessage(int box, const std::string& text, MessageIcon icon, const std::string& title) = 0;
    // Shows the About box; closing it posts a close.
    virtual void OpenAbout(int box) = 0;
    virtual void CloseBox(int box) = 0;
    // The pointer over the panel: the hand or the default arrow.
    virtual void SetHandPointer(bool hand) = 0;
    // Lets the page run once: it shows what was presented and posts the input
    // that has arrived meanwhile to the host before returning.
    virtual void Yield() = 0;
    // The same, waiting a little for input first (a modal box's loop).
    virtual void Wait() = 0;
    // Says a text once through the page's live region ("Lit: 1, 8, 13").
    virtual void Say(const std::string& text) = 0;
    // What on the panel changed, for assistive technology: a set of
    // PanelChange bits (panel/PanelChange.h).
    virtual void PanelChanged(int /*changes*/) {}
};

}  // namespace vantrel::web
