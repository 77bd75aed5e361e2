#include "main_window/PanelDisplay.h"

#include "design/PanelLayout.h"

#include <QColor>
#include <QPainter>

namespace vantrel {
namespace {

QRect ToRect(const panel::Box& box)
{
    return {box.x, box.y, box.w, box.h};
}

}  // namespace

PanelDisplay::PanelDisplay(const PanelState& state, Invalidate invalidate)
    : state_(state),
      invalidate_(std::move(invalidate)),
      raster_(state),
      image_(raster_.Pixels(), PanelRaster::kWidth, PanelRaster::kHeight, qsizetype{PanelRaster::kWidth} * 4,
             QImage::Format_RGBX8888)
{
}

void PaintFocusRing(QPainter& painter, const panel::Box& ring)
{
    const QColor colour(panel::kFocusRing.r, panel::kFocusRing.g, panel::kFocusRing.b);
    const int w = panel::kFocusRingWidth;
    painter.fillRect(ring.x, ring.y, ring.w, w, colour);
    painter.fillRect(ring.x, ring.bottom() - w + 1, ring.w, w, colour);
    painter.fillRect(ring.x, ring.y + w, w, ring.h - 2 * w, colour);
    painter.fillRect(ring.right() - w + 1, ring.y + w, w, ring.h - 2 * w, colour);
}

void PanelDisplay::Changed(const PanelState::Boxes& boxes)
{
    for (const panel::Box& box : boxes) {
        raster_.Paint(box);
        invalidate_(ToRect(box));
    }
}

QRect PanelDisplay::LevelBox() const
{
    return ToRect(state_.LevelBox());
}

void PanelDisplay::Paint(QPainter& painter) const
{
    // Only the area being repainted is drawn: a tick repaints the countdown
    // alone and should cost no more than that. The whole area is painted: a
    // window buffer can start out transparent (Wayland). The painter scales
    // by the display's whole factor without smoothing.
    const QRect dirty = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : painter.window();
    const QRect shown = dirty & image_.rect();
    if (shown != dirty)
        painter.fillRect(dirty, Qt::black);
    painter.drawImage(shown, image_, shown);
}

}  // namespace vantrel
