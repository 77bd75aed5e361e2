#pragma once

// The Windows edition's main window, "Vantrel": paints the shared raster,
// hands Win32's mouse, keys and timer to its PanelController and carries out
// what the controller asks (PanelFrontEnd) with Win32 itself, through its
// WinHostServices (message boxes, the beep, PlaySoundA from the program's
// "WAVE" resources), and the About window; its place is kept in the
// registry through panel/Placement; its
// parts reach screen readers through MSAA (AccessibleClient). The outer size,
// frame included, stays 197 x 286 pixels times the display's whole-number
// scale.

#include "core/RandomSource.h"
#include "panel/PanelController.h"
#include "panel/PanelFrontEnd.h"
#include "panel/PanelRaster.h"
#include "panel/PumpNesting.h"
#include "panel/SoundCueNames.h"
#include "windows/AccessibleClient.h"
#include "windows/WinHostServices.h"
#include "windows/WinTickSource.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

class MainWindow final : public PanelFrontEnd, private AccessibleSource {
public:
    explicit MainWindow(HINSTANCE instance);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates and shows the window and deals the first board; false when
    // the window cannot be made.
    bool Open(int show);

    static constexpr const char* kClassName = "VantrelForm1";

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void Paint();
    void Key(WPARAM key, LPARAM flags);
    void KeyUp(WPARAM key);
    void SetScale(UINT dpi);
    SIZE OuterSize() const;
    double PanelX(LPARAM lParam) const;
    double PanelY(LPARAM lParam) const;
    void UpdatePointer();
    void Finish();
    // A minimised window saves nothing: the place saved earlier stays.
    void SavePlace();

    // PanelFrontEnd
    void Repaint(const std::vector<panel::Box>& boxes, int changes) override;
    void ShowHandPointer(bool hand) override;
    void OpenAbout() override;
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) override;
    // The cue's "WAVE" resource, asynchronously; it cuts off the one that plays.
    void PlaySound(SoundCue cue) override
    {
        host_.PlayResourceSound(SoundNameOf(cue), {}, kSndResource | kSndAsync | kSndNoDefault);
    }
    void Beep() override { host_.Beep(); }
    void Say(const std::string& text) override;
    void PumpEvents() override;

    // AccessibleSource
    const PanelState& AccessibleState() const override { return controller_.State(); }
    PanelElement AccessibleFocus() const override;
    const std::string& LastSaid() const override { return said_; }
    int AccessibleScale() const override { return scale_; }
    // Tells MSAA's clients what a repaint's changes touched.
    void NotifyParts(int changes);
    void NotifyChild(DWORD event, long child);

    HINSTANCE instance_;
    HWND window_ = nullptr;
    WinHostServices host_;
    RandomSource random_;
    WinTickSource ticks_;
    PanelController controller_;
    PanelRaster raster_;
    PumpNesting nesting_;
    // The raster's pixels as GDI takes them: blue, green, red, unused.
    std::vector<std::uint32_t> bgrx_;
    int scale_ = 1;
    std::array<HCURSOR, 3> hands_{};
    bool hand_ = false;
    bool pressOnRelease_ = false;  // Space went down on a key and has not come up
    // Made at the first WM_GETOBJECT; disconnected when the window goes.
    AccessibleClient* accessible_ = nullptr;
    std::string said_;
};

}  // namespace vantrel
