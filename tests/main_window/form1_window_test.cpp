// The window as a whole: its fixed outer size, its saved place and how it
// closes, checked on the X server.

#include "tests/core/SessionState.h"
#include "tests/main_window/Form1Fixture.h"

#include <QResizeEvent>
#include <QTimer>

#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

using Lines = std::vector<std::string>;

class Form1Window : public Form1Fixture {
protected:
    void SetUp() override {}  // each test opens the window after setting up the store

    void Saved(const std::string& top, const std::string& left)
    {
        host.settings.values["Brennow/Vantrel/Top"] = top;
        host.settings.values["Brennow/Vantrel/Left"] = left;
    }
    void CloseLikeTheDesktop()
    {
        ASSERT_TRUE(SendDeleteWindow(form->winId()));
        ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    }
};

TEST_F(Form1Window, FirstRunOpensAt256x90WithTheOuterSize)
{
    OpenWindow();
    EXPECT_EQ(form->frameGeometry(), QRect(256, 90, 197, 286));
    EXPECT_EQ(XWindowGeometry(form->winId()), QRect(256, 90, 197, 286));
}

TEST_F(Form1Window, SavedPlaceIsRestoredOnTheScreen)
{
    Saved("3000", "4500");
    OpenWindow();
    EXPECT_EQ(XWindowGeometry(form->winId()), QRect(300, 200, 197, 286));
}

TEST_F(Form1Window, PlaceOffTheScreenFallsBack)
{
    Saved("15061", "-601");  // H - 299, and 601 twips past the left edge
    OpenWindow();
    EXPECT_EQ(XWindowGeometry(form->winId()).topLeft(), QPoint(256, 90));
}

TEST_F(Form1Window, CloseSavesThePlaceAndTheNextRunTakesIt)
{
    OpenWindow();
    form->move(333, 222);
    ASSERT_TRUE(WaitUntil([&] { return XWindowGeometry(form->winId()).topLeft() == QPoint(333, 222); }));
    CloseLikeTheDesktop();
    EXPECT_EQ(host.settings.saves, Lines({"Brennow/Vantrel/Top=3330", "Brennow/Vantrel/Left=4995"}));

    form.reset();
    host.settings.saves.clear();
    OpenWindow();
    EXPECT_EQ(XWindowGeometry(form->winId()).topLeft(), QPoint(333, 222));
}

TEST_F(Form1Window, MinimisedCloseSavesNothing)
{
    Saved("3000", "4500");
    OpenWindow();
    form->showMinimized();
    ASSERT_TRUE(WaitUntil([&] { return form->isMinimized(); }));
    CloseLikeTheDesktop();
    EXPECT_TRUE(host.settings.saves.empty());
    EXPECT_EQ(host.settings.values["Brennow/Vantrel/Top"], "3000");
}

TEST_F(Form1Window, SizeStaysLocked)
{
    OpenWindow();
    form->resize(300, 400);
    CatchUp();  // the X server has carried out whatever the window asked
    EXPECT_EQ(XWindowGeometry(form->winId()).size(), QSize(197, 286));

    // Resizing from outside, as a frame drag would: the window is told of
    // the new size, and takes its own back.
    struct SizeWatch : QObject {
        QList<QSize> told;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                told << static_cast<QResizeEvent*>(event)->size();
            return false;
        }
    } sizes;
    form->installEventFilter(&sizes);
    ASSERT_TRUE(Xdotool({"windowsize", QString::number(form->winId()), "250", "350"}));
    ASSERT_TRUE(WaitUntil([&] { return sizes.told.contains(QSize(250, 350)); }));
    CatchUp();
    form->removeEventFilter(&sizes);
    EXPECT_EQ(form->size(), QSize(197, 286));
    EXPECT_TRUE(WaitUntil([&] { return XWindowGeometry(form->winId()).size() == QSize(197, 286); }));
}

TEST_F(Form1Window, MaximisingIsUndone)
{
    OpenWindow();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    form->showMaximized();
    // Undone at once, and the window back where and as big as it was.
    WaitUntil([&] { return XWindowGeometry(form->winId()) == QRect(256, 90, 197, 286) && !form->isMaximized(); });
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->frameGeometry(), QRect(256, 90, 197, 286));
    EXPECT_EQ(XWindowGeometry(form->winId()), QRect(256, 90, 197, 286));
}

TEST_F(Form1Window, MinimiseAndRestoreKeepTheSize)
{
    OpenWindow();
    form->showMinimized();
    ASSERT_TRUE(WaitUntil([&] { return form->isMinimized(); }));
    form->showNormal();
    WaitUntil([&] { return !form->isMinimized() && XWindowGeometry(form->winId()) == QRect(256, 90, 197, 286); });
    EXPECT_FALSE(form->isMinimized());
    EXPECT_EQ(XWindowGeometry(form->winId()), QRect(256, 90, 197, 286));
}

// The desktop closes the window while a key press waits in its pump: the
// place is saved, the press runs to its end without sounds, and the event
// loop ends.
TEST_F(Form1Window, CloseDuringAPumpEndsTheProgramCleanly)
{
    OpenWindow();
    bool sent = false;
    host.onPump = [&] {
        if (!sent) {
            sent = true;
            SendDeleteWindow(form->winId());
            // The close request is taken inside this pump, as when it is
            // already waiting: the X server may pass it on a moment late.
            WaitUntil([&] { return !form->isVisible(); });
        }
    };
    // Clear the board but latch 5, so the press unlocks: more steps follow
    // the close (the unlock, its cue and its pump).
    LatchBoard board;
    board.SetLit(5);
    SessionState::Board(form->Session()) = board;
    form->View().ShowLatches(board);

    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        QCoreApplication::exit(2);
    });
    watchdog.start(kPatientMs);
    QTimer::singleShot(0, [&] {
        XdotoolDetached(QStringList{"mousemove"} + At(Global(Centre(panel::KeyBox(5))))
                        + QStringList{"click", "--delay", "0", "1"});
    });
    const int status = QApplication::exec();
    EXPECT_FALSE(watchdogFired);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(host.settings.saves, Lines({"Brennow/Vantrel/Top=1350", "Brennow/Vantrel/Left=3840"}));
    EXPECT_TRUE(form->Session().Board().AllDark());
    EXPECT_TRUE(form->Session().PRoXiMo_ArMaDo()) << "the press ran to its end";
    EXPECT_EQ(host.Count("Quorbe02"), 0) << "no unlock sound after the close";
    EXPECT_FALSE(form->CountdownTimerActive());
}

}  // namespace
}  // namespace vantrel::testing
