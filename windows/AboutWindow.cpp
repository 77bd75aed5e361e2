/*
 * Builds and runs a modal window by hand, without a dialog template. Run keeps a State on its
 * stack, has LayOut fill in boxes and fonts, creates the window with a pointer to that State, then
 * pumps messages until the State is marked done. Procedure finds the State again through the
 * window's user data and hands it to painting, hovering and clicking. Painting and hit testing
 * read the same laid-out boxes, so what is drawn is what reacts. The fonts are freed at the end of
 * Run, after the last paint.
 */
#include "windows/AboutWindow.h"

#include "design/Captions.h"
#include "design/MessageIcon.h"
#include "design/Version.h"
#include "panel/AboutHover.h"
#include "panel/AboutLayout.h"
#include "panel/AboutRules.h"
#include "panel/AboutTexts.h"
#include "windows/Resources.h"
#include "windows/WideText.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace vantrel {

namespace {

using about::Element;
using about::Ink;
using about::Kind;

constexpr const char* kClassName = "VantrelfrmAbout";
constexpr int kOkId = 1;
constexpr std::size_t kCount = about::kElements.size();

// Lives on Run's stack while the window holds a bare pointer to it, so it must not move or end
// while messages can still reach the window. The arrays share one index, the element's place in
// about::kElements.
struct State {
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
    int scale = 1;
    std::string versionLine;
    // Each element's box as laid out (labels fitted to their text) and font.
    std::array<panel::Box, kCount> boxes{};
    // Null for an element without a face, and in underlined for all but links; FreeFonts tests for
    // that.
    std::array<HFONT, kCount> fonts{};
    std::array<HFONT, kCount> underlined{};
    about::Underlines underlines{};
    // linkIndex of the link the left button went down on, or -1; the next button release uses it
    // up.
    int pressedLink = -1;
    bool done = false;
    HCURSOR hand = nullptr;
    HostServices* host = nullptr;
};

const Element& At(std::size_t i)
{
    return about::kElements[i];
}

// The version line is put together at run time, so lblApp takes it instead of its table text. A
// null text becomes "", since a std::string must not be built from a null pointer.
std::string TextOf(const State& s, const Element& e)
{
    if (std::string_view(e.name) == "lblApp")
        return s.versionLine;
    return e.text ? e.text : "";
}

// Right and bottom are exclusive, as GDI wants them: x 10 and w 20 give right 30, and column 29 is
// the last one filled.
RECT RectOf(const panel::Box& b)
{
    return {b.x, b.y, b.x + b.w, b.y + b.h};
}

// The design's own face, at the design's pixel size times the scale.
HFONT FontOf(const State& s, const Element& e, bool underline)
{
    // A negative height asks for the character height without the internal leading: pixel size 11
    // at scale 2 gives -22. The caller owns the font and must have checked that windowsFamily is
    // not null.
    return CreateFontW(-e.face.pixelSize * s.scale, 0, 0, 0, e.face.bold ? FW_BOLD : FW_NORMAL, FALSE,
                       underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       NONANTIALIASED_QUALITY, DEFAULT_PITCH, Wide(e.face.windowsFamily).c_str());
}

COLORREF InkColour(Ink ink)
{
    switch (ink) {
    case Ink::Black:
        return RGB(0, 0, 0);
    case Ink::White:
        return RGB(255, 255, 255);
    case Ink::Blue:
        return RGB(0, 0, 255);
    case Ink::ButtonShadow:
        return GetSysColor(COLOR_3DSHADOW);
    case Ink::ButtonHighlight:
        return GetSysColor(COLOR_3DHILIGHT);
    case Ink::ButtonFace:
        return GetSysColor(COLOR_3DFACE);
    default:
        return GetSysColor(COLOR_WINDOWTEXT);
    }
}

// Fonts made and boxes laid out once: a label fitted to its text as the
// shared rules place it, every other element at its design box.
void LayOut(State& s)
{
    // The window does not exist yet, so the text is measured on the screen's device context.
    HDC dc = GetDC(nullptr);
    for (std::size_t i = 0; i < kCount; ++i) {
        const Element& e = At(i);
        s.boxes[i] = about::DesignBox(e, s.scale);
        if (e.face.windowsFamily == nullptr)
            continue;
        s.fonts[i] = FontOf(s, e, false);
        // A second font that differs only in its underline, so hovering swaps fonts without a new
        // layout.
        if (e.kind == Kind::Link)
            s.underlined[i] = FontOf(s, e, true);
        if (e.fit == about::Fit::Fixed)
            continue;
        const std::wstring text = Wide(TextOf(s, e));
        HGDIOBJ old = SelectObject(dc, s.fonts[i]);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        // The old font goes back before the context is released, so that ours is no longer
        // selected anywhere when FreeFonts deletes it.
        SelectObject(dc, old);
        // The design height is the least height: text 13 high in a box of 15 keeps 15, text 18
        // high gets 18.
        s.boxes[i] = about::FittedBox(e, {size.cx, std::max<int>(size.cy, s.boxes[i].h)}, s.scale);
    }
    ReleaseDC(nullptr, dc);
}

void FreeFonts(State& s)
{
    // The handles are not reset, so this may run only once for a State.
    for (std::size_t i = 0; i < kCount; ++i) {
        if (s.fonts[i])
            DeleteObject(s.fonts[i]);
        if (s.underlined[i])
            DeleteObject(s.underlined[i]);
    }
}

void Paint(State& s)
{
    PAINTSTRUCT paint;
    // BeginPaint also validates the dirty region; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(s.window, &paint);
    RECT client;
    GetClientRect(s.window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    SetBkMode(dc, TRANSPARENT);
    // Rows run front to back: the last is drawn first.
    for (std::size_t n = kCount; n-- > 0;) {
        // With three rows n is 2, 1, 0 here: the loop test compares n before lowering it, so the
        // unsigned index never wraps in the body.
        const Element& e = At(n);
        const RECT box = RectOf(s.boxes[n]);
        switch (e.kind) {
        case Kind::Band:
        case Kind::Line: {
            HBRUSH brush = CreateSolidBrush(InkColour(e.ink));
            FillRect(dc, &box, brush);
            DeleteObject(brush);
            break;
        }
        case Kind::Image: {
            const int side = 32 * s.scale;
            // Loaded at the exact side, 64 pixels at scale 2, and without LR_SHARED, so each paint
            // owns its icon and has to destroy it.
            HICON icon = static_cast<HICON>(
                LoadImageA(s.instance, MAKEINTRESOURCEA(IDI_PADLOCK), IMAGE_ICON, side, side, 0));
            DrawIconEx(dc, box.left, box.top, icon, side, side, 0, nullptr, DI_NORMAL);
            DestroyIcon(icon);
            break;
        }
        case Kind::Label:
        case Kind::Link: {
            // linkIndex is used as an index only once the kind is known to be Link.
            const bool underline = e.kind == Kind::Link && s.underlines[static_cast<std::size_t>(e.linkIndex)];
            HGDIOBJ old = SelectObject(dc, underline ? s.underlined[n] : s.fonts[n]);
            SetTextColor(dc, InkColour(e.ink));
            const std::wstring text = Wide(TextOf(s, e));
            RECT area = box;
            // DT_NOPREFIX draws an ampersand as it is. A fixed label wraps within its box; a
            // fitted one stays on one line and may run past its box rather than lose its edge.
            DrawTextW(dc, text.c_str(), -1, &area,
                      DT_NOPREFIX | (e.fit == about::Fit::Fixed ? DT_WORDBREAK : DT_SINGLELINE | DT_NOCLIP));
            SelectObject(dc, old);
            break;
        }
        case Kind::Button:
            break;  // the OK button is a child window
        }
    }
    EndPaint(s.window, &paint);
}

// Hands the shared hit test the laid-out boxes, so a fitted label reacts over its fitted width.
// Null means the point is on no element.
const Element* ElementAt(const State& s, POINT at)
{
    const int i = about::ElementAt(at.x, at.y, [&s](int index) { return s.boxes[static_cast<std::size_t>(index)]; });
    return i < 0 ? nullptr : &At(static_cast<std::size_t>(i));
}

// Called on each mouse move, so it repaints only when the set of underlines has changed.
void ShowUnderlines(State& s, const about::Underlines& underlines)
{
    if (underlines == s.underlines)
        return;
    s.underlines = underlines;
    InvalidateRect(s.window, nullptr, FALSE);
}

// A returned result and a thrown HostError end up in one LinkOutcome, and LinkFailureMessage alone
// decides whether there is something to say.
void OpenLink(State& s, const Element& link)
{
    about::LinkOutcome outcome;
    try {
        outcome.result = s.host->OpenDocument({s.window}, "Open", link.target, {}, {}, kShowMaximized);
    } catch (const HostError& error) {
        outcome.threw = true;
        outcome.errorNumber = error.number();
        outcome.errorText = error.text();
    }
    if (const std::optional<std::string> message = about::LinkFailureMessage(outcome))
        s.host->ShowMessage(*message, MessageIcon::Stop, about::text::kWebAccess, {s.window});
    ShowUnderlines(s, {});
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The State pointer arrives with this message. The window handle is stored here too, because
    // further messages come before CreateWindowExW returns. The message then goes on to
    // DefWindowProcW, whose TRUE lets creation continue.
    if (message == WM_NCCREATE) {
        auto* state = static_cast<State*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        state->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    }
    auto* s = reinterpret_cast<State*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // A few messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE and find no State.
    if (!s)
        return DefWindowProcW(window, message, wParam, lParam);
    // Meaningful for the mouse messages only. The macros keep the sign, which matters while the
    // mouse is captured: a point 5 left of the window is -5, not 65531.
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_PAINT:
        Paint(*s);
        return 0;
    // Paint fills the whole client area itself; claiming the erase as done avoids a flash of
    // background.
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE: {
        const Element* e = ElementAt(*s, at);
        const about::MoveRole role = e ? about::MoveRoleOf(*e) : about::MoveRole::ClearsLinks;
        ShowUnderlines(*s, about::AfterMove(s->underlines, role, e ? e->linkIndex : -1));
        return 0;
    }
    case WM_SETCURSOR: {
        // This message's lParam holds a hit-test code and not a position, so the cursor is asked
        // for its own.
        POINT cursor;
        GetCursorPos(&cursor);
        ScreenToClient(window, &cursor);
        const Element* e = ElementAt(*s, cursor);
        if (LOWORD(lParam) == HTCLIENT && e && e->kind == Kind::Link && s->hand) {
            SetCursor(s->hand);
            return TRUE;
        }
        break;
    }
    case WM_LBUTTONDOWN: {
        const Element* e = ElementAt(*s, at);
        s->pressedLink = e && e->kind == Kind::Link ? e->linkIndex : -1;
        // With the capture the release arrives here even when the button comes up outside the
        // window.
        SetCapture(window);
        return 0;
    }
    case WM_LBUTTONUP: {
        ReleaseCapture();
        const Element* e = ElementAt(*s, at);
        const int pressed = s->pressedLink;
        // Cleared before OpenLink, so one press opens at most one link.
        s->pressedLink = -1;
        if (e && e->kind == Kind::Link && about::LinkClicked(pressed, e->linkIndex, true))
            OpenLink(*s, *e);
        return 0;
    }
    case WM_COMMAND:
        // IsDialogMessageW in Run's loop turns Esc into IDCANCEL and Enter into the default
        // button's id, kOkId, which equals IDOK.
        if (LOWORD(wParam) == kOkId || LOWORD(wParam) == IDCANCEL)
            DestroyWindow(window);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        // A flag rather than PostQuitMessage, which would end the whole program's message loop and
        // not just the one in Run.
        s->done = true;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void AboutWindow::Run(HINSTANCE instance, HWND owner, HostServices& host)
{
    // Registered by the first call only, since a second registration of the same name would fail;
    // later calls reuse the result.
    static const bool registered = [instance] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        const std::wstring name = Wide(kClassName);
        windowClass.lpszClassName = name.c_str();
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered)
        return;
    State s;
    s.instance = instance;
    s.host = &host;
    const UINT dpi = GetDpiForWindow(owner);
    // Rounded to a whole number of at least 1: 120 dpi is 1.25 and gives 1, 144 dpi is 1.5 and
    // gives 2.
    s.scale = std::max(1, static_cast<int>(std::lround(dpi / static_cast<double>(USER_DEFAULT_SCREEN_DPI))));
    s.versionLine = about::WithBuildNumber(
        about::VersionLine(std::string(design::kTitle), design::kVersionMajor, design::kVersionMinor),
        design::kVersionPatch);
    // One cursor for each scale from 1 to 3; a scale of 4 is held to 3 and takes index 2.
    const int handIds[] = {IDC_HAND_ABOUT_1, IDC_HAND_ABOUT_2, IDC_HAND_ABOUT_3};
    s.hand = static_cast<HCURSOR>(
        LoadImageA(instance, MAKEINTRESOURCEA(handIds[std::min(s.scale, 3) - 1]), IMAGE_CURSOR, 0, 0, 0));
    // Needs the scale and version line set above, and must come before the window, whose first
    // paint reads the boxes and fonts.
    LayOut(s);

    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
    const panel::Box client = about::ClientBox(s.scale);
    RECT outer{0, 0, client.w, client.h};
    // Grows the client size by caption and frame. Left and top turn negative, so the width is
    // right minus left.
    AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_DLGMODALFRAME, dpi);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    // Centred on the screen as the shared rules place it, in unscaled twips.
    const auto twips = [&s](int pixels) { return static_cast<float>(pixels) / s.scale * about::kTwipsPerPixel; };
    const about::PlaceTwips place = about::CentredPlace(
        twips(GetSystemMetrics(SM_CXSCREEN)), twips(GetSystemMetrics(SM_CYSCREEN)),
        static_cast<double>(width) / s.scale, static_cast<double>(height) / s.scale);
    // The inverse of twips: at scale 2 a length of 1920 pixels counts as 960 design pixels in
    // twips, and comes back as 1920.
    const auto pixels = [&s](float t) { return static_cast<int>(std::lround(t / about::kTwipsPerPixel * s.scale)); };
    const std::wstring name = Wide(kClassName);
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, name.c_str(), Wide(about::text::kCaption).c_str(), style,
                                  pixels(place.left), pixels(place.top), width, height, owner, nullptr, instance, &s);
    if (!window) {
        FreeFonts(s);
        return;
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        const Element& e = At(i);
        if (e.kind != Kind::Button)
            continue;
        const panel::Box& box = s.boxes[i];
        HWND ok = CreateWindowExW(0, L"BUTTON", Wide(e.text).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, box.x, box.y, box.w, box.h,
                                  window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOkId)), instance, nullptr);
        // The button only borrows the font; the State still owns it.
        SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(s.fonts[i]), FALSE);
        SetFocus(ok);
    }
    // Disabling the owner is what makes the window modal; each way out after this point has to
    // enable it again.
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    MSG message{};
    // done is tested first, so the loop does not wait for another message once the window is gone.
    while (!s.done && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // A WM_QUIT taken here was meant for the program's outer loop, so it is posted again.
    if (message.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(message.wParam));
    EnableWindow(owner, TRUE);
    // Windows may have activated another window while the owner was disabled, so the owner is
    // brought back once it is enabled.
    SetActiveWindow(owner);
    FreeFonts(s);
}

}  // namespace vantrel
