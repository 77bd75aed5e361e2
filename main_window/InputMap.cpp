/*
 * Turns five Qt key codes into the panel's own key names and lets CommandFor decide, with the
 * keypad flag, what each one does.
 */
#include "main_window/InputMap.h"

#include <QtCore/qnamespace.h>

namespace vantrel {

KeyCommand CommandForKey(int key, bool keypad)
{
    switch (key) {
    case Qt::Key_End:
        return CommandFor(CommandKey::End, keypad);
    case Qt::Key_Plus:
        return CommandFor(CommandKey::Plus, keypad);
    case Qt::Key_Equal:
        return CommandFor(CommandKey::Equal, keypad);
    case Qt::Key_Minus:
        return CommandFor(CommandKey::Minus, keypad);
    case Qt::Key_Underscore:
        return CommandFor(CommandKey::Underscore, keypad);
    // Other keys ask nothing of the panel.
    default:
        return KeyCommand::None;
    }
}

}  // namespace vantrel
