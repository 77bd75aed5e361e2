#pragma once

// The desktop services on Qt: message boxes, beep, event pump, embedded
// sounds, links, per-user settings, screen size and pointer. main() makes the
// one instance of the process after the QApplication.
//
// From its construction on, Qt's diagnostics are dropped for the rest of the
// process (fatal ones excepted): the audio layer complains on a machine
// without a sound server, the link opener when it finds no browser, and the
// program prints nothing.

#include "host/QtSettingsStore.h"
#include "host/SoundPlayer.h"
#include "panel/HostServices.h"
#include "panel/PumpNesting.h"

namespace vantrel {

class QtHostServices : public HostServices {
public:
    // OpenDocument's results. Success is greater than 32, failure 32 or less.
    static constexpr long kOpenSucceeded = 42;
    // The target is empty or not an absolute URL (no scheme).
    static constexpr long kOpenNotFound = 2;
    // The verb is not "Open" (any case), or the desktop has no program for
    // the link's scheme.
    static constexpr long kOpenNoAssociation = 31;
    // HostError number when the desktop cannot be asked at all (no
    // QGuiApplication).
    static constexpr int kOpenUnavailable = 48;

    // The resource folder of the embedded sounds (AppInfo's module).
    static constexpr const char* kSoundModule = ":/sounds";

    QtHostServices();
    // Loads the audio output module from `soundModulePaths` only, instead of
    // its usual places.
    explicit QtHostServices(QStringList soundModulePaths);
    ~QtHostServices() override;

    // Drops Qt's non-fatal diagnostics from now on. The constructor does it
    // too; main() calls it first so that starting Qt itself prints nothing.
    static void SilenceQtDiagnostics();
    QtHostServices(const QtHostServices&) = delete;
    QtHostServices& operator=(const QtHostServices&) = delete;

    // QMessageBox with one OK button; 16, 48 and 64 give the critical,
    // warning and information icons; the text is plain, "\n" breaks lines.
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title,
                     WindowHandle owner = {}) override;
    void Beep() override;
    // Syncs with the window system, then runs the posted events, due timers
    // and waiting input and repaints until none is left (for at most
    // kPumpLimitMs), then returns. Nested deeper than PumpNesting allows it
    // runs all but input, which waits its turn.
    void PumpEvents() override;
    // `name` is looked up ignoring case among the resources in the folder
    // `module`; kSndResource must be among the flags. The sound starts
    // asynchronously; any call first stops the sound that plays. No default
    // sound ever plays.
    bool PlayResourceSound(const std::string& name, const std::string& module, unsigned flags) override;
    // Hands an absolute URL ("https://...", "mailto:...") to the desktop.
    // Parameters, directory, owner and show command have no meaning there
    // and are ignored.
    long OpenDocument(WindowHandle owner, const std::string& verb, const std::string& target,
                      const std::string& parameters, const std::string& directory, int show) override;
    SettingsStore& Settings() override { return settings_; }
    // QLocale's reading of the default locale first, then the C locale's.
    std::optional<float> ReadNumber(const std::string& text) override;
    // The primary screen in twips, 15 to a logical pixel.
    std::optional<TwipsSize> ScreenSize() override;
    AppInfo GetAppInfo() override;
    // Pops every application-wide override cursor.
    void ResetScreenPointer() override;
    // Asked of an X11 window manager before the window (a QWidget) is
    // shown.
    FrameMargins WindowFrame(WindowHandle window) override;

    // Reads and decodes the embedded sounds, loads the audio output module
    // and opens the audio layer. Call it once the window has painted its
    // first frame so start-up is not held up; without it the first sound
    // does the work.
    void PreloadSounds();

    static constexpr int kPumpLimitMs = 100;

private:
    QtSettingsStore settings_;
    SoundPlayer sounds_;
    PumpNesting pumps_;
};

}  // namespace vantrel
