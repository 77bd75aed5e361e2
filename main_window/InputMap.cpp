#include "InputMap.h"

#include <QtCore/qnamespace.h>

namespace vantrel {

KeyCommand CommandForKey(int key, bool keypad)
{
    switch (key) {
    case Qt::Key_End:
        return KeyCommand::OpenAbout;
    case Qt::Key_Plus:  // keypad plus, or Shift with the main equals key
        return KeyCommand::LevelUp;
    case Qt::Key_Equal:
        return keypad ? KeyCommand::None : KeyCommand::LevelUp;
    case Qt::Key_Minus:  // keypad minus, or the main minus key
        return KeyCommand::LevelDown;
    case Qt::Key_Underscore:
        return keypad ? KeyCommand::None : KeyCommand::LevelDown;
    default:
        return KeyCommand::None;
    }
}

}  // namespace vantrel
