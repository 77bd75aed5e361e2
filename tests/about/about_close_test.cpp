// Closing the About window, and the main window's countdown going on behind it.

#include "tests/about/AboutDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

// Top-level widgets include hidden ones, so an About window that was closed but not yet destroyed
// still counts as left.
bool NoAboutWindowLeft()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmAbout*>(w))
            return false;
    return true;
}

enum class Way { Escape, Return, KeypadEnter, ClickOk, CloseBox };

// GoogleTest finds this by argument type and prints the way's name in its messages instead of raw
// bytes.
void PrintTo(Way way, std::ostream* os)
{
    // Indexed by the enum's value, so the order must match Way.
    static const char* const names[] = {"Escape", "Return", "KeypadEnter", "ClickOk", "CloseBox"};
    *os << names[static_cast<int>(way)];
}

class AboutClose : public ::testing::TestWithParam<Way> {};

TEST_P(AboutClose, EndsTheWindow)
{
    AboutTestHost host;
    QWidget owner;
    owner.setGeometry(20, 20, 200, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, kPatientMs));

    bool closed = false;
    WhileOpen(
        host,
        [&](frmAbout& form) {
            switch (GetParam()) {
            case Way::Escape:
                ASSERT_TRUE(PressKey("Escape"));
                break;
            case Way::Return:
                ASSERT_TRUE(PressKey("Return"));
                break;
            case Way::KeypadEnter:
                ASSERT_TRUE(PressKey("KP_Enter"));
                break;
            case Way::ClickOk: {
                const QPoint ok = GlobalCentre(Element(form, "cmdOK"));
                ASSERT_TRUE(XDo({"mousemove", QString::number(ok.x()), QString::number(ok.y())}));
                ASSERT_TRUE(XDo({"click", "1"}));
                break;
            }
            case Way::CloseBox:
                ASSERT_TRUE(RequestClose(&form));
                break;
            }
            closed = QTest::qWaitFor([&] { return !form.isVisible(); }, kPatientMs);
        },
        &owner);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(NoAboutWindowLeft());
    EXPECT_EQ(host.log.filter("OpenDocument"), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutClose,
                         ::testing::Values(Way::Escape, Way::Return, Way::KeypadEnter, Way::ClickOk, Way::CloseBox));

TEST(AboutClose, OtherKeysLeaveItOpen)
{
    AboutTestHost host;
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        for (const char* key : {"a", "End", "plus", "F1"})
            ASSERT_TRUE(PressKey(key));
        // The X server hands over its events in order: the keys have been
        // handled once a pointer move after them arrives.
        ASSERT_TRUE(events.MoveOnto(Background(form), &form)) << "no move reached the window: did a key close it?";
        CatchUp();
        EXPECT_TRUE(form.isVisible());
    });
}

TEST(AboutModal, ATimerKeepsTickingBehindIt)
{
    AboutTestHost host;
    QTimer countdown;
    countdown.setInterval(100);
    // The window is left to its own event loop; Esc comes once the timer has
    // ticked twice behind it, and no sooner than 400 ms after it came up. A
    // timer that stood still meanwhile would leave it to the safety's close.
    QElapsedTimer open;
    int ticksWhileOpen = 0;
    bool escaped = false;
    QObject::connect(&countdown, &QTimer::timeout, [&] {
        if (!qobject_cast<frmAbout*>(QApplication::activeModalWidget()))
            return;
        ++ticksWhileOpen;
        if (!escaped && ticksWhileOpen >= 2 && open.isValid() && open.elapsed() >= 400) {
            escaped = true;
            PressKey("Escape");
        }
    });
    countdown.start();

    QTimer safety;  // should the timer stand still or Esc fail, end the test anyway
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        if (auto* form = qobject_cast<frmAbout*>(QApplication::activeModalWidget()))
            form->reject();
    });
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, kPatientMs))
            ADD_FAILURE() << "the About window did not come up";
        open.start();
        safety.start(kPatientMs);
    });
    frmAbout::Open(host, nullptr);
    const qint64 openMs = open.elapsed();
    countdown.stop();

    EXPECT_TRUE(NoAboutWindowLeft());
    EXPECT_TRUE(escaped) << "closed by the safety, not by Esc";
    EXPECT_GE(openMs, 400);
    EXPECT_GE(ticksWhileOpen, 2) << "open for " << openMs << " ms";
}

}  // namespace
}  // namespace vantrel::testing
