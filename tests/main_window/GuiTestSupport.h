#pragma once

// What the window tests do as a player would: real clicks and keys through
// the X server (xdotool), pixels read back from the X server, and the window
// manager's polite close request.

#include "tests/main_window/Waiting.h"

#include <QImage>
#include <QRect>
#include <QStringList>

#include <functional>

namespace vantrel::testing {

// Runs xdotool with `args` and keeps this process's events flowing while it
// runs, so its clicks and keys are handled as they arrive. True when it ran
// and exited with 0.
bool Xdotool(const QStringList& args);

// Starts xdotool without waiting; the caller keeps processing events.
void XdotoolDetached(const QStringList& args);

// Processes events until `done` holds or `timeoutMs` passes.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kPatientMs);

// Processes events for `ms` milliseconds.
void Settle(int ms = 60);

// The screen's pixels in a rectangle of root coordinates, read from the X server.
QImage GrabScreen(const QRect& area);

// The same, in the X server's own pixels, whatever scale Qt applies.
QImage GrabDevicePixels(const QRect& area);

// A window's place and size as the X server has it, in its own pixels.
QRect XWindowGeometry(unsigned long window);

// The pointer's current picture as the X server shows it (XFixes), in ARGB
// with its hot spot; a null image when it cannot be read.
struct PointerImage {
    QImage image;
    QPoint hotSpot;
};
PointerImage CurrentPointerImage();

// Asks a window to close as a window manager does (WM_DELETE_WINDOW).
bool SendDeleteWindow(unsigned long window);

}  // namespace vantrel::testing
