#pragma once

// The fonts of the panel's texts, chosen by pixel size so the screen's DPI
// never changes the layout, and drawn without antialiasing so every text
// pixel has exactly the element's colour.

#include <QFont>
#include <QRawFont>
#include <QString>

class QColor;
class QImage;

namespace vantrel {

// The level display's 8-pixel fixed-width bitmap face (Terminus 8 x 14).
// Qt's font database only offers the first size of a multi-size bitmap font,
// so the face is opened from its file at the size wanted. A bitmap face is
// drawn at its own size whatever the painter's scale, so its text is made
// into a picture that the panel enlarges like the rest of its pixels.
class LevelFont {
public:
    static constexpr int kPixelSize = 14;

    LevelFont();

    int Width(const QString& text) const;
    int Height() const;
    // The text on a transparent picture, Width(text) x Height(), the top of
    // its line at the picture's top; every inked pixel exactly `colour`.
    QImage Picture(const QString& text, const QColor& colour) const;

private:
    QRawFont raw_;
};

// Countdown: bold sans serif, 13 px (in place of MS Sans Serif 9.75 pt bold).
QFont CountdownFont();
// Lock status: bold sans serif, 11 px (in place of MS Sans Serif 8.25 pt bold).
QFont StatusFont();
// The banner's window default font: bold sans serif, 11 px.
QFont BannerFont();

} // namespace vantrel
