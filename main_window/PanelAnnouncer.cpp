/*
 * Turns the panel's change bits into Qt accessibility events. Announce expands the bits into
 * touched parts, and Tell picks the event for each part's news. The panel's state and focus are
 * read through references at the time of the call, so both must already hold their new values when
 * Announce runs.
 */
#include "main_window/PanelAnnouncer.h"

#include "main_window/PanelAccessible.h"
#include "panel/AccessibleParts.h"
#include "panel/PanelChange.h"

#include <QAccessible>
#include <QWidget>

#include <vector>

namespace vantrel {
namespace {

using namespace panel_parts;

void Send(QAccessibleInterface* part, QAccessible::Event type)
{
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

// The event's state names the flags that changed, not their new values: a latch going dark also
// sends checked = true, and the reader asks the part for its present state.
void SendStateChange(QAccessibleInterface* part, void (*mark)(QAccessible::State&))
{
    QAccessible::State changed;
    mark(changed);
    QAccessibleStateChangeEvent event(part, changed);
    QAccessible::updateAccessibility(&event);
}

void Tell(PanelAccessible& panel, const Touched& touched, bool present)
{
    QAccessibleInterface* part = panel.Part(touched.part);
    switch (touched.news) {
    case News::Checked:
        SendStateChange(part, [](QAccessible::State& s) { s.checked = true; });
        break;
    case News::Name:
        Send(part, QAccessible::NameChanged);
        break;
    case News::Available:
        SendStateChange(part, [](QAccessible::State& s) { s.disabled = true; });
        break;
    case News::Presence:
        // Created comes before shown and hidden before destroyed, so the part exists for the
        // reader during both show and hide.
        if (present) {
            Send(part, QAccessible::ObjectCreated);
            Send(part, QAccessible::ObjectShow);
        } else {
            Send(part, QAccessible::ObjectHide);
            Send(part, QAccessible::ObjectDestroyed);
        }
        break;
    }
}

}  // namespace

PanelAnnouncer::PanelAnnouncer(QWidget& form, const PanelState& state, const PanelFocus& focus)
    : form_(form),
      state_(state),
      focus_(focus),
      toldFocus_(focus.Focused())
{
}

void PanelAnnouncer::Announce(int changes)
{
    // Taken over even while nobody listens, so a reader that starts later isn't told of an old
    // focus move.
    const PanelElement before = toldFocus_;
    toldFocus_ = focus_.Focused();
    if (!QAccessible::isActive())
        return;
    auto* panel = dynamic_cast<PanelAccessible*>(QAccessible::queryAccessibleInterface(&form_));
    if (!panel)
        return;
    for (const Touched& touched : TouchedBy(changes))
        Tell(*panel, touched, StatesOf(touched.part, state_, {}).present);
    // From None to a button, only the second half runs; from one button to another, the old one's
    // focused flag is reported first.
    if (!(before == toldFocus_)) {
        if (before.kind != PanelElement::None)
            SendStateChange(panel->Part(PartOf(before)), [](QAccessible::State& s) { s.focused = true; });
        if (toldFocus_.kind != PanelElement::None) {
            QAccessibleInterface* part = panel->Part(PartOf(toldFocus_));
            SendStateChange(part, [](QAccessible::State& s) { s.focused = true; });
            Send(part, QAccessible::Focus);
        }
    }
}

}  // namespace vantrel
