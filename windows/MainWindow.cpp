/*
 * Runs the main window between Win32 and the panel's controller. Messages come in through
 * Procedure to Handle, which turns mouse positions into panel pixels and passes them, keys and
 * timer ticks on. The controller answers through the calls it makes back, chiefly Repaint, which
 * redraws boxes of the raster, copies them into bgrx_ and invalidates the matching area for a
 * later WM_PAINT. The image stays in unscaled panel pixels; scale_ is applied on the way to and
 * from Windows. Repaint and Say also work while window_ is still null, and then only store their
 * result.
 */
#include "windows/MainWindow.h"

#include "design/Captions.h"
#include "design/PanelLayout.h"
#include "panel/AccessibleParts.h"
#include "panel/KeyCommands.h"
#include "panel/PanelChange.h"
#include "panel/Placement.h"
#include "windows/AboutWindow.h"
#include "windows/Resources.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace vantrel {

namespace {

// The sizing frame stays although the size is fixed: WM_GETMINMAXINFO and WM_SIZING hold the size.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
constexpr int kWidth = PanelRaster::kWidth;
constexpr int kHeight = PanelRaster::kHeight;
// A live region's text changed (oleacc's constant, absent from older headers).
constexpr DWORD kLiveRegionChanged = 0x8019;
// A pump gives the window system at most this long before the event goes on.
constexpr DWORD kPumpLimitMs = 50;

// The time of day in milliseconds, which seeds the deals.
std::uint64_t TimeOfDayMs()
{
    // Local time, from 0 to 86,399,999: 01:02:03.004 gives ((1 * 60 + 2) * 60 + 3) * 1000 + 4 =
    // 3,723,004.
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ((static_cast<std::uint64_t>(now.wHour) * 60 + now.wMinute) * 60 + now.wSecond) * 1000 + now.wMilliseconds;
}

}  // namespace

// Members are built in the order the class declares them: controller_ takes random_ and ticks_,
// and raster_ takes the controller's state, so those must stay declared earlier.
MainWindow::MainWindow(HINSTANCE instance)
    : instance_(instance),
      host_(instance, [this] { PumpEvents(); }),
      random_(TimeOfDayMs),
      controller_(*this, random_, ticks_, &PanelRaster::LevelWidth),
      raster_(controller_.State()),
      bgrx_(static_cast<std::size_t>(kWidth) * kHeight)
{
    ticks_.OnTick([this] { controller_.Tick(); });
    // With no window yet this only fills bgrx_, so that the first WM_PAINT has a whole image to
    // show.
    Repaint({{0, 0, kWidth, kHeight}}, 0);
}

// The order matters: the scale needs a window to ask for its DPI, the position and size need the
// scale, and the window is shown only once it is placed and the board loaded.
bool MainWindow::Open(int show)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Without this style Windows sends no WM_LBUTTONDBLCLK, and a second quick press would reach
    // the controller as a single click.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance_;
    windowClass.hIcon = static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(IDI_PADLOCK), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm = static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(IDI_PADLOCK), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                        0));
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExA(&windowClass))
        return false;
    // One hand for each of the scales 1, 2 and 3. One that fails to load stays null, and
    // UpdatePointer then shows the arrow.
    const int handIds[] = {IDC_HAND_MAIN_1, IDC_HAND_MAIN_2, IDC_HAND_MAIN_3};
    for (std::size_t i = 0; i < hands_.size(); ++i)
        hands_[i] = static_cast<HCURSOR>(LoadImageA(instance_, MAKEINTRESOURCEA(handIds[i]), IMAGE_CURSOR, 0, 0, 0));

    // The last argument carries this object to Procedure. The size given here is unscaled and is
    // replaced below, once the DPI is known.
    window_ = CreateWindowExA(0, kClassName, std::string(design::kTitle).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              panel::kOuterWidth, panel::kOuterHeight, nullptr, nullptr, instance_, this);
    if (!window_)
        return false;
    ticks_.SetWindow(window_);
    SetScale(GetDpiForWindow(window_));
    // The place is taken before the first deal, as part of the load.
    const PixelPosition corner = ToPixels(RestorePlacement(host_, kFallbackPosition));
    // The corner is in panel pixels, as SavePlace stores it: at scale 2, (100, 80) becomes device
    // position (200, 160).
    const SIZE size = OuterSize();
    SetWindowPos(window_, nullptr, corner.x * scale_, corner.y * scale_, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    controller_.Load();
    ShowWindow(window_, show);
    UpdateWindow(window_);
    return true;
}

// WM_NCCREATE stores the object's pointer with the window, and window_ is set there because Handle
// needs it before CreateWindowExA returns. Messages that come earlier find no pointer and get the
// default handling. The pointer stays stored, so the object must outlive its window.
LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->window_ = window;
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers the whole client area
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // With the mouse captured, the release arrives here even when the button is let go outside
        // the window.
        SetCapture(window_);
        controller_.PointerDown(PanelX(lParam), PanelY(lParam), message == WM_LBUTTONDBLCLK ? 2 : 1);
        return 0;
    case WM_LBUTTONUP:
        // Capture is given up before the controller hears of the release, so that nothing it
        // starts runs with the mouse still held.
        if (GetCapture() == window_)
            ReleaseCapture();
        controller_.PointerUp(PanelX(lParam), PanelY(lParam));
        return 0;
    case WM_MOUSEMOVE:
        controller_.PointerMove(PanelX(lParam), PanelY(lParam));
        return 0;
    case WM_SETCURSOR:
        // The window class has no cursor, so the client area's is set here, and TRUE ends the
        // handling. Over the frame the default handling picks the sizing arrows.
        if (LOWORD(lParam) == HTCLIENT) {
            UpdatePointer();
            return TRUE;
        }
        break;
    case WM_KEYDOWN:
        Key(wParam, lParam);
        return 0;
    case WM_KEYUP:
        KeyUp(wParam);
        return 0;
    case WM_TIMER:
        if (wParam == WinTickSource::kTimerId)
            ticks_.Fired();
        return 0;
    case WM_GETMINMAXINFO: {
        // The outer size is fixed: no drag of the frame and no maximising changes it.
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        const SIZE size = OuterSize();
        info->ptMinTrackSize = {size.cx, size.cy};
        info->ptMaxTrackSize = {size.cx, size.cy};
        info->ptMaxSize = {size.cx, size.cy};
        return 0;
    }
    case WM_SIZING: {
        // Right and bottom are worked out anew from left and top, so the outline dragged keeps the
        // fixed size too.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const SIZE size = OuterSize();
        rect->right = rect->left + size.cx;
        rect->bottom = rect->top + size.cy;
        return TRUE;
    }
    case WM_DPICHANGED: {
        // Only the suggested corner is used; the size comes from the whole-number scale, which can
        // differ from Windows' suggestion. bgrx_ is unscaled, so painting again is enough.
        SetScale(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        const SIZE size = OuterSize();
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    }
    case WM_GETOBJECT:
        // OBJID_CLIENT is a negative 32-bit number, so lParam is cut to LONG before the two are
        // compared.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (!accessible_)
                accessible_ = new AccessibleClient(window_, *this);
            return LresultFromObject(__uuidof(IAccessible), wParam, accessible_);
        }
        break;
    case AccessibleClient::kPressMessage: {
        // A press through MSAA, as a click on the part would be.
        const int part = static_cast<int>(wParam);
        if (part >= 0 && part < panel_parts::kCount && panel_parts::Pressable(part))
            controller_.Activate(panel_parts::ElementOf(part));
        return 0;
    }
    case WM_CLOSE:
        // Finish reads the window's position, so it must run before the window is destroyed.
        // DestroyWindow sends WM_DESTROY, which calls Finish again and also serves a window
        // destroyed without WM_CLOSE.
        Finish();
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        Finish();
        // A screen reader may still hold the object, so it is disconnected rather than deleted;
        // the pointer is cleared because the window's reference is gone.
        if (accessible_) {
            accessible_->Disconnect();
            accessible_ = nullptr;
        }
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}

// Whole-number scale: each panel pixel a block of scale x scale device pixels.
void MainWindow::SetScale(UINT dpi)
{
    // Rounds to the nearest whole number, never below 1: 96 and 120 DPI give 1, 144 (1.5) and 192
    // give 2.
    scale_ = std::max(1, static_cast<int>(std::lround(dpi / static_cast<double>(USER_DEFAULT_SCREEN_DPI))));
    host_.SetScale(scale_);
}

SIZE MainWindow::OuterSize() const
{
    return {panel::kOuterWidth * scale_, panel::kOuterHeight * scale_};
}

double MainWindow::PanelX(LPARAM lParam) const
{
    // The macro keeps the sign, which a captured mouse left of the client area needs. At scale 2,
    // client x 101 is panel x 50.5.
    return GET_X_LPARAM(lParam) / static_cast<double>(scale_);
}

double MainWindow::PanelY(LPARAM lParam) const
{
    return GET_Y_LPARAM(lParam) / static_cast<double>(scale_);
}

void MainWindow::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The whole image is handed over each time; the paint DC clips it to the invalid area.
    StretchDIBits(dc, 0, 0, kWidth * scale_, kHeight * scale_, 0, 0, kWidth, kHeight, bgrx_.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
    // The keyboard's focus ring, over the panel's own pixels.
    if (const std::optional<panel::Box> ring = controller_.Focus().Ring()) {
        const int s = scale_;
        const int w = panel::kFocusRingWidth;
        const panel::Rgb c = panel::kFocusRing;
        HBRUSH brush = CreateSolidBrush(RGB(c.r, c.g, c.b));
        // Top and bottom bars run the full width and the side bars fit between them. A box at (10,
        // 20) of 30 x 15 with width 1 at scale 2 has its top bar from (20, 40) to (80, 42) and its
        // left bar from y 42 to 68.
        const RECT sides[] = {
            {ring->x * s, ring->y * s, (ring->x + ring->w) * s, (ring->y + w) * s},
            {ring->x * s, (ring->y + ring->h - w) * s, (ring->x + ring->w) * s, (ring->y + ring->h) * s},
            {ring->x * s, (ring->y + w) * s, (ring->x + w) * s, (ring->y + ring->h - w) * s},
            {(ring->x + ring->w - w) * s, (ring->y + w) * s, (ring->x + ring->w) * s, (ring->y + ring->h - w) * s},
        };
        for (const RECT& side : sides)
            FillRect(dc, &side, brush);
        // A brush is made at each paint with a ring, so it must be freed here or GDI handles would
        // run out.
        DeleteObject(brush);
    }
    EndPaint(window_, &paint);
}

void MainWindow::Key(WPARAM key, LPARAM flags)
{
    // Bit 30: the key was already down, a repeat of a held key.
    const bool repeat = (flags & (LPARAM{1} << 30)) != 0;
    // The state of Shift as of this message, not of this moment; negative means down.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (key) {
    case VK_TAB:
        controller_.MoveFocus(shift ? FocusMove::Previous : FocusMove::Next);
        return;
    case VK_LEFT:
        controller_.MoveFocus(FocusMove::Left);
        return;
    case VK_RIGHT:
        controller_.MoveFocus(FocusMove::Right);
        return;
    case VK_UP:
        controller_.MoveFocus(FocusMove::Up);
        return;
    case VK_DOWN:
        controller_.MoveFocus(FocusMove::Down);
        return;
    case VK_SPACE:
        // Only a fresh press arms the release, and repeats leave it armed. A Space already held
        // when the focus came here sends repeats alone and so presses nothing.
        pressOnRelease_ = pressOnRelease_ || !repeat;
        return;
    case VK_RETURN:
        controller_.PressFocused();
        return;
    case VK_END:
        controller_.Key(CommandFor(CommandKey::End, false));
        return;
    // The second argument is true for the keypad's two keys alone. The main block's keys below
    // depend on Shift instead, so one key gives Plus or Equal, the other Underscore or Minus.
    case VK_ADD:
        controller_.Key(CommandFor(CommandKey::Plus, true));
        return;
    case VK_SUBTRACT:
        controller_.Key(CommandFor(CommandKey::Minus, true));
        return;
    case VK_OEM_PLUS:
        controller_.Key(CommandFor(shift ? CommandKey::Plus : CommandKey::Equal, false));
        return;
    case VK_OEM_MINUS:
        controller_.Key(CommandFor(shift ? CommandKey::Underscore : CommandKey::Minus, false));
        return;
    default:
        return;
    }
}

// Space presses when it is let go, once however long it was held, as a
// button does and as the desktop edition does.
void MainWindow::KeyUp(WPARAM key)
{
    // The flag is cleared before the press runs, so messages handled during the press cannot set
    // off a second one.
    if (key == VK_SPACE && std::exchange(pressOnRelease_, false))
        controller_.PressFocused();
}

void MainWindow::UpdatePointer()
{
    // scale_ is at least 1, so the index runs from 0 to 2; scales above 3 use the largest hand.
    const HCURSOR hand = hands_[static_cast<std::size_t>(std::min(scale_, 3) - 1)];
    SetCursor(hand_ && hand ? hand : LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));  // IDC_ARROW
}

void MainWindow::SavePlace()
{
    // The reverse of the placing in Open. The division drops the remainder: at scale 2 a left edge
    // of 201 is saved as 100 and comes back at 200. Windows parks a minimised window far off the
    // screen, so its position would be useless.
    RECT outer;
    if (!IsIconic(window_) && GetWindowRect(window_, &outer))
        SavePlacement(host_, {outer.left / scale_, outer.top / scale_});
}

void MainWindow::Finish()
{
    // Close decides whether the place is saved.
    if (controller_.Close())
        SavePlace();
}

// ---- What the controller asks ---------------------------------------------

void MainWindow::Repaint(const std::vector<panel::Box>& boxes, int changes)
{
    // The pointer is taken once for all boxes, so the raster must keep its pixels in the same
    // memory while it paints.
    const std::uint8_t* rgba = raster_.Pixels();
    for (const panel::Box& box : boxes) {
        raster_.Paint(box);
        // Boxes may reach past the panel: x -3 with width 10 copies columns 0 to 6. One wholly
        // outside copies and invalidates nothing.
        const int left = std::max(box.x, 0), right = std::min(box.x + box.w, kWidth);
        const int top = std::max(box.y, 0), bottom = std::min(box.y + box.h, kHeight);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const std::uint8_t* p = rgba + (static_cast<std::size_t>(y) * kWidth + x) * 4;
                // Red 0x12, green 0x34 and blue 0x56 become 0x00123456, which lies in memory as
                // blue, green, red, unused.
                bgrx_[static_cast<std::size_t>(y) * kWidth + x] = (std::uint32_t{p[0]} << 16)
                                                                  | (std::uint32_t{p[1]} << 8) | p[2];
            }
        }
        if (window_ && right > left && bottom > top) {
            const RECT area{left * scale_, top * scale_, right * scale_, bottom * scale_};
            InvalidateRect(window_, &area, FALSE);
        }
    }
    // Sent after the last box.
    if (window_)
        NotifyParts(changes);
}

PanelElement MainWindow::AccessibleFocus() const
{
    return GetFocus() == window_ ? controller_.Focus().Focused() : PanelElement{};
}

void MainWindow::NotifyChild(DWORD event, long child)
{
    // A client that gets the event asks for the object with WM_GETOBJECT and then for this child,
    // so the state it reads must already be the new one.
    NotifyWinEvent(event, window_, OBJID_CLIENT, child);
}

void MainWindow::NotifyParts(int changes)
{
    using namespace panel_parts;
    for (const Touched& touched : TouchedBy(changes)) {
        const long child = AccessibleClient::ChildOf(touched.part);
        switch (touched.news) {
        case News::Checked:
        case News::Available:
            NotifyChild(EVENT_OBJECT_STATECHANGE, child);
            break;
        case News::Name:
            NotifyChild(EVENT_OBJECT_NAMECHANGE, child);
            break;
        case News::Presence:
            // The event follows the banner's state after the change, as the change itself does not
            // tell showing from hiding.
            NotifyChild(controller_.State().BannerVisible() ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, child);
            break;
        }
    }
    // Focus is told only while this window has the keyboard; when no part has it, the client
    // itself is named.
    if ((changes & kFocusChanged) && GetFocus() == window_) {
        const int part = PartOf(controller_.Focus().Focused());
        NotifyChild(EVENT_OBJECT_FOCUS, part < 0 ? CHILDID_SELF : AccessibleClient::ChildOf(part));
    }
}

void MainWindow::ShowHandPointer(bool hand)
{
    // Windows asks for the cursor when the mouse moves, so a change under a resting mouse is
    // applied at once. The checks leave the cursor alone over other windows and over this window's
    // frame; WindowFromPoint needs screen coordinates and so comes before ScreenToClient.
    hand_ = hand;
    POINT at;
    RECT client;
    if (window_ && GetCursorPos(&at) && WindowFromPoint(at) == window_ && ScreenToClient(window_, &at)
        && GetClientRect(window_, &client) && PtInRect(&client, at))
        UpdatePointer();
}

void MainWindow::OpenAbout()
{
    controller_.SetModal(true);
    AboutWindow::Run(instance_, window_, host_);
    controller_.SetModal(false);
}

void MainWindow::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title)
{
    // The box runs a message loop of its own, in which this window still gets messages such as its
    // timer's, so the controller is told for that time.
    controller_.SetModal(true);
    host_.ShowMessage(text, icon, title, {window_});
    controller_.SetModal(false);
}

// The spoken line takes the text as its name; screen readers read a live
// region's new name out.
void MainWindow::Say(const std::string& text)
{
    // Stored before the events go out, because clients answer them by reading the name.
    said_ = text;
    if (!window_)
        return;
    NotifyChild(EVENT_OBJECT_NAMECHANGE, AccessibleClient::kSpokenChild);
    NotifyChild(kLiveRegionChanged, AccessibleClient::kSpokenChild);
}

// Paints what waits, then runs the messages that came; a pump nested too
// deep leaves the player's input waiting, in its order (PumpNesting).
void MainWindow::PumpEvents()
{
    const PumpNesting::Scope scope(nesting_);
    if (window_)
        UpdateWindow(window_);
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. The limit is checked between messages, so one slow handler can overrun it.
    const DWORD start = GetTickCount();
    MSG message;
    while (GetTickCount() - start < kPumpLimitMs) {
        bool found = false;
        if (scope.TakesInput()) {
            found = PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
        } else {
            // Three ranges that leave out the keyboard's and the mouse's messages, which stay
            // queued, while timer and paint messages still run.
            found = PeekMessageA(&message, nullptr, 0, WM_KEYFIRST - 1, PM_REMOVE)
                    || PeekMessageA(&message, nullptr, WM_KEYLAST + 1, WM_MOUSEFIRST - 1, PM_REMOVE)
                    || PeekMessageA(&message, nullptr, WM_MOUSELAST + 1, 0xFFFFFFFF, PM_REMOVE);
        }
        if (!found)
            return;
        if (message.message == WM_QUIT) {
            // The quit message was taken off the queue here, so it is posted again for the outer
            // loop to end on.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace vantrel
