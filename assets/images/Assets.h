#pragma once

// The game's embedded pictures. Everything but PanelPicture() needs a
// QGuiApplication to exist first.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace vantrel::assets {

// The main window's background, 190 x 260, 256-colour palette.
QImage PanelPicture();

// The program's icon, at 16, 32, 64, 128 and 256 pixels.
QIcon PadlockIcon();

// The 32 x 32 page with a folded corner and a signature.
QPixmap DocumentIcon();

// The main window's hand: hot spot at the top-left corner, some pixels
// inverting the screen where the window system can do so.
QCursor MainHandCursor();

// The About window's hand: black and white, hot spot on the fingertip.
QCursor AboutHandCursor();

} // namespace vantrel::assets
