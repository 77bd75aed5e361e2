#pragma once

// The panel as assistive technology sees it through Qt. Form1 paints its
// elements itself, so the tree is made here: the window, with one child for
// each of the panel's accessible parts (panel/AccessibleParts.h), in their
// order, with their names, states and boxes.

#include "panel/AccessibleParts.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>

#include <array>

namespace vantrel {

class Form1;

// One painted element of the panel.
class PanelPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PanelPartAccessible(Form1* form, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The press action of the buttons: the same as a click on the element.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int Index() const { return index_; }
    // The element's box in the window's coordinates.
    QRect Box() const;

private:
    QPointer<Form1> form_;
    int index_;
};

// Form1 itself: a frame whose children are the panel's elements.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Form1* form);
    ~PanelAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The element the keyboard's focus is on, while the window has the focus.
    QAccessibleInterface* focusChild() const override;

    // The element at a child index, the banner included while it is hidden.
    PanelPartAccessible* Part(int index) const;
    // Whether the elements have been made. Qt makes the window's own
    // interface whenever the window is shown; the elements are made only
    // when an assistive technology asks for them.
    bool PartsMade() const { return parts_[0] != nullptr; }

private:
    Form1* Form() const;

    mutable std::array<PanelPartAccessible*, panel_parts::kCount> parts_{};
};

// Makes Qt build PanelAccessible for Form1. Idempotent; costs nothing until
// an assistive technology asks for the window.
void InstallPanelAccessibility();

}  // namespace vantrel
