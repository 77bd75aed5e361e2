/*
 * Works out which platform and X display Qt would pick, a command-line option outranking its
 * environment variable, then tries that display with a short xcb connection. An empty result lets
 * start-up go on; a string is the reason to stop. Wayland excuses a missing or broken X display
 * only when no platform was named.
 */
#include "app/DisplayCheck.h"

#include <QDir>
#include <QLibraryInfo>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vantrel {
namespace {

const char* Env(const char* name)
{
    const char* value = std::getenv(name);
    // Set but empty counts as unset.
    return value && *value ? value : nullptr;
}

// The value of Qt's option `-name value` (or `--name value`), if given.
const char* QtOption(int argc, char** argv, const char* name)
{
    // The value needs its own argument, so an option given last is not found.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (!arg)
            break;
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

bool WaylandAvailable()
{
    if (!Env("WAYLAND_DISPLAY"))
        return false;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

}  // namespace

std::optional<std::string> DisplayProblem(int argc, char** argv)
{
    const char* platform = QtOption(argc, argv, "platform");
    if (!platform)
        platform = Env("QT_QPA_PLATFORM");
    // Only the first three characters count: "xcb:name" is still checked here, "offscreen" is not.
    if (platform && std::strncmp(platform, "xcb", 3) != 0)
        return std::nullopt;

    const char* display = QtOption(argc, argv, "display");
    if (!display)
        display = Env("DISPLAY");
    if (!display) {
        if (!platform && WaylandAvailable())
            return std::nullopt;
        return std::string("no display to show the window on (DISPLAY is not set)");
    }

    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    // xcb_connect returns a non-null object even on failure, so both outcomes release it.
    xcb_disconnect(connection);
    if (failed && !platform && WaylandAvailable())
        return std::nullopt;
    if (failed)
        return std::string("cannot open display \"") + display + "\"";
    return std::nullopt;
}

}  // namespace vantrel
