#pragma once

// The main window's outer top-left corner, kept per user in twips between
// runs: read and checked against the screen at start, written at close.
// Each edition gives the settings store, the screen and the reading of a
// number through its HostServices.

#include "panel/PlacementRules.h"

namespace vantrel {

class HostServices;

// Applies the saved edges over `current`, then puts back the fallback for an
// edge that lies too far off the screen (KeepOnScreen). An edge whose text is
// missing, no number, not finite or unreadable stays as it is; a screen that
// cannot be asked for counts as none.
TwipsPosition RestorePlacement(HostServices& host, TwipsPosition current);

// Writes the outer top and left edge (pixels) as twips, both in one save of
// the settings store, so that one is never kept without the other. A failing
// write is ignored.
void SavePlacement(HostServices& host, PixelPosition outerTopLeft);

}  // namespace vantrel
