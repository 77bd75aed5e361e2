#include "windows/WinTickSource.h"

namespace vantrel {

void WinTickSource::Start()
{
    if (active_ || !window_)
        return;
    active_ = SetTimer(window_, kTimerId, kIntervalMs, nullptr) != 0;
}

void WinTickSource::Stop()
{
    if (!active_)
        return;
    active_ = false;
    KillTimer(window_, kTimerId);
}

void WinTickSource::Fired()
{
    if (active_ && tick_)
        tick_();
}

}  // namespace vantrel
