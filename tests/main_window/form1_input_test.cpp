// Clicks and keys given through the X server, as a player gives them, and
// the game events they raise.

#include "Form1Fixture.h"
#include "RuleSetForLevel.h"
#include "RuleStep.h"
#include "SessionState.h"

#include <QDialog>
#include <QProcess>
#include <QTimer>
#include <QRegularExpression>

#include <algorithm>

namespace vantrel::testing {
namespace {

using panel::Box;

class Form1Input : public Form1Fixture {};

class Form1KeyClick : public Form1Input, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Keys, Form1KeyClick, ::testing::Range(1, 16));

TEST_P(Form1KeyClick, PressesThatKey)
{
    const int k = GetParam();
    const LatchBoard want = AfterPress(form->Session().Board(), k);
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(k))));
    ASSERT_TRUE(WaitUntil([&] { return KeyClicks() == 1; }));
    Settle(100);
    EXPECT_EQ(KeyClicks(), 1);
    EXPECT_EQ(form->Session().Board(), want) << form->Session().Board().ToRows();
    EXPECT_TRUE(form->Session().CRoNo_AtiVo());
    EXPECT_TRUE(form->CountdownTimerActive());
}

struct EdgeClick {
    const char* name;
    QPoint point;
    int key;  // 0: no key
};

class Form1KeyEdges : public Form1Input, public ::testing::WithParamInterface<EdgeClick> {};

// Each key's box is exactly 24 x 18 pixels; the gaps between them take no click.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Form1KeyEdges,
    ::testing::Values(EdgeClick{"Key1TopLeft", {22, 65}, 1}, EdgeClick{"LeftOfKey1", {21, 65}, 0},
                      EdgeClick{"AboveKey1", {22, 64}, 0}, EdgeClick{"Key15BottomRight", {165, 185}, 15},
                      EdgeClick{"RightOfKey15", {166, 185}, 0}, EdgeClick{"BelowKey15", {165, 186}, 0},
                      EdgeClick{"Key7TopRight", {75, 117}, 7}, EdgeClick{"BetweenKeys7And8", {76, 117}, 0},
                      EdgeClick{"Key12BottomLeft", {52, 185}, 12}),
    [](const ::testing::TestParamInfo<EdgeClick>& info) { return std::string(info.param.name); });

TEST_P(Form1KeyEdges, ClickLandsOnTheRightKey)
{
    const EdgeClick& c = GetParam();
    const LatchBoard before = form->Session().Board();
    ASSERT_TRUE(ClickAt(c.point));
    Settle(200);
    EXPECT_EQ(KeyClicks(), c.key ? 1 : 0);
    EXPECT_EQ(form->Session().Board(), c.key ? AfterPress(before, c.key) : before);
}

TEST_F(Form1Input, DoubleClickPressesOnce)
{
    const LatchBoard want = AfterPress(form->Session().Board(), 5);
    const QPoint at = Global(Centre(panel::KeyBox(5)));
    ASSERT_TRUE(
        Xdotool(QStringList{"mousemove"} + At(at) + QStringList{"click", "--repeat", "2", "--delay", "60", "1"}));
    Settle(300);
    EXPECT_EQ(KeyClicks(), 1);
    EXPECT_EQ(form->Session().Board(), want);

    // A third click after the double-click time is a click again.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(5))));
    ASSERT_TRUE(WaitUntil([&] { return KeyClicks() == 2; }));
}

TEST_F(Form1Input, DoubleClickOnTheIconOpensAboutOnce)
{
    ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + At(Global(Centre(panel::kAboutIcon)))
                        + QStringList{"click", "--repeat", "2", "--delay", "60", "1"}));
    Settle(300);
    EXPECT_EQ(aboutOpened, 1);
}

TEST_F(Form1Input, PressAndReleaseOnDifferentElementsIsNoClick)
{
    const LatchBoard before = form->Session().Board();
    ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + At(Global(Centre(panel::KeyBox(1))))
                        + QStringList{"mousedown", "1", "mousemove"} + At(Global(Centre(panel::KeyBox(2))))
                        + QStringList{"mouseup", "1"}));
    Settle(200);
    EXPECT_EQ(KeyClicks(), 0);
    EXPECT_EQ(form->Session().Board(), before);
}

TEST_F(Form1Input, OtherButtonsDoNotClick)
{
    const LatchBoard before = form->Session().Board();
    ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + At(Global(Centre(panel::KeyBox(3))))
                        + QStringList{"click", "--delay", "0", "3", "click", "--delay", "0", "2"}));
    Settle(200);
    EXPECT_EQ(KeyClicks(), 0);
    EXPECT_EQ(form->Session().Board(), before);
}

TEST_F(Form1Input, CoverClickTakesNextLevelOnlyWhenArmed)
{
    ASSERT_TRUE(ClickAt(Centre(panel::kNextLevelCover)));
    Settle(200);
    EXPECT_EQ(form->Session().NiveL_AtuaL(), 1);
    EXPECT_EQ(host.Count("Quorbe01"), 0);

    SessionState::NextLevelArmed(form->Session()) = true;
    form->View().ShowNextLevelArmed(true);
    QTest::qWait(QApplication::doubleClickInterval());  // a new click, not the second of a double-click
    ASSERT_TRUE(ClickAt(Centre(panel::kNextLevelCover)));
    ASSERT_TRUE(WaitUntil([&] { return form->Session().NiveL_AtuaL() == 2; }));
    EXPECT_EQ(host.Count("Quorbe01"), 1);
    EXPECT_FALSE(form->Display().NextLevelArmed());
    Settle();
    EXPECT_EQ(Grab(QRect(Centre(panel::kNextLevelCover), QSize(1, 1))).pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(Form1Input, IconClickOpensAbout)
{
    ASSERT_TRUE(ClickAt(Centre(panel::kAboutIcon)));
    ASSERT_TRUE(WaitUntil([&] { return aboutOpened == 1; }));
    ASSERT_TRUE(ClickAt({panel::kAboutIcon.right(), panel::kAboutIcon.bottom()}));
    ASSERT_TRUE(WaitUntil([&] { return aboutOpened == 2; }));
    EXPECT_TRUE(host.log.isEmpty()) << host.log.join('\n').toStdString();
}

enum class Effect { Up, Down, About, Nothing };

struct KeyCase {
    const char* keysym;
    Effect effect;
};

class Form1Keys : public Form1Input, public ::testing::WithParamInterface<KeyCase> {};

INSTANTIATE_TEST_SUITE_P(Keysyms, Form1Keys,
                         ::testing::Values(KeyCase{"KP_Add", Effect::Up}, KeyCase{"plus", Effect::Up},
                                           KeyCase{"equal", Effect::Up}, KeyCase{"ctrl+equal", Effect::Up},
                                           KeyCase{"KP_Subtract", Effect::Down}, KeyCase{"minus", Effect::Down},
                                           KeyCase{"underscore", Effect::Down}, KeyCase{"alt+minus", Effect::Down},
                                           KeyCase{"End", Effect::About}, KeyCase{"KP_End", Effect::About},
                                           KeyCase{"a", Effect::Nothing}, KeyCase{"KP_Enter", Effect::Nothing},
                                           KeyCase{"Return", Effect::Nothing}, KeyCase{"Home", Effect::Nothing},
                                           KeyCase{"KP_Multiply", Effect::Nothing}, KeyCase{"space", Effect::Nothing},
                                           KeyCase{"Tab", Effect::Nothing}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             std::string name = info.param.keysym;
                             for (char& c : name)
                                 if (c == '+')
                                     c = '_';
                             return name;
                         });

TEST_P(Form1Keys, KeyDoesWhatItNames)
{
    SessionState::Level(form->Session()) = 5;
    const LatchBoard board = form->Session().Board();
    ASSERT_TRUE(Key(GetParam().keysym));
    switch (GetParam().effect) {
    case Effect::Up:
    case Effect::Down: {
        const int want = GetParam().effect == Effect::Up ? 6 : 4;
        ASSERT_TRUE(WaitUntil([&] { return form->Session().NiveL_AtuaL() == want; }));
        Settle(100);
        EXPECT_EQ(host.log, QStringList{"Beep()"});
        EXPECT_EQ(form->Display().LevelText(), QString::number(want));
        break;
    }
    case Effect::About:
        ASSERT_TRUE(WaitUntil([&] { return aboutOpened == 1; }));
        Settle(100);
        EXPECT_EQ(form->Session().NiveL_AtuaL(), 5);
        EXPECT_TRUE(host.log.isEmpty());
        break;
    case Effect::Nothing:
        Settle(250);
        EXPECT_EQ(form->Session().NiveL_AtuaL(), 5);
        EXPECT_EQ(form->Session().Board(), board);
        EXPECT_EQ(aboutOpened, 0);
        EXPECT_TRUE(host.log.isEmpty()) << "no beep, nothing at all: " << host.log.join(' ').toStdString();
        break;
    }
}

// Each auto-repeat of a held plus key steps the level once, with its beep
// and its own deal.
TEST_F(Form1Input, HoldingPlusStepsOncePerRepeat)
{
    ASSERT_TRUE(Xdotool({"keydown", "KP_Add", "sleep", "1.2", "keyup", "KP_Add"}));
    Settle(200);
    const int beeps = host.Count("Beep()");
    EXPECT_GE(beeps, 4) << "the key repeats while held";
    EXPECT_EQ(form->Session().NiveL_AtuaL(), std::min(1 + beeps, 15));
    EXPECT_EQ(form->Display().LevelText(), QString::number(form->Session().NiveL_AtuaL()));
}

// A click that waits while a key press pumps events runs whole, nested,
// before the first press goes on to its latch check.
TEST_F(Form1Input, ClickWaitingDuringAPumpRunsNested)
{
    const LatchBoard want = AfterPress(AfterPress(form->Session().Board(), 1), 12);
    bool sent = false;
    host.onPump = [&] {
        if (sent)
            return;
        sent = true;
        // Given while this process is busy in the first press: it waits.
        QProcess::execute("xdotool", QStringList{"mousemove", "--sync"} + At(Global(Centre(panel::KeyBox(12))))
                                         + QStringList{"click", "--delay", "0", "1"});
    };
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(1))));
    ASSERT_TRUE(WaitUntil([&] { return KeyClicks() == 2; }));
    Settle(100);
    EXPECT_EQ(form->Session().Board(), want);
    ASSERT_EQ(host.soundDepths.size(), host.Count("PlayResourceSound"));
    ASSERT_GE(host.soundDepths.size(), 2);
    EXPECT_EQ(host.soundDepths[0], 0) << "the first key click";
    EXPECT_EQ(host.soundDepths[1], 1) << "the second, inside the first one's pump";
    const QStringList order = host.log.filter(QRegularExpression("Quorbe04|PumpEvents"));
    EXPECT_EQ(order.mid(0, 4), QStringList({order[0], "PumpEvents()", order[0], "PumpEvents()"}));
}

// Timer1 ticks once a second while the countdown runs.
TEST_F(Form1Input, CountdownTicksAfterTheFirstPress)
{
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(15))));
    ASSERT_TRUE(WaitUntil([&] { return KeyClicks() == 1; }));
    EXPECT_EQ(form->Display().CountdownText(), "3:20");
    QTest::qWait(700);
    EXPECT_EQ(form->Display().CountdownText(), "3:20") << "not before a second";
    ASSERT_TRUE(WaitUntil([&] { return form->Display().CountdownText() == "03:19"; }, 1000));
    ASSERT_TRUE(WaitUntil([&] { return form->Display().CountdownText() == "03:18"; }, 1300));
    form->Session().LevelDown();  // stops the countdown
    EXPECT_FALSE(form->CountdownTimerActive());
    QTest::qWait(1200);
    EXPECT_EQ(form->Display().CountdownText(), "3:20");
}

// The About window is modal, but the countdown goes on behind it.
TEST_F(Form1Input, CountdownGoesOnWhileAboutIsOpen)
{
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(15))));
    ASSERT_TRUE(WaitUntil([&] { return KeyClicks() == 1; }));
    QString shownWhenClosed;
    aboutAction = [&] {
        QDialog about(form.get());
        about.setModal(true);
        QTimer::singleShot(1300, &about, &QDialog::accept);
        about.exec();
        shownWhenClosed = form->Display().CountdownText();
    };
    ASSERT_TRUE(Key("End"));
    ASSERT_TRUE(WaitUntil([&] { return !shownWhenClosed.isEmpty(); }, 5000));
    EXPECT_TRUE(shownWhenClosed == "03:19" || shownWhenClosed == "03:18") << shownWhenClosed.toStdString();
    EXPECT_TRUE(form->CountdownTimerActive());
}

// The cover's pointer follows the armed state only when the mouse moves over
// it; the keys and the icon always show the hand.
TEST_F(Form1Input, Pointers)
{
    const auto shape = [&] { return form->cursor().shape(); };
    const QPoint cover = Centre(panel::kNextLevelCover);

    ASSERT_TRUE(MoveTo(Centre(panel::KeyBox(9))));
    ASSERT_TRUE(WaitUntil([&] { return shape() == Qt::BitmapCursor; }));
    ASSERT_TRUE(MoveTo({5, 5}));
    ASSERT_TRUE(WaitUntil([&] { return shape() == Qt::ArrowCursor; }));
    ASSERT_TRUE(MoveTo(Centre(panel::kAboutIcon)));
    ASSERT_TRUE(WaitUntil([&] { return shape() == Qt::BitmapCursor; }));
    ASSERT_TRUE(MoveTo(cover));
    ASSERT_TRUE(WaitUntil([&] { return shape() == Qt::ArrowCursor; }));
    EXPECT_FALSE(form->CoverPointerIsHand());

    // Arming alone changes nothing under a still mouse...
    SessionState::NextLevelArmed(form->Session()) = true;
    form->View().ShowNextLevelArmed(true);
    Settle(150);
    EXPECT_EQ(shape(), Qt::ArrowCursor);
    // ...the next movement over the cover does.
    ASSERT_TRUE(MoveTo(cover + QPoint(1, 1)));
    ASSERT_TRUE(WaitUntil([&] { return shape() == Qt::BitmapCursor; }));
    EXPECT_TRUE(form->CoverPointerIsHand());

    // Right after NEXT LEVEL the hand stays until the mouse moves.
    ASSERT_TRUE(Xdotool({"click", "--delay", "0", "1"}));
    ASSERT_TRUE(WaitUntil([&] { return form->Session().NiveL_AtuaL() == 2; }));
    Settle(150);
    EXPECT_EQ(shape(), Qt::BitmapCursor);
    ASSERT_TRUE(MoveTo(cover));
    ASSERT_TRUE(WaitUntil([&] { return shape() == Qt::ArrowCursor; }));
    EXPECT_FALSE(form->CoverPointerIsHand());
}

}  // namespace
}  // namespace vantrel::testing
