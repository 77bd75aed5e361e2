// The About window under a real window manager (openbox on the test's X
// server), which frames it with a title bar: the window is centred by its
// outer size, frame included, and it appears there at once, with no move
// after it is mapped.

#include "host/QtHostServices.h"
#include "tests/about/AboutDriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Points in failure messages as "x, y".
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << p.x() << ", " << p.y();
}

namespace vantrel::testing {
namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// A connection of the test's own that watches every top-level window:
// the window manager's frames are the root's children.
class RootWatcher {
public:
    RootWatcher()
        : c_(xcb_connect(nullptr, nullptr))
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~RootWatcher() { xcb_disconnect(c_); }

    bool ok() const { return xcb_connection_has_error(c_) == 0; }
    xcb_connection_t* get() const { return c_; }
    xcb_window_t root() const { return root_; }

    xcb_atom_t Atom(const char* name) const
    {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // A window manager has announced itself on the root window.
    bool ManagerRuns() const
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
        return reply && xcb_get_property_value_length(reply.get()) == 4;
    }

    // Maps windows of its own, another every 200 ms, until the manager has
    // framed one (a window mapped while it is still starting up stays as it
    // is), then removes them; false when none is framed before the deadline.
    bool WaitUntilAWindowIsFramed(const QDeadlineTimer& deadline) const
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        std::vector<xcb_window_t> probes;
        QDeadlineTimer nextProbe(0);
        bool framed = false;
        while (!framed && !deadline.hasExpired()) {
            if (nextProbe.hasExpired()) {
                const xcb_window_t probe = xcb_generate_id(c_);
                xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 10, 10, 0,
                                  XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
                xcb_map_window(c_, probe);
                xcb_flush(c_);
                probes.push_back(probe);
                nextProbe.setRemainingTime(200);
            }
            QThread::msleep(20);
            framed = std::any_of(probes.begin(), probes.end(), [&](xcb_window_t p) { return TopLevelOf(p) != p; });
        }
        for (const xcb_window_t probe : probes)
            xcb_destroy_window(c_, probe);
        xcb_flush(c_);
        return framed;
    }
    bool FramesAWindowMappedNow() const { return WaitUntilAWindowIsFramed(QDeadlineTimer(kPatientMs)); }

    // The top-level window (a frame, under a reparenting manager) holding `window`.
    xcb_window_t TopLevelOf(xcb_window_t window) const
    {
        while (true) {
            const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr));
            if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE)
                return window;
            window = tree->parent;
        }
    }

    QRect Geometry(xcb_window_t window) const
    {
        const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        return g ? QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width) : QRect();
    }

    // What happened to top-level windows since the last call: maps and
    // places (at creation and at each configure), in order.
    struct Change {
        xcb_window_t window;
        bool mapped;  // a map, else a configure
        QPoint place;
    };
    std::vector<Change> Changes()
    {
        std::vector<Change> changes;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            switch (event->response_type & ~0x80) {
            case XCB_CREATE_NOTIFY: {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
                changes.push_back({create->window, false, QPoint(create->x, create->y)});
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                changes.push_back({map->window, true, {}});
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                changes.push_back({configure->window, false, QPoint(configure->x, configure->y)});
                break;
            }
            default:
                break;
            }
            std::free(event);
        }
        return changes;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_;
};

class AboutUnderOpenbox : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        openbox_ = new QProcess;
        openbox_->start("openbox", {"--sm-disable"});
        RootWatcher watcher;
        const QDeadlineTimer deadline(kPatientMs);
        while (!watcher.ManagerRuns() && !deadline.hasExpired())
            QThread::msleep(20);
        // Openbox announces itself before it reads its first event; a request
        // sent to it then is lost. Once it has framed a window, it is ready.
        watcher.WaitUntilAWindowIsFramed(deadline);
    }
    static void TearDownTestSuite()
    {
        openbox_->terminate();
        if (!openbox_->waitForFinished(kPatientMs))
            openbox_->kill();
        openbox_->waitForFinished();
        delete openbox_;
    }
    static inline QProcess* openbox_ = nullptr;
};

TEST_F(AboutUnderOpenbox, OpensCentredByItsOuterSizeWithoutMoving)
{
    RootWatcher watcher;
    ASSERT_TRUE(watcher.ok());
    ASSERT_TRUE(watcher.ManagerRuns()) << "openbox did not start";
    QtHostServices host;
    const QSize screen = QGuiApplication::primaryScreen()->size();

    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        // Whatever the window manager and the window still do to its place
        // has been done: openbox handles its events in order, so once it
        // has framed a window mapped now, it has dealt with this one; a
        // pointer move that reaches the window shows that the window has
        // taken what openbox told it, and whatever it asked in turn is
        // dealt with once openbox has framed another window.
        ASSERT_TRUE(watcher.FramesAWindowMappedNow());
        ASSERT_TRUE(events.MoveOnto(Background(form), &form));
        CatchUp();
        ASSERT_TRUE(watcher.FramesAWindowMappedNow());
        const auto client = static_cast<xcb_window_t>(form.winId());
        const xcb_window_t frame = watcher.TopLevelOf(client);
        ASSERT_NE(frame, client) << "openbox frames the window";
        const QRect outer = watcher.Geometry(frame);
        const QRect inner = watcher.Geometry(client);
        EXPECT_GT(outer.height() - inner.height(), 10) << "a title bar";

        // Centred by the outer size: the frame's corner where Load put it.
        EXPECT_NEAR(form.LeftTwips(), (screen.width() - outer.width()) * 15 / 2.0, 0.01);
        EXPECT_NEAR(form.TopTwips(), (screen.height() - outer.height()) * 15 / 2.0, 0.01);
        EXPECT_NEAR(outer.x(), form.LeftTwips() / 15, 1.0);
        EXPECT_NEAR(outer.y(), form.TopTwips() / 15, 1.0);

        // Once mapped, the frame never moved.
        std::optional<QPoint> place, shownAt;
        int moves = 0;
        for (const auto& change : watcher.Changes()) {
            if (change.window != frame)
                continue;
            if (change.mapped && !shownAt)
                shownAt = place;
            else if (!change.mapped)
                moves += shownAt && change.place != *shownAt;
            if (!change.mapped)
                place = change.place;
        }
        ASSERT_TRUE(shownAt.has_value()) << "the frame's creation and mapping were seen";
        EXPECT_EQ(*shownAt, outer.topLeft());
        EXPECT_EQ(moves, 0) << "the window moved after it was on the screen";
    });
}

}  // namespace
}  // namespace vantrel::testing
