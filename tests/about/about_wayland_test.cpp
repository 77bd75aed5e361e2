// The About window shown natively on Wayland (weston, headless, twice the
// size). Qt would frame it with minimise and maximise buttons there, so it
// draws its own small caption bar instead: the title and a close box over
// the unchanged client area, and nothing around it.

#include "about/frmAbout.h"
#include "assets/images/Assets.h"
#include "tests/main_window/Waiting.h"
#include "tests/support/HeadlessWeston.h"
#include "tests/support/RecordingHostServices.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace vantrel::testing {
namespace {

constexpr int kScale = 2;
constexpr int kCaption = 18;

// Opens the About window and runs `body` once it is on the screen.
void WhileShown(HostServices& host, const std::function<void(frmAbout&)>& body)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QPointer<frmAbout> form;
        const bool up = QTest::qWaitFor(
            [&] {
                form = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
                return form && form->isVisible() && form->windowHandle() && form->windowHandle()->isExposed();
            },
            kPatientMs);
        if (!up) {
            ADD_FAILURE() << "the About window did not come up";
            if (form)
                form->reject();
            return;
        }
        CatchUp();  // its first frame is painted and handed to the compositor
        ran = true;
        body(*form);
        if (form && form->isVisible())
            form->reject();
    });
    frmAbout::Open(host, nullptr);
    EXPECT_TRUE(ran);
}

TEST(AboutOnWayland, CarriesItsOwnCaptionWithACloseBoxOnly)
{
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    RecordingHostServices host;
    WhileShown(host, [&](frmAbout& form) {
        // The client area keeps its size under the bar.
        EXPECT_EQ(form.size(), QSize(335, 343 + kCaption));
        QWidget* caption = form.findChild<QWidget*>("caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->geometry(), QRect(0, 0, 335, kCaption));

        QImage screen;
        QPoint icon(-1, -1);
        const QImage document = assets::DocumentIcon().toImage();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                screen = TestWeston().Screenshot();
                icon = FindEnlarged(screen, document, kScale);
                return icon.x() >= 0;
            },
            kPatientMs))
            << "img1 not found on the screen";
        // img1 lies at 9, 12 of the client area, which starts under the bar.
        const QPoint corner = icon - kScale * QPoint(9, 12 + kCaption);
        const QRect window(corner, kScale * form.size());
        ASSERT_TRUE(screen.rect().contains(window));

        // Nothing drawn around the window: no frame, no title bar of Qt's.
        int around = 0, outside = 0;
        for (int x = window.left() - 1; x <= window.right() + 1; ++x)
            for (int y : {window.top() - 1, window.bottom() + 1}) {
                around += screen.rect().contains(x, y);
                outside += screen.rect().contains(x, y) && screen.pixel(x, y) != HeadlessWeston::kBackground;
            }
        for (int y = window.top(); y <= window.bottom(); ++y)
            for (int x : {window.left() - 1, window.right() + 1}) {
                around += screen.rect().contains(x, y);
                outside += screen.rect().contains(x, y) && screen.pixel(x, y) != HeadlessWeston::kBackground;
            }
        EXPECT_GT(around, 1000);
        EXPECT_EQ(outside, 0) << "pixels of a frame around the window";

        // The bar: one colour from the end of the title to the close box, so
        // no minimise or maximise button; the close box at the right end.
        const int titleEnd = 2 + caption->fontMetrics().horizontalAdvance(form.windowTitle());
        const QRgb bar = screen.pixel(window.left() + kScale * titleEnd + 4, window.top() + kScale * kCaption / 2);
        int marked = 0;
        for (int y = window.top(); y < window.top() + kScale * kCaption; ++y)
            for (int x = window.left() + kScale * (titleEnd + 2); x < window.left() + kScale * (335 - 16); ++x)
                marked += screen.pixel(x, y) != bar;
        EXPECT_EQ(marked, 0) << "marks between the title and the close box";
        int closeBox = 0;
        for (int y = window.top() + kScale * 2; y < window.top() + kScale * 16; ++y)
            for (int x = window.left() + kScale * (335 - 16); x < window.left() + kScale * (335 - 2); ++x)
                closeBox += screen.pixel(x, y) != bar;
        EXPECT_GT(closeBox, kScale * kScale * 30) << "the close box";
    });
}

}  // namespace
}  // namespace vantrel::testing
