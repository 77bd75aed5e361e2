#pragma once

// The frame an X11 window manager will draw around a top-level window,
// asked for before the window is first shown (_NET_REQUEST_FRAME_EXTENTS),
// so that the window can be placed by its outer size without moving once
// it is on the screen.

#include <QMarginsF>

class QWidget;

namespace vantrel {

// In the window's own (logical) pixels. No frame when the platform is not
// X11, when no window manager runs, or when it does not answer in time.
QMarginsF ExpectedFrameExtents(QWidget& window);

}  // namespace vantrel
