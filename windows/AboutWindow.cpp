#include "windows/AboutWindow.h"

#include "design/Version.h"
#include "panel/AboutHover.h"
#include "panel/AboutLayout.h"
#include "panel/AboutTexts.h"
#include "windows/Resources.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace vantrel {

namespace {

using about::Element;
using about::Ink;
using about::Kind;

constexpr const char* kClassName = "VantrelfrmAbout";
constexpr int kOkId = 1;

std::wstring Wide(const std::string& utf8)
{
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    wide.resize(wide.empty() ? 0 : wide.size() - 1);
    return wide;
}

struct State {
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
    int scale = 1;
    about::Underlines underlines{};
    int pressedLink = -1;
    bool done = false;
    HCURSOR hand = nullptr;
};

int Px(const State& s, int twips)
{
    return static_cast<int>(std::lround(twips / static_cast<double>(about::kTwipsPerPixel))) * s.scale;
}

RECT BoxOf(const State& s, const Element& e)
{
    return {Px(s, e.x1), Px(s, e.y1), Px(s, e.x1 + e.x2), Px(s, e.y1 + e.y2)};
}

std::string TextOf(const Element& e)
{
    if (std::string(e.name) == "lblApp")
        return "Vantrel " + std::to_string(design::kVersionMajor) + "." + std::to_string(design::kVersionMinor);
    return e.text ? e.text : "";
}

HFONT FontOf(const State& s, const Element& e, bool underline)
{
    return CreateFontW(-e.face.pixelSize * s.scale, 0, 0, 0, e.face.bold ? FW_BOLD : FW_NORMAL, FALSE,
                       underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       NONANTIALIASED_QUALITY, DEFAULT_PITCH, Wide(e.face.family).c_str());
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

// The text's box: a label fitted to its text keeps its left edge, or its
// centre when centred.
RECT TextBox(HDC dc, const State& s, const Element& e, const std::wstring& text)
{
    RECT box = BoxOf(s, e);
    if (e.fit == about::Fit::Fixed)
        return box;
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &measured, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    const int width = measured.right;
    if (e.fit == about::Fit::ToTextCentred) {
        const int centre = (box.left + box.right) / 2;
        box.left = centre - width / 2;
    }
    box.right = box.left + width;
    box.bottom = box.top + std::max<LONG>(measured.bottom, box.bottom - box.top);
    return box;
}

void Paint(State& s)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(s.window, &paint);
    RECT client;
    GetClientRect(s.window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    SetBkMode(dc, TRANSPARENT);
    // Rows run front to back: the last is drawn first.
    for (auto it = about::kElements.rbegin(); it != about::kElements.rend(); ++it) {
        const Element& e = *it;
        switch (e.kind) {
        case Kind::Band: {
            const RECT box = BoxOf(s, e);
            HBRUSH brush = CreateSolidBrush(InkColour(e.ink));
            FillRect(dc, &box, brush);
            DeleteObject(brush);
            break;
        }
        case Kind::Line: {
            HPEN pen = CreatePen(PS_SOLID, s.scale, InkColour(e.ink));
            HGDIOBJ old = SelectObject(dc, pen);
            MoveToEx(dc, Px(s, e.x1), Px(s, e.y1), nullptr);
            LineTo(dc, Px(s, e.x2), Px(s, e.y2));
            SelectObject(dc, old);
            DeleteObject(pen);
            break;
        }
        case Kind::Image: {
            const RECT box = BoxOf(s, e);
            HICON icon = static_cast<HICON>(
                LoadImageA(s.instance, MAKEINTRESOURCEA(IDI_PADLOCK), IMAGE_ICON, 32 * s.scale, 32 * s.scale, 0));
            DrawIconEx(dc, box.left, box.top, icon, 32 * s.scale, 32 * s.scale, 0, nullptr, DI_NORMAL);
            DestroyIcon(icon);
            break;
        }
        case Kind::Label:
        case Kind::Link: {
            const bool underline = e.kind == Kind::Link && s.underlines[static_cast<std::size_t>(e.linkIndex)];
            HFONT font = FontOf(s, e, underline);
            HGDIOBJ old = SelectObject(dc, font);
            SetTextColor(dc, InkColour(e.ink));
            const std::wstring text = Wide(TextOf(e));
            RECT box = TextBox(dc, s, e, text);
            DrawTextW(dc, text.c_str(), -1, &box,
                      DT_NOPREFIX | (e.fit == about::Fit::Fixed ? DT_WORDBREAK : DT_SINGLELINE));
            SelectObject(dc, old);
            DeleteObject(font);
            break;
        }
        case Kind::Button:
            break;  // the OK button is a child window
        }
    }
    EndPaint(s.window, &paint);
}

// The front-most element under a point that takes the pointer.
const Element* ElementAt(const State& s, POINT at)
{
    for (const Element& e : about::kElements) {
        if (about::PassesPointerThrough(e) || e.kind == Kind::Button)
            continue;
        const RECT box = BoxOf(s, e);
        if (PtInRect(&box, at))
            return &e;
    }
    return nullptr;
}

void ShowUnderlines(State& s, const about::Underlines& underlines)
{
    if (underlines == s.underlines)
        return;
    s.underlines = underlines;
    InvalidateRect(s.window, nullptr, FALSE);
}

void OpenLink(State& s, const Element& link)
{
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(s.window, "Open", link.target, nullptr, nullptr, SW_SHOWMAXIMIZED));
    if (result <= 32) {
        const std::string text = about::text::kUnableToOpen + std::to_string(result) + ")";
        MessageBoxA(s.window, text.c_str(), about::text::kWebAccess, MB_OK | MB_ICONHAND);
    }
    ShowUnderlines(s, {});
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* state = static_cast<State*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        state->window = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    }
    auto* s = reinterpret_cast<State*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!s)
        return DefWindowProcA(window, message, wParam, lParam);
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_PAINT:
        Paint(*s);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE: {
        const Element* e = ElementAt(*s, at);
        const about::MoveRole role = e ? about::MoveRoleOf(*e) : about::MoveRole::ClearsLinks;
        ShowUnderlines(*s, about::AfterMove(s->underlines, role, e ? e->linkIndex : -1));
        return 0;
    }
    case WM_SETCURSOR: {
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
        SetCapture(window);
        return 0;
    }
    case WM_LBUTTONUP: {
        ReleaseCapture();
        const Element* e = ElementAt(*s, at);
        const int pressed = s->pressedLink;
        s->pressedLink = -1;
        if (e && e->kind == Kind::Link && about::LinkClicked(pressed, e->linkIndex, true))
            OpenLink(*s, *e);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kOkId || LOWORD(wParam) == IDCANCEL)
            DestroyWindow(window);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        s->done = true;
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void AboutWindow::Run(HINSTANCE instance, HWND owner)
{
    static const bool registered = [instance] {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kClassName;
        windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
        return RegisterClassExA(&windowClass) != 0;
    }();
    if (!registered)
        return;
    State s;
    s.instance = instance;
    const UINT dpi = GetDpiForWindow(owner);
    s.scale = std::max(1, static_cast<int>(std::lround(dpi / static_cast<double>(USER_DEFAULT_SCREEN_DPI))));
    const int handIds[] = {IDC_HAND_ABOUT_1, IDC_HAND_ABOUT_2, IDC_HAND_ABOUT_3};
    s.hand = static_cast<HCURSOR>(
        LoadImageA(instance, MAKEINTRESOURCEA(handIds[std::min(s.scale, 3) - 1]), IMAGE_CURSOR, 0, 0, 0));

    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
    RECT outer{0, 0, Px(s, about::kClientWidthTwips), Px(s, about::kClientHeightTwips)};
    AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_DLGMODALFRAME, dpi);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    // Centred on the screen, as the window places itself at load.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    const std::wstring caption = Wide(about::text::kCaption);
    HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, Wide(kClassName).c_str(), caption.c_str(), style, left, top,
                                  width, height, owner, nullptr, instance, &s);
    if (!window)
        return;
    for (const Element& e : about::kElements) {
        if (e.kind != Kind::Button)
            continue;
        const RECT box = BoxOf(s, e);
        HWND ok = CreateWindowExA(0, "BUTTON", e.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, box.left,
                                  box.top, box.right - box.left, box.bottom - box.top, window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOkId)), instance, nullptr);
        HFONT font = FontOf(s, e, false);
        SendMessageA(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetFocus(ok);
    }
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    MSG message{};
    while (!s.done && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (message.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(message.wParam));
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
}

}  // namespace vantrel
