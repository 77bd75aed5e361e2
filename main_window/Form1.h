#pragma once

// The main window: the safe's panel. It owns the one game, shows it (it is
// the game's HostView), turns clicks, keys and timer ticks into game events,
// keeps its outer size fixed and remembers its place between runs.

#include "GameSession.h"
#include "HostView.h"
#include "PanelAnnouncer.h"
#include "PanelDisplay.h"
#include "PanelHitTest.h"
#include "RandomSource.h"
#include "TickSource.h"

#include <QCursor>
#include <QWidget>

#include <functional>
#include <memory>

namespace vantrel {

class HostServices;

class Form1 : public QWidget, private HostView {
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

    GameSession& Session() { return session_; }
    HostView& View() { return *this; }
    const PanelDisplay& Display() const { return display_; }
    bool CountdownTimerActive() const { return timer1_->Active(); }
    // Whether the NEXT LEVEL cover currently shows the hand pointer.
    bool CoverPointerIsHand() const { return coverHand_; }

    // What a click on the element does: a key raises PressKey, the cover
    // NextLevel, and the icon opens the About window.
    void Press(const PanelElement& element);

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
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // HostView.
    void ShowLatches(const LatchBoard& board) override;
    void ShowLevel(const std::string& text) override;
    void ShowCountdown(const std::string& text) override;
    void ShowLockState(bool locked) override;
    void ShowAccessBanner(bool visible) override;
    void ShowNextLevelArmed(bool armed) override;
    void SetCountdownTimer(bool running) override;
    void PlayCue(SoundCue cue) override;
    void Beep() override;
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) override;
    void PumpEvents() override;

    static PanelElement ElementUnderPointer(const QMouseEvent& event);
    void OpenAbout();
    void UpdatePointer(const PanelElement& element);
    const QCursor& HandCursor();
    void AnnounceArrival();
    void LockSize();

    HostServices& host_;
    std::function<void()> openAbout_;
    RandomSource random_;
    GameSession session_;
    PanelDisplay display_;
    PanelAnnouncer announcer_;
    std::unique_ptr<TickSource> timer1_;
    QCursor handCursor_;
    int handCursorScale_ = 0;  // the display scale handCursor_ was made for; 0: not made yet
    PanelElement pressed_;     // where the left button went down, if on an element
    bool coverHand_ = false;
    bool pointerIsHand_ = false;
    bool loaded_ = false;
    bool painted_ = false;
    bool pointerCame_ = false;
    bool arrivalAnnounced_ = false;
    bool closed_ = false;
};

}  // namespace vantrel
