#pragma once

#include <cstdint>

// What a key does on the main window, by Qt key code.

namespace vantrel {

enum class KeyCommand : std::uint8_t { None, OpenAbout, LevelUp, LevelDown };

// End (either one) opens the About window; the keypad's plus and the main
// keyboard's equals/plus key step the level up; the keypad's minus and the
// main minus/underscore key step it down. Shift, Ctrl and Alt do not matter;
// `keypad` says the key is on the keypad.
KeyCommand CommandForKey(int key, bool keypad);

}  // namespace vantrel
