// Which windowing platforms let the main window know its place, and so
// read and write the saved one. No display needed.

#include "main_window/WindowPlaceKnown.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

TEST(WindowPlaceKnown, OnlyWherePlacesAreAskedForAndReported)
{
    const struct {
        const char* platform;
        bool known;
    } cases[] = {
        // X11 (also through XWayland), Windows, macOS
        {"xcb", true},
        {"windows", true},
        {"cocoa", true},
        // a native Wayland client never learns its place
        {"wayland", false},
        {"wayland-egl", false},
        // full screen, no window manager
        {"eglfs", false},
        {"linuxfb", false},
        {"offscreen", false},
        {"minimal", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlaceKnown(QString::fromLatin1(c.platform)), c.known) << c.platform;
}

}  // namespace
}  // namespace vantrel::testing
