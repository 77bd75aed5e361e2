#include "assets/images/Assets.h"

#include "assets/images/CursorColours.h"

#include <QBitmap>
#include <QImageReader>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vantrel::assets {
namespace {

// Turns a stored cursor picture into Qt's bitmap and mask: black is
// bitmap 1 and mask 1, white 0 and 1, transparent 0 and 0, and an
// inverting pixel 1 and 0. Each pixel becomes a scale x scale block, and the
// hot spot moves with it: the window system shows a cursor in its own
// pixels, unscaled.
QCursor LoadCursor(const QString& path, int scale)
{
    scale = std::max(scale, 1);
    const QImage picture = ReadPng(path);
    QImage bits(picture.size() * scale, QImage::Format_Mono);
    QImage mask(picture.size() * scale, QImage::Format_Mono);
    for (QImage* plane : {&bits, &mask}) {
        plane->setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});  // 0 white, 1 black
        plane->fill(0);
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const bool transparent = qAlpha(pixel) == 0;
            const bool black = !transparent && pixel == cursor::kBlack;
            const bool invert = !transparent && pixel == cursor::kInvert;
            for (int d = 0; d < scale * scale; ++d) {
                const int sx = x * scale + d % scale;
                const int sy = y * scale + d / scale;
                bits.setPixel(sx, sy, black || invert ? 1 : 0);
                mask.setPixel(sx, sy, transparent || invert ? 0 : 1);
            }
        }
    }
    const QStringList hot = picture.text(QString::fromLatin1(cursor::kHotSpotKey)).split(u',');
    const int hotX = hot.size() == 2 ? hot[0].toInt() : 0;
    const int hotY = hot.size() == 2 ? hot[1].toInt() : 0;
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), hotX * scale, hotY * scale);
}

}  // namespace

// Read as PNG without guessing the format: guessing loads and asks every
// image format plugin (and libraries such as libjpeg) before the built-in
// PNG reader gets the file, which is most of a picture's cost at start-up.
QImage ReadPng(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage PanelPicture()
{
    return ReadPng(QStringLiteral(":/images/panel.png"));
}

QIcon PadlockIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ReadPng(QStringLiteral(":/images/padlock-%1.png").arg(size))));
    return icon;
}

QPixmap DocumentIcon()
{
    return QPixmap::fromImage(ReadPng(QStringLiteral(":/images/document.png")));
}

QCursor MainHandCursor(int scale)
{
    return LoadCursor(QStringLiteral(":/images/hand-main.png"), scale);
}

QCursor AboutHandCursor(int scale)
{
    return LoadCursor(QStringLiteral(":/images/hand-about.png"), scale);
}

int PixelScale(qreal devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
}

QPixmap PixelScaled(const QPixmap& pixmap, int scale)
{
    if (scale <= 1)
        return pixmap;
    const QImage source = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage scaled(source.size() * scale, QImage::Format_ARGB32);
    for (int y = 0; y < scaled.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / scale));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            to[x] = from[x / scale];
    }
    scaled.setDevicePixelRatio(scale);
    return QPixmap::fromImage(scaled);
}

}  // namespace vantrel::assets
