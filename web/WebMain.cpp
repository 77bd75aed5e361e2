// The page's side of the web edition: the Browser that WebHost talks
// through, carried out by the thin JavaScript layer of site/vantrel.js
// (Module.vantrel), and the few entry points that layer calls. Everything
// else -- the game, the order of events, the panel's pixels -- is the same
// plain C++ the native tests run.

#include "AboutTexts.h"
#include "Browser.h"
#include "Captions.h"
#include "PanelLayout.h"
#include "Version.h"
#include "WebHost.h"
#include "WebInputMap.h"

#include <emscripten.h>

#include <chrono>
#include <memory>

namespace {

using vantrel::MessageIcon;
using vantrel::panel::Box;

// clang-format off
EM_JS(void, js_present, (const void* pixels, int width, int height, int x, int y, int w, int h), {
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    Module.vantrel.present(image, x, y, w, h);
});
EM_JS(void, js_set_timer, (int running), { Module.vantrel.setTimer(running); });
EM_JS(void, js_play_sound, (const char* name), { Module.vantrel.playSound(UTF8ToString(name)); });
EM_JS(void, js_beep, (), { Module.vantrel.beep(); });
EM_JS(void, js_open_message, (int box, const char* text, int icon, const char* title), {
    Module.vantrel.openMessage(box, UTF8ToString(text), icon, UTF8ToString(title));
});
EM_JS(void, js_open_about, (int box), { Module.vantrel.openAbout(box); });
EM_JS(void, js_close_box, (int box), { Module.vantrel.closeBox(box); });
EM_JS(void, js_set_hand, (int hand), { Module.vantrel.setHand(hand); });
EM_JS(void, js_take_input, (), { Module.vantrel.takeInput(); });
EM_JS(void, js_set_busy, (int busy), { Module.vantrel.setBusy(!!busy); });
EM_JS(void, js_panel_changed, (int changes), { Module.vantrel.panelChanged(changes); });
EM_JS(double, js_now, (), { return Date.now(); });
// clang-format on

class PageBrowser : public vantrel::web::Browser {
public:
    void Present(const Box& box) override
    {
        js_present(raster->Pixels(), vantrel::web::PanelRaster::kWidth, vantrel::web::PanelRaster::kHeight, box.x,
                   box.y, box.w, box.h);
    }
    void SetTimer(bool running) override { js_set_timer(running); }
    void PlaySound(const std::string& resource) override { js_play_sound(resource.c_str()); }
    void Beep() override { js_beep(); }
    void OpenMessage(int box, const std::string& text, MessageIcon icon, const std::string& title) override
    {
        js_open_message(box, text.c_str(), static_cast<int>(icon), title.c_str());
    }
    void OpenAbout(int box) override { js_open_about(box); }
    void CloseBox(int box) override { js_close_box(box); }
    void SetHandPointer(bool hand) override { js_set_hand(hand); }
    // The page gets its turn (paint, input), then hands over what came.
    void Yield() override
    {
        emscripten_sleep(0);
        js_take_input();
    }
    void Wait() override
    {
        emscripten_sleep(50);
        js_take_input();
    }
    void PanelChanged(int changes) override { js_panel_changed(changes); }

    const vantrel::web::PanelRaster* raster = nullptr;
};

struct Page {
    PageBrowser browser;
    vantrel::RandomSource random{[] { return static_cast<std::uint64_t>(js_now()); }};
    vantrel::web::WebHost host{browser, random};
};

Page* page = nullptr;

// Runs what waits; the page buffers its input while this is inside a pump
// or a box (the core is then asleep) and hands it over when it wakes.
void Run()
{
    if (page->host.Queue().Running())
        return;
    js_set_busy(1);
    page->host.Run();
    js_set_busy(0);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vantrel_start()
{
    page = new Page;
    page->browser.raster = &page->host.Raster();
    js_set_busy(1);
    page->host.Load();
    js_set_busy(0);
}

// Posting only queues; vantrel_run runs.
EMSCRIPTEN_KEEPALIVE void vantrel_pointer_down(double x, double y, int clicks)
{
    page->host.PostPointerDown(x, y, clicks);
}
EMSCRIPTEN_KEEPALIVE void vantrel_pointer_up(double x, double y)
{
    page->host.PostPointerUp(x, y);
}
EMSCRIPTEN_KEEPALIVE void vantrel_pointer_move(double x, double y)
{
    page->host.PostPointerMove(x, y);
}
EMSCRIPTEN_KEEPALIVE void vantrel_tap(double x, double y, double timeMs)
{
    page->host.PostTap(x, y, timeMs);
}
EMSCRIPTEN_KEEPALIVE void vantrel_activate(int element)
{
    page->host.PostActivate(element);
}
EMSCRIPTEN_KEEPALIVE void vantrel_key(const char* key, int keypad)
{
    page->host.PostKey(vantrel::web::CommandForDomKey(key, keypad != 0));
}
// What a key would do (0 nothing), so the page lets other keys be.
EMSCRIPTEN_KEEPALIVE int vantrel_key_command(const char* key, int keypad)
{
    return static_cast<int>(vantrel::web::CommandForDomKey(key, keypad != 0));
}
EMSCRIPTEN_KEEPALIVE void vantrel_tick()
{
    page->host.PostTick();
}
EMSCRIPTEN_KEEPALIVE void vantrel_close_box(int box)
{
    page->host.PostCloseBox(box);
}
EMSCRIPTEN_KEEPALIVE void vantrel_run()
{
    Run();
}

// What the page shows besides the panel, from the same C++ the desktop
// reads: a text by number, for the page to lay out once.
EMSCRIPTEN_KEEPALIVE const char* vantrel_text(int which)
{
    namespace t = vantrel::about::text;
    static std::string version = std::string(vantrel::design::kTitle) + " "
                                 + std::to_string(vantrel::design::kVersionMajor) + "."
                                 + std::to_string(vantrel::design::kVersionMinor);
    static const std::string title(vantrel::design::kTitle);
    switch (which) {
    case 0:
        return title.c_str();
    case 1:
        return version.c_str();
    case 2:
        return t::kCaption;
    case 3:
        return t::kLeadIn;
    case 4:
        return t::kMaker;
    case 5:
        return t::kEdition;
    case 6:
        return t::kContact;
    case 7:
        return t::kRights;
    case 8:
        return t::kNotice;
    case 9:
        return t::kMore;
    case 10:
        return t::kWebSite;
    case 11:
        return t::kWebSiteTarget;
    case 12:
        return t::kGamesSite;
    case 13:
        return t::kGamesSiteTarget;
    case 14:
        return t::kMail;
    case 15:
        return t::kMailTarget;
    case 16:
        return t::kOk;
    default:
        return "";
    }
}

// The accessible names of the panel's parts, numbered as their boxes below:
// keys 1..15, 16 NEXT LEVEL, 17 the About icon, 19 the countdown's
// description, 22 the level's name before its number.
EMSCRIPTEN_KEEPALIVE const char* vantrel_name(int which)
{
    namespace d = vantrel::design;
    static std::string out;
    if (which >= 1 && which <= 15)
        out = std::string(d::kKeyNamePrefix) + std::to_string(which);
    else if (which == 16)
        out = d::kNextLevelName;
    else if (which == 17)
        out = d::kAboutIconName;
    else if (which == 19)
        out = d::kCountdownDescription;
    else if (which == 22)
        out = d::kLevelNamePrefix;
    else
        out.clear();
    return out.c_str();
}

// The panel's boxes, for the page's accessible overlay and its size: keys
// 1..15, 16 NEXT LEVEL, 17 the About icon, 18 the client area, then (for
// the tests) 19 the countdown, 20 the banner, 21 the lock status, 22 the level.
EMSCRIPTEN_KEEPALIVE int vantrel_box(int which, int part)
{
    Box b{};
    if (which >= 1 && which <= 15)
        b = vantrel::panel::KeyBox(which);
    else if (which == 16)
        b = vantrel::panel::kNextLevelCover;
    else if (which == 17)
        b = vantrel::panel::kAboutIcon;
    else if (which == 18)
        b = {0, 0, vantrel::web::PanelRaster::kWidth, vantrel::web::PanelRaster::kHeight};
    else if (which == 19)
        b = vantrel::panel::kCountdown;
    else if (which == 20)
        b = vantrel::panel::kBanner;
    else if (which == 21)
        b = vantrel::panel::kLockStatus;
    else if (which == 22)
        b = vantrel::panel::kLevel;
    const int v[] = {b.x, b.y, b.w, b.h};
    return part >= 0 && part < 4 ? v[part] : 0;
}

// 0 level, 1 countdown, 2 lock status, 3 banner (empty when hidden).
EMSCRIPTEN_KEEPALIVE const char* vantrel_shown(int which)
{
    static std::string out;
    const vantrel::PanelState& s = page->host.State();
    switch (which) {
    case 0:
        out = s.LevelText();
        break;
    case 1:
        out = s.CountdownText();
        break;
    case 2:
        out = std::string(s.StatusText());
        break;
    case 3:
        out = s.BannerVisible() ? std::string(vantrel::PanelState::BannerText()) : std::string();
        break;
    default:
        out.clear();
    }
    return out.c_str();
}

// Lit (1) or dark (0) light k; 16: NEXT LEVEL armed; 17: the countdown runs.
EMSCRIPTEN_KEEPALIVE int vantrel_flag(int which)
{
    const vantrel::PanelState& s = page->host.State();
    if (which >= 1 && which <= 15)
        return s.LightVisible(which);
    if (which == 16)
        return s.NextLevelArmed();
    if (which == 17)
        return page->host.TimerRunning();
    return 0;
}

}  // extern "C"
