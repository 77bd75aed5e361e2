#pragma once

// How the panel is painted over its picture. What it shows, and which boxes
// each change touches, is kept by the panel controller's PanelState; every
// change marks only those boxes through the invalidate callback, and
// painting happens later, all at once, so the changes of one game event
// appear together.
// The texts are laid out from glyph masks made at build time, so painting
// never loads a font. On a scaled display everything, texts included, is
// enlarged pixel by pixel, never smoothed.

#include "core/LatchBoard.h"
#include "main_window/PanelText.h"
#include "panel/PanelState.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <array>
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
    PanelDisplay(const PanelState& state, const QImage& picture, const QPixmap& aboutIcon, Invalidate invalidate);

    // The state shows something new in these boxes (`changes`: PanelChange
    // bits): they are marked for painting.
    void Changed(const PanelState::Boxes& boxes, int changes);
    // The width the level's text takes, for the state to fit its box.
    int LevelWidth(const std::string& text) const { return levelFont_.Width(QString::fromStdString(text)); }

    bool LightVisible(int k) const { return state_.LightVisible(k); }
    QString LevelText() const { return QString::fromStdString(state_.LevelText()); }
    QString CountdownText() const { return QString::fromStdString(state_.CountdownText()); }
    QString StatusText() const { return Latin1(state_.StatusText()); }
    bool BannerVisible() const { return state_.BannerVisible(); }
    QString BannerText() const { return Latin1(PanelState::BannerText()); }
    bool NextLevelArmed() const { return state_.NextLevelArmed(); }
    QRect LevelBox() const;

    void Paint(QPainter& painter) const;

private:
    static QString Latin1(std::string_view text)
    {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    void PaintLevel(QPainter& painter) const;
    void PaintStatus(QPainter& painter) const;
    void PaintBanner(QPainter& painter) const;
    void PaintCountdown(QPainter& painter) const;

    QImage picture_;
    QPixmap aboutIcon_;
    std::array<QImage, LatchBoard::kLatchCount> litLights_;
    Invalidate invalidate_;
    PanelText levelFont_;
    QImage levelPicture_;
    PanelText countdownFont_;
    PanelText captionFont_;  // the status caption and the banner
    const PanelState& state_;
};

}  // namespace vantrel
