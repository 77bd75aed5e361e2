#include "main_window/PanelAnnouncer.h"

#include "main_window/PanelAccessible.h"
#include "main_window/PanelDisplay.h"

#include <QAccessible>
#include <QWidget>

#include <utility>

namespace vantrel {
namespace {

void Send(QAccessibleInterface* part, QAccessible::Event type)
{
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

void SendStateChange(QAccessibleInterface* part, void (*mark)(QAccessible::State&))
{
    QAccessible::State changed;
    mark(changed);
    QAccessibleStateChangeEvent event(part, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

PanelAnnouncer::PanelAnnouncer(QWidget& form, const PanelDisplay& display, const PanelFocus& focus)
    : form_(form),
      display_(display),
      focus_(focus),
      told_(Read())
{
}

PanelAnnouncer::Shown PanelAnnouncer::Read() const
{
    const PanelDisplay& display = display_;
    Shown shown;
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k)
        shown.lit[static_cast<std::size_t>(k - 1)] = display.LightVisible(k);
    shown.level = display.LevelText();
    shown.countdown = display.CountdownText();
    shown.status = display.StatusText();
    shown.banner = display.BannerVisible();
    shown.armed = display.NextLevelArmed();
    shown.focused = focus_.Focused();
    return shown;
}

void PanelAnnouncer::Announce()
{
    Shown now = Read();
    if (now == told_)
        return;
    const Shown before = std::exchange(told_, std::move(now));
    if (QAccessible::isActive())
        Tell(before, told_);
}

void PanelAnnouncer::Tell(const Shown& before, const Shown& now)
{
    auto* panel = dynamic_cast<PanelAccessible*>(QAccessible::queryAccessibleInterface(&form_));
    if (!panel)
        return;
    using namespace panel_parts;
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (before.lit[i] != now.lit[i])
            SendStateChange(panel->Part(KeyIndex(k)), [](QAccessible::State& s) { s.checked = true; });
    }
    if (before.level != now.level)
        Send(panel->Part(kLevel), QAccessible::NameChanged);
    if (before.countdown != now.countdown)
        Send(panel->Part(kCountdown), QAccessible::NameChanged);
    if (before.status != now.status)
        Send(panel->Part(kLockStatus), QAccessible::NameChanged);
    if (before.armed != now.armed)
        SendStateChange(panel->Part(kNextLevel), [](QAccessible::State& s) { s.disabled = true; });
    if (!(before.focused == now.focused)) {
        if (before.focused.kind != PanelElement::None)
            SendStateChange(panel->Part(PartIndexOf(before.focused)), [](QAccessible::State& s) { s.focused = true; });
        if (now.focused.kind != PanelElement::None) {
            QAccessibleInterface* part = panel->Part(PartIndexOf(now.focused));
            SendStateChange(part, [](QAccessible::State& s) { s.focused = true; });
            Send(part, QAccessible::Focus);
        }
    }
    if (before.banner != now.banner) {
        QAccessibleInterface* banner = panel->Part(kBanner);
        if (now.banner) {
            Send(banner, QAccessible::ObjectCreated);
            Send(banner, QAccessible::ObjectShow);
        } else {
            Send(banner, QAccessible::ObjectHide);
            Send(banner, QAccessible::ObjectDestroyed);
        }
    }
}

}  // namespace vantrel
