#pragma once

// How the window shows the panel: the shared PanelRaster paints the panel's
// pixels into its buffer, and the window draws that buffer as an image. What
// it shows, and which boxes each change touches, is kept by the panel
// controller's PanelState; every change repaints only those boxes of the
// raster and marks them through the invalidate callback, and the window
// paints later, all at once, so the changes of one game event appear
// together. On a scaled display every pixel is enlarged to a whole block,
// never smoothed.

#include "panel/PanelRaster.h"
#include "panel/PanelState.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QPainter;

namespace vantrel {

// The keyboard's focus ring: a frame of the ring's width along the inside of
// `ring`, over whatever the panel shows there.
void PaintFocusRing(QPainter& painter, const panel::Box& ring);

class PanelDisplay {
public:
    using Invalidate = std::function<void(const QRect&)>;

    // Shows `state`, which must outlive the display.
    PanelDisplay(const PanelState& state, Invalidate invalidate);

    // The state shows something new in these boxes: they are painted into
    // the raster and marked for painting.
    void Changed(const PanelState::Boxes& boxes);
    // The width the level's text takes, for the state to fit its box.
    static int LevelWidth(const std::string& text) { return PanelRaster::LevelWidth(text); }

    bool LightVisible(int k) const { return state_.LightVisible(k); }
    QString LevelText() const { return QString::fromStdString(state_.LevelText()); }
    QString CountdownText() const { return QString::fromStdString(state_.CountdownText()); }
    QString StatusText() const { return Latin1(state_.StatusText()); }
    bool BannerVisible() const { return state_.BannerVisible(); }
    QString BannerText() const { return Latin1(PanelState::BannerText()); }
    bool NextLevelArmed() const { return state_.NextLevelArmed(); }
    QRect LevelBox() const;

    // The raster's pixels in the area being repainted (all of the painter's
    // window when it has no clip).
    void Paint(QPainter& painter) const;

private:
    static QString Latin1(std::string_view text)
    {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    const PanelState& state_;
    Invalidate invalidate_;
    PanelRaster raster_;
    QImage image_;  // over raster_'s pixels, not a copy
};

}  // namespace vantrel
