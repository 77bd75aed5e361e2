/*
 * Runs a private Weston compositor without a real display, lets Wayland clients connect to it and
 * reads its screen back as an image. The constructor writes the configuration, starts the process
 * and waits until a screenshot succeeds; only then is running_ set. Configuration, socket and log
 * share one temporary runtime folder, which clients must be pointed at, either through a child's
 * environment or by changing this process's own. FindEnlarged is independent of the compositor and
 * locates a picture in such a screenshot.
 */
#include "tests/support/HeadlessWeston.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace vantrel::testing {

// Failure throws nothing: each early return, and a wait that runs out, leaves running_ unset.
HeadlessWeston::HeadlessWeston(int scale, int width, int height)
{
    if (!runtime_.isValid())
        return;
    // With the process id this keeps socket names apart, between instances in one process and
    // between test processes: the second in process 4242 gets vantrel-test-4242-2.
    static int started = 0;
    socket_ = QStringLiteral("vantrel-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++started);
    // No panel, a plain background and no on-screen keyboard.
    QFile ini(runtime_.filePath("weston.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return;
    // The colour is padded to eight hex digits, so leading zeros survive.
    ini.write(QStringLiteral("[shell]\npanel-position=none\nbackground-color=0x%1\n"
                             "[input-method]\npath=/bin/true\n")
                  .arg(kBackground, 8, 16, QLatin1Char('0'))
                  .toLatin1());
    // Closing flushes the text to disk before Weston reads it.
    ini.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    // Hides the surrounding desktop session's displays from the compositor.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    weston_.setProcessEnvironment(env);
    weston_.setWorkingDirectory(runtime_.path());
    weston_.setStandardOutputFile(runtime_.filePath("weston.log"));
    // Appends, because both streams share one file and truncating here could lose what the other
    // wrote.
    weston_.setStandardErrorFile(runtime_.filePath("weston.log"), QIODevice::Append);
    // --debug lets a client read the screen back (weston-screenshooter).
    weston_.start("weston",
                  {"--backend=headless-backend.so", "--use-pixman", "--debug", "--idle-time=0",
                   "--config=" + ini.fileName(), "--socket=" + socket_, QStringLiteral("--width=%1").arg(width),
                   QStringLiteral("--height=%1").arg(height), QStringLiteral("--scale=%1").arg(scale)});
    // This only tells that the process was launched, not that it accepts clients yet; the loop
    // below waits for that.
    if (!weston_.waitForStarted(5000))
        return;
    // Ready once its socket is there and it draws: a screenshot succeeds.
    const QDeadlineTimer deadline(10000);
    // Ends early if Weston exits. The deadline is checked between tries, so a screenshot already
    // under way can run past it.
    while (!deadline.hasExpired() && weston_.state() == QProcess::Running) {
        if (QFileInfo::exists(runtime_.filePath(socket_)) && !Screenshot().isNull()) {
            running_ = true;
            return;
        }
        QThread::msleep(20);
    }
}

// The process is stopped here, before any member is destroyed, so it is gone when the runtime
// folder is removed. It is asked to quit first and killed after 5 seconds.
HeadlessWeston::~HeadlessWeston()
{
    if (weston_.state() != QProcess::NotRunning) {
        weston_.terminate();
        if (!weston_.waitForFinished(5000)) {
            weston_.kill();
            weston_.waitForFinished();
        }
    }
}

// Returns a short message instead of failing, so the result can go straight into a test's output.
QString HeadlessWeston::Log() const
{
    QFile log(runtime_.filePath("weston.log"));
    if (!running_ && !runtime_.isValid())
        return QStringLiteral("no runtime folder");
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QStringLiteral("no weston log");
}

QProcessEnvironment HeadlessWeston::ClientEnvironment(QProcessEnvironment base) const
{
    base.insert("XDG_RUNTIME_DIR", runtime_.path());
    base.insert("WAYLAND_DISPLAY", socket_);
    base.remove("DISPLAY");
    // A platform forced on the test run, such as offscreen, would keep a Qt client from connecting
    // to Weston.
    base.remove("QT_QPA_PLATFORM");
    return base;
}

// Must run before the Qt GUI application is created, which picks its platform and display then.
// Child processes started later inherit the change.
void HeadlessWeston::BecomeClient() const
{
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", socket_.toLocal8Bit());
    qunsetenv("DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
}

// Each shot gets an empty folder, so the one PNG in it is the picture whatever its name. A failure
// gives a null image. The process object is destroyed before the folder it works in.
QImage HeadlessWeston::Screenshot() const
{
    QTemporaryDir shots;
    QProcess shooter;
    shooter.setProcessEnvironment(ClientEnvironment());
    shooter.setWorkingDirectory(shots.path());
    shooter.start("weston-screenshooter", {});
    if (!shooter.waitForFinished(5000) || shooter.exitStatus() != QProcess::NormalExit || shooter.exitCode() != 0)
        return {};
    const QStringList files = QDir(shots.path()).entryList({"*.png"}, QDir::Files);
    if (files.size() != 1)
        return {};
    // Alpha kept: where a window's buffer holds see-through pixels over a
    // region it calls opaque, the screen keeps their alpha.
    return QImage(shots.filePath(files.first())).convertToFormat(QImage::Format_ARGB32);
}

// Returns the topmost, then leftmost, match in screen pixels, or -1,-1 when there is none or the
// picture has no opaque pixel. The scale must be at least 1.
QPoint FindEnlarged(const QImage& screen, const QImage& picture, int scale)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // The picture's first opaque pixel anchors the search.
    QPoint anchor(-1, -1);
    for (int y = 0; y < source.height() && anchor.x() < 0; ++y)
        for (int x = 0; x < source.width() && anchor.x() < 0; ++x)
            if (qAlpha(source.pixel(x, y)) == 255)
                anchor = QPoint(x, y);
    if (anchor.x() < 0)
        return {-1, -1};
    // Alpha is forced to opaque on both sides, so only colours are compared.
    const QRgb first = source.pixel(anchor) | 0xFF000000u;
    const int w = source.width() * scale;
    const int h = source.height() * scale;
    for (int top = 0; top + h <= screen.height(); ++top) {
        for (int left = 0; left + w <= screen.width(); ++left) {
            // Checks one pixel before the full comparison, which keeps the search over all
            // positions affordable.
            if ((screen.pixel(left + anchor.x() * scale, top + anchor.y() * scale) | 0xFF000000u) != first)
                continue;
            bool same = true;
            for (int y = 0; y < h && same; ++y)
                for (int x = 0; x < w && same; ++x) {
                    // The division repeats source pixels: at scale 2, columns 6 and 7 both read
                    // source column 3.
                    const QRgb want = source.pixel(x / scale, y / scale);
                    // Source pixels that are not fully opaque match whatever the screen shows
                    // there.
                    same = qAlpha(want) != 255 || (screen.pixel(left + x, top + y) | 0xFF000000u) == want;
                }
            if (same)
                return {left, top};
        }
    }
    return {-1, -1};
}

}  // namespace vantrel::testing
