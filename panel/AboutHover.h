#pragma once

// What pointer moves and clicks over the About window's elements do to its
// links: a move over a link underlines it, a move over a plain label or the
// window's background takes every underline off, and the program's name,
// the icon and the OK button leave them as they are. Plain C++.

#include "panel/AboutLayout.h"

#include <cstdint>
#include <array>

namespace vantrel::about {

enum class MoveRole : std::uint8_t { Link, Neutral, ClearsLinks };

// The role of a move over the element. Bands and lines let the pointer
// through, so a move over them is a move over the background.
MoveRole MoveRoleOf(const Element& e);

// Whether the element lets the pointer through to the window beneath.
constexpr bool PassesPointerThrough(const Element& e)
{
    return e.kind == Kind::Line || e.kind == Kind::Band;
}

// Which links are underlined, by link index.
using Underlines = std::array<bool, kLinkCount>;

// The underlines after a move over an element of role `role`; `link` is the
// link's index for a link.
Underlines AfterMove(Underlines underlines, MoveRole role, int link);

// A click on a link: the left button went down on `pressedLink` (-1: on none)
// and came up over link `releasedLink`, inside its box or not.
bool LinkClicked(int pressedLink, int releasedLink, bool releasedInside);

}  // namespace vantrel::about
