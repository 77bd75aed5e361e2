#pragma once

// The game's embedded pictures. Everything but PanelPicture() needs a
// QGuiApplication to exist first.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace vantrel::assets {

// A PNG file or resource, read by Qt's own PNG reader; a null image if it
// cannot be read.
QImage ReadPng(const QString& path);

// The main window's background, 190 x 260, 256-colour palette.
QImage PanelPicture();

// The program's icon, at 16, 32, 64, 128 and 256 pixels.
QIcon PadlockIcon();

// The 32 x 32 page with a folded corner and a signature.
QPixmap DocumentIcon();

// The cursors take the display's whole-number scale (PixelScale): each pixel
// becomes a scale x scale block and the hot spot is scaled with it, so the
// hand keeps its size and its sharp edges on a scaled display.

// The main window's hand: hot spot at the top-left corner, some pixels
// inverting the screen where the window system can do so.
QCursor MainHandCursor(int scale = 1);

// The About window's hand: black and white, hot spot on the fingertip.
QCursor AboutHandCursor(int scale = 1);

// The whole-number factor pictures are enlarged by on a display with this
// device pixel ratio: the ratio rounded, at least 1.
int PixelScale(qreal devicePixelRatio);

// A picture enlarged pixel by pixel (no smoothing) and marked with the scale
// as its device pixel ratio, so it keeps its size in window pixels.
QPixmap PixelScaled(const QPixmap& pixmap, int scale);

}  // namespace vantrel::assets
