#pragma once

// Which element of the panel lies under a point, and what a key does.

#include <Qt>

class QPoint;
class QPointF;

namespace vantrel {

// The elements that take clicks or have a pointer of their own.
struct PanelElement {
    enum Kind { None, Key, Cover, Icon };
    Kind kind = None;
    int key = 0;  // 1..15 for a key

    friend bool operator==(const PanelElement&, const PanelElement&) = default;
};

// The topmost such element under a client point.
PanelElement ElementAt(const QPoint& point);

// The same for the pointer's position. On a scaled display one panel pixel
// spans several device pixels and the position has a fraction: the whole
// span belongs to that panel pixel, so the fraction is dropped, not rounded.
PanelElement ElementAt(const QPointF& position);

enum class KeyCommand { None, OpenAbout, LevelUp, LevelDown };

// End (either one) opens the About window; the keypad's plus and the main
// keyboard's equals/plus key step the level up; the keypad's minus and the
// main minus/underscore key step it down. Shift, Ctrl and Alt do not matter.
KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace vantrel
