#pragma once

// What a key does on the panel, whichever toolkit reports it: End opens the
// About box, the keypad's plus and the main keyboard's equals/plus key step
// the level up, the keypad's minus and the main minus/underscore key step it
// down. Shift, Ctrl and Alt do not matter. Each edition first names its key
// (Qt's key code, the browser's KeyboardEvent.key) as a CommandKey.

#include <cstdint>

namespace vantrel {

enum class KeyCommand : std::uint8_t { None, OpenAbout, LevelUp, LevelDown };

// The keys that can do something.
enum class CommandKey : std::uint8_t { Other, End, Plus, Equal, Minus, Underscore };

// `keypad` says the key is on the numeric keypad.
KeyCommand CommandFor(CommandKey key, bool keypad);

}  // namespace vantrel
