#pragma once

// Finds out, before Qt starts, whether there is a display to show the window
// on, so that a missing one ends the program with one plain line instead of
// Qt's abort.

#include <optional>
#include <string>

namespace vantrel {

// What is wrong with the display, or nothing when the window can be shown
// (or when Qt was told to use another platform, which it then checks itself).
std::optional<std::string> DisplayProblem(int argc, char** argv);

}  // namespace vantrel
