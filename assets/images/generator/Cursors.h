#pragma once

#include "assets/images/generator/Canvas.h"

#include <QPoint>

namespace vantrel::imagegen {

struct CursorPicture {
    Canvas picture;  // colours as in CursorColours.h
    QPoint hotSpot;
};

// The main window's pointing hand: finger up at the left, a monogram on the
// palm and a sparkle of screen-inverting pixels round the fingertip.
CursorPicture DrawMainHand();

// The About window's pointing hand: black and white only, the hot spot on
// the fingertip.
CursorPicture DrawAboutHand();

}  // namespace vantrel::imagegen
