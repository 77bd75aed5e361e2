#include "web/WebInputMap.h"

#include <array>
#include <utility>

namespace vantrel::web {
namespace {

// "+" is the keypad's plus or Shift with the main equals key, "-" either
// minus, "_" Shift with the main minus key.
constexpr std::array<std::pair<std::string_view, CommandKey>, 5> kDomKeys{{
    {"End", CommandKey::End},
    {"+", CommandKey::Plus},
    {"=", CommandKey::Equal},
    {"-", CommandKey::Minus},
    {"_", CommandKey::Underscore},
}};

}  // namespace

KeyCommand CommandForDomKey(std::string_view key, bool keypad)
{
    for (const auto& [name, commandKey] : kDomKeys)
        if (name == key)
            return CommandFor(commandKey, keypad);
    return KeyCommand::None;
}

}  // namespace vantrel::web
