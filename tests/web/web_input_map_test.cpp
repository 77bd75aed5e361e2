// The page's keys do what the desktop's do (main_window/InputMap.h), from
// the browser's KeyboardEvent.key and location.

#include "web/WebInputMap.h"

#include <gtest/gtest.h>

namespace vantrel::web {
namespace {

// A key's character alone does not settle its command, so each row also says whether the keypad
// sent it: "=" raises the level from the main keys but gives None from the keypad, and "_" does
// the same for lowering it.
TEST(WebInputMapTest, KeysAsTheDesktop)
{
    // Names must match exactly, case included: "End" opens the About box, "end" gives None.
    const struct {
        const char* key;
        bool keypad;
        KeyCommand command;
    } cases[] = {
        {"End", false, KeyCommand::OpenAbout}, {"End", true, KeyCommand::OpenAbout},
        {"+", true, KeyCommand::LevelUp},      {"+", false, KeyCommand::LevelUp},  // Shift with =
        {"=", false, KeyCommand::LevelUp},     {"=", true, KeyCommand::None},      // keypad =
        {"-", true, KeyCommand::LevelDown},    {"-", false, KeyCommand::LevelDown},
        {"_", false, KeyCommand::LevelDown},   {"_", true, KeyCommand::None},
        {"a", false, KeyCommand::None},        {"A", false, KeyCommand::None},
        {"Enter", true, KeyCommand::None},     {"Home", false, KeyCommand::None},
        {"PageDown", false, KeyCommand::None}, {"", false, KeyCommand::None},
        {"Add", true, KeyCommand::None},       {"end", false, KeyCommand::None},
    };
    for (const auto& c : cases) {
        // The expectation compares only the commands, so the trace tells which row failed.
        SCOPED_TRACE(std::string(c.key) + (c.keypad ? " (keypad)" : ""));
        EXPECT_EQ(CommandForDomKey(c.key, c.keypad), c.command);
    }
}

}  // namespace
}  // namespace vantrel::web
