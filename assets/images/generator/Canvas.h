#pragma once

// A small indexed-colour drawing surface. Every picture is built pixel by
// pixel from palette indices, so the output never depends on a font engine,
// antialiasing or the machine it is generated on.

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel::imagegen {

class Canvas {
public:
    Canvas(int width, int height, std::vector<QRgb> palette, std::uint8_t fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<QRgb>& palette() const { return palette_; }

    // Adds a colour to the palette (or finds it) and returns its index.
    std::uint8_t colour(QRgb rgba);

    std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t index);  // ignores points outside
    void fillRect(int x, int y, int w, int h, std::uint8_t index);
    void frameRect(int x, int y, int w, int h, int thickness, std::uint8_t index);
    void hline(int x0, int x1, int y, std::uint8_t index);
    void vline(int x, int y0, int y1, std::uint8_t index);

    // Draws rows of characters at (x, y); each character is looked up in
    // `key` and a space in the key's position means "leave the pixel".
    // `key` pairs characters with palette indices: key[i] -> indices[i].
    void blitArt(int x, int y, const std::vector<std::string_view>& rows, std::string_view key,
                 const std::vector<std::uint8_t>& indices);

    QImage toImage() const;

private:
    int width_;
    int height_;
    std::vector<QRgb> palette_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace vantrel::imagegen
