#pragma once

// Finds and loads the sound output module. It is looked for only in fixed
// places: where the installation puts it relative to the program, and, for a
// program run from its build folder, the build folder's module folder. Never
// in the current directory or anywhere the environment names.

#include "host/SoundOutput.h"

#include <QStringList>

#include <memory>

namespace vantrel {

// The module's possible file paths, most likely first. Needs the
// QCoreApplication (the program's folder).
QStringList SoundOutputModulePaths();

// The output of the first of `paths` that is an absolute path to a loadable
// module of this program's version; null when there is none. A loaded module
// stays loaded for the rest of the process. Prints nothing.
std::unique_ptr<SoundOutput> LoadSoundOutput(const QStringList& paths);

}  // namespace vantrel
