/*
 * Turns glyphs written as text rows into checked bitmaps and draws lines of text with them, pixel
 * by pixel. The constructor splits and validates the rows once, and glyph() then finds them by
 * character. Both layout methods call measure() first, settle the start column and the space
 * widths, and pass these to draw(). measure() and draw() must keep the same spacing rules, or
 * lines would miss the span worked out for them.
 */
#include "assets/images/generator/PixelFont.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vantrel::imagegen {

// The parsed rows are views into the characters behind Glyph::rows, not copies, so that text must
// outlive the font.
PixelFont::PixelFont(int height, const std::vector<Glyph>& glyphs, int letterGap)
    : height_(height),
      letterGap_(letterGap)
{
    for (const Glyph& g : glyphs) {
        Parsed p;
        std::string_view rest = g.rows;
        // Cuts at each space: "#. ##" gives "#.", then "##", where no space is left and the rest
        // becomes empty.
        while (!rest.empty()) {
            const auto cut = rest.find(' ');
            p.rows.push_back(rest.substr(0, cut));
            rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        }
        if (static_cast<int>(p.rows.size()) != height)
            throw std::logic_error(std::string("glyph '") + g.ch + "' has the wrong height");
        p.width = static_cast<int>(p.rows.front().size());
        for (std::string_view row : p.rows)
            if (static_cast<int>(row.size()) != p.width)
                throw std::logic_error(std::string("glyph '") + g.ch + "' has ragged rows");
        // Both vectors grow together, because glyph() uses a position in chars_ as the index into
        // parsed_.
        chars_.push_back(g.ch);
        parsed_.push_back(std::move(p));
    }
}

// Takes the first match if a character was given twice. An unknown character throws, and since the
// layout methods measure first, that happens before any pixel of the line is set.
const PixelFont::Parsed& PixelFont::glyph(char ch) const
{
    const auto it = std::find(chars_.begin(), chars_.end(), ch);
    if (it == chars_.end())
        throw std::logic_error(std::string("no glyph for '") + ch + "'");
    return parsed_[static_cast<std::size_t>(it - chars_.begin())];
}

// The letter gap counts only between two adjoining glyphs, not beside a space. With glyphs 3 wide,
// a gap of 1 and 4 columns per space, "AB C" measures 3 + 1 + 3 + 4 + 3 = 14.
int PixelFont::measure(std::string_view text, int spaceColumns) const
{
    int width = 0;
    bool inkBefore = false;
    for (char ch : text) {
        if (ch == ' ') {
            width += spaceColumns;
            inkBefore = false;
            continue;
        }
        width += glyph(ch).width + (inkBefore ? letterGap_ : 0);
        inkBefore = true;
    }
    return width;
}

// `spaces` must hold one width for each space in `text`, in order; this is not checked here. Blank
// glyph pixels leave the canvas as it was.
void PixelFont::draw(Canvas& canvas, std::string_view text, int x, int top, const std::vector<int>& spaces,
                     std::uint8_t colour) const
{
    bool inkBefore = false;
    std::size_t spaceIndex = 0;
    for (char ch : text) {
        if (ch == ' ') {
            x += spaces[spaceIndex++];
            inkBefore = false;
            continue;
        }
        if (inkBefore)
            x += letterGap_;
        const Parsed& g = glyph(ch);
        for (int r = 0; r < height_; ++r)
            for (int c = 0; c < g.width; ++c)
                if (g.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#')
                    canvas.set(x + c, top + r, colour);
        x += g.width;
        inkBefore = true;
    }
}

void PixelFont::drawJustified(Canvas& canvas, std::string_view text, int left, int right, int top, int minSpace,
                              std::uint8_t colour) const
{
    const int spaceCount = static_cast<int>(std::count(text.begin(), text.end(), ' '));
    const int spare = (right - left + 1) - measure(text, minSpace);
    // Refuses text that is too wide, text with room left but no space to widen, and spaces that
    // would have to grow by more than 2 columns each.
    if (spare < 0 || (spare > 0 && spaceCount == 0) || (spaceCount > 0 && spare > spaceCount * 2))
        throw std::logic_error("text \"" + std::string(text) + "\" does not fit its box (spare " + std::to_string(spare)
                               + ")");
    std::vector<int> spaces(static_cast<std::size_t>(spaceCount), minSpace);
    // A spare of 5 over three spaces of 4 gives 6, 6 and 5. Without spaces, spare is 0 by now, so
    // the remainder never divides by zero.
    for (int i = 0; i < spare; ++i)  // widen the spaces evenly, left first
        ++spaces[static_cast<std::size_t>(i % spaceCount)];
    draw(canvas, text, left, top, spaces, colour);
}

void PixelFont::drawCentred(Canvas& canvas, std::string_view text, int left, int right, int top, int spaceColumns,
                            std::uint8_t colour) const
{
    const int width = measure(text, spaceColumns);
    const int spare = (right - left + 1) - width;
    if (spare < 0)
        throw std::logic_error("text \"" + std::string(text) + "\" is wider than its box");
    const int spaceCount = static_cast<int>(std::count(text.begin(), text.end(), ' '));
    // Halving rounds down, so an odd spare column goes to the right: 5 leaves 2 before the text
    // and 3 after.
    draw(canvas, text, left + spare / 2, top, std::vector<int>(static_cast<std::size_t>(spaceCount), spaceColumns),
         colour);
}

}  // namespace vantrel::imagegen
