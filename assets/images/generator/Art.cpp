/*
 * Turns rows of letters into a Canvas and enlarges canvases by whole factors. Each letter is
 * looked up in a fixed colour list, and its colour joins the canvas's palette the first time it is
 * used.
 */
#include "assets/images/generator/Art.h"

#include <stdexcept>
#include <string>

namespace vantrel::imagegen {
namespace {

// A letter's position here is its position in kColours, so both lists must change together: 'r' is
// at 10, and kColours[10] is pure red.
constexpr std::string_view kLetters = ".KRGONPTSDrgYBMCW";
constexpr QRgb kColours[] = {
    qRgba(0, 0, 0, 0), qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),     qRgb(128, 128, 0),
    qRgb(0, 0, 128),   qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128),
    qRgb(255, 0, 0),   qRgb(0, 255, 0),     qRgb(255, 255, 0), qRgb(0, 0, 255),     qRgb(255, 0, 255),
    qRgb(0, 255, 255), qRgb(255, 255, 255),
};

}  // namespace

std::uint8_t ArtInk(Canvas& canvas, char letter)
{
    const auto pos = kLetters.find(letter);
    if (pos == std::string_view::npos)
        throw std::invalid_argument(std::string("unknown art letter '") + letter + "'");
    return canvas.colour(kColours[pos]);
}

Canvas CanvasFromArt(const std::vector<std::string_view>& rows)
{
    const int height = static_cast<int>(rows.size());
    // There must be at least one row; the first sets the width the others have to match.
    const int width = static_cast<int>(rows.front().size());
    // Transparent is both palette entry 0 and the initial fill, which is why '.' can be skipped
    // below.
    Canvas canvas(width, height, {kColours[0]});
    for (int y = 0; y < height; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        if (static_cast<int>(row.size()) != width)
            throw std::logic_error("art row " + std::to_string(y) + " is " + std::to_string(row.size()) + " wide, not "
                                   + std::to_string(width));
        for (int x = 0; x < width; ++x)
            if (row[static_cast<std::size_t>(x)] != '.')
                canvas.set(x, y, ArtInk(canvas, row[static_cast<std::size_t>(x)]));
    }
    return canvas;
}

Canvas ScaleUp(const Canvas& source, int factor)
{
    Canvas out(source.width() * factor, source.height() * factor, source.palette());
    // With factor 3, output columns 3 to 5 all read source column 1. Indices are copied unchanged,
    // so the palette must be the source's.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, source.at(x / factor, y / factor));
    return out;
}

}  // namespace vantrel::imagegen
