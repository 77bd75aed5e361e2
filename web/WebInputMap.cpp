#include "WebInputMap.h"

namespace vantrel::web {

KeyCommand CommandForDomKey(std::string_view key, bool keypad)
{
    if (key == "End")
        return KeyCommand::OpenAbout;
    if (key == "+")  // keypad plus, or Shift with the main equals key
        return KeyCommand::LevelUp;
    if (key == "=")
        return keypad ? KeyCommand::None : KeyCommand::LevelUp;
    if (key == "-")  // keypad minus, or the main minus key
        return KeyCommand::LevelDown;
    if (key == "_")
        return keypad ? KeyCommand::None : KeyCommand::LevelDown;
    return KeyCommand::None;
}

}  // namespace vantrel::web
