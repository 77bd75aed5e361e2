#include "PanelDisplay.h"

#include "PanelLayout.h"

#include <QFontMetrics>
#include <QPainter>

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

// The last column the text inks, counted from where it is drawn; -1 if none.
int InkRight(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text) + metrics.maxWidth();
    if (width <= 0)
        return -1;
    QImage scratch(width, metrics.height(), QImage::Format_RGB32);
    scratch.fill(Qt::black);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    for (int x = scratch.width() - 1; x >= 0; --x)
        for (int y = 0; y < scratch.height(); ++y)
            if (scratch.pixel(x, y) != qRgb(0, 0, 0))
                return x;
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
    countdownInkRight_ = InkRight(countdownFont_, countdownText_);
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
    invalidate_(before.united(LevelBox()));
}

void PanelDisplay::SetCountdown(const QString& text)
{
    if (text == countdownText_)
        return;
    countdownText_ = text;
    countdownInkRight_ = InkRight(countdownFont_, countdownText_);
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
    levelFont_.Draw(painter, LevelBox().topLeft(), levelText_, ToColour(panel::kCountdownGreen));
}

void PanelDisplay::PaintStatus(QPainter& painter) const
{
    const QRect box = ToRect(panel::kLockStatus);
    painter.fillRect(box, statusColour_);
    painter.setPen(Qt::black);
    painter.drawRect(box.adjusted(0, 0, -1, -1));  // a one-pixel flat border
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
// whatever the text.
void PanelDisplay::PaintCountdown(QPainter& painter) const
{
    const QRect box = ToRect(panel::kCountdown);
    const QFontMetrics metrics(countdownFont_);
    const int x = countdownInkRight_ >= 0 ? box.right() - countdownInkRight_
                                          : box.right() + 1 - metrics.horizontalAdvance(countdownText_);
    const int top = box.y() + (box.height() - metrics.height()) / 2;
    painter.setFont(countdownFont_);
    painter.setPen(ToColour(panel::kCountdownGreen));
    painter.drawText(x, top + metrics.ascent(), countdownText_);
}

} // namespace vantrel
