/*
 * Keeps the values shown on the panel and works out what to repaint when one changes. A setter
 * compares the new value with the stored one, and only on a difference stores it and returns a box
 * from the fixed layout. The level is the exception: its box width is measured from its text.
 */
#include "panel/PanelState.h"

#include <algorithm>

namespace vantrel {
namespace {

// The smallest box holding both.
panel::Box United(const panel::Box& a, const panel::Box& b)
{
    // A box without area must not stretch the result towards its position, so the other is
    // returned as it is.
    if (a.w <= 0 || a.h <= 0)
        return b;
    if (b.w <= 0 || b.h <= 0)
        return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

}  // namespace

PanelState::PanelState(TextWidth levelWidth)
    : levelWidth_(std::move(levelWidth))
{
    lights_.fill(true);
}

PanelState::Boxes PanelState::SetLatches(const LatchBoard& board)
{
    Boxes boxes;
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k) {
        bool& shown = lights_[static_cast<std::size_t>(k - 1)];
        // Every light starts lit, so the first deal returns boxes just for the dark latches.
        if (shown != board.IsLit(k)) {
            shown = board.IsLit(k);
            boxes.push_back(panel::LightBox(k));
        }
    }
    return boxes;
}

panel::Box PanelState::LevelBox() const
{
    return {panel::kLevel.x, panel::kLevel.y, levelWidth_(levelText_), panel::kLevel.h};
}

PanelState::Boxes PanelState::SetLevel(const std::string& text)
{
    if (text == levelText_)
        return {};
    // Measured before the text changes: if the width shrinks from 30 to 20, the union stays 30
    // wide and the old text's end is repainted too.
    const panel::Box before = LevelBox();
    levelText_ = text;
    return {United(before, LevelBox())};
}

PanelState::Boxes PanelState::SetCountdown(const std::string& text)
{
    if (text == countdownText_)
        return {};
    countdownText_ = text;
    return {panel::kCountdown};
}

PanelState::Boxes PanelState::SetLocked(bool locked)
{
    if (locked == locked_)
        return {};
    locked_ = locked;
    return {panel::kLockStatus};
}

PanelState::Boxes PanelState::SetBannerVisible(bool visible)
{
    if (visible == bannerVisible_)
        return {};
    bannerVisible_ = visible;
    return {panel::kBanner};
}

PanelState::Boxes PanelState::SetNextLevelArmed(bool armed)
{
    if (armed == armed_)
        return {};
    armed_ = armed;
    return {panel::kNextLevelCover};
}

}  // namespace vantrel
