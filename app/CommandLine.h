#pragma once

// The two questions a program answers on its command line without showing
// anything: --help (-h) and --version (-v). Every other argument is left to
// Qt, as before.

#include <optional>

namespace vantrel {

// Prints the usage or the version to standard output when asked for and
// returns the exit status (0); returns nothing when the game should start.
// Needs no display: it runs before the desktop is looked for.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace vantrel
