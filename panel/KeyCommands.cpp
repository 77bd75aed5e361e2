#include "panel/KeyCommands.h"

#include <array>

namespace vantrel {
namespace {

struct KeyRule {
    CommandKey key;
    KeyCommand onMainKeyboard;
    KeyCommand onKeypad;
};

// Plus is the keypad's plus or Shift with the main equals key; underscore is
// Shift with the main minus key; End is either End (the keypad's with Num
// Lock off).
constexpr std::array<KeyRule, 5> kKeyRules{{
    {CommandKey::End, KeyCommand::OpenAbout, KeyCommand::OpenAbout},
    {CommandKey::Plus, KeyCommand::LevelUp, KeyCommand::LevelUp},
    {CommandKey::Equal, KeyCommand::LevelUp, KeyCommand::None},
    {CommandKey::Minus, KeyCommand::LevelDown, KeyCommand::LevelDown},
    {CommandKey::Underscore, KeyCommand::LevelDown, KeyCommand::None},
}};

}  // namespace

KeyCommand CommandFor(CommandKey key, bool keypad)
{
    for (const KeyRule& rule : kKeyRules)
        if (rule.key == key)
            return keypad ? rule.onKeypad : rule.onMainKeyboard;
    return KeyCommand::None;
}

}  // namespace vantrel
