#pragma once

// The Windows edition's HostServices, with Win32 itself: MessageBoxW,
// MessageBeep, PlaySoundW from the program's "WAVE" resources, ShellExecuteA
// (both from DLLs loaded when first needed: LateLibraries),
// the registry (RegistrySettings), the user's locale for numbers, the
// primary screen and the frame Win32 draws. Pumping is the main window's.

#include "panel/HostServices.h"
#include "windows/RegistrySettings.h"

#include <windows.h>

#include <functional>

namespace vantrel {

class WinHostServices final : public HostServices {
public:
    // OpenDocument's HostError number when shell32.dll cannot be loaded.
    static constexpr int kShellUnavailable = 48;

    WinHostServices(HINSTANCE instance, std::function<void()> pump);

    // The display's whole-number scale: twips count unscaled pixels.
    void SetScale(int scale) { scale_ = scale; }

    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title,
                     WindowHandle owner = {}) override;
    void Beep() override;
    void PumpEvents() override;
    bool PlayResourceSound(const std::string& name, const std::string& module, unsigned flags) override;
    long OpenDocument(WindowHandle owner, const std::string& verb, const std::string& target,
                      const std::string& parameters, const std::string& directory, int show) override;
    SettingsStore& Settings() override { return settings_; }
    std::optional<float> ReadNumber(const std::string& text) override;
    std::optional<ScreenSizeTwips> ScreenSize() override;
    AppInfo GetAppInfo() override;
    void ResetScreenPointer() override;
    FrameMargins WindowFrame(WindowHandle window) override;

private:
    HINSTANCE instance_;
    std::function<void()> pump_;
    RegistrySettings settings_;
    int scale_ = 1;
};

inline HWND WindowOf(WindowHandle handle)
{
    return static_cast<HWND>(handle.window);
}

}  // namespace vantrel
