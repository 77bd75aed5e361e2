#pragma once

// A PulseAudio server of the test's own, with one null sink ("vsink") whose
// monitor can be recorded, on a socket in a fresh 0700 runtime folder. The
// server dies with the test process even when the test crashes.

#include "tests/main_window/Waiting.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace vantrel::testing {

class PrivateSoundServer {
public:
    ~PrivateSoundServer();

    // Starts the server and points this process's PULSE_SERVER and
    // XDG_RUNTIME_DIR at it. On failure, `why` says what went wrong.
    bool Start(QString& why);
    void Stop();
    // Holds the server up (SIGSTOP), as a hung server, and lets it go on.
    bool Pause();
    bool Resume();
    QString ServerAddress() const { return "unix:" + dir_.path() + "/native"; }

private:
    QTemporaryDir dir_;
    QProcess server_;
};

// Records the null sink's monitor with parec: 16-bit mono samples at kRate.
class SinkRecorder {
public:
    static constexpr int kRate = 44100;

    ~SinkRecorder();
    // Starts parec and waits until samples flow.
    bool Start(const QString& server, QString& why);
    void Stop();
    // Moves whatever parec has written so far into Samples().
    void Drain();
    const std::vector<qint16>& Samples() const { return samples_; }

private:
    QProcess parec_;
    QByteArray pending_;
    std::vector<qint16> samples_;
};

// Lets Qt's event loop and the recorder run for `ms` milliseconds.
void RunFor(SinkRecorder& recorder, int ms);

// Lets them run until `done` holds or `timeoutMs` passes; true when it holds.
bool RecordUntil(SinkRecorder& recorder, const std::function<bool()>& done, int timeoutMs = kPatientMs);

}  // namespace vantrel::testing
