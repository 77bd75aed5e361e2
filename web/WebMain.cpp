// The page's side of the web edition: the Browser that WebHost talks
// through, carried out by the thin JavaScript layer of site/page.js
// (Module.vantrel), and the few entry points that layer calls. Everything
// else -- the game, the order of events, the panel's pixels -- is the same
// plain C++ the native tests run.

#include "design/Captions.h"
#include "design/PanelLayout.h"
#include "design/Version.h"
#include "panel/AboutRules.h"
#include "panel/AboutTexts.h"
#include "panel/AccessibleNames.h"
#include "web/Browser.h"
#include "web/PageIds.h"
#include "web/WebHost.h"
#include "web/WebInputMap.h"

#include <emscripten.h>

#include <chrono>
#include <memory>

namespace {

using vantrel::MessageIcon;
using vantrel::PanelElement;
using vantrel::panel::Box;
using namespace vantrel::web;  // NOLINT(google-build-using-namespace): the page's ids, by name

// The element a part of the page's overlay stands for; None for another part.
PanelElement ElementOf(int part)
{
    const int panelPart = PanelPartOf(part);
    return panelPart < 0 ? PanelElement{} : vantrel::panel_parts::ElementOf(panelPart);
}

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
EM_JS(void, js_say, (const char* text), { Module.vantrel.say(UTF8ToString(text)); });
EM_JS(void, js_panel_changed, (int changes), { Module.vantrel.panelChanged(changes); });
EM_JS(double, js_now, (), { return Date.now(); });
// clang-format on

class PageBrowser : public vantrel::web::Browser {
public:
    void Present(const Box& box) override
    {
        js_present(raster->Pixels(), vantrel::PanelRaster::kWidth, vantrel::PanelRaster::kHeight, box.x, box.y, box.w,
                   box.h);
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
    void Say(const std::string& text) override { js_say(text.c_str()); }
    void PanelChanged(int changes) override { js_panel_changed(changes); }

    const vantrel::PanelRaster* raster = nullptr;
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
EMSCRIPTEN_KEEPALIVE void vantrel_activate(int part)
{
    page->host.PostActivate(ElementOf(part));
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
// reads: a text by its PageText id, for the page to lay out once.
EMSCRIPTEN_KEEPALIVE const char* vantrel_text(int which)
{
    namespace t = vantrel::about::text;
    static const std::string title(vantrel::design::kTitle);
    static const std::string version = vantrel::about::VersionLine(title, vantrel::design::kVersionMajor,
                                                                   vantrel::design::kVersionMinor);
    switch (which) {
    case kTitleText:
        return title.c_str();
    case kVersionText:
        return version.c_str();
    case kAboutCaptionText:
        return t::kCaption;
    case kLeadInText:
        return t::kLeadIn;
    case kMakerText:
        return t::kMaker;
    case kEditionText:
        return t::kEdition;
    case kContactText:
        return t::kContact;
    case kRightsText:
        return t::kRights;
    case kNoticeText:
        return t::kNotice;
    case kMoreText:
        return t::kMore;
    case kWebSiteText:
        return t::kWebSite;
    case kWebSiteTargetText:
        return t::kWebSiteTarget;
    case kGamesSiteText:
        return t::kGamesSite;
    case kGamesSiteTargetText:
        return t::kGamesSiteTarget;
    case kMailText:
        return t::kMail;
    case kMailTargetText:
        return t::kMailTarget;
    case kOkText:
        return t::kOk;
    default:
        return "";
    }
}

// The accessible name of a panel part (a key, NEXT LEVEL, the About icon),
// the countdown's description, or the level's name before its number.
EMSCRIPTEN_KEEPALIVE const char* vantrel_name(int part)
{
    static std::string out;
    const int panelPart = PanelPartOf(part);
    if (panelPart == vantrel::panel_parts::kCountdown)
        out = vantrel::panel_parts::DescriptionOf(panelPart);
    else if (panelPart == vantrel::panel_parts::kLevel)
        out = vantrel::LevelAccessibleName("");
    else
        out = vantrel::AccessibleName(ElementOf(part));
    return out.c_str();
}

// A panel part's box, for the page's accessible overlay and its size (and
// for the tests), by its PageSide.
EMSCRIPTEN_KEEPALIVE int vantrel_box(int which, int side)
{
    // Before the module starts the page asks only for the whole panel's.
    Box b{};
    if (which == kClientPart)
        b = {0, 0, vantrel::PanelRaster::kWidth, vantrel::PanelRaster::kHeight};
    else if (const int part = PanelPartOf(which); part >= 0 && page)
        b = vantrel::panel_parts::BoxOf(part, page->host.State());
    switch (side) {
    case kSideX:
        return b.x;
    case kSideY:
        return b.y;
    case kSideWidth:
        return b.w;
    case kSideHeight:
        return b.h;
    default:
        return 0;
    }
}

// What the panel shows as text, by its PageShown id (the banner empty when hidden).
EMSCRIPTEN_KEEPALIVE const char* vantrel_shown(int which)
{
    static std::string out;
    const vantrel::PanelState& s = page->host.State();
    switch (which) {
    case kShownLevel:
        out = s.LevelText();
        break;
    case kShownCountdown:
        out = s.CountdownText();
        break;
    case kShownLockStatus:
        out = std::string(s.StatusText());
        break;
    case kShownBanner:
        out = s.BannerVisible() ? std::string(vantrel::PanelState::BannerText()) : std::string();
        break;
    default:
        out.clear();
    }
    return out.c_str();
}

// A key's part: its light lit (1) or dark (0); else a PageFlag.
EMSCRIPTEN_KEEPALIVE int vantrel_flag(int which)
{
    const vantrel::PanelState& s = page->host.State();
    if (vantrel::panel_parts::IsKey(which))
        return vantrel::panel_parts::StatesOf(which, s, {}).checked;
    if (which == kFlagNextLevelArmed)
        return s.NextLevelArmed();
    if (which == kFlagTimerRunning)
        return page->host.TimerRunning();
    return 0;
}

}  // extern "C"
