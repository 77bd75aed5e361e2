#pragma once

// What the panel shows over its picture, without the painting: the lights,
// the level and countdown texts, the lock status, the banner and the NEXT
// LEVEL cover. Each change answers with the boxes that must be repainted;
// a change to what is already shown answers with none. Plain C++.

#include "core/LatchBoard.h"
#include "design/Captions.h"
#include "design/PanelLayout.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class PanelState {
public:
    using Boxes = std::vector<panel::Box>;
    // The width in pixels the level's text takes (its box refits to it).
    using TextWidth = std::function<int(const std::string&)>;

    explicit PanelState(TextWidth levelWidth);

    // Shape1(1..15): a lit latch shows its light.
    Boxes SetLatches(const LatchBoard& board);
    // Label1, which refits its box to the text.
    Boxes SetLevel(const std::string& text);
    // Label6.
    Boxes SetCountdown(const std::string& text);
    // Label2: "Locked" on red or "Unlocked" on light green.
    Boxes SetLocked(bool locked);
    // Label4, "ACCESS AUTORIZED".
    Boxes SetBannerVisible(bool visible);
    // Label5: transparent when armed, opaque black otherwise.
    Boxes SetNextLevelArmed(bool armed);

    bool LightVisible(int k) const { return lights_[static_cast<std::size_t>(k - 1)]; }
    const std::array<bool, LatchBoard::kLatchCount>& Lights() const { return lights_; }
    const std::string& LevelText() const { return levelText_; }
    const std::string& CountdownText() const { return countdownText_; }
    bool Locked() const { return locked_; }
    std::string_view StatusText() const { return locked_ ? design::kLockedCaption : design::kUnlockedCaption; }
    bool BannerVisible() const { return bannerVisible_; }
    static constexpr std::string_view BannerText() { return design::kBannerCaption; }
    bool NextLevelArmed() const { return armed_; }
    panel::Box LevelBox() const;

private:
    TextWidth levelWidth_;
    // The start values of the elements: every light lit, until the first deal.
    std::array<bool, LatchBoard::kLatchCount> lights_;
    std::string levelText_ = "01";
    std::string countdownText_ = "03:20";
    bool locked_ = true;
    bool bannerVisible_ = false;
    bool armed_ = false;
};

}  // namespace vantrel
