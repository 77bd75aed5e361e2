#pragma once

// The About window as assistive technology sees it: its texts in reading
// order, top to bottom, without what only draws (the white copy of the
// maker's name behind the black one, the icon, the bands and lines), and
// the three links as links whose press action does what a click does.
// Opened, the window is read whole: its description is its texts in reading
// order, and each text says it labels the window, so that a screen reader
// reads that description once instead of picking out the texts of three
// words or more.

#include <QAccessibleWidget>

namespace vantrel {

class AboutLink;
class frmAbout;

class AboutAccessible : public QAccessibleWidget {
public:
    explicit AboutAccessible(frmAbout* about);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;

private:
    frmAbout* About() const;
};

// One link, lblWeb(i).
class AboutLinkAccessible : public QAccessibleWidget {
public:
    explicit AboutLinkAccessible(AboutLink* link);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AboutLink* Link() const;
};

// Makes Qt build the interfaces above. Idempotent; costs nothing until an
// assistive technology asks for the window.
void InstallAboutAccessibility();

}  // namespace vantrel
