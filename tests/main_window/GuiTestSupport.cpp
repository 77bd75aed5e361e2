/*
 * Drives and observes a window on the test's X server. Input is sent by running xdotool as a child
 * process or by posting a client message, and results are read back as screen pixels, window
 * geometry and the pointer's picture. The tested window runs in this same process, so the waiting
 * helpers keep pumping Qt's events. The X queries each open a connection of their own and report
 * failure as an empty value or false.
 */
#include "tests/main_window/GuiTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vantrel::testing {

bool Xdotool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    if (!process.waitForStarted(kPatientMs))
        return false;
    QElapsedTimer clock;
    clock.start();
    // Pumping here lets the window handle the input while xdotool still runs. Starting and running
    // each get their own kPatientMs, so a call can take about twice that.
    while (process.state() != QProcess::NotRunning && clock.elapsed() < kPatientMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        process.waitForFinished(5);
    }
    if (process.state() != QProcess::NotRunning) {
        // A stuck xdotool is ended before returning, so it cannot send input into a later step.
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void XdotoolDetached(const QStringList& args)
{
    // Neither waits nor pumps: the input arrives while the caller goes on, for instance inside a
    // nested event loop.
    QProcess::startDetached(QStringLiteral("xdotool"), args);
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds without
    // pumping, and one met by the last pump still counts.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents returns at once when nothing is queued; the sleep keeps the loop from
        // spinning.
        QThread::msleep(2);
    }
    return true;
}

void Settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

QImage GrabScreen(const QRect& area)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

namespace {

// A connection of its own to the test's X server, closed when it goes.
class XcbConnection {
public:
    XcbConnection()
        : connection_(xcb_connect(nullptr, nullptr))
    {
    }
    // xcb_connect never returns null, and even a failed connection has to be disconnected to be
    // freed.
    ~XcbConnection() { xcb_disconnect(connection_); }
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    bool ok() const { return xcb_connection_has_error(connection_) == 0; }
    xcb_connection_t* get() const { return connection_; }
    // Call only when ok(): a failed connection has no setup to read. This is the first screen's
    // root.
    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

private:
    xcb_connection_t* connection_;
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the name if it is new, so XCB_ATOM_NONE means the request
    // failed.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    free(reply);
    return atom;
}

}  // namespace

QImage GrabDevicePixels(const QRect& area)
{
    XcbConnection x;
    if (!x.ok() || area.isEmpty())
        return {};
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        x.get(),
        xcb_get_image(x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, x.Root(), static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), ~0u),
        nullptr);
    // An area reaching off the screen is an X error, which gives no reply and so a null image.
    if (!reply)
        return {};
    QImage image;
    // A 24-bit screen keeps each pixel in 32 bits, blue first: Qt's RGB32.
    const int length = xcb_get_image_data_length(reply);
    // A 10 by 4 area must give 160 bytes; a 16-bit screen would give 80, and the image stays null.
    if (length == area.width() * area.height() * 4) {
        image = QImage(area.size(), QImage::Format_RGB32);
        const auto* data = reinterpret_cast<const quint32*>(xcb_get_image_data(reply));
        for (int y = 0; y < area.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The fourth byte of a pixel is undefined in X, while RGB32 needs it to be 0xFF.
            for (int x = 0; x < area.width(); ++x)
                line[x] = 0xFF000000u | data[y * area.width() + x];
        }
    }
    free(reply);
    return image;
}

QRect XWindowGeometry(unsigned long window)
{
    XcbConnection x;
    if (!x.ok())
        return {};
    const auto id = static_cast<xcb_window_t>(window);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), id), nullptr);
    // The geometry's own position is relative to the parent, which may be a window manager's
    // frame, so the window's corner is translated to root coordinates.
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        x.get(), xcb_translate_coordinates(x.get(), id, x.Root(), 0, 0), nullptr);
    QRect r;
    if (geometry && origin)
        r = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    free(geometry);
    free(origin);
    return r;
}

PointerImage CurrentPointerImage()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    PointerImage pointer;
    int eventBase = 0, errorBase = 0;
    if (XFixesQueryExtension(display, &eventBase, &errorBase)) {
        if (XFixesCursorImage* cursor = XFixesGetCursorImage(display)) {
            pointer.image = QImage(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < cursor->height; ++y)
                for (int x = 0; x < cursor->width; ++x)
                    pointer.image.setPixel(x, y, static_cast<QRgb>(cursor->pixels[y * cursor->width + x]));
            pointer.hotSpot = QPoint(cursor->xhot, cursor->yhot);
            XFree(cursor);
        }
    }
    XCloseDisplay(display);
    return pointer;
}

bool SendDeleteWindow(unsigned long window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = Atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the message goes to the client that created the window. True means
    // it was sent, not that the window closed.
    xcb_send_event(connection, 0, static_cast<xcb_window_t>(window), XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    // A round trip, so the server has delivered the message before this
    // connection goes away.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return true;
}

}  // namespace vantrel::testing
