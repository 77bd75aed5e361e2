/*
 * Sends a text to the screen reader by one of two ways, chosen at compile time by Qt's version.
 * From 6.8 on, Say sends a single announcement event on the window and keeps nothing. Before that,
 * it registers a SaidAccessible with Qt and holds it in shown_, which the destructor empties out
 * of Qt's registry.
 */
#include "main_window/PanelSaying.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

#include <utility>

namespace vantrel {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr std::size_t kKept = 8;

// One text, shown once as a notification of the window's.
class SaidAccessible : public QAccessibleInterface {
public:
    SaidAccessible(QWidget& form, QString text)
        : form_(&form),
          text_(std::move(text))
    {
    }
    // The form is held weakly: once the widget is gone, the notification turns invalid and its
    // window and parent become null.
    bool isValid() const override { return !form_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return form_ ? QAccessible::queryAccessibleInterface(form_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> form_;
    QString text_;
};
#endif

}  // namespace

PanelSaying::PanelSaying(QWidget& form)
    : form_(form)
{
}

// Deleting by id also takes the interface out of Qt's registry, which owns it. With Qt 6.8 and
// later the deque stays empty.
PanelSaying::~PanelSaying()
{
    for (QAccessibleInterface* said : shown_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(said));
}

void PanelSaying::Say(const QString& text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&form_, text);
    QAccessible::updateAccessibility(&event);
#else
    auto* said = new SaidAccessible(form_, text);
    // There is no QObject behind the notification, so it is registered by hand to get an id.
    QAccessible::registerAccessibleInterface(said);
    shown_.push_back(said);
    QAccessibleEvent event(said, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    // The ninth text makes the size 9, above 8, so the oldest is deleted and 8 remain.
    if (shown_.size() > kKept) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(shown_.front()));
        shown_.pop_front();
    }
#endif
}

}  // namespace vantrel
