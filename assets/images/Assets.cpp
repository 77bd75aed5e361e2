#include "Assets.h"

#include "CursorColours.h"

#include <QBitmap>
#include <QString>
#include <QStringList>

namespace vantrel::assets {
namespace {

// Turns a stored cursor picture into Qt's bitmap and mask: black is
// bitmap 1 and mask 1, white 0 and 1, transparent 0 and 0, and an
// inverting pixel 1 and 0.
QCursor LoadCursor(const QString& path)
{
    const QImage picture(path);
    QImage bits(picture.size(), QImage::Format_Mono);
    QImage mask(picture.size(), QImage::Format_Mono);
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
            bits.setPixel(x, y, black || invert ? 1 : 0);
            mask.setPixel(x, y, transparent || invert ? 0 : 1);
        }
    }
    const QStringList hot = picture.text(QString::fromLatin1(cursor::kHotSpotKey)).split(u',');
    const int hotX = hot.size() == 2 ? hot[0].toInt() : 0;
    const int hotY = hot.size() == 2 ? hot[1].toInt() : 0;
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), hotX, hotY);
}

} // namespace

QImage PanelPicture()
{
    return QImage(QStringLiteral(":/images/panel.png"));
}

QIcon PadlockIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64, 128, 256})
        icon.addFile(QStringLiteral(":/images/padlock-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap DocumentIcon()
{
    return QPixmap(QStringLiteral(":/images/document.png"));
}

QCursor MainHandCursor()
{
    return LoadCursor(QStringLiteral(":/images/hand-main.png"));
}

QCursor AboutHandCursor()
{
    return LoadCursor(QStringLiteral(":/images/hand-about.png"));
}

} // namespace vantrel::assets
