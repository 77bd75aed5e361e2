#pragma once

// The About window, modal over the main window: the design's elements
// (panel/AboutLayout.h) drawn with GDI at the display's whole-number scale,
// its three links opened through ShellExecuteA "Open", shown maximised, a
// failure said in a "Web Access" box; OK, Enter or Esc closes it.

#include <windows.h>

namespace vantrel {

class AboutWindow {
public:
    // Shows the window and returns when it has closed.
    static void Run(HINSTANCE instance, HWND owner);
};

}  // namespace vantrel
