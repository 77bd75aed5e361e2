// The real program held up (SIGSTOP) while the player's clicks pile up, as on
// a busy machine: every click still runs, in order, and the program neither
// crashes nor loses one. It runs on a desktop with a sound server, where each
// click plays a sound, and again without one.

#include "core/RandomSource.h"
#include "core/RuleSetForLevel.h"
#include "tests/app/ProgramFixture.h"

#include <QElapsedTimer>
#include <QThread>

#include <signal.h>

namespace vantrel::testing {
namespace {

class ProgramUnderLoad : public VantrelProgram {
protected:
    void SetUp() override
    {
        window_ = Start();
        ASSERT_NE(window_, 0u);
        origin_ = Geometry(window_).topLeft();
        // The player comes to the window: the sounds are made ready.
        ASSERT_TRUE(Xdotool({"mousemove", QString::number(origin_.x() + 95), QString::number(origin_.y() + 40)}));
        ASSERT_TRUE(WaitUntil([&] { return ShownBoard(origin_).has_value(); }));
        board_ = *ShownBoard(origin_);
    }

    // xdotool arguments for a click on key k (moves there first).
    QStringList ClickOn(int k) const
    {
        const panel::Box key = panel::KeyBox(k);
        return {"mousemove",
                QString::number(origin_.x() + key.x + key.w / 2),
                QString::number(origin_.y() + key.y + key.h / 2),
                "click",
                "--delay",
                "0",
                "1"};
    }

    // Sends the clicks and records what they do to the board at level 1.
    bool Click(const QList<int>& keys)
    {
        QStringList args;
        for (int k : keys) {
            args << ClickOn(k);
            RandomSource unused;
            ApplyRuleRow(*RuleSetForLevel(1), static_cast<std::uint8_t>(k), board_, unused);
        }
        QProcess xdotool;
        xdotool.start("xdotool", args);
        return xdotool.waitForFinished(120000) && xdotool.exitCode() == 0;
    }

    void Hold() { ::kill(static_cast<pid_t>(program.processId()), SIGSTOP); }
    void Release() { ::kill(static_cast<pid_t>(program.processId()), SIGCONT); }

    // Waits until the screen shows the board the clicks so far should give,
    // for as long as the program lives.
    bool ShowsExpectedBoard(int timeoutMs)
    {
        return WaitUntil([&] { return program.state() != QProcess::Running || ShownBoard(origin_) == board_; },
                         timeoutMs)
               && program.state() == QProcess::Running;
    }

    std::string Shown() const
    {
        const auto shown = ShownBoard(origin_);
        return shown ? shown->ToRows() : "(unreadable)";
    }

    unsigned long window_ = 0;
    QPoint origin_;
    LatchBoard board_;  // what the screen should show
};

TEST_F(ProgramUnderLoad, ClicksThatArriveWhileHeldUpAllRunInOrder)
{
    // A few clicks on different keys while the program is stopped, again and
    // again; each round they all arrive at once, inside the first one's pump
    // and sound.
    // Keys run 1, 3, 5, ... 15, 2, 4, ... on through the rounds, so that no
    // two clicks in a row hit the same key (that would be a double click).
    int next = 0;
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        QList<int> keys;
        for (int i = 0; i < 2 + round % 5; ++i, ++next)
            keys << (2 * next) % 15 + 1;
        Hold();
        const bool sent = Click(keys);
        QThread::msleep(150);
        Release();
        ASSERT_TRUE(sent);
        ASSERT_TRUE(ShowsExpectedBoard(kPatientMs))
            << (program.state() == QProcess::Running ? "shows " + Shown() + ", want " + board_.ToRows()
                                                     : "the program died");
        QThread::msleep(round % 3 * 150);  // sometimes the sound is still playing, sometimes not
    }
}

TEST_F(ProgramUnderLoad, ThousandsOfQueuedClicksAllRunAndTheProgramStillAnswers)
{
    // Two keys in turn (no double clicks), then a third one last: only once
    // that last click has run does the screen show the expected board.
    QList<int> keys;
    for (int i = 0; i < 5000; ++i)
        keys << (i % 2 == 0 ? 7 : 9);
    keys << 13;
    Hold();
    const bool sent = Click(keys);
    Release();
    ASSERT_TRUE(sent);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(ShowsExpectedBoard(120000))
        << (program.state() == QProcess::Running ? "shows " + Shown() + ", want " + board_.ToRows()
                                                 : "the program died");
    RecordProperty("ms_to_run_5001_clicks", static_cast<int>(clock.elapsed()));

    // And it still answers the next click, with the right board.
    ASSERT_TRUE(Click({4}));
    clock.start();
    EXPECT_TRUE(ShowsExpectedBoard(kPatientMs)) << "shows " << Shown() << ", want " << board_.ToRows();
    RecordProperty("ms_to_run_the_next_click", static_cast<int>(clock.elapsed()));
    CloseAndWait(window_);
}

}  // namespace
}  // namespace vantrel::testing
