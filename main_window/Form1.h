#pragma once

// The main window: the safe's panel. Its PanelController owns the one game
// and its rules of input; the window gives it Qt's mouse, keys and timer,
// paints what the panel shows, plays its sounds and opens its boxes, keeps
// its outer size fixed and remembers its place between runs.

#include "core/GameSession.h"
#include "core/HostView.h"
#include "core/RandomSource.h"
#include "main_window/PanelAnnouncer.h"
#include "main_window/PanelSaying.h"
#include "main_window/PanelDisplay.h"
#include "panel/PanelController.h"
#include "panel/PanelFrontEnd.h"
#include "panel/PanelHitTest.h"
#include "panel/TickSource.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vantrel {

class HostServices;

class Form1 : public QWidget, private PanelFrontEnd {
    Q_OBJECT

public:
    // Milliseconds since midnight: the seed of each run.
    static std::uint64_t TimeOfDayMs();

    // `openAbout` shows the About window modally and returns when it closes.
    // The countdown ticks from `ticks`, by default Timer1: a QtTickSource.
    Form1(HostServices& host, std::function<void()> openAbout, RandomSource::Clock clock = &Form1::TimeOfDayMs,
          std::unique_ptr<TickSource> ticks = nullptr);
    ~Form1() override;

    // The window's load: starts the game, takes the saved place and deals
    // the first board. Call once, before the window is first shown.
    void Load();

    // Saves the window's place now, when it is in the normal state. The
    // session manager asks for this before the desktop ends.
    void SavePlace();
    // The program ends (window closed, a signal, the session's end): stops
    // the countdown and saves the place, once; later calls do nothing.
    void Finish();

    GameSession& Session() { return controller_.Session(); }
    HostView& View() { return controller_.View(); }
    const PanelDisplay& Display() const { return display_; }
    // What the panel shows, as its accessible parts read it.
    const PanelState& State() const { return controller_.State(); }
    bool CountdownTimerActive() const { return timer1_->Active(); }
    // Whether the NEXT LEVEL cover currently shows the hand pointer.
    bool CoverPointerIsHand() const { return controller_.CoverPointerIsHand(); }
    // The keyboard's focus on the panel.
    const PanelFocus& Focus() const { return controller_.Focus(); }

    // An element pressed through assistive technology: as a click on it.
    // A screen reader may click an element and then also run its press
    // action for the same command (Orca does when it thinks the pointer did
    // not move): the first press action after a click, on the element the
    // click ended on, less than kSameCommandMs after it and with no key
    // between, is that click's and presses nothing more.
    void Press(const PanelElement& element);
    static constexpr qint64 kSameCommandMs = 1000;

signals:
    // The player has come to the window: once its first picture is painted,
    // the pointer entered it or a button went down on it. Emitted once.
    // Every sound follows a click, so the sounds can be made ready then,
    // and a window left alone holds no audio machinery.
    void PlayerArrived();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the panel controller asks of the window (Form1View.cpp).
    void Repaint(const std::vector<panel::Box>& boxes, int changes) override;
    void ShowHandPointer(bool hand) override;
    void OpenAbout() override;
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) override;
    void PlaySound(SoundCue cue) override;
    void Beep() override;
    void Say(const std::string& text) override;
    void PumpEvents() override;

    const QCursor& HandCursor();
    void AnnounceArrival();
    void LockSize();

    HostServices& host_;
    std::function<void()> openAbout_;
    RandomSource random_;
    std::unique_ptr<TickSource> timer1_;
    PanelController controller_;
    PanelDisplay display_;
    PanelAnnouncer announcer_;
    PanelSaying saying_;
    QCursor handCursor_;
    int handCursorScale_ = 0;  // the display scale handCursor_ was made for; 0: not made yet
    bool pointerIsHand_ = false;
    bool loaded_ = false;
    bool painted_ = false;
    bool pressOnRelease_ = false;  // Space went down on the window
    PanelElement clicked_;         // where the last click ended, and when
    QElapsedTimer clickedAt_;
    bool pointerCame_ = false;
    bool arrivalAnnounced_ = false;
};

}  // namespace vantrel
