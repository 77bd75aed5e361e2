/*
 * Builds the bytes of a one-picture cursor file in memory. CurFile first checks that each pixel
 * has one of the four stored colours, then has Mask walk the picture twice, with XorBit and AndBit
 * choosing the bits. The bitmap block is finished before the directory, because the directory
 * states its size. A refused picture gives an empty array, which the generator's SaveBytes counts
 * as a failed write.
 */
#include "assets/images/generator/CurFile.h"

#include "assets/images/CursorColours.h"

#include <cstdint>

namespace vantrel::imagegen {

namespace {

// Low byte first whatever the host's byte order: 22 in four bytes becomes 16 00 00 00 in hex.
void PutLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One bit a pixel, rows bottom-up, each row filled to four bytes.
QByteArray Mask(const QImage& image, int scale, bool (*bit)(QRgb))
{
    const int width = image.width() * scale;
    const int height = image.height() * scale;
    // Rounds up to whole 32-bit words: 32 pixels take 4 bytes, 33 take 8.
    const int stride = (width + 31) / 32 * 4;
    QByteArray rows(static_cast<qsizetype>(stride) * height, '\0');
    for (int y = 0; y < height; ++y) {
        char* row = rows.data() + static_cast<qsizetype>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (bit(image.pixel(x / scale, y / scale)))
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return rows;
}

// The screen is kept where AND is 1 and inverted where XOR is 1 too.
bool AndBit(QRgb c)
{
    return c == assets::cursor::kTransparent || c == assets::cursor::kInvert;
}

bool XorBit(QRgb c)
{
    return c == assets::cursor::kWhite || c == assets::cursor::kInvert;
}

bool Known(QRgb c)
{
    return c == assets::cursor::kTransparent || c == assets::cursor::kBlack || c == assets::cursor::kWhite
           || c == assets::cursor::kInvert;
}

}  // namespace

QByteArray CurFile(const CursorPicture& cursor, int scale)
{
    const QImage image = cursor.picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // Must come before the masks: an unknown colour fails both bit tests and would turn black. The
    // match is exact, so a clear pixel with leftover colour, such as 0x00ffffff, is refused too.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Known(image.pixel(x, y)))
                return {};
        }
    }
    const int width = image.width() * scale;
    const int height = image.height() * scale;
    const QByteArray xorMask = Mask(image, scale, XorBit);
    const QByteArray andMask = Mask(image, scale, AndBit);

    QByteArray bitmap;
    PutLe(bitmap, 40, 4);  // BITMAPINFOHEADER
    PutLe(bitmap, static_cast<std::uint32_t>(width), 4);
    PutLe(bitmap, static_cast<std::uint32_t>(height * 2), 4);  // XOR and AND
    PutLe(bitmap, 1, 2);                                       // planes
    PutLe(bitmap, 1, 2);                                       // bits a pixel
    PutLe(bitmap, 0, 4);                                       // uncompressed
    PutLe(bitmap, static_cast<std::uint32_t>(xorMask.size() + andMask.size()), 4);
    PutLe(bitmap, 0, 4);
    PutLe(bitmap, 0, 4);
    PutLe(bitmap, 2, 4);  // colours used
    PutLe(bitmap, 0, 4);
    PutLe(bitmap, 0x00000000, 4);  // black
    PutLe(bitmap, 0x00FFFFFF, 4);  // white
    bitmap.append(xorMask);
    bitmap.append(andMask);

    QByteArray out;
    PutLe(out, 0, 2);
    PutLe(out, 2, 2);  // a cursor
    PutLe(out, 1, 2);  // one picture
    // One byte holds at most 255, so the format writes 256 as 0.
    out.append(static_cast<char>(width >= 256 ? 0 : width));
    out.append(static_cast<char>(height >= 256 ? 0 : height));
    out.append(static_cast<char>(2));  // colours
    out.append('\0');
    // In a cursor's entry the hot spot takes the place of an icon's planes and bit depth.
    PutLe(out, static_cast<std::uint32_t>(cursor.hotSpot.x() * scale), 2);
    PutLe(out, static_cast<std::uint32_t>(cursor.hotSpot.y() * scale), 2);
    PutLe(out, static_cast<std::uint32_t>(bitmap.size()), 4);
    // 6 bytes of header plus one 16-byte entry; a second entry would move it.
    PutLe(out, 22, 4);  // the picture follows the directory
    out.append(bitmap);
    return out;
}

}  // namespace vantrel::imagegen
