#include "main_window/WindowPlaceKnown.h"

#include <QGuiApplication>

namespace vantrel {

// Only the platforms known to place windows where asked and to report where
// they went. Any other (wayland, wayland-egl, eglfs, linuxfb, offscreen, ...)
// is taken to know nothing: a wrong guess there would overwrite a good place.
bool WindowPlaceKnown(const QString& platformName)
{
    return platformName == QLatin1String("xcb") || platformName == QLatin1String("windows")
           || platformName == QLatin1String("cocoa");
}

bool WindowPlaceKnown()
{
    return WindowPlaceKnown(QGuiApplication::platformName());
}

}  // namespace vantrel
