#pragma once

// A call to a service (the desktop, the page, the settings store) that may
// fail: its failure is dropped and the caller goes on with its next step. The
// game, the panel and the windows all treat a failing service so.

namespace vantrel {

template <class Call>
void Skipping(Call&& call) noexcept
{
    try {
        call();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the failed call is skipped, as said above
    }
}

}  // namespace vantrel
