// The real program shown natively on Wayland: weston on its headless
// backend at output scales 1, 2 and 3, and at scale 1 with the user's
// QT_SCALE_FACTOR=2. The panel is the natural-size picture in exact blocks
// of the scale, and no pixel of the window lets the desktop show through.

#include "assets/images/Assets.h"
#include "tests/main_window/Waiting.h"
#include "tests/support/HeadlessWeston.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

namespace vantrel::testing {
namespace {

struct WaylandCase {
    const char* name;
    int outputScale;
    const char* environment;  // "NAME=value", or nullptr
    int scale;                // the window's
};

void PrintTo(const WaylandCase& c, std::ostream* os)
{
    *os << "output scale " << c.outputScale << (c.environment ? " " : "") << (c.environment ? c.environment : "");
}

class VantrelOnWayland : public ::testing::TestWithParam<WaylandCase> {
protected:
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    QTemporaryDir config;
    QProcess program;
};

INSTANTIATE_TEST_SUITE_P(Outputs, VantrelOnWayland,
                         ::testing::Values(WaylandCase{"Scale1", 1, nullptr, 1}, WaylandCase{"Scale2", 2, nullptr, 2},
                                           WaylandCase{"Scale3", 3, nullptr, 3},
                                           WaylandCase{"Scale1UserFactor2", 1, "QT_SCALE_FACTOR=2", 2}),
                         [](const ::testing::TestParamInfo<WaylandCase>& info) {
                             return std::string(info.param.name);
                         });

// The smallest rectangle around `seed` holding every pixel that is not the
// desktop's background, row and column runs included.
QRect WindowAround(const QImage& screen, QPoint seed)
{
    QRect box(seed, QSize(1, 1));
    const auto isBackground = [&](int x, int y) { return screen.pixel(x, y) == HeadlessWeston::kBackground; };
    bool grew = true;
    while (grew) {
        grew = false;
        const auto rowHasWindow = [&](int y) {
            for (int x = box.left(); x <= box.right(); ++x)
                if (!isBackground(x, y))
                    return true;
            return false;
        };
        const auto columnHasWindow = [&](int x) {
            for (int y = box.top(); y <= box.bottom(); ++y)
                if (!isBackground(x, y))
                    return true;
            return false;
        };
        if (box.top() > 0 && rowHasWindow(box.top() - 1)) {
            box.setTop(box.top() - 1);
            grew = true;
        }
        if (box.bottom() < screen.height() - 1 && rowHasWindow(box.bottom() + 1)) {
            box.setBottom(box.bottom() + 1);
            grew = true;
        }
        if (box.left() > 0 && columnHasWindow(box.left() - 1)) {
            box.setLeft(box.left() - 1);
            grew = true;
        }
        if (box.right() < screen.width() - 1 && columnHasWindow(box.right() + 1)) {
            box.setRight(box.right() + 1);
            grew = true;
        }
    }
    return box;
}

TEST_P(VantrelOnWayland, ShowsThePanelInWholeBlocksWithNothingSeeThrough)
{
    const WaylandCase& c = GetParam();
    const int s = c.scale;
    HeadlessWeston weston(c.outputScale, 480, 640);
    ASSERT_TRUE(weston.Running()) << qPrintable(weston.Log());

    QProcessEnvironment env = weston.ClientEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    if (c.environment)
        env.insert(QString(c.environment).section('=', 0, 0), QString(c.environment).section('=', 1));
    program.setProcessEnvironment(env);
    program.start(VANTREL_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(kPatientMs));

    // The panel's top-left part with the title, where no live element lies
    // and no frame cuts, as exact s x s blocks.
    const QImage top = assets::PanelPicture().copy(0, 0, 115, 34);
    QImage screen;
    QPoint panel(-1, -1);
    const QDeadlineTimer deadline(kPatientMs);
    while (panel.x() < 0 && !deadline.hasExpired() && program.state() == QProcess::Running) {
        QThread::msleep(100);
        screen = weston.Screenshot();
        panel = FindEnlarged(screen, top, s);
    }
    ASSERT_GE(panel.x(), 0) << "no panel at scale " << s
                            << " on the screen; the program said: " << program.readAllStandardError().toStdString();

    // Every pixel of the window is opaque and its own, but the frame's four
    // rounded corners: none shows the desktop, none is left see-through in
    // the window's buffer (the screen then shows black or whatever the
    // compositor has).
    const QRect window = WindowAround(screen, panel);
    EXPECT_GE(window.width(), s * 190);
    EXPECT_GE(window.height(), s * 250);
    // Natively the outer size, frame included, stays 197 x 286. (With
    // QT_SCALE_FACTOR on top, Qt rounds the frame's pixels and may miss by one.)
    if (!c.environment) {
        EXPECT_EQ(window.size(), s * QSize(197, 286));
    }
    // Qt draws the frame with rounded corners in the output's pixels.
    const int corner = 4 * c.outputScale;
    int seeThrough = 0;
    QString first;
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x) {
            const bool inCorner = (x < window.left() + corner || x > window.right() - corner)
                                  && (y < window.top() + corner || y > window.bottom() - corner);
            const QRgb pixel = screen.pixel(x, y);
            if (!inCorner && (qAlpha(pixel) != 255 || pixel == HeadlessWeston::kBackground)) {
                if (!seeThrough++)
                    first = QStringLiteral("%1, %2").arg(x - window.left()).arg(y - window.top());
            }
        }
    EXPECT_EQ(seeThrough, 0) << "pixels of the desktop show through the window, first at " << qPrintable(first)
                             << " of " << window.width() << " x " << window.height();
    EXPECT_EQ(program.state(), QProcess::Running);
}

}  // namespace
}  // namespace vantrel::testing

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");  // pictures only: this process shows nothing
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
