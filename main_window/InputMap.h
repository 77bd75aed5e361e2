#pragma once

// What a key does on the main window, by Qt key code: the panel's key
// commands (panel/KeyCommands.h) from the keys as Qt names them.

#include "panel/KeyCommands.h"

namespace vantrel {

// `keypad` says the key is on the keypad.
KeyCommand CommandForKey(int key, bool keypad);

}  // namespace vantrel
