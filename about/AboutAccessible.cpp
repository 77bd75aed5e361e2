#include "about/AboutAccessible.h"

#include "about/AboutLink.h"
#include "about/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>

namespace vantrel {
namespace {

QAccessibleInterface* AboutFactory(const QString& classname, QObject* object)
{
    if (classname == QLatin1StringView(frmAbout::staticMetaObject.className())) {
        if (auto* about = qobject_cast<frmAbout*>(object))
            return new AboutAccessible(about);
    } else if (classname == QLatin1StringView(AboutLink::staticMetaObject.className())) {
        if (auto* link = qobject_cast<AboutLink*>(object))
            return new AboutLinkAccessible(link);
    }
    return nullptr;
}

}  // namespace

AboutAccessible::AboutAccessible(frmAbout* about)
    : QAccessibleWidget(about, QAccessible::Dialog)
{
}

frmAbout* AboutAccessible::About() const
{
    return static_cast<frmAbout*>(widget());
}

int AboutAccessible::childCount() const
{
    return static_cast<int>(About()->ReadingOrder().size());
}

QAccessibleInterface* AboutAccessible::child(int index) const
{
    const QList<QWidget*>& order = About()->ReadingOrder();
    if (index < 0 || index >= order.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(order[index]);
}

int AboutAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object())
        return -1;
    return static_cast<int>(About()->ReadingOrder().indexOf(child->object()));
}

QString AboutAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Description)
        return QAccessibleWidget::text(t);
    QStringList texts;
    for (QWidget* w : About()->ReadingOrder())
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append(label->text());
    return texts.join(QLatin1Char('\n'));
}

AboutLinkAccessible::AboutLinkAccessible(AboutLink* link)
    : QAccessibleWidget(link, QAccessible::Link)
{
}

AboutLink* AboutLinkAccessible::Link() const
{
    return static_cast<AboutLink*>(widget());
}

// The address as the reader sees it; what it opens as the description.
QString AboutLinkAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return Link()->text();
    if (t == QAccessible::Description)
        return Link()->property("tag").toString();
    return QAccessibleWidget::text(t);
}

QStringList AboutLinkAccessible::actionNames() const
{
    return {pressAction()};
}

// Posted, as on the main window: the answer goes back at once, and a failure
// message may then open modally. Like a click, the press does not reach the
// link while a message box is up over the About window.
void AboutLinkAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction())
        return;
    AboutLink* link = Link();
    QMetaObject::invokeMethod(
        link,
        [link] {
            if (link->isVisible() && QApplication::activeModalWidget() == link->window())
                emit link->Pressed();
        },
        Qt::QueuedConnection);
}

void InstallAboutAccessibility()
{
    QAccessible::installFactory(&AboutFactory);
}

}  // namespace vantrel
