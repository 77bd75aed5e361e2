#include "main_window/PanelDisplay.h"

#include "design/PanelLayout.h"
#include "panel/PanelChange.h"

#include <QPainter>

namespace vantrel {
namespace {

using panel::Box;
using panel::Rgb;

QRect ToRect(const Box& box)
{
    return {box.x, box.y, box.w, box.h};
}
QColor ToColour(const Rgb& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

// A lit light as the raster operation "not (beneath or pen)" leaves it over
// the picture: the outline drawn with (128, 128, 255), the inside with pure
// green. Worked out from the picture's own pixels, so the result is exact
// whatever the picture holds beneath. `picture` is RGB32; whole rows are
// read and written, as all fifteen lights are made while the program starts.
QImage LitLight(const QImage& picture, const Box& light)
{
    constexpr Rgb kOutlinePen{128, 128, 255};
    constexpr Rgb kFillPen{0, 255, 0};
    QImage lit(light.w, light.h, QImage::Format_RGB32);
    for (int y = 0; y < light.h; ++y) {
        const int py = light.y + y;
        const bool rowInside = py >= 0 && py < picture.height();
        const auto* from = rowInside ? reinterpret_cast<const QRgb*>(picture.constScanLine(py)) : nullptr;
        auto* to = reinterpret_cast<QRgb*>(lit.scanLine(y));
        for (int x = 0; x < light.w; ++x) {
            const int px = light.x + x;
            const QRgb beneath = from && px >= 0 && px < picture.width() ? from[px] : qRgb(0, 0, 0);
            const bool outline = x == 0 || y == 0 || x == light.w - 1 || y == light.h - 1;
            const Rgb pen = outline ? kOutlinePen : kFillPen;
            to[x] = qRgb(~(qRed(beneath) | pen.r) & 0xFF, ~(qGreen(beneath) | pen.g) & 0xFF,
                         ~(qBlue(beneath) | pen.b) & 0xFF);
        }
    }
    return lit;
}

// Text centred across the box and on its middle line.
void DrawCentred(QPainter& painter, const QRect& box, const PanelText& font, const QString& text, const QColor& colour)
{
    const int x = box.x() + (box.width() - font.Width(text)) / 2;
    const int top = box.y() + (box.height() - font.Height()) / 2;
    font.Draw(painter, QPoint(x, top), text, colour);
}

}  // namespace

PanelDisplay::PanelDisplay(const PanelState& state, const QImage& picture, const QPixmap& aboutIcon,
                           Invalidate invalidate)
    : picture_(picture.convertToFormat(QImage::Format_RGB32)),
      aboutIcon_(aboutIcon),
      invalidate_(std::move(invalidate)),
      levelFont_(QString::fromLatin1(assets::kLevelFace)),
      countdownFont_(QString::fromLatin1(assets::kCountdownFace)),
      captionFont_(QString::fromLatin1(assets::kCaptionFace)),
      state_(state)
{
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k)
        litLights_[static_cast<std::size_t>(k - 1)] = LitLight(picture_, panel::LightBox(k));
    levelPicture_ = levelFont_.Picture(LevelText(), ToColour(panel::kCountdownGreen));
}

void PaintFocusRing(QPainter& painter, const panel::Box& ring)
{
    const QColor colour = ToColour(panel::kFocusRing);
    const int w = panel::kFocusRingWidth;
    painter.fillRect(ring.x, ring.y, ring.w, w, colour);
    painter.fillRect(ring.x, ring.bottom() - w + 1, ring.w, w, colour);
    painter.fillRect(ring.x, ring.y + w, w, ring.h - 2 * w, colour);
    painter.fillRect(ring.right() - w + 1, ring.y + w, w, ring.h - 2 * w, colour);
}

void PanelDisplay::Changed(const PanelState::Boxes& boxes, int changes)
{
    if (changes & kLevelChanged)
        levelPicture_ = levelFont_.Picture(LevelText(), ToColour(panel::kCountdownGreen));
    for (const Box& box : boxes)
        invalidate_(ToRect(box));
}

QRect PanelDisplay::LevelBox() const
{
    return ToRect(state_.LevelBox());
}

// Bottom-up: picture, lights, level, status, icon, (keys draw nothing),
// banner, cover, countdown.
void PanelDisplay::Paint(QPainter& painter) const
{
    // Only the elements that meet the area being repainted are drawn: a tick
    // repaints the countdown alone and should cost no more than that. The
    // whole area is painted, beyond the picture too: a window buffer can
    // start out transparent (Wayland), and the client area beyond the
    // picture must show black.
    const QRect dirty = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : painter.window();
    const auto meets = [&dirty](const QRect& box) { return dirty.intersects(box); };
    painter.fillRect(dirty, Qt::black);
    painter.drawImage(0, 0, picture_);
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k) {
        const Box light = panel::LightBox(k);
        if (LightVisible(k) && meets(ToRect(light)))
            painter.drawImage(light.x, light.y, litLights_[static_cast<std::size_t>(k - 1)]);
    }
    if (meets(LevelBox()))
        PaintLevel(painter);
    if (meets(ToRect(panel::kLockStatus)))
        PaintStatus(painter);
    if (meets(ToRect(panel::kAboutIcon)))
        painter.drawPixmap(panel::kAboutIcon.x, panel::kAboutIcon.y, aboutIcon_);
    if (state_.BannerVisible() && meets(ToRect(panel::kBanner)))
        PaintBanner(painter);
    if (!state_.NextLevelArmed())
        painter.fillRect(ToRect(panel::kNextLevelCover), Qt::black);
    if (meets(ToRect(panel::kCountdown)))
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
    painter.fillRect(box.adjusted(1, 1, -1, -1), ToColour(state_.Locked() ? panel::kLockedRed : panel::kUnlockedGreen));
    DrawCentred(painter, box.adjusted(1, 1, -1, -1), captionFont_, StatusText(), Qt::black);
}

void PanelDisplay::PaintBanner(QPainter& painter) const
{
    const QRect box = ToRect(panel::kBanner);
    painter.fillRect(box, Qt::black);
    DrawCentred(painter, box, captionFont_, BannerText(), ToColour(panel::kYellow));
}

// Right-aligned so that the text's last inked column is the box's last one,
// whatever the text.
void PanelDisplay::PaintCountdown(QPainter& painter) const
{
    const QRect box = ToRect(panel::kCountdown);
    const QString text = CountdownText();
    const int inkEnd = countdownFont_.InkEnd(text);
    const int x = box.right() + 1 - (inkEnd >= 0 ? inkEnd : countdownFont_.Width(text));
    const int top = box.y() + (box.height() - countdownFont_.Height()) / 2;
    countdownFont_.Draw(painter, QPoint(x, top), text, ToColour(panel::kCountdownGreen));
}

}  // namespace vantrel
