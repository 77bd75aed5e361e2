#pragma once

// Ends the program cleanly when the desktop asks it to by a signal: SIGTERM
// (logout, shutdown, `kill`), SIGHUP (the terminal or session went away) and
// SIGINT (Ctrl+C). The signal handler only writes a byte to a pipe; the
// callback then runs on the UI thread from the event loop, where it is safe
// to save and quit.

#include <functional>

namespace vantrel {

// Installs the handlers; `quit` runs on the UI thread once per signal that
// arrives. Needs a QCoreApplication. Call once.
void CallOnQuitSignals(std::function<void()> quit);

}  // namespace vantrel
