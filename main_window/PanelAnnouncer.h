#pragma once

// Tells assistive technology what changed on the panel. After each display
// operation the window compares what the panel shows with what was last
// told, and sends Qt's accessibility events for the difference: a key's
// checked state when its latch lights or darkens, a new name for the level,
// the countdown and the lock display, NEXT LEVEL becoming available or not,
// the banner coming and going, and the keyboard's focus moving to another
// element, so that a screen reader follows it. While no assistive technology
// listens nothing is built or sent.

#include "core/LatchBoard.h"
#include "panel/PanelFocus.h"

#include <QString>

#include <array>

class QWidget;

namespace vantrel {

class PanelDisplay;

class PanelAnnouncer {
public:
    PanelAnnouncer(QWidget& form, const PanelDisplay& display, const PanelFocus& focus);

    void Announce();

private:
    struct Shown {
        std::array<bool, LatchBoard::kLatchCount> lit{};
        QString level;
        QString countdown;
        QString status;
        bool banner = false;
        bool armed = false;
        PanelElement focused;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown Read() const;
    void Tell(const Shown& before, const Shown& now);

    QWidget& form_;
    const PanelDisplay& display_;
    const PanelFocus& focus_;
    Shown told_;
};

}  // namespace vantrel
