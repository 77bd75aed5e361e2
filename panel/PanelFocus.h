#pragma once

// The keyboard's focus on the panel, the same in every edition. Nothing has
// it until the first Tab, so a player who never presses Tab finds Space and
// Enter doing nothing. Tab then goes to the keys (one stop for the grid of
// three rows of five, where the arrow keys move and stop at the edges), to
// NEXT LEVEL while it is armed, to the About icon, and round again; Shift+Tab
// goes the other way. The grid remembers its key. A press of the mouse takes
// the focus away; NEXT LEVEL losing its arming while it has the focus hands
// the focus to the grid. The ring around the focused element is the
// edition's to draw, on top of the panel, in RingBox.

#include "design/PanelLayout.h"
#include "panel/PanelHitTest.h"

#include <cstdint>
#include <optional>

namespace vantrel {

enum class FocusMove : std::uint8_t { Next, Previous, Left, Right, Up, Down };

class PanelFocus {
public:
    // The focused element; None before the first Tab and after a press of the mouse.
    PanelElement Focused() const { return focused_; }
    // Moves the focus; true when it moved (the ring must be repainted).
    // The arrow keys move only within the grid.
    bool Move(FocusMove move, bool nextLevelArmed);
    // A press of the mouse, anywhere: nothing has the focus now.
    bool Clear();
    // NEXT LEVEL is no longer armed: if it had the focus, the grid takes it.
    bool Disarmed();

    // The ring around an element: one pixel outside its box, two wide.
    static panel::Box RingBox(const PanelElement& element);
    std::optional<panel::Box> Ring() const;

private:
    PanelElement focused_;
    int gridKey_ = 1;  // the grid's key when the focus comes back to it
};

}  // namespace vantrel
