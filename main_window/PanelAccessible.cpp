#include "main_window/PanelAccessible.h"

#include "design/Captions.h"
#include "design/PanelLayout.h"
#include "main_window/Form1.h"
#include "panel/AccessibleNames.h"
#include "panel/PanelHitTest.h"

#include <QApplication>
#include <QMetaObject>

#include <string_view>

namespace vantrel {
namespace {

using namespace panel_parts;

QRect ToRect(const panel::Box& box)
{
    return {box.x, box.y, box.w, box.h};
}

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsKey(int index)
{
    return index >= kFirstKey && index < kFirstKey + 15;
}
int KeyOf(int index)
{
    return index - kFirstKey + 1;
}

// What a click on the part would be.
PanelElement ElementOf(int index)
{
    if (IsKey(index))
        return {PanelElement::Key, KeyOf(index)};
    if (index == kNextLevel)
        return {PanelElement::Cover, 0};
    if (index == kAboutIcon)
        return {PanelElement::Icon, 0};
    return {};
}

bool HasKeyboardFocus(const Form1* form, const PanelElement& element)
{
    return element.kind != PanelElement::None && form->hasFocus() && form->Focus().Focused() == element;
}

QAccessibleInterface* PanelFactory(const QString& classname, QObject* object)
{
    if (classname == QLatin1StringView(Form1::staticMetaObject.className()))
        if (auto* form = qobject_cast<Form1*>(object))
            return new PanelAccessible(form);
    return nullptr;
}

}  // namespace

// ---- One element ------------------------------------------------------------

PanelPartAccessible::PanelPartAccessible(Form1* form, int index)
    : form_(form),
      index_(index)
{
}

bool PanelPartAccessible::isValid() const
{
    return !form_.isNull();
}

QWindow* PanelPartAccessible::window() const
{
    return form_ ? form_->windowHandle() : nullptr;
}

QAccessibleInterface* PanelPartAccessible::parent() const
{
    return form_ ? QAccessible::queryAccessibleInterface(form_.data()) : nullptr;
}

bool PanelPartAccessible::IsButton() const
{
    return ElementOf(index_).kind != PanelElement::None;
}

QString PanelPartAccessible::text(QAccessible::Text t) const
{
    if (!form_)
        return {};
    const PanelDisplay& display = form_->Display();
    if (t == QAccessible::Name) {
        switch (index_) {
        case kLevel:
            return QString::fromStdString(LevelAccessibleName(display.LevelText().toStdString()));
        case kCountdown:
            return display.CountdownText();
        case kLockStatus:
            return display.StatusText();
        case kBanner:
            return display.BannerText();
        default:  // the keys, NEXT LEVEL and the About icon
            return QString::fromStdString(AccessibleName(ElementOf(index_)));
        }
    }
    // The countdown's digits alone do not say what they count.
    if (t == QAccessible::Description && index_ == kCountdown)
        return Text(design::kCountdownDescription);
    return {};
}

QRect PanelPartAccessible::Box() const
{
    if (!form_)
        return {};
    switch (index_) {
    case kLevel:
        return form_->Display().LevelBox();
    case kCountdown:
        return ToRect(panel::kCountdown);
    case kLockStatus:
        return ToRect(panel::kLockStatus);
    case kNextLevel:
        return ToRect(panel::kNextLevelCover);
    case kAboutIcon:
        return ToRect(panel::kAboutIcon);
    case kBanner:
        return ToRect(panel::kBanner);
    default:
        return ToRect(panel::KeyBox(KeyOf(index_)));
    }
}

// In screen coordinates, as the desktop places the window.
QRect PanelPartAccessible::rect() const
{
    if (!form_)
        return {};
    const QRect box = Box();
    return {form_->mapToGlobal(box.topLeft()), box.size()};
}

QAccessible::Role PanelPartAccessible::role() const
{
    // A key is a two-state control. Qt's AT-SPI bridge has no toggle button
    // role: a check box is the two-state role a screen reader says the state
    // of ("Key 7 check box checked"); a checked push button is read without it.
    if (IsKey(index_))
        return QAccessible::CheckBox;
    return IsButton() ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State PanelPartAccessible::state() const
{
    QAccessible::State s;
    if (!form_)
        return s;
    s.invisible = !form_->isVisible();
    if (IsKey(index_)) {
        // Checked while the latch under the key is lit.
        s.checkable = true;
        s.checked = form_->Display().LightVisible(KeyOf(index_));
    }
    if (index_ == kNextLevel)
        s.disabled = !form_->Display().NextLevelArmed();
    if (IsButton()) {
        s.focusable = true;
        s.focused = HasKeyboardFocus(form_.data(), ElementOf(index_));
    }
    return s;
}

void* PanelPartAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ActionInterface && IsButton())
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PanelPartAccessible::actionNames() const
{
    return IsButton() ? QStringList{pressAction()} : QStringList{};
}

// The click is posted rather than made here: the assistive technology gets
// its answer at once, even when the click opens a modal window, and the
// click runs from the event loop as a mouse click does. Like a click, it
// cannot reach the panel while a modal window keeps input away from it.
void PanelPartAccessible::doAction(const QString& actionName)
{
    if (!form_ || !IsButton() || actionName != pressAction())
        return;
    Form1* form = form_.data();
    const PanelElement element = ElementOf(index_);
    QMetaObject::invokeMethod(
        form,
        [form, element] {
            if (form->isVisible() && !QApplication::activeModalWidget())
                form->Press(element);
        },
        Qt::QueuedConnection);
}

// ---- The window ---------------------------------------------------------------

PanelAccessible::PanelAccessible(Form1* form)
    : QAccessibleWidget(form, QAccessible::Window)
{
}

PanelAccessible::~PanelAccessible()
{
    if (!PartsMade())
        return;
    for (PanelPartAccessible* part : parts_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
}

// Made all at once, at the first question about them, and registered with
// Qt, which hands them out by id for the life of the window.
PanelPartAccessible* PanelAccessible::Part(int index) const
{
    if (!PartsMade()) {
        for (int i = 0; i < kCount; ++i) {
            parts_[static_cast<std::size_t>(i)] = new PanelPartAccessible(Form(), i);
            QAccessible::registerAccessibleInterface(parts_[static_cast<std::size_t>(i)]);
        }
    }
    return parts_[static_cast<std::size_t>(index)];
}

Form1* PanelAccessible::Form() const
{
    return static_cast<Form1*>(widget());
}

int PanelAccessible::childCount() const
{
    return Form()->Display().BannerVisible() ? kCount : kCount - 1;
}

QAccessibleInterface* PanelAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return Part(index);
}

// The banner keeps its index while hidden, so that its removal can be told.
int PanelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (const PanelPartAccessible* part : parts_)
        if (part == child)
            return part->Index();
    return -1;
}

// The topmost element under a screen point, in the panel's drawing order.
QAccessibleInterface* PanelAccessible::childAt(int x, int y) const
{
    static constexpr std::array<int, kCount> kFrontToBack = [] {
        std::array<int, kCount> order{};
        std::size_t n = 0;
        for (int index : {kCountdown, kNextLevel, kBanner})
            order[n++] = index;
        for (int k = 1; k <= 15; ++k)
            order[n++] = KeyIndex(k);
        for (int index : {kAboutIcon, kLockStatus, kLevel})
            order[n++] = index;
        return order;
    }();
    const QPoint local = Form()->mapFromGlobal(QPoint(x, y));
    for (int index : kFrontToBack) {
        PanelPartAccessible* part = Part(index);
        if (index < childCount() && part->Box().contains(local))
            return part;
    }
    return nullptr;
}

QAccessibleInterface* PanelAccessible::focusChild() const
{
    const PanelElement focused = Form()->Focus().Focused();
    if (!HasKeyboardFocus(Form(), focused))
        return nullptr;
    return Part(PartIndexOf(focused));
}

int PartIndexOf(const PanelElement& element)
{
    switch (element.kind) {
    case PanelElement::Key:
        return KeyIndex(element.key);
    case PanelElement::Cover:
        return kNextLevel;
    case PanelElement::Icon:
        return kAboutIcon;
    case PanelElement::None:
        break;
    }
    return -1;
}

void InstallPanelAccessibility()
{
    QAccessible::installFactory(&PanelFactory);
}

}  // namespace vantrel
