#pragma once

// What a key does on the main window, by Qt key code: the panel's key
// commands (panel/KeyCommands.h) from the keys as Qt names them.

#include "panel/KeyCommands.h"
#include "panel/PanelFocus.h"

#include <QtCore/qnamespace.h>

#include <optional>

namespace vantrel {

// `keypad` says the key is on the keypad.
KeyCommand CommandForKey(int key, bool keypad);

// The keys of the keyboard's focus: Tab and Shift+Tab, the four arrows
// (the keypad's too) move it; Space, Return and the keypad's Enter press
// what has it, Space when it is let go, as a button takes it. Anything else
// is no focus key.
struct FocusKey {
    bool press = false;
    FocusMove move = FocusMove::Next;
    bool onRelease = false;
};
std::optional<FocusKey> FocusKeyFor(int key, Qt::KeyboardModifiers modifiers, bool keypad);

}  // namespace vantrel
