/*
 * Asks the window manager over raw xcb how wide its borders will be, then polls for the answer.
 * The helpers each block for a server round trip and turn a failed one into an empty value: a null
 * reply, a None atom or a None root. The main function sends its request only once every such
 * value has passed, so a failed lookup ends in zero margins.
 */
#include "host/FrameExtents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace vantrel {
namespace {

// How long a window manager that offers the request gets to answer it.
constexpr int kAnswerTimeoutMs = 200;

// xcb allocates replies with malloc, so they must go back through free, not delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The 0 lets the server create a name it does not know, so None here means that the call failed,
// not that the atom is unused.
xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The length counts 32-bit units, not bytes, and the property is left in place after reading.
Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                         uint32_t length)
{
    return Reply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, length), nullptr));
}

// Whether the running window manager lists `atom` among what it supports.
bool Supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t atom)
{
    const auto reply = Property(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    // A property that is not set still gives a reply, but with format 0, so this check covers it
    // too.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == atom)
            return true;
    return false;
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return tree ? tree->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

}  // namespace

QMarginsF ExpectedFrameExtents(QWidget& window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());  // made now if not yet
    const xcb_window_t root = RootOf(c, id);
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !Supported(c, root, request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The event goes to the root with the substructure masks, which is where a window manager
    // listens; the window meant is named inside the message.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // The answer is a property on the window; Qt's own event reader takes
    // the events, so the property is looked at until it is there.
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    // The property is read at least once, and the calling thread is blocked meanwhile.
    do {
        const auto reply = Property(c, id, extents, XCB_ATOM_CARDINAL, 4);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            // left, right, top, bottom, in the X server's pixels
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            const qreal ratio = window.devicePixelRatioF();
            // QMarginsF takes left, top, right, bottom, hence the swapped indices: 4, 4, 60, 4 at
            // ratio 2 gives left 2, top 30, right 2, bottom 2.
            return QMarginsF(v[0] / ratio, v[2] / ratio, v[1] / ratio, v[3] / ratio);
        }
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    return {};
}

}  // namespace vantrel
