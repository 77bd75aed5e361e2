#pragma once

// Which element of the panel lies under a point, what a press and release
// make of it, and which pointer it shows. Plain C++ on client pixels.

#include <cstdint>

namespace vantrel {

// The elements that take clicks or have a pointer of their own.
struct PanelElement {
    enum Kind : std::uint8_t { None, Key, Cover, Icon };
    Kind kind = None;
    int key = 0;  // 1..15 for a key

    friend bool operator==(const PanelElement&, const PanelElement&) = default;
};

// The topmost such element under a client pixel.
PanelElement ElementAt(int x, int y);

// The same for the pointer's position. On a scaled display one panel pixel
// spans several device pixels and the position has a fraction: the whole
// span belongs to that panel pixel, so the fraction is dropped, not rounded.
PanelElement ElementAtPosition(double x, double y);

// A click is the left button going down and coming up on the same element:
// that element, or None.
PanelElement ClickedElement(const PanelElement& pressed, const PanelElement& released);

// The pointer after a mouse move onto `element`. The cover's hand follows
// the armed state, but only when the mouse moves over the cover; keys and
// the icon always show the hand.
struct PanelPointer {
    bool coverHand = false;  // what the cover shows, as last updated
    bool hand = false;       // what the window shows now
    friend bool operator==(const PanelPointer&, const PanelPointer&) = default;
};
PanelPointer PointerAfterMove(const PanelElement& element, bool armed, bool coverHand);

}  // namespace vantrel
