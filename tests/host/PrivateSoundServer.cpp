/*
 * Runs a PulseAudio server and a parec recorder as child processes, so that a test can examine the
 * sound it plays as numbers. The server has to be started first, because the recorder connects to
 * its address and its sink. Sound played into the null sink comes back through the sink's monitor
 * as raw bytes on parec's output, and draining turns them into samples. No thread does this in the
 * background, so a test has to keep events and draining going, which the two free functions at the
 * end do.
 */
#include "tests/host/PrivateSoundServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>

namespace vantrel::testing {

namespace {

// The child gets SIGKILL when the test process goes away.
void DieWithParent(QProcess& process)
{
    // The modifier runs in the child between fork and exec, and the setting outlives the exec, so
    // this has to come before start(). Linux ties the signal to the thread that started the child,
    // not to the whole process.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool ServerAnswers(const QString& address)
{
    QProcess info;
    info.start("pactl", {"-s", address, "info"});
    return info.waitForFinished(kPatientMs) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

}  // namespace

PrivateSoundServer::~PrivateSoundServer()
{
    Stop();
}

bool PrivateSoundServer::Start(QString& why)
{
    if (!dir_.isValid()) {
        why = "cannot make a private runtime folder";
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir_.path());
    env.insert("HOME", dir_.path());  // keeps the server's state files out of the real home
    server_.setProcessEnvironment(env);
    server_.setProgram("pulseaudio");
    // With -n no default script is read, so only the two modules named here are loaded. Without
    // daemonizing, the server stays the direct child, and its process id is the one that Pause,
    // Resume and Stop signal.
    server_.setArguments({"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no",
                          "--high-priority=no", "--log-target=stderr",
                          "--load=module-null-sink sink_name=vsink norewinds=1",
                          "--load=module-native-protocol-unix auth-anonymous=1 socket=" + dir_.path() + "/native"});
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(dir_.path() + "/server.log");
    DieWithParent(server_);
    server_.start();
    if (!server_.waitForStarted(kPatientMs)) {
        why = "pulseaudio did not start: " + server_.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPatientMs) {
        if (server_.state() == QProcess::NotRunning)
            break;
        // The socket file can exist before the server answers, so pactl has to get through as
        // well. Testing for the file first saves starting pactl in vain.
        if (QFileInfo::exists(dir_.path() + "/native") && ServerAnswers(ServerAddress())) {
            // Set only after success, so a failed start leaves the test's own environment as it
            // was.
            qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
            qputenv("PULSE_SERVER", ServerAddress().toLocal8Bit());
            return true;
        }
        QThread::msleep(50);
    }
    QFile log(dir_.path() + "/server.log");
    log.open(QIODevice::ReadOnly);
    why = "pulseaudio did not come up; its log: " + QString::fromLocal8Bit(log.readAll()).trimmed();
    Stop();
    return false;
}

void PrivateSoundServer::Stop()
{
    if (server_.state() != QProcess::NotRunning) {
        Resume();  // a held-up server cannot end
        server_.terminate();
        if (!server_.waitForFinished(3000)) {
            server_.kill();
            server_.waitForFinished(3000);
        }
    }
}

bool PrivateSoundServer::Pause()
{
    // The state test matters: processId() is 0 without a running child, and kill(0, ...) would
    // stop the test's own process group.
    return server_.state() == QProcess::Running && ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP) == 0;
}

bool PrivateSoundServer::Resume()
{
    return server_.state() == QProcess::Running && ::kill(static_cast<pid_t>(server_.processId()), SIGCONT) == 0;
}

SinkRecorder::~SinkRecorder()
{
    Stop();
}

bool SinkRecorder::Start(const QString& server, QString& why)
{
    DieWithParent(parec_);
    parec_.start("parec", {"-s", server, "-d", "vsink.monitor", "--format=s16le", "--rate=" + QString::number(kRate),
                           "--channels=1", "--latency-msec=20"});
    if (!parec_.waitForStarted(kPatientMs)) {
        why = "parec did not start: " + parec_.errorString();
        return false;
    }
    // parec takes a while before the first samples arrive.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPatientMs && parec_.state() == QProcess::Running) {
        parec_.waitForReadyRead(100);
        Drain();
        // Waits for more than 4410 samples, a tenth of a second, then drops them so that the
        // recording starts with sound already flowing.
        if (samples_.size() > kRate / 10) {
            samples_.clear();
            return true;
        }
    }
    why = "parec gave no samples: " + QString::fromLocal8Bit(parec_.readAllStandardError()).trimmed();
    return false;
}

void SinkRecorder::Stop()
{
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished(3000);
    }
}

void SinkRecorder::Drain()
{
    pending_ += parec_.readAllStandardOutput();
    // A read may end in the middle of a sample. Of 5 pending bytes, 4 become two samples and the
    // fifth waits for the next call.
    const qsizetype whole = pending_.size() / 2 * 2;
    for (qsizetype i = 0; i < whole; i += 2) {
        const auto lo = static_cast<quint8>(pending_[i]);
        const auto hi = static_cast<quint8>(pending_[i + 1]);
        // The low byte comes first. Bytes 0x34 and 0xFF give 0xFF34, which is -204 as a qint16;
        // the unsigned casts keep the low byte's sign from spreading into the high one.
        samples_.push_back(static_cast<qint16>(lo | hi << 8));
    }
    pending_.remove(0, whole);
}

void RunFor(SinkRecorder& recorder, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        // QProcess collects parec's output while events are processed, so this goes before Drain.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        recorder.Drain();
        QThread::msleep(2);
    }
    recorder.Drain();
}

bool RecordUntil(SinkRecorder& recorder, const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        recorder.Drain();
        QThread::msleep(2);
    }
    return true;
}

}  // namespace vantrel::testing
