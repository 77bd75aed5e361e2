#pragma once

// Tells assistive technology what changed on the panel. Each display
// operation reports its PanelChange bits; the parts they touch
// (panel/AccessibleParts.h) get Qt's accessibility events: a key's checked
// state when its latch lights or darkens, a new name for the level, the
// countdown and the lock display, NEXT LEVEL becoming available or not, the
// banner coming and going, and the keyboard's focus moving to another
// element, so that a screen reader follows it. While no assistive technology
// listens nothing is built or sent.

#include "panel/PanelFocus.h"

class QWidget;

namespace vantrel {

class PanelState;

class PanelAnnouncer {
public:
    PanelAnnouncer(QWidget& form, const PanelState& state, const PanelFocus& focus);

    // The panel shows something new (`changes`: PanelChange bits).
    void Announce(int changes);

private:
    QWidget& form_;
    const PanelState& state_;
    const PanelFocus& focus_;
    PanelElement toldFocus_;  // where the focus was last told to be
};

}  // namespace vantrel
