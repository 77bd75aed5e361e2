#pragma once

// Says a text of the panel's once through the screen reader, whatever has
// the focus. Qt 6.8 and later send it as an announcement. Older Qt has no
// announcement; there each text is a notification of its own, shown once: a
// screen reader says a notification when it appears. Each keeps its text, so
// a reader that asks late still gets the text it was shown with; the last
// few are kept for readers that ask late. While no assistive technology
// listens nothing is made or sent.

#include <QString>

#include <deque>

class QAccessibleInterface;
class QWidget;

namespace vantrel {

class PanelSaying {
public:
    explicit PanelSaying(QWidget& form);
    ~PanelSaying();
    PanelSaying(const PanelSaying&) = delete;
    PanelSaying& operator=(const PanelSaying&) = delete;

    void Say(const QString& text);

private:
    QWidget& form_;
    std::deque<QAccessibleInterface*> shown_;  // the notifications still kept, oldest first
};

}  // namespace vantrel
