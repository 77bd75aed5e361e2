/*
 * Holds the pointer rules as pure functions: an element gives a role, and the role turns the old
 * set of underlines into the new one, which the caller must keep.
 */
#include "panel/AboutHover.h"

#include <string_view>

namespace vantrel::about {

MoveRole MoveRoleOf(const Element& e)
{
    switch (e.kind) {
    case Kind::Link:
        return MoveRole::Link;
    case Kind::Button:
    case Kind::Image:
        return MoveRole::Neutral;
    case Kind::Label:
        return std::string_view(e.name) == "lblApp" ? MoveRole::Neutral : MoveRole::ClearsLinks;
    case Kind::Line:
    case Kind::Band:
        break;
    }
    return MoveRole::ClearsLinks;
}

Underlines AfterMove(Underlines underlines, MoveRole role, int link)
{
    switch (role) {
    case MoveRole::Link:
        // An index outside the array is ignored rather than written past its end.
        if (link >= 0 && link < kLinkCount)
            underlines[static_cast<std::size_t>(link)] = true;
        break;
    case MoveRole::ClearsLinks:
        underlines.fill(false);
        break;
    case MoveRole::Neutral:
        break;
    }
    return underlines;
}

bool LinkClicked(int pressedLink, int releasedLink, bool releasedInside)
{
    // Without the first test, -1 on both sides would count as a click.
    return pressedLink >= 0 && pressedLink == releasedLink && releasedInside;
}

}  // namespace vantrel::about
