#pragma once

// The Qt edition's windows as the shared layers' WindowHandle: a QWidget*.

#include "panel/HostServices.h"

class QWidget;

namespace vantrel {

inline WindowHandle HandleOf(QWidget* widget)
{
    return WindowHandle{widget};
}

inline QWidget* WidgetOf(WindowHandle handle)
{
    return static_cast<QWidget*>(handle.window);
}

}  // namespace vantrel
