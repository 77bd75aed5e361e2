#pragma once

// What on the panel showed something new, as a set of bits: the front ends
// tell assistive technology only what changed.

namespace vantrel {

enum PanelChange : int {
    kLightsChanged = 1,
    kLevelChanged = 2,
    kCountdownChanged = 4,
    kLockChanged = 8,
    kBannerChanged = 16,
    kArmedChanged = 32,
    kEverythingChanged = 63,
    // Not what the panel shows: the keyboard's focus ring over it moved.
    kFocusChanged = 64,
};

// Beside kLightsChanged, the light of key k (1..15) that changed.
constexpr int LightChanged(int k)
{
    return 1 << (7 + k);
}

}  // namespace vantrel
