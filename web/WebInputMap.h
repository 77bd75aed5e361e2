#pragma once

// What a key does on the page, by the DOM's KeyboardEvent.key: the panel's
// key commands (panel/KeyCommands.h) from the keys as the browser names them.

#include "panel/KeyCommands.h"

#include <string_view>

namespace vantrel::web {

// `keypad` says the key is on the numeric keypad (KeyboardEvent.location 3).
KeyCommand CommandForDomKey(std::string_view key, bool keypad);

}  // namespace vantrel::web
