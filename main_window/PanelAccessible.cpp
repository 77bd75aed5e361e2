#include "main_window/PanelAccessible.h"

#include "main_window/Form1.h"
#include "panel/AccessibleParts.h"

#include <QApplication>
#include <QMetaObject>

#include <string>

namespace vantrel {
namespace {

using namespace panel_parts;

QRect ToRect(const panel::Box& box)
{
    return {box.x, box.y, box.w, box.h};
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The element the keyboard's focus is on while the window has the focus.
PanelElement KeyboardFocus(const Form1* form)
{
    return form->hasFocus() ? form->Focus().Focused() : PanelElement{};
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

QString PanelPartAccessible::text(QAccessible::Text t) const
{
    if (!form_)
        return {};
    if (t == QAccessible::Name)
        return Text(NameOf(index_, form_->State()));
    if (t == QAccessible::Description)
        return Text(DescriptionOf(index_));
    return {};
}

QRect PanelPartAccessible::Box() const
{
    return form_ ? ToRect(BoxOf(index_, form_->State())) : QRect();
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
    switch (RoleOf(index_)) {
    case Role::TwoStateButton:
        // Qt's AT-SPI bridge has no toggle button role: a check box is the
        // two-state role a screen reader says the state of ("Key 7 check box
        // checked"); a checked push button is read without it.
        return QAccessible::CheckBox;
    case Role::Button:
    case Role::IconButton:
        return QAccessible::Button;
    case Role::StaticText:
    case Role::Banner:
        break;
    }
    return QAccessible::StaticText;
}

QAccessible::State PanelPartAccessible::state() const
{
    QAccessible::State s;
    if (!form_)
        return s;
    const States part = StatesOf(index_, form_->State(), KeyboardFocus(form_.data()));
    s.invisible = !form_->isVisible();
    s.checkable = part.checkable;
    s.checked = part.checked;
    s.disabled = part.unavailable;
    s.focusable = part.focusable;
    s.focused = part.focused;
    return s;
}

void* PanelPartAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ActionInterface && Pressable(index_))
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList PanelPartAccessible::actionNames() const
{
    return Pressable(index_) ? QStringList{pressAction()} : QStringList{};
}

// The click is posted rather than made here: the assistive technology gets
// its answer at once, even when the click opens a modal window, and the
// click runs from the event loop as a mouse click does. Like a click, it
// cannot reach the panel while a modal window keeps input away from it.
void PanelPartAccessible::doAction(const QString& actionName)
{
    if (!form_ || !Pressable(index_) || actionName != pressAction())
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
    return PresentCount(Form()->State());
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

QAccessibleInterface* PanelAccessible::childAt(int x, int y) const
{
    const QPoint local = Form()->mapFromGlobal(QPoint(x, y));
    const int part = PartAt(local.x(), local.y(), Form()->State());
    return part < 0 ? nullptr : Part(part);
}

QAccessibleInterface* PanelAccessible::focusChild() const
{
    const int part = PartOf(KeyboardFocus(Form()));
    return part < 0 ? nullptr : Part(part);
}

void InstallPanelAccessibility()
{
    QAccessible::installFactory(&PanelFactory);
}

}  // namespace vantrel
