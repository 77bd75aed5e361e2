// What each key does on the main window, by the key code and keypad flag Qt
// reports: the table of every key the window knows and its neighbours.

#include "main_window/InputMap.h"

#include <QtCore/qnamespace.h>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

struct KeyCase {
    const char* name;
    int key;
    bool keypad;
    KeyCommand want;
};

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

// The X keys behind them: KP_Add gives Plus on the keypad, Shift with the
// main equals key gives Plus; underscore is Shift with the main minus key;
// KP_End (Num Lock off) gives End on the keypad.
INSTANTIATE_TEST_SUITE_P(Keys, KeyMap,
                         ::testing::Values(KeyCase{"KeypadPlus", Qt::Key_Plus, true, KeyCommand::LevelUp},
                                           KeyCase{"MainPlus", Qt::Key_Plus, false, KeyCommand::LevelUp},
                                           KeyCase{"MainEqual", Qt::Key_Equal, false, KeyCommand::LevelUp},
                                           KeyCase{"KeypadEqual", Qt::Key_Equal, true, KeyCommand::None},
                                           KeyCase{"KeypadMinus", Qt::Key_Minus, true, KeyCommand::LevelDown},
                                           KeyCase{"MainMinus", Qt::Key_Minus, false, KeyCommand::LevelDown},
                                           KeyCase{"MainUnderscore", Qt::Key_Underscore, false, KeyCommand::LevelDown},
                                           KeyCase{"KeypadUnderscore", Qt::Key_Underscore, true, KeyCommand::None},
                                           KeyCase{"End", Qt::Key_End, false, KeyCommand::OpenAbout},
                                           KeyCase{"KeypadEnd", Qt::Key_End, true, KeyCommand::OpenAbout},
                                           KeyCase{"Home", Qt::Key_Home, false, KeyCommand::None},
                                           KeyCase{"KeypadHome", Qt::Key_Home, true, KeyCommand::None},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter, true, KeyCommand::None},
                                           KeyCase{"Return", Qt::Key_Return, false, KeyCommand::None},
                                           KeyCase{"KeypadMultiply", Qt::Key_Asterisk, true, KeyCommand::None},
                                           KeyCase{"KeypadDivide", Qt::Key_Slash, true, KeyCommand::None},
                                           KeyCase{"LetterA", Qt::Key_A, false, KeyCommand::None},
                                           KeyCase{"Space", Qt::Key_Space, false, KeyCommand::None},
                                           KeyCase{"Tab", Qt::Key_Tab, false, KeyCommand::None},
                                           KeyCase{"PageDown", Qt::Key_PageDown, false, KeyCommand::None},
                                           KeyCase{"Escape", Qt::Key_Escape, false, KeyCommand::None}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_P(KeyMap, KeyDoesWhatItNames)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(CommandForKey(c.key, c.keypad), c.want);
}

}  // namespace
}  // namespace vantrel
