// What the main window repaints: only the boxes of the elements that changed,
// and nothing at all while the game waits.

#include "core/RuleSetForLevel.h"
#include "core/RuleStep.h"
#include "tests/core/SessionState.h"
#include "tests/main_window/Form1Fixture.h"

#include <QPaintEvent>
#include <QTimerEvent>

namespace vantrel::testing {
namespace {

// Records the region of every paint event the window gets.
class PaintRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QRegion Union() const
    {
        QRegion all;
        for (const QRegion& r : regions)
            all += r;
        return all;
    }
    // Every painted pixel counted as often as it was painted.
    long long Area() const
    {
        long long area = 0;
        for (const QRegion& region : regions)
            for (const QRect& r : region)
                area += static_cast<long long>(r.width()) * r.height();
        return area;
    }
    static long long AreaOf(const QRegion& region)
    {
        long long area = 0;
        for (const QRect& r : region)
            area += static_cast<long long>(r.width()) * r.height();
        return area;
    }
    std::string Describe() const
    {
        QStringList parts;
        for (const QRegion& region : regions)
            for (const QRect& r : region)
                parts << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        return parts.join("; ").toStdString();
    }

    QList<QRegion> regions;
};

class Form1Repaint : public Form1Fixture {
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        form->installEventFilter(&painted);
    }

    // A known board on the screen, then a clean record.
    void ShowBoard(const LatchBoard& board)
    {
        SessionState::Board(form->Session()) = board;
        form->View().ShowLatches(board);
        PaintPending();
        painted.regions.clear();
        host.log.clear();
    }

    // The painted area is exactly `want`, each pixel painted once: waits
    // for it to be painted, then until any paint beyond it would have come.
    void ExpectPaintedExactly(const QRegion& want)
    {
        WaitUntil([&] { return painted.Union() == want; });
        CatchUp();
        EXPECT_EQ(painted.Union(), want) << painted.Describe();
        EXPECT_EQ(painted.Area(), PaintRecorder::AreaOf(want)) << painted.Describe();
    }

    PaintRecorder painted;
};

QRegion Lights(const LatchBoard& a, const LatchBoard& b)
{
    QRegion lights;
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k)
        if (a.IsLit(k) != b.IsLit(k))
            lights += ToRect(panel::LightBox(k));
    return lights;
}

struct PressCase {
    const char* name;
    const char* board;
    int key;
};

class Form1RepaintPress : public Form1Repaint, public ::testing::WithParamInterface<PressCase> {};

INSTANTIATE_TEST_SUITE_P(Presses, Form1RepaintPress,
                         ::testing::Values(PressCase{"Key5", "#.#../...../....#", 5},
                                           PressCase{"Key1", "#.#../...../....#", 1},
                                           PressCase{"Key13", "#.#../.#.#./....#", 13},
                                           PressCase{"Key8", "...../..#../....#", 8}),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// A key press that leaves the safe locked repaints the lights it changed and
// nothing else.
TEST_P(Form1RepaintPress, RepaintsOnlyTheLightsThatChanged)
{
    const LatchBoard before = LatchBoard::FromRows(GetParam().board);
    const LatchBoard after = AfterPress(before, GetParam().key);
    ASSERT_FALSE(after.AllDark()) << "the case must not unlock";
    ShowBoard(before);
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(GetParam().key))));
    ASSERT_TRUE(WaitUntil([&] { return KeyClicks() == 1; }));
    ASSERT_EQ(form->Session().Board(), after);
    ExpectPaintedExactly(Lights(before, after));
}

TEST_F(Form1Repaint, UnlockingPressAlsoRepaintsStatusBannerAndCover)
{
    const LatchBoard before = LatchBoard::FromRows("...../...../.....");
    LatchBoard lit = before;
    lit.SetLit(5);
    ASSERT_TRUE(AfterPress(lit, 5).AllDark());
    ShowBoard(lit);
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(5))));
    ASSERT_TRUE(WaitUntil([&] { return form->Session().PRoXiMo_ArMaDo(); }));
    ExpectPaintedExactly(QRegion(ToRect(panel::LightBox(5))) + ToRect(panel::kLockStatus) + ToRect(panel::kBanner)
                         + ToRect(panel::kNextLevelCover));
}

// Each tick of the running countdown repaints the countdown's box alone.
TEST_F(Form1Repaint, TickRepaintsOnlyTheCountdown)
{
    ShowBoard(LatchBoard::FromRows("#.#../...../....#"));
    ASSERT_TRUE(ClickAt(Centre(panel::KeyBox(11))));
    ASSERT_TRUE(WaitUntil([&] { return KeyClicks() == 1; }));
    PaintPending();
    painted.regions.clear();
    ASSERT_TRUE(ticks->Tick());
    ASSERT_EQ(form->Display().CountdownText(), "03:19");
    ASSERT_TRUE(WaitUntil([&] { return !painted.regions.isEmpty(); }));
    CatchUp();
    const QRect box = ToRect(panel::kCountdown);
    EXPECT_TRUE(QRegion(box).contains(painted.Union().boundingRect())) << painted.Describe();
    EXPECT_LE(painted.Area(), box.width() * box.height()) << painted.Describe();
}

// The level's box refits to its text: the old and the new box are repainted.
TEST_F(Form1Repaint, LevelTextRepaintsItsOldAndNewBox)
{
    form->View().ShowLevel("9");
    PaintPending();
    painted.regions.clear();
    form->View().ShowLevel("10");
    PaintPending();
    ExpectPaintedExactly(QRegion(98, 35, 16, 15));
}

// With the countdown stopped nothing runs: no repaint and no timer at all,
// Timer1 included, over longer than one of its intervals.
class Form1RepaintIdle : public Form1Repaint {
protected:
    void SetUp() override
    {
        realTimer = true;
        Form1Repaint::SetUp();
    }
};

TEST_F(Form1RepaintIdle, IdleWindowPaintsNothingAndRunsNoTimer)
{
    ASSERT_FALSE(form->CountdownTimerActive());
    // Counts the timer events of everything but the test's own timer, which
    // is due a little after Timer1's next tick would be: timers are served
    // in the order they fall due, so once it has fired, any tick due before
    // it has come, however late a loaded machine lets it run.
    struct TimerCounter : QObject {
        int count = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            count += event->type() == QEvent::Timer && watched != &marker;
            return false;
        }
        struct Marker : QObject {
            bool fired = false;
            void timerEvent(QTimerEvent*) override { fired = true; }
        } marker;
    } timers;
    QCoreApplication::instance()->installEventFilter(&timers);
    painted.regions.clear();
    const int markerTimer = timers.marker.startTimer(1100, Qt::PreciseTimer);
    ASSERT_TRUE(WaitUntil([&] { return timers.marker.fired; }));
    timers.marker.killTimer(markerTimer);
    CatchUp();
    QCoreApplication::instance()->removeEventFilter(&timers);
    EXPECT_TRUE(painted.regions.isEmpty()) << painted.Describe();
    EXPECT_EQ(timers.count, 0);
}

// PlayerArrived, which the program waits for before it makes the sounds
// ready, comes once: after the first picture, when the pointer first comes
// over the window; never while the window is left alone.
TEST_F(Form1Repaint, PlayerArrivedComesOnceWhenThePointerFirstComes)
{
    ASSERT_TRUE(Xdotool({"mousemove", "1200", "1000"}));
    const auto noAbout = [] {};
    const auto seed = [] { return std::uint64_t{7}; };
    Form1 second(host, noAbout, seed);
    second.move(600, 300);
    PaintRecorder secondPainted;
    second.installEventFilter(&secondPainted);
    QList<int> paintsWhenSignalled;
    QObject::connect(
        &second, &Form1::PlayerArrived, &second,
        [&] { paintsWhenSignalled << static_cast<int>(secondPainted.regions.size()); }, Qt::QueuedConnection);
    second.Load();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, kPatientMs));
    ASSERT_TRUE(WaitUntil([&] { return !secondPainted.regions.isEmpty(); }));
    CatchUp();  // a queued signal sent with the first picture has come by now
    EXPECT_TRUE(paintsWhenSignalled.isEmpty()) << "announced with the pointer away";

    struct EnterCounter : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Enter;
            return false;
        }
    } enters;
    second.installEventFilter(&enters);
    const QPoint inside = second.mapToGlobal(QPoint(60, 150));
    ASSERT_TRUE(Xdotool({"mousemove", QString::number(inside.x()), QString::number(inside.y())}));
    ASSERT_TRUE(WaitUntil([&] { return !paintsWhenSignalled.isEmpty(); }));
    ASSERT_TRUE(Xdotool({"mousemove", "1200", "1000"}));
    ASSERT_TRUE(Xdotool({"mousemove", QString::number(inside.x()), QString::number(inside.y())}));
    ASSERT_TRUE(WaitUntil([&] { return enters.count == 2; })) << "the pointer came back over the window";
    CatchUp();
    ASSERT_EQ(paintsWhenSignalled.size(), 1);
    EXPECT_GE(paintsWhenSignalled.front(), 1) << "announced before the first picture";
}

}  // namespace
}  // namespace vantrel::testing
