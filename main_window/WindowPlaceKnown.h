#pragma once

// Whether the windowing system tells a program where its top-level windows
// are. On X11 (also through XWayland) a window is put where it asks and
// learns where the window manager put it. A native Wayland client never
// learns its place, and the full-screen and off-screen platforms have no
// place a user chose; there a saved place is neither read nor written, so a
// good one saved under X11 survives.

#include <QString>

namespace vantrel {

bool WindowPlaceKnown(const QString& platformName);

// The same for the platform the running application uses.
bool WindowPlaceKnown();

}  // namespace vantrel
