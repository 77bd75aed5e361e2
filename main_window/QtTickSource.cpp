/*
 * Forwards each timeout of a Qt timer to the registered callback, if there is one.
 */
#include "main_window/QtTickSource.h"

namespace vantrel {

QtTickSource::QtTickSource()
{
    timer_.setInterval(kIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (tick_)
            tick_();
    });
}

void QtTickSource::Start()
{
    // Starting a running timer again would restart its interval and delay the next tick.
    if (!timer_.isActive())
        timer_.start();
}

}  // namespace vantrel
