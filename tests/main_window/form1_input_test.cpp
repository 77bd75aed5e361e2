// Clicks and keys given through the X server, as a player gives them, and
// the game events they raise.

#include "core/RuleSetForLevel.h"
#include "core/RuleStep.h"
#include "tests/core/SessionState.h"
#include "tests/main_window/Form1Fixture.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QRegularExpression>

#include <algorithm>

namespace vantrel::testing {
namespace {

using panel::Box;

class Form1Input : public Form1Fixture {};

// A board with lights enough that no single press unlocks the safe.
const LatchBoard kBusyBoard = LatchBoard::FromRows("#.#.#/.#.#./#.#.#");

// Each key's centre presses that key, one click after another in one window.
TEST_F(Form1Input, EachKeyClickPressesThatKey)
{
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        SessionState::Board(form->Session()) = kBusyBoard;
        ASSERT_TRUE(ClickAndWait(Centre(panel::KeyBox(k))));
        EXPECT_EQ(KeyClicks(), k);
        EXPECT_EQ(form->Session().Board(), AfterPress(kBusyBoard, k)) << form->Session().Board().ToRows();
    }
    EXPECT_TRUE(form->Session().CRoNo_AtiVo());
    EXPECT_TRUE(form->CountdownTimerActive());
}

struct EdgeClick {
    const char* name;
    QPoint point;
    int key;  // 0: no key
};

// Each key's box is exactly 24 x 18 pixels; the gaps between them take no
// click. (Every boundary is in the hit-test's table; these show that the
// X server's pixels reach it unchanged.) One after another, each far from
// the last.
TEST_F(Form1Input, ClicksOnKeyEdgesLandOnTheRightKey)
{
    const EdgeClick clicks[] = {
        {"Key1TopLeft", {22, 65}, 1},    {"Key15BottomRight", {165, 185}, 15}, {"LeftOfKey1", {21, 65}, 0},
        {"RightOfKey15", {166, 185}, 0}, {"AboveKey1", {22, 64}, 0},           {"BelowKey15", {165, 186}, 0},
        {"Key7TopRight", {75, 117}, 7},  {"Key12BottomLeft", {52, 185}, 12},   {"BetweenKeys7And8", {76, 117}, 0},
    };
    for (const EdgeClick& c : clicks) {
        SCOPED_TRACE(c.name);
        SessionState::Board(form->Session()) = kBusyBoard;
        const int before = KeyClicks();
        ASSERT_TRUE(ClickAndWait(c.point));
        EXPECT_EQ(KeyClicks() - before, c.key ? 1 : 0);
        EXPECT_EQ(form->Session().Board(), c.key ? AfterPress(kBusyBoard, c.key) : kBusyBoard);
    }
}

TEST_F(Form1Input, DoubleClickPressesOnce)
{
    const LatchBoard want = AfterPress(form->Session().Board(), 5);
    const QPoint at = Global(Centre(panel::KeyBox(5)));
    ASSERT_TRUE(
        Xdotool(QStringList{"mousemove"} + At(at) + QStringList{"click", "--repeat", "2", "--delay", "60", "1"}));
    ASSERT_TRUE(WaitUntil([&] { return seen.buttons == 2; }));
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
    ASSERT_TRUE(WaitUntil([&] { return seen.buttons == 2; }));
    EXPECT_EQ(aboutOpened, 1);
}

TEST_F(Form1Input, PressAndReleaseOnDifferentElementsIsNoClick)
{
    const LatchBoard before = form->Session().Board();
    ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + At(Global(Centre(panel::KeyBox(1))))
                        + QStringList{"mousedown", "1", "mousemove"} + At(Global(Centre(panel::KeyBox(2))))
                        + QStringList{"mouseup", "1"}));
    ASSERT_TRUE(WaitUntil([&] { return seen.buttons == 1; }));
    EXPECT_EQ(KeyClicks(), 0);
    EXPECT_EQ(form->Session().Board(), before);
}

TEST_F(Form1Input, OtherButtonsDoNotClick)
{
    const LatchBoard before = form->Session().Board();
    ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + At(Global(Centre(panel::KeyBox(3))))
                        + QStringList{"click", "--delay", "0", "3", "click", "--delay", "0", "2"}));
    ASSERT_TRUE(WaitUntil([&] { return seen.buttons == 2; }));
    EXPECT_EQ(KeyClicks(), 0);
    EXPECT_EQ(form->Session().Board(), before);
}

TEST_F(Form1Input, CoverClickTakesNextLevelOnlyWhenArmed)
{
    ASSERT_TRUE(ClickAndWait(Centre(panel::kNextLevelCover)));
    EXPECT_EQ(form->Session().NiveL_AtuaL(), 1);
    EXPECT_EQ(host.Count("Quorbe01"), 0);

    SessionState::NextLevelArmed(form->Session()) = true;
    form->View().ShowNextLevelArmed(true);
    // Far enough from the first click to be a new click, not its second.
    ASSERT_TRUE(ClickAt(Centre(panel::kNextLevelCover) + QPoint(12, 0)));
    ASSERT_TRUE(WaitUntil([&] { return form->Session().NiveL_AtuaL() == 2; }));
    EXPECT_EQ(host.Count("Quorbe01"), 1);
    EXPECT_FALSE(form->Display().NextLevelArmed());
    EXPECT_TRUE(WaitUntil([&] {
        return Grab(QRect(Centre(panel::kNextLevelCover), QSize(1, 1))).pixel(0, 0) == qRgb(0, 0, 0);
    })) << "the cover shows black again";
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

// Every key in one window, each followed by End, whose About window shows
// that the key before it has been handled.
TEST_F(Form1Input, KeysDoWhatTheyName)
{
    const KeyCase keys[] = {
        {"KP_Add", Effect::Up},       {"plus", Effect::Up},          {"equal", Effect::Up},
        {"ctrl+equal", Effect::Up},   {"KP_Subtract", Effect::Down}, {"minus", Effect::Down},
        {"underscore", Effect::Down}, {"alt+minus", Effect::Down},   {"End", Effect::About},
        {"KP_End", Effect::About},    {"a", Effect::Nothing},        {"KP_Enter", Effect::Nothing},
        {"Return", Effect::Nothing},  {"Home", Effect::Nothing},     {"KP_Multiply", Effect::Nothing},
        {"space", Effect::Nothing},   {"Tab", Effect::Nothing},
    };
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(c.keysym);
        SessionState::Level(form->Session()) = 5;
        const LatchBoard board = form->Session().Board();
        const QString level = form->Display().LevelText();
        host.log.clear();
        aboutOpened = 0;
        ASSERT_TRUE(Key(c.keysym));
        ASSERT_TRUE(Key("End"));
        const int abouts = c.effect == Effect::About ? 2 : 1;
        ASSERT_TRUE(WaitUntil([&] { return aboutOpened == abouts; }));
        switch (c.effect) {
        case Effect::Up:
        case Effect::Down: {
            const int want = c.effect == Effect::Up ? 6 : 4;
            EXPECT_EQ(form->Session().NiveL_AtuaL(), want);
            EXPECT_EQ(host.log, QStringList{"Beep()"});
            EXPECT_EQ(form->Display().LevelText(), QString::number(want));
            break;
        }
        case Effect::About:
        case Effect::Nothing:
            EXPECT_EQ(form->Session().NiveL_AtuaL(), 5);
            EXPECT_EQ(form->Session().Board(), board);
            EXPECT_EQ(form->Display().LevelText(), level);
            EXPECT_TRUE(host.log.isEmpty()) << "no beep, nothing at all: " << host.log.join(' ').toStdString();
            break;
        }
    }
}

// Each auto-repeat of a held plus key steps the level once, with its beep
// and its own deal. The X server repeats quickly here (after 100 ms, 50 a
// second), and the key is let go once it has repeated a few times.
TEST_F(Form1Input, HoldingPlusStepsOncePerRepeat)
{
    ASSERT_EQ(QProcess::execute("xset", {"r", "rate", "100", "50"}), 0);
    const int before = seen.keys;
    ASSERT_TRUE(Xdotool({"keydown", "KP_Add"}));
    const bool repeated = WaitUntil([&] { return host.Count("Beep()") >= 4; });
    ASSERT_TRUE(Xdotool({"keyup", "KP_Add"}));
    ASSERT_TRUE(WaitUntil([&] { return seen.keys > before; }));
    QProcess::execute("xset", {"r", "rate"});  // the server's defaults again
    ASSERT_TRUE(repeated) << "the key repeats while held";
    const int beeps = host.Count("Beep()");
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
    ASSERT_TRUE(WaitUntil([&] { return form->Session().Board() == want; })) << form->Session().Board().ToRows();
    ASSERT_EQ(host.soundDepths.size(), host.Count("PlayResourceSound"));
    ASSERT_GE(host.soundDepths.size(), 2);
    EXPECT_EQ(host.soundDepths[0], 0) << "the first key click";
    EXPECT_EQ(host.soundDepths[1], 1) << "the second, inside the first one's pump";
    const QStringList order = host.log.filter(QRegularExpression("Quorbe04|PumpEvents"));
    EXPECT_EQ(order.mid(0, 4), QStringList({order[0], "PumpEvents()", order[0], "PumpEvents()"}));
}

// The countdown ticks while it runs, from the first press on, and stops
// with the level.
TEST_F(Form1Input, CountdownTicksAfterTheFirstPress)
{
    EXPECT_FALSE(ticks->Tick()) << "no tick before the first press";
    EXPECT_EQ(form->Display().CountdownText(), "3:20");
    ASSERT_TRUE(ClickAndWait(Centre(panel::KeyBox(15))));
    EXPECT_EQ(form->Display().CountdownText(), "3:20");
    ASSERT_TRUE(ticks->Tick());
    EXPECT_EQ(form->Display().CountdownText(), "03:19");
    ASSERT_TRUE(ticks->Tick());
    EXPECT_EQ(form->Display().CountdownText(), "03:18");
    form->Session().LevelDown();  // stops the countdown
    EXPECT_FALSE(form->CountdownTimerActive());
    EXPECT_FALSE(ticks->Tick());
    EXPECT_EQ(form->Display().CountdownText(), "3:20");
}

// Timer1 itself, once: a tick comes a second after the first press, and it
// comes while a modal window (About) is open in front.
class Form1Timer1 : public Form1Input {
protected:
    void SetUp() override
    {
        realTimer = true;
        Form1Input::SetUp();
    }
};

TEST_F(Form1Timer1, TicksASecondAfterTheFirstPressAlsoBehindAModalWindow)
{
    QElapsedTimer sincePress;
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(15))));
    ASSERT_TRUE(WaitUntil([&] { return KeyClicks() == 1; }));
    sincePress.start();
    qint64 tickedAfter = -1;
    aboutAction = [&] {
        QDialog about(form.get());
        about.setModal(true);
        QTimer::singleShot(0, &about, [&] {
            if (WaitUntil([&] { return form->Display().CountdownText() == "03:19"; }))
                tickedAfter = sincePress.elapsed();
            about.accept();
        });
        about.exec();
    };
    ASSERT_TRUE(Key("End"));
    ASSERT_TRUE(WaitUntil([&] { return aboutOpened == 1 && tickedAfter >= 0; }));
    EXPECT_GE(tickedAfter, 900) << "not before a second";
    // A countdown that lost its first tick would show 03:19 only after two
    // seconds; below that, a loaded machine may deliver the tick late.
    EXPECT_LE(tickedAfter, 1800);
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
    PaintPending();
    EXPECT_EQ(shape(), Qt::ArrowCursor);
    // ...the next movement over the cover does.
    ASSERT_TRUE(MoveTo(cover + QPoint(1, 1)));
    ASSERT_TRUE(WaitUntil([&] { return shape() == Qt::BitmapCursor; }));
    EXPECT_TRUE(form->CoverPointerIsHand());

    // Right after NEXT LEVEL the hand stays until the mouse moves.
    ASSERT_TRUE(Xdotool({"click", "--delay", "0", "1"}));
    ASSERT_TRUE(WaitUntil([&] { return form->Session().NiveL_AtuaL() == 2; }));
    PaintPending();
    EXPECT_EQ(shape(), Qt::BitmapCursor);
    ASSERT_TRUE(MoveTo(cover));
    ASSERT_TRUE(WaitUntil([&] { return shape() == Qt::ArrowCursor; }));
    EXPECT_FALSE(form->CoverPointerIsHand());
}

}  // namespace
}  // namespace vantrel::testing
