#pragma once

// The Windows edition's HostServices, with Win32 itself: MessageBoxW,
// MessageBeep, PlaySoundA from the program's "WAVE" resources, ShellExecuteA
// (both from DLLs loaded when first needed: LateLibraries),
// the registry (RegistrySettings), the user's locale for numbers, the
// primary screen and the frame Win32 draws. Pumping is the main window's.

#include "design/Captions.h"
#include "design/Version.h"
#include "panel/HostServices.h"
#include "windows/LateLibraries.h"
#include "windows/RegistrySettings.h"

#include <windows.h>

#include <functional>
#include <string>

namespace vantrel {

class WinHostServices final : public HostServices {
public:
    // OpenDocument's HostError number when shell32.dll cannot be loaded.
    static constexpr int kShellUnavailable = 48;

    WinHostServices(HINSTANCE instance, std::function<void()> pump);

    // The display's whole-number scale: twips count unscaled pixels.
    void SetScale(int scale) { scale_ = scale; }

    // MessageBoxW with one OK and the icon's MB_ style, which has the same value.
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title,
                     WindowHandle owner = {}) override;
    void Beep() override { MessageBeep(MB_OK); }
    // The window's own pump, handed in by the window.
    void PumpEvents() override
    {
        if (pump_)
            pump_();
    }
    // A "WAVE" resource of this program's, by its ASCII name; `module` names
    // nothing here.
    bool PlayResourceSound(const std::string& name, const std::string& /*module*/, unsigned flags) override
    {
        return late::PlaySoundA(name.c_str(), instance_, flags) != FALSE;
    }
    // ShellExecuteA; its result, above 32 when the target opened.
    long OpenDocument(WindowHandle owner, const std::string& verb, const std::string& target,
                      const std::string& parameters, const std::string& directory, int show) override;
    SettingsStore& Settings() override { return settings_; }
    std::optional<float> ReadNumber(const std::string& text) override;
    // The primary display in twips of unscaled pixels.
    std::optional<TwipsSize> ScreenSize() override;
    AppInfo GetAppInfo() override
    {
        return {std::string(design::kTitle), design::kVersionMajor, design::kVersionMinor, design::kVersionPatch,
                "Vantrel.exe"};
    }
    // Win32 has no application-wide pointer: each window sets its own.
    void ResetScreenPointer() override {}
    // The frame AdjustWindowRectExForDpi gives the window's styles, unscaled.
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
