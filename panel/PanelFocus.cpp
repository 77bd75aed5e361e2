/*
 * Keeps two values in step: the focused element and the grid key that outlasts it. Tab walks a
 * cyclic list of stops, while the arrow keys turn the grid key into a column and a row and back.
 * Clear and Disarmed change the focused element alone, so a later return to the grid lands on the
 * key the arrows last chose.
 */
#include "panel/PanelFocus.h"

#include <array>
#include <cstddef>

namespace vantrel {
namespace {

// The tab stops in order: the grid, NEXT LEVEL (while armed), the icon.
constexpr std::array<PanelElement::Kind, 3> kStops{PanelElement::Key, PanelElement::Cover, PanelElement::Icon};

// A kind that is no stop would count as the grid; Move deals with None before it asks.
std::size_t StopOf(PanelElement::Kind kind)
{
    for (std::size_t i = 0; i < kStops.size(); ++i)
        if (kStops[i] == kind)
            return i;
    return 0;
}

}  // namespace

bool PanelFocus::Move(FocusMove move, bool nextLevelArmed)
{
    const PanelElement before = focused_;
    if (move == FocusMove::Next || move == FocusMove::Previous) {
        const bool forward = move == FocusMove::Next;
        const std::size_t count = kStops.size();
        // From nothing, Tab starts at the grid and Shift+Tab at the last stop.
        std::size_t stop = focused_.kind == PanelElement::None ? (forward ? count - 1 : 0) : StopOf(focused_.kind);
        // The loop steps before it tests, so from nothing the start lies one step short: forward
        // from stop 2, (2 + 1) % 3 gives 0, the grid. Only the cover is ever skipped, so the loop
        // ends.
        do
            stop = forward ? (stop + 1) % count : (stop + count - 1) % count;
        while (kStops[stop] == PanelElement::Cover && !nextLevelArmed);
        focused_ = kStops[stop] == PanelElement::Key ? PanelElement{PanelElement::Key, gridKey_}
                                                     : PanelElement{kStops[stop], 0};
        return !(focused_ == before);
    }
    if (focused_.kind != PanelElement::Key)
        return false;
    // Keys count from 1, so 1 comes off here and goes back on below: with five keys per row, key 8
    // is column 2, row 1, and Down makes it 2 * 5 + 2 + 1 = 13.
    const int column = (focused_.key - 1) % panel::kKeysPerRow;
    const int row = (focused_.key - 1) / panel::kKeysPerRow;
    int c = column;
    int r = row;
    switch (move) {
    case FocusMove::Left:
        c = column > 0 ? column - 1 : column;
        break;
    case FocusMove::Right:
        c = column < panel::kKeysPerRow - 1 ? column + 1 : column;
        break;
    case FocusMove::Up:
        r = row > 0 ? row - 1 : row;
        break;
    case FocusMove::Down:
        r = row < panel::kKeyRows - 1 ? row + 1 : row;
        break;
    case FocusMove::Next:
    case FocusMove::Previous:
        break;
    }
    gridKey_ = r * panel::kKeysPerRow + c + 1;
    focused_ = {PanelElement::Key, gridKey_};
    return !(focused_ == before);
}

bool PanelFocus::Clear()
{
    const bool had = focused_.kind != PanelElement::None;
    focused_ = {};
    return had;
}

bool PanelFocus::Disarmed()
{
    if (focused_.kind != PanelElement::Cover)
        return false;
    focused_ = {PanelElement::Key, gridKey_};
    return true;
}

panel::Box PanelFocus::RingBox(const PanelElement& element)
{
    panel::Box box{};
    switch (element.kind) {
    case PanelElement::Key:
        box = panel::KeyBox(element.key);
        break;
    case PanelElement::Cover:
        box = panel::kNextLevelCover;
        break;
    case PanelElement::Icon:
        box = panel::kAboutIcon;
        break;
    case PanelElement::None:
        return {};
    }
    // Three pixels on each side: the corner moves by 3, the size grows by 6.
    return {box.x - 3, box.y - 3, box.w + 6, box.h + 6};
}

std::optional<panel::Box> PanelFocus::Ring() const
{
    if (focused_.kind == PanelElement::None)
        return std::nullopt;
    return RingBox(focused_);
}

}  // namespace vantrel
