#pragma once

// The countdown's ticks from a Win32 timer of the window: WM_TIMER a second
// apart while it runs. KillTimer also takes back a tick already queued.

#include "panel/TickSource.h"

#include <windows.h>

#include <functional>

namespace vantrel {

class WinTickSource final : public TickSource {
public:
    static constexpr UINT_PTR kTimerId = 1;

    void SetWindow(HWND window) { window_ = window; }
    void Start() override;
    void Stop() override;
    bool Active() const override { return active_; }
    void OnTick(std::function<void()> tick) override { tick_ = std::move(tick); }
    // The window's WM_TIMER for this timer.
    void Fired();

private:
    HWND window_ = nullptr;
    bool active_ = false;
    std::function<void()> tick_;
};

}  // namespace vantrel
