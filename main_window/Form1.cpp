#include "main_window/Form1.h"

#include "assets/images/Assets.h"
#include "design/Captions.h"
#include "design/PanelLayout.h"
#include "main_window/InputMap.h"
#include "main_window/PanelAccessible.h"
#include "main_window/QtTickSource.h"
#include "main_window/WindowPlaceKnown.h"
#include "panel/Placement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>

#include <utility>

namespace vantrel {

std::uint64_t Form1::TimeOfDayMs()
{
    return static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay());
}

Form1::Form1(HostServices& host, std::function<void()> openAbout, RandomSource::Clock clock,
             std::unique_ptr<TickSource> ticks)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      host_(host),
      openAbout_(std::move(openAbout)),
      random_(std::move(clock)),
      timer1_(ticks ? std::move(ticks) : std::make_unique<QtTickSource>()),
      controller_(*this, random_, *timer1_, &PanelDisplay::LevelWidth),
      display_(controller_.State(), [this](const QRect& box) { update(box); }),
      announcer_(*this, controller_.State(), controller_.Focus()),
      saying_(*this)
{
    InstallPanelAccessibility();
    setWindowTitle(QString::fromLatin1(design::kTitle.data(), static_cast<qsizetype>(design::kTitle.size())));
    setWindowIcon(assets::PadlockIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFixedSize(panel::kOuterWidth, panel::kOuterHeight);
    const PixelPosition corner = ToPixels(kFallbackPosition);
    move(corner.x, corner.y);

    timer1_->OnTick([this] { controller_.Tick(); });
}

Form1::~Form1() = default;

void Form1::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // The placement and the game do not depend on each other; the place is
    // taken here, before the first deal, as part of the load.
    if (WindowPlaceKnown()) {
        const PixelPosition corner = ToPixels(RestorePlacement(host_, kFallbackPosition));
        move(corner.x, corner.y);
    }
    controller_.Load();
}

// ---- Painting -------------------------------------------------------------

void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    display_.Paint(painter);
    // The keyboard's focus ring, over the panel's own pixels.
    if (const std::optional<panel::Box> ring = controller_.Focus().Ring())
        PaintFocusRing(painter, *ring);
    painted_ = true;
    AnnounceArrival();
}

void Form1::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    pointerCame_ = true;
    AnnounceArrival();
}

void Form1::AnnounceArrival()
{
    if (arrivalAnnounced_ || !painted_ || !pointerCame_)
        return;
    arrivalAnnounced_ = true;
    emit PlayerArrived();
}

// ---- Mouse ----------------------------------------------------------------

// Qt rounds a widget's event position to whole window pixels; the position in
// the window (the panel is the whole window) keeps the fraction that a scaled
// display gives it.
void Form1::mousePressEvent(QMouseEvent* event)
{
    pointerCame_ = true;
    AnnounceArrival();
    if (event->button() == Qt::LeftButton)
        controller_.PointerDown(event->scenePosition().x(), event->scenePosition().y(), 1);
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    clicked_ = ElementAtPosition(event->scenePosition().x(), event->scenePosition().y());
    clickedAt_.start();
    controller_.PointerUp(event->scenePosition().x(), event->scenePosition().y());
}

void Form1::Press(const PanelElement& element)
{
    const bool clicksOwn = element == clicked_ && clickedAt_.isValid() && clickedAt_.elapsed() < kSameCommandMs;
    clicked_ = {};
    if (!clicksOwn)
        controller_.Activate(element);
}

// Qt gives a double-click's second press as this event instead.
void Form1::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        controller_.PointerDown(event->scenePosition().x(), event->scenePosition().y(), 2);
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    controller_.PointerMove(event->scenePosition().x(), event->scenePosition().y());
}

// The hand for the display the window is on, made when first needed.
const QCursor& Form1::HandCursor()
{
    const int scale = assets::PixelScale(devicePixelRatio());
    if (scale != handCursorScale_) {
        handCursor_ = assets::MainHandCursor(scale);
        handCursorScale_ = scale;
    }
    return handCursor_;
}

// ---- Keyboard -------------------------------------------------------------

void Form1::keyPressEvent(QKeyEvent* event)
{
    clicked_ = {};
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    if (const std::optional<FocusKey> focusKey = FocusKeyFor(event->key(), event->modifiers(), keypad)) {
        if (focusKey->press && focusKey->onRelease)
            pressOnRelease_ = pressOnRelease_ || !event->isAutoRepeat();
        else if (focusKey->press)
            controller_.PressFocused();
        else
            controller_.MoveFocus(focusKey->move);
    } else {
        controller_.Key(CommandForKey(event->key(), keypad));
    }
    event->accept();
}

// Space presses when it is let go, once however long it was held: the
// window a press opens then comes after the key's own echo of a screen
// reader, which would cut short its reading.
void Form1::keyReleaseEvent(QKeyEvent* event)
{
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    const std::optional<FocusKey> focusKey = FocusKeyFor(event->key(), event->modifiers(), keypad);
    if (focusKey && focusKey->onRelease && !event->isAutoRepeat() && std::exchange(pressOnRelease_, false))
        controller_.PressFocused();
    event->accept();
}

// ---- Size and state -------------------------------------------------------

// Maximising is undone; in the normal state the outer size (frame included)
// is held at 197 x 286 pixels, with the top-left corner left where it is.
void Form1::LockSize()
{
    const Qt::WindowStates state = windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        return;  // the state change comes back here
    }
    if (state & Qt::WindowMinimized)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client(panel::kOuterWidth - frame.width(), panel::kOuterHeight - frame.height());
    if (minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
    else if (size() != client)
        resize(client);
}

void Form1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        LockSize();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LockSize();
}

// The frame's size is known only once the desktop has framed the window,
// which shows up as a move.
void Form1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    LockSize();
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LockSize();
}

void Form1::closeEvent(QCloseEvent* event)
{
    Finish();
    event->accept();
}

// A minimised window saves nothing, and neither does one on a platform that
// cannot know its place: the place saved earlier stays.
void Form1::SavePlace()
{
    if (!(windowState() & Qt::WindowMinimized) && WindowPlaceKnown())
        SavePlacement(host_, {pos().x(), pos().y()});
}

void Form1::Finish()
{
    if (controller_.Close())
        SavePlace();
}

}  // namespace vantrel
