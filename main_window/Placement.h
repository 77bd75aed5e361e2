#pragma once

// The main window's outer top-left corner, kept per user in twips between
// runs: read and checked against the screen at start, written at close.

#include "main_window/PlacementRules.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace vantrel {

class HostServices;

// The value a saved text stands for: a single-precision number written the
// user's locale's way, or nothing for an empty or non-numeric text.
std::optional<float> ParseTwips(const QString& text);

// Applies the saved edges over `current`, then puts back the fallback for an
// edge that lies too far off the screen (KeepOnScreen).
TwipsPosition RestorePlacement(HostServices& host, TwipsPosition current);

// Writes the outer top and left edge (pixels) as twips, both in one save of
// the settings store, so that one is never kept without the other. A failing
// write is ignored.
void SavePlacement(HostServices& host, const QPoint& outerTopLeft);

QPoint ToPixels(const TwipsPosition& position);

}  // namespace vantrel
