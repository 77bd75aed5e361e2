#pragma once

// Bitmap fonts kept as data: each glyph is a block of rows of '#' (ink) and
// '.' (blank), all rows of a font the same height. Text laid out with them
// looks the same on every machine.

#include "assets/images/generator/Canvas.h"

#include <string_view>
#include <vector>

namespace vantrel::imagegen {

struct Glyph {
    char ch;
    std::string_view rows;  // rows separated by single spaces
};

class PixelFont {
public:
    PixelFont(int height, const std::vector<Glyph>& glyphs, int letterGap = 1);

    int height() const { return height_; }

    // Width of `text` with the font's letter gap between neighbouring glyphs and
    // `spaceColumns` blank columns for each space.
    int measure(std::string_view text, int spaceColumns) const;

    // Draws `text` so that its ink spans exactly columns left..right: the
    // spaces are widened from `minSpace` until the line fills the width.
    // Throws if the text cannot fill the width that way, so a layout
    // mistake stops the build instead of shipping a misplaced caption.
    void drawJustified(Canvas& canvas, std::string_view text, int left, int right, int top, int minSpace,
                       std::uint8_t colour) const;

    // Draws `text` centred on the column span left..right.
    void drawCentred(Canvas& canvas, std::string_view text, int left, int right, int top, int spaceColumns,
                     std::uint8_t colour) const;

private:
    struct Parsed {
        int width = 0;
        std::vector<std::string_view> rows;
    };
    const Parsed& glyph(char ch) const;
    void draw(Canvas& canvas, std::string_view text, int x, int top, const std::vector<int>& spaces,
              std::uint8_t colour) const;

    int height_;
    int letterGap_;
    std::vector<char> chars_;
    std::vector<Parsed> parsed_;
};

// The fonts of the panel picture.
const PixelFont& TitleFont();    // 14 rows, chunky capitals
const PixelFont& CaptionFont();  // 11 rows, wide lower case
const PixelFont& HintFont();     // 11 rows, narrow lower case
const PixelFont& CreditFont();   // 10 rows, small
const PixelFont& ButtonFont();   // 9 rows, bold capitals

}  // namespace vantrel::imagegen
