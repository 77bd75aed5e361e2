/*
 * Two stateless switches turn a Qt key code into what the panel does with it. Form1 asks
 * FocusKeyFor first and goes on to CommandForKey only when that gives nullopt, so a key listed in
 * both would never reach its command.
 */
#include "main_window/InputMap.h"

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
    default:
        return KeyCommand::None;
    }
}

}  // namespace vantrel

namespace vantrel {

std::optional<FocusKey> FocusKeyFor(int key, Qt::KeyboardModifiers modifiers, bool keypad)
{
    switch (key) {
    case Qt::Key_Tab:
        // Shift+Tab can arrive as Tab with Shift held or as Backtab; both move back.
        return FocusKey{false, modifiers.testFlag(Qt::ShiftModifier) ? FocusMove::Previous : FocusMove::Next};
    case Qt::Key_Backtab:
        return FocusKey{false, FocusMove::Previous};
    case Qt::Key_Left:
        return FocusKey{false, FocusMove::Left};
    case Qt::Key_Right:
        return FocusKey{false, FocusMove::Right};
    case Qt::Key_Up:
        return FocusKey{false, FocusMove::Up};
    case Qt::Key_Down:
        return FocusKey{false, FocusMove::Down};
    case Qt::Key_Space:
        // Form1 ignores the move when press is set. A keypad Space falls through to CommandForKey,
        // which answers None.
        return keypad ? std::nullopt : std::optional<FocusKey>(FocusKey{true, FocusMove::Next, true});
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FocusKey{true, FocusMove::Next};
    default:
        return std::nullopt;
    }
}

}  // namespace vantrel
