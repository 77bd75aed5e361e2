/*
 * Carries quit signals over to the event loop: the handler writes a byte into a socket pair, and a
 * notifier at the other end drains it and runs the callback.
 */
#include "host/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantrel {

namespace {

int wakeFd = -1;  // the write end, for the handler

extern "C" void OnQuitSignal(int)
{
    // write() may change errno, which the interrupted code may still need.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeFd, &byte, 1);
    errno = saved;
}

}  // namespace

void CallOnQuitSignals(std::function<void()> quit)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return;
    // Must be set before any handler can run.
    wakeFd = fds[0];
    auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = fds[1], quit = std::move(quit)] {
        char bytes[16];
        // Reads until the non-blocking socket is empty, so bytes waiting together give one quit().
        while (::read(fd, bytes, sizeof bytes) > 0) {
        }
        quit();
    });

    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

}  // namespace vantrel
