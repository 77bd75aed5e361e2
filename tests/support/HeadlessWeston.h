#pragma once

// A Wayland compositor of its own for a test: weston on its headless
// backend, drawing with the CPU so that its screen can be read back, at a
// chosen output scale. Stopped when the object goes.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace vantrel::testing {

class HeadlessWeston {
public:
    // The background every window is drawn over: nothing of the game has it.
    static constexpr QRgb kBackground = 0xFF204060;

    explicit HeadlessWeston(int scale, int width = 800, int height = 600);
    ~HeadlessWeston();
    HeadlessWeston(const HeadlessWeston&) = delete;
    HeadlessWeston& operator=(const HeadlessWeston&) = delete;

    // Whether it started and takes clients.
    bool Running() const { return running_; }
    // What went wrong, or weston's log, for failure messages.
    QString Log() const;

    // `base` with this compositor as the session's only display.
    QProcessEnvironment ClientEnvironment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;
    // The same for this process, before its QGuiApplication is made.
    void BecomeClient() const;

    // The whole output, in its own pixels, as ARGB; null when it cannot be
    // read.
    QImage Screenshot() const;

private:
    QTemporaryDir runtime_;  // 0700, as a session's runtime folder
    QString socket_;
    QProcess weston_;
    bool running_ = false;
};

// Where `picture`, each pixel a scale x scale block, lies in `screen`
// exactly; (-1, -1) when nowhere. Transparent picture pixels are skipped.
QPoint FindEnlarged(const QImage& screen, const QImage& picture, int scale);

}  // namespace vantrel::testing

namespace vantrel::testing {

// The compositor that wayland_test_main.cpp starts before the test's
// QApplication, which then shows its windows there natively.
HeadlessWeston& TestWeston();

}  // namespace vantrel::testing
