#include "InputMap.h"

#include "PanelLayout.h"

#include <QPoint>
#include <QPointF>

#include <cmath>

namespace vantrel {

PanelElement ElementAt(const QPoint& point)
{
    // Of the elements stacked above these three (countdown, banner) none
    // reaches into them, so the cover, the keys and the icon are tested alone.
    const int x = point.x();
    const int y = point.y();
    if (panel::kNextLevelCover.contains(x, y))
        return {PanelElement::Cover, 0};
    for (int k = 1; k <= 15; ++k)
        if (panel::KeyBox(k).contains(x, y))
            return {PanelElement::Key, k};
    if (panel::kAboutIcon.contains(x, y))
        return {PanelElement::Icon, 0};
    return {};
}

PanelElement ElementAt(const QPointF& position)
{
    return ElementAt(QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))));
}

KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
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
