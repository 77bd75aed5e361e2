/*
 * Drives the About window from outside: input goes through xdotool or a second X connection, and
 * pixels are read back from the screen. WhileOpen frames a test: it queues a callback and then
 * enters frmAbout::Open, so the callback and the test's body run inside the modal loop.
 * EventCounter filters the application's events and tells when a pointer move sent this way has
 * really arrived.
 */
#include "tests/about/AboutDriver.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstring>

namespace vantrel::testing {

bool XDo(const QStringList& args)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    if (!xdotool.waitForStarted(kPatientMs))
        return false;
    // Waiting with qWaitFor keeps events running, where QProcess's own wait would block them.
    // Success means that xdotool ended with code 0, not that the window has already handled the
    // input.
    const bool ended = QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, kPatientMs);
    return ended && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

bool PressKey(const QString& key)
{
    return XDo({"key", "--clearmodifiers", key});
}

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    // The 0 lets the server create an unknown name, so XCB_ATOM_NONE is left for a request that
    // failed. The reply belongs to the caller, and freeing a null one does nothing.
    auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

}  // namespace

bool RequestClose(QWidget* window)
{
    // A client of its own, as a window manager is.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect gives an object even when it fails, and that too must be released by
    // xcb_disconnect.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = Atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server sends the event to the client that created the window,
    // which is Qt's connection.
    xcb_send_event(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // A round trip, so the server has handled the request before the
    // connection closes.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return true;
}

QImage GrabScreen(const QRect& global)
{
    // Let pending paints reach the server; the grab then reads them back.
    QCoreApplication::processEvents();
    // Window 0 stands for the whole screen, so the rectangle is in screen coordinates and whatever
    // lies on top is grabbed.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QColor PixelAt(const QPoint& global)
{
    return GrabScreen(QRect(global, QSize(1, 1))).pixelColor(0, 0);
}

QRect GlobalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QPoint Background(const frmAbout& form)
{
    const QPoint p(325, 40);
    // A child at this point fails the test, but the point is still returned and the body goes on.
    EXPECT_EQ(form.childAt(p), nullptr);
    return form.mapToGlobal(p);
}

QPoint GlobalCentre(const QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

void WhileOpen(HostServices& host, const std::function<void(frmAbout&)>& body, QWidget* parent)
{
    bool ran = false;
    // Queued before Open blocks, so that it fires from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        // Becomes null if the form is destroyed, so the check after the body never touches a dead
        // window.
        QPointer<frmAbout> form;
        const bool up = QTest::qWaitFor(
            [&] {
                form = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
                return form && form->isVisible() && form->isActiveWindow();
            },
            kPatientMs);
        if (!up) {
            ADD_FAILURE() << "the About window did not come up active";
            // Without this the modal loop would go on and Open would not return.
            if (form)
                form->reject();
            return;
        }
        // Park the pointer off the window, so the body's first move is a move.
        XDo({"mousemove", "1", "1"});
        // The first picture is on the screen.
        if (!QTest::qWaitForWindowExposed(form, kPatientMs)) {
            ADD_FAILURE() << "the About window was not exposed";
            form->reject();
            return;
        }
        CatchUp();
        ran = true;
        body(*form);
        if (form && form->isVisible())
            form->reject();
    });
    frmAbout::Open(host, parent);
    // Fails the test when the body was not reached, whose expectations would otherwise be skipped
    // in silence.
    EXPECT_TRUE(ran);
}

QLabel* Link(const frmAbout& form, int i)
{
    return form.findChild<QLabel*>(QStringLiteral("lblWeb(%1)").arg(i));
}

QWidget* Element(const frmAbout& form, const char* name)
{
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

bool IsUnderlined(const frmAbout& form, int link)
{
    return Link(form, link)->font().underline();
}

QList<int> UnderlinedLinks(const frmAbout& form)
{
    QList<int> links;
    for (int i = 0; i < 3; ++i)
        if (IsUnderlined(form, i))
            links << i;
    return links;
}

EventCounter::EventCounter()
{
    qApp->installEventFilter(this);
}

EventCounter::~EventCounter()
{
    qApp->removeEventFilter(this);
}

bool EventCounter::MoveOnto(const QPoint& global, const QObject* receiver)
{
    // Counted before the pointer moves, so an early arrival is not missed. The target must differ
    // from the pointer's present place: a move to the same point makes no event and the wait runs
    // out.
    const int before = moves(receiver);
    if (!XDo({"mousemove", QString::number(global.x()), QString::number(global.y())}))
        return false;
    return QTest::qWaitFor([&] { return moves(receiver) > before; }, kPatientMs);
}

bool EventCounter::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        ++moves_[watched];
    else if (e->type() == QEvent::Paint)
        ++paints_[watched];
    // False passes the event on, so counting does not change what the widgets do.
    return false;
}

}  // namespace vantrel::testing
