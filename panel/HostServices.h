#pragma once

// The program's one door to the desktop, as every edition gives it: plain
// C++, texts in UTF-8, windows as opaque handles. The Qt edition implements
// it in host/QtHostServices, the Windows edition in windows/WinHostServices,
// the tests with fakes.

#include "design/MessageIcon.h"
#include "panel/PlacementRules.h"
#include "panel/SettingsStore.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace vantrel {

// Flags of PlayResourceSound, with their desktop values.
inline constexpr unsigned kSndAsync = 0x1;
inline constexpr unsigned kSndNoDefault = 0x2;
inline constexpr unsigned kSndResource = 0x40004;

// OpenDocument's show command for "maximised".
inline constexpr int kShowMaximized = 3;

struct AppInfo {
    std::string title;  // "Vantrel"
    int major = 0;
    int minor = 0;
    int revision = 0;
    std::string soundModule;  // where the embedded sounds live
};

// The frame the desktop draws around a window, in the window's pixels.
struct FrameMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A window of the edition, opaque to the shared layers: the edition that
// made it knows its type (a QWidget* in the Qt edition, a window handle in a
// native one). Empty for none.
struct WindowHandle {
    void* window = nullptr;
};

// Raised by OpenDocument when the call itself cannot be made.
class HostError : public std::runtime_error {
public:
    HostError(int number, const std::string& text)
        : std::runtime_error(text),
          number_(number),
          text_(text)
    {
    }
    int number() const { return number_; }
    const std::string& text() const { return text_; }

private:
    int number_;
    std::string text_;
};

// All calls come from the UI thread.
class HostServices {
public:
    virtual ~HostServices() = default;

    // Modal box with one OK button, over `owner` when given.
    virtual void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title,
                             WindowHandle owner = {}) = 0;
    virtual void Beep() = 0;
    // Runs the events already waiting (input, repaint, timer), then returns.
    virtual void PumpEvents() = 0;
    // Starts an embedded sound asynchronously, cutting off the one playing.
    // Returns false when nothing plays; callers ignore it.
    virtual bool PlayResourceSound(const std::string& name, const std::string& module, unsigned flags) = 0;
    // Greater than 32 on success, 32 or less on failure; throws HostError when
    // the call cannot be made.
    virtual long OpenDocument(WindowHandle owner, const std::string& verb, const std::string& target,
                              const std::string& parameters, const std::string& directory, int show) = 0;
    virtual SettingsStore& Settings() = 0;
    // A text as a single-precision number, written the user's locale's way
    // or in plain digits; nothing for a text that is neither, or that lies
    // outside a float's range.
    virtual std::optional<float> ReadNumber(const std::string& text) = 0;
    // The primary screen in twips; empty when there is none.
    virtual std::optional<TwipsSize> ScreenSize() = 0;
    virtual AppInfo GetAppInfo() = 0;
    // Drops any application-wide pointer override.
    virtual void ResetScreenPointer() = 0;
    // The frame the desktop will draw around `window`, a top-level window
    // not shown yet; none when it draws none or cannot tell.
    virtual FrameMargins WindowFrame(WindowHandle window) = 0;
};

}  // namespace vantrel
