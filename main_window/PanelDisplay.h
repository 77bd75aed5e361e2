#pragma once

// What the panel shows over its picture, and how it is painted.
// Every change marks only the box of the element it touches through the
// invalidate callback; painting happens later, all at once, so the changes
// of one game event appear together.
// The texts are laid out from glyph masks made at build time, so painting
// never loads a font. On a scaled display everything, texts included, is
// enlarged pixel by pixel, never smoothed.

#include "LatchBoard.h"
#include "PanelText.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

class QPainter;

namespace vantrel {

class PanelDisplay {
public:
    using Invalidate = std::function<void(const QRect&)>;

    PanelDisplay(const QImage& picture, const QPixmap& aboutIcon, Invalidate invalidate);

    // Shape1(1..15): a lit latch shows its light.
    void SetLatches(const LatchBoard& board);
    // Label1, which refits its box to the text.
    void SetLevel(const QString& text);
    // Label6.
    void SetCountdown(const QString& text);
    // Label2: "Locked" on red or "Unlocked" on light green.
    void SetLocked(bool locked);
    // Label4, "ACCESS AUTORIZED".
    void SetBannerVisible(bool visible);
    // Label5: transparent when armed, opaque black otherwise.
    void SetNextLevelArmed(bool armed);

    bool LightVisible(int k) const { return lights_[static_cast<std::size_t>(k - 1)]; }
    const QString& LevelText() const { return levelText_; }
    const QString& CountdownText() const { return countdownText_; }
    const QString& StatusText() const { return statusText_; }
    bool BannerVisible() const { return bannerVisible_; }
    QString BannerText() const;
    bool NextLevelArmed() const { return armed_; }
    QRect LevelBox() const;

    void Paint(QPainter& painter) const;

private:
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

    // The start values of the elements.
    std::array<bool, LatchBoard::kLatchCount> lights_{};
    QString levelText_ = QStringLiteral("01");
    QString countdownText_ = QStringLiteral("03:20");
    QString statusText_;  // "Locked" until the safe opens; set in the constructor
    QColor statusColour_;
    bool bannerVisible_ = false;
    bool armed_ = false;
};

}  // namespace vantrel
