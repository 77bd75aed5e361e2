#pragma once

// The About window, modal over the main window: the design's elements
// (panel/AboutLayout.h) drawn with GDI at the display's whole-number scale,
// laid out, centred and versioned by panel/AboutRules; its three links opened
// through the host's OpenDocument ("Open", shown maximised), a failure said
// in a "Web Access" box; OK, Enter or Esc closes it.

#include "panel/HostServices.h"

#include <windows.h>

namespace vantrel {

class AboutWindow {
public:
    // Shows the window and returns when it has closed.
    static void Run(HINSTANCE instance, HWND owner, HostServices& host);
};

}  // namespace vantrel
