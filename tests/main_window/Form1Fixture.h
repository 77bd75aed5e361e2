#pragma once

// A shown main window on the test's X server, with a host that records what
// the game asks for but pumps events and plays sounds for real (the sounds
// made ready as the program makes them ready when the player arrives).

#include "core/RuleSetForLevel.h"
#include "design/PanelLayout.h"
#include "host/QtHostServices.h"
#include "main_window/Form1.h"
#include "tests/main_window/GuiTestSupport.h"
#include "tests/support/ManualTickSource.h"
#include "tests/support/RecordingHostServices.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vantrel::testing {

class TestHost : public RecordingHostServices {
public:
    // Recorded, then the real pump: waiting input and timer ticks run nested.
    void PumpEvents() override
    {
        RecordingHostServices::PumpEvents();
        ++pumpDepth;
        real.PumpEvents();
        --pumpDepth;
    }
    // Recorded, then played for real on the test's sound server.
    bool PlayResourceSound(const std::string& name, const std::string& module, unsigned flags) override
    {
        soundDepths << pumpDepth;
        RecordingHostServices::PlayResourceSound(name, module, flags);
        return real.PlayResourceSound(name, module, flags);
    }
    int Count(const QString& text) const { return static_cast<int>(log.filter(text).size()); }

    QtHostServices real;
    int pumpDepth = 0;
    QList<int> soundDepths;  // pump depth at each sound
};

inline QRect ToRect(const panel::Box& box)
{
    return {box.x, box.y, box.w, box.h};
}
inline QPoint Centre(const panel::Box& box)
{
    return {box.x + box.w / 2, box.y + box.h / 2};
}

// The board after key k at level 1, worked out from the rule table alone.
inline LatchBoard AfterPress(LatchBoard board, int k)
{
    RandomSource unused;
    ApplyRuleRow(*RuleSetForLevel(1), static_cast<std::uint8_t>(k), board, unused);
    return board;
}

// Counts the button and key releases the window has been given, so that a
// test waits for its click or key to have been handled, and no longer; and
// its pointer moves and paints.
class EventTally : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++buttons;
        else if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::MouseMove)
            ++moves;
        else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            ++keys;
        return false;
    }
    int buttons = 0;
    int keys = 0;
    int moves = 0;
    int paints = 0;
};

class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override { OpenWindow(); }
    void TearDown() override
    {
        form.reset();
        CatchUp();
    }

    // The countdown ticks when the test calls ticks->Tick(), unless the test
    // asks for the real timer before the window opens.
    void OpenWindow()
    {
        std::unique_ptr<ManualTickSource> manual;
        ticks = nullptr;
        if (!realTimer) {
            manual = std::make_unique<ManualTickSource>();
            ticks = manual.get();
        }
        form = std::make_unique<Form1>(
            host,
            [this] {
                ++aboutOpened;
                if (aboutAction)
                    aboutAction();
            },
            [] { return std::uint64_t{20240601}; }, std::move(manual));
        form->installEventFilter(&seen);
        form->Load();
        host.real.PreloadSounds();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), kPatientMs));
        form->activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return QApplication::activeWindow() == form.get(); }));
        ASSERT_TRUE(WaitUntil([this] { return seen.paints > 0; })) << "the first picture";
        QCoreApplication::processEvents();
        host.log.clear();
        host.soundDepths.clear();
    }

    // Paints now what waits to be painted: a change marks its area, and the
    // paint comes as a posted event, sent to the X server when it runs.
    static void PaintPending()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QPoint Global(const QPoint& client) const { return form->mapToGlobal(client); }

    // Root-window pixels over a client rectangle, as the player sees them.
    QImage Grab(const QRect& client) const { return GrabScreen(client.translated(Global(QPoint(0, 0)))); }

    static QStringList At(const QPoint& p) { return {QString::number(p.x()), QString::number(p.y())}; }

    // Moves the pointer to a client point.
    bool MoveTo(const QPoint& client) { return Xdotool(QStringList{"mousemove"} + At(Global(client))); }

    // A left click at a client point.
    bool ClickAt(const QPoint& client)
    {
        return Xdotool(QStringList{"mousemove"} + At(Global(client)) + QStringList{"click", "--delay", "0", "1"});
    }

    // A left click at a client point, handled: its release has reached the
    // window and run (a click far from the last one is never the second of
    // a double-click).
    bool ClickAndWait(const QPoint& client)
    {
        const int before = seen.buttons;
        return ClickAt(client) && WaitUntil([&] { return seen.buttons > before; });
    }

    bool Key(const QString& keysym) { return Xdotool({"key", "--delay", "0", keysym}); }

    int KeyClicks() const { return host.Count("Quorbe04"); }

    TestHost host;
    EventTally seen;
    bool realTimer = false;
    ManualTickSource* ticks = nullptr;  // owned by the window; null with the real timer
    std::unique_ptr<Form1> form;
    int aboutOpened = 0;
    std::function<void()> aboutAction;  // what "opening About" does, if anything
};

}  // namespace vantrel::testing
