#pragma once

// How a window test waits: for the condition itself, with patience enough
// for a heavily loaded machine, and, to show that something did not happen,
// until what was on its way has arrived.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QThread>

namespace vantrel::testing {

// How long a test waits for something it expects: far longer than it takes
// on a heavily loaded machine. A wait ends as soon as its condition holds,
// so only a test that is about to fail waits this long.
inline constexpr int kPatientMs = 30000;

// Notes that the event posted to it has run.
class PostedMarker : public QObject {
public:
    bool ran = false;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ran = true;
        return true;
    }
};

// Returns once what this process had set going when it was called has been
// handled: the window system has carried out this process's requests, and
// the posted events have run (the windows' paints among them, which Qt posts
// at low priority), along with what those post in turn, a few rounds deep.
// Input that another client (xdotool) gives needs a marker of its own: a
// pointer move after it, waited for, shows that it has been handled.
inline void CatchUp()
{
    for (int round = 0; round < 3; ++round) {
        QGuiApplication::sync();
        PostedMarker marker;
        // Behind everything posted before it, low-priority paints included.
        QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
        const QDeadlineTimer deadline(kPatientMs);
        while (!marker.ran && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
    }
}

}  // namespace vantrel::testing
