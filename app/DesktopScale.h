#pragma once

// The window follows the desktop's scale in whole steps only: its pictures
// are pixel art, and a whole factor enlarges every pixel into an even
// block. Qt multiplies the factors it finds: the one from the desktop's DPI
// (Xft.dpi on X11; replaced by QT_SCREEN_SCALE_FACTORS where that names
// one), QT_SCALE_FACTOR, and on Wayland the output's scale. Each is made a
// whole number of at least 1 here (1.25 -> 1, 1.5 -> 2), so their product
// is one too.

#include <QByteArray>

#include <optional>

namespace vantrel {

// The nearest whole factor, halves rounded up, at least 1.
int WholeScaleFactor(double factor);

// QT_SCALE_FACTOR's value with its number made whole; a value that is not a
// positive number is returned as it is (Qt ignores it).
QByteArray WholeScaleFactorSetting(const QByteArray& value);

// QT_SCREEN_SCALE_FACTORS ("1.5;2" or "HDMI-1=1.5;DP-1=2") with each
// factor made whole; entries Qt would not read are kept as they are.
QByteArray WholeScreenScaleFactorsSetting(const QByteArray& value);

// Sets the process's scale settings for Qt to read as it starts, and puts
// the user's own values back once it has read them, so that programs the
// game starts (a browser for a link) see the environment as it was.
class DesktopScale {
public:
    // Call before the QGuiApplication is made.
    DesktopScale();
    // Call after it is made.
    void RestoreUserEnvironment();

private:
    struct Saved {
        const char* name;
        std::optional<QByteArray> value;
    };
    static constexpr int kVariables = 3;
    Saved saved_[kVariables];
};

}  // namespace vantrel
