#pragma once

// What a key does on the page, by the DOM's KeyboardEvent.key: the same
// commands as the desktop's InputMap (End opens About, the plus keys step the
// level up, the minus keys down), from the browser's key names. Plain C++.

#include "InputMap.h"

#include <string_view>

namespace vantrel::web {

// `keypad` says the key is on the numeric keypad (KeyboardEvent.location 3).
KeyCommand CommandForDomKey(std::string_view key, bool keypad);

}  // namespace vantrel::web
