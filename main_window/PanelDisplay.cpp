#include "PanelDisplay.h"

#include "PanelLayout.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

namespace vantrel {
namespace {

using panel::Box;
using panel::Rgb;

QRect ToRect(const Box& box) { return {box.x, box.y, box.w, box.h}; }
QColor ToColour(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

const QString kBannerText = QStringLiteral("ACCESS AUTORIZED");

// A lit light as the raster operation "not (beneath or pen)" leaves it over
// the picture: the outline drawn with (128, 128, 255), the inside with pure
// green. Worked out from the picture's own pixels, so the result is exact
// whatever the picture holds beneath.
QImage LitLight(const QImage& picture, const Box& light)
{
    constexpr Rgb kOutlinePen{128, 128, 255};
    constexpr Rgb kFillPen{0, 255, 0};
    QImage lit(light.w, light.h, QImage::Format_RGB32);
    for (int y = 0; y < light.h; ++y) {
        for (int x = 0; x < light.w; ++x) {
            const int px = light.x + x;
            const int py = light.y + y;
            const QRgb beneath = picture.rect().contains(px, py) ? picture.pixel(px, py) : qRgb(0, 0, 0);
            const bool outline = x == 0 || y == 0 || x == light.w - 1 || y == light.h - 1;
            const Rgb pen = outline ? kOutlinePen : kFillPen;
            lit.setPixel(x, y, qRgb(~(qRed(beneath) | pen.r) & 0xFF,
                                   ~(qGreen(beneath) | pen.g) & 0xFF,
                                   ~(qBlue(beneath) | pen.b) & 0xFF));
        }
    }
    return lit;
}

// Where the text's ink ends, counted from where it is drawn, in window
// pixels, when drawn at the given device scale; -1 if it inks nothing.
qreal MeasureInkEnd(const QFont& font, const QString& text, qreal scale)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.maxWidth();  // room for a glyph reaching left of its origin
    const int width = margin + metrics.horizontalAdvance(text) + metrics.maxWidth();
    const QSize size(qCeil(width * scale), qCeil(metrics.height() * scale));
    QImage scratch(size, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::black);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(margin, metrics.ascent(), text);
    painter.end();
    for (int x = scratch.width() - 1; x >= 0; --x)
        for (int y = 0; y < scratch.height(); ++y)
            if (scratch.pixel(x, y) != qRgb(0, 0, 0))
                return (x + 1) / scale - margin;
    return -1;
}

// Text centred across the box and on its middle line.
void DrawCentred(QPainter& painter, const QRect& box, const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const int x = box.x() + (box.width() - metrics.horizontalAdvance(text)) / 2;
    const int top = box.y() + (box.height() - metrics.height()) / 2;
    painter.setFont(font);
    painter.drawText(x, top + metrics.ascent(), text);
}

} // namespace

PanelDisplay::PanelDisplay(const QImage& picture, const QPixmap& aboutIcon, Invalidate invalidate)
    : picture_(picture.convertToFormat(QImage::Format_RGB32)),
      aboutIcon_(aboutIcon),
      invalidate_(std::move(invalidate)),
      countdownFont_(CountdownFont()),
      statusFont_(StatusFont()),
      bannerFont_(BannerFont()),
      statusColour_(ToColour(panel::kLockedRed))
{
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k)
        litLights_[static_cast<std::size_t>(k - 1)] = LitLight(picture_, panel::LightBox(k));
    lights_.fill(true);
    levelPicture_ = levelFont_.Picture(levelText_, ToColour(panel::kCountdownGreen));
}

void PanelDisplay::SetLatches(const LatchBoard& board)
{
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k) {
        bool& shown = lights_[static_cast<std::size_t>(k - 1)];
        if (shown != board.IsLit(k)) {
            shown = board.IsLit(k);
            invalidate_(ToRect(panel::LightBox(k)));
        }
    }
}

QRect PanelDisplay::LevelBox() const
{
    const Box& box = panel::kLevel;
    return {box.x, box.y, levelFont_.Width(levelText_), box.h};
}

void PanelDisplay::SetLevel(const QString& text)
{
    if (text == levelText_)
        return;
    const QRect before = LevelBox();
    levelText_ = text;
    levelPicture_ = levelFont_.Picture(levelText_, ToColour(panel::kCountdownGreen));
    invalidate_(before.united(LevelBox()));
}

void PanelDisplay::SetCountdown(const QString& text)
{
    if (text == countdownText_)
        return;
    countdownText_ = text;
    invalidate_(ToRect(panel::kCountdown));
}

void PanelDisplay::SetLocked(bool locked)
{
    // The caption first, then the colour.
    const QString text = locked ? QStringLiteral("Locked") : QStringLiteral("Unlocked");
    const QColor colour = ToColour(locked ? panel::kLockedRed : panel::kUnlockedGreen);
    if (text == statusText_ && colour == statusColour_)
        return;
    statusText_ = text;
    statusColour_ = colour;
    invalidate_(ToRect(panel::kLockStatus));
}

void PanelDisplay::SetBannerVisible(bool visible)
{
    if (visible == bannerVisible_)
        return;
    bannerVisible_ = visible;
    invalidate_(ToRect(panel::kBanner));
}

void PanelDisplay::SetNextLevelArmed(bool armed)
{
    if (armed == armed_)
        return;
    armed_ = armed;
    invalidate_(ToRect(panel::kNextLevelCover));
}

// Bottom-up: picture, lights, level, status, icon, (keys draw nothing),
// banner, cover, countdown.
void PanelDisplay::Paint(QPainter& painter) const
{
    painter.fillRect(painter.clipBoundingRect().toAlignedRect(), Qt::black);
    painter.drawImage(0, 0, picture_);
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k) {
        if (LightVisible(k)) {
            const Box light = panel::LightBox(k);
            painter.drawImage(light.x, light.y, litLights_[static_cast<std::size_t>(k - 1)]);
        }
    }
    PaintLevel(painter);
    PaintStatus(painter);
    painter.drawPixmap(panel::kAboutIcon.x, panel::kAboutIcon.y, aboutIcon_);
    if (bannerVisible_)
        PaintBanner(painter);
    if (!armed_)
        painter.fillRect(ToRect(panel::kNextLevelCover), Qt::black);
    PaintCountdown(painter);
}

void PanelDisplay::PaintLevel(QPainter& painter) const
{
    painter.drawImage(LevelBox().topLeft(), levelPicture_);
}

void PanelDisplay::PaintStatus(QPainter& painter) const
{
    const QRect box = ToRect(panel::kLockStatus);
    // A one-pixel flat border, filled rather than stroked so that it covers
    // whole panel pixels at any scale.
    painter.fillRect(box, Qt::black);
    painter.fillRect(box.adjusted(1, 1, -1, -1), statusColour_);
    painter.setPen(Qt::black);
    DrawCentred(painter, box.adjusted(1, 1, -1, -1), statusFont_, statusText_);
}

void PanelDisplay::PaintBanner(QPainter& painter) const
{
    const QRect box = ToRect(panel::kBanner);
    painter.fillRect(box, Qt::black);
    painter.setPen(ToColour(panel::kYellow));
    DrawCentred(painter, box, bannerFont_, kBannerText);
}

// Right-aligned so that the text's last inked column is the box's last one,
// whatever the text, and on a scaled display its last device column too.
void PanelDisplay::PaintCountdown(QPainter& painter) const
{
    const QRect box = ToRect(panel::kCountdown);
    const QFontMetrics metrics(countdownFont_);
    const qreal inkEnd = CountdownInkEnd(painter.device()->devicePixelRatio());
    const qreal x = box.right() + 1 - (inkEnd >= 0 ? inkEnd : metrics.horizontalAdvance(countdownText_));
    const int top = box.y() + (box.height() - metrics.height()) / 2;
    painter.setFont(countdownFont_);
    painter.setPen(ToColour(panel::kCountdownGreen));
    painter.drawText(QPointF(x, top + metrics.ascent()), countdownText_);
}

qreal PanelDisplay::CountdownInkEnd(qreal scale) const
{
    if (countdownInk_.text != countdownText_ || countdownInk_.scale != scale)
        countdownInk_ = {countdownText_, scale, MeasureInkEnd(countdownFont_, countdownText_, scale)};
    return countdownInk_.end;
}

} // namespace vantrel
