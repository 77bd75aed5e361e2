#include "assets/images/generator/IcoFile.h"

#include <QBuffer>

#include <cstdint>

namespace vantrel::imagegen {
namespace {

void PutLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& pictures)
{
    std::vector<QByteArray> pngs;
    for (const QImage& picture : pictures) {
        if (picture.width() > 256 || picture.height() > 256)
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // True-colour PNGs with alpha, as the directory below declares them.
        if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
            return {};
        pngs.push_back(png);
    }

    // ICONDIR: reserved, type 1 (icon), count; then one 16-byte ICONDIRENTRY
    // a picture; then the pictures themselves, in the same order.
    QByteArray out;
    PutLe(out, 0, 2);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<std::uint32_t>(pictures.size()), 2);
    auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A side of 256 is written as 0.
        PutLe(out, static_cast<std::uint32_t>(pictures[i].width() & 0xFF), 1);
        PutLe(out, static_cast<std::uint32_t>(pictures[i].height() & 0xFF), 1);
        PutLe(out, 0, 1);   // colours in a palette: none (true colour)
        PutLe(out, 0, 1);   // reserved
        PutLe(out, 1, 2);   // colour planes
        PutLe(out, 32, 2);  // bits per pixel
        PutLe(out, static_cast<std::uint32_t>(pngs[i].size()), 4);
        PutLe(out, offset, 4);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out.append(png);
    return out;
}

}  // namespace vantrel::imagegen
