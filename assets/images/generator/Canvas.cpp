/*
 * Keeps a picture as one row-major array of palette indices and turns it into an indexed QImage at
 * the end. Callers get an index from colour(), or from the palette they passed in, and draw with
 * it. The shape and art methods all write through set(), which does the clipping for them.
 */
#include "assets/images/generator/Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vantrel::imagegen {

Canvas::Canvas(int width, int height, std::vector<QRgb> palette, std::uint8_t fill)
    : width_(width),
      height_(height),
      palette_(std::move(palette)),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
}

// Entries are only ever appended, so an index handed out earlier stays valid. The limit of 256
// keeps every index within one byte.
std::uint8_t Canvas::colour(QRgb rgba)
{
    const auto found = std::find(palette_.begin(), palette_.end(), rgba);
    if (found != palette_.end())
        return static_cast<std::uint8_t>(found - palette_.begin());
    if (palette_.size() >= 256)
        throw std::runtime_error("palette full");
    palette_.push_back(rgba);
    return static_cast<std::uint8_t>(palette_.size() - 1);
}

std::uint8_t Canvas::at(int x, int y) const
{
    // Reading outside throws, unlike set(), because there is no index to return.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel outside the canvas");
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Canvas::set(int x, int y, std::uint8_t index)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = index;
}

void Canvas::fillRect(int x, int y, int w, int h, std::uint8_t index)
{
    // The right and bottom edges are exclusive, and a zero or negative size draws nothing.
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            set(col, row, index);
}

void Canvas::frameRect(int x, int y, int w, int h, int thickness, std::uint8_t index)
{
    // The four bars overlap at the corners, which is harmless as they share one index. The frame
    // lies wholly inside the w x h box while thickness is no more than either side.
    fillRect(x, y, w, thickness, index);
    fillRect(x, y + h - thickness, w, thickness, index);
    fillRect(x, y, thickness, h, index);
    fillRect(x + w - thickness, y, thickness, h, index);
}

void Canvas::hline(int x0, int x1, int y, std::uint8_t index)
{
    // Both ends are drawn and may come in either order: 5 and 2 give columns 2 to 5.
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
        set(x, y, index);
}

void Canvas::vline(int x, int y0, int y1, std::uint8_t index)
{
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        set(x, y, index);
}

void Canvas::blitArt(int x, int y, const std::vector<std::string_view>& rows, std::string_view key,
                     const std::vector<std::uint8_t>& indices)
{
    if (key.size() != indices.size())
        throw std::invalid_argument("art key and indices differ in length");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            // Spaces are passed over before the lookup, so the key needs no entry for them.
            if (ch == ' ')
                continue;
            const auto pos = key.find(ch);
            // The throw comes mid-drawing: characters before the unknown one are already on the
            // canvas.
            if (pos == std::string_view::npos)
                throw std::invalid_argument(std::string("unknown art character '") + ch + "'");
            set(x + static_cast<int>(c), y + static_cast<int>(r), indices[pos]);
        }
    }
}

QImage Canvas::toImage() const
{
    QImage image(width_, height_, QImage::Format_Indexed8);
    QList<QRgb> table(palette_.begin(), palette_.end());
    image.setColorTable(table);
    for (int y = 0; y < height_; ++y) {
        uchar* line = image.scanLine(y);
        // Rows are copied one at a time because QImage pads each scan line to a multiple of four
        // bytes: a 190-pixel row occupies 192.
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_, line);
    }
    return image;
}

}  // namespace vantrel::imagegen
