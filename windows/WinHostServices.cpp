/*
 * Carries out what the panel asks of Windows: message boxes, opening documents, reading numbers
 * and measuring the screen and window frames. Measures are divided by scale_, so callers get them
 * in the panel's own units whatever the display's scale. Failures come back as an empty or default
 * result, except a shell function that cannot be loaded, which throws HostError.
 */
#include "windows/WinHostServices.h"

#include "design/Units.h"
#include "windows/LateLibraries.h"
#include "windows/WideText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {

// A whole text as a float in plain digits: a sign, digits, one '.', an
// exponent; nothing when anything is left over or it overflows a float.
std::optional<float> PlainNumber(std::string text)
{
    // from_chars skips no blanks and takes no leading '+', so both are removed first: " +1.5 "
    // reads as 1.5.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    if (start < text.size() && text[start] == '+')
        ++start;
    float value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The number must use up the whole text, so "1.5x" gives nothing.
    if (first == last || error != std::errc{} || end != last)
        return std::nullopt;
    return value;
}

}  // namespace

WinHostServices::WinHostServices(HINSTANCE instance, std::function<void()> pump)
    : instance_(instance),
      pump_(std::move(pump))
{
}

void WinHostServices::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title,
                                  WindowHandle owner)
{
    // The icon's value is itself the MB_ICON flag and is joined to the buttons unchanged.
    MessageBoxW(WindowOf(owner), Wide(text).c_str(), Wide(title).c_str(), MB_OK | static_cast<UINT>(icon));
}

long WinHostServices::OpenDocument(WindowHandle owner, const std::string& verb, const std::string& target,
                                   const std::string& parameters, const std::string& directory, int show)
{
    // Empty parameters and directory are passed as null, which ShellExecute takes as not given.
    const auto orNull = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
    const std::optional<HINSTANCE> result = late::ShellExecuteA(WindowOf(owner), verb.c_str(), target.c_str(),
                                                                orNull(parameters), orNull(directory), show);
    if (!result)
        throw HostError(kShellUnavailable, "Error in loading DLL");
    // The handle is really a number: above 32 means success, lower values are error codes.
    return static_cast<long>(reinterpret_cast<INT_PTR>(*result));
}

// The user's own decimal separator first; what this program writes is plain
// digits, readable whatever the user's locale.
std::optional<float> WinHostServices::ReadNumber(const std::string& text)
{
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0) {
        const std::string decimal = Utf8(separator);
        if (!decimal.empty() && decimal != ".") {
            // A text with a '.' is taken as plain digits at once. Otherwise the first local
            // separator becomes '.': with a decimal comma, "12,5" is read as "12.5". A text
            // without a separator is copied whole, and one that still fails gets the plain reading
            // below.
            if (text.find('.') == std::string::npos) {
                std::string local;
                const std::size_t at = text.find(decimal);
                local.append(text, 0, std::min(at, text.size()));
                if (at != std::string::npos) {
                    local.push_back('.');
                    local.append(text, at + decimal.size());
                }
                if (const std::optional<float> value = PlainNumber(local))
                    return value;
            }
        }
    }
    return PlainNumber(text);
}

std::optional<TwipsSize> WinHostServices::ScreenSize()
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // Device pixels become panel pixels before twips: a width of 1920 at scale 2 counts as 960.
    return TwipsSize{static_cast<float>(width) / static_cast<float>(scale_) * design::kTwipsPerPixel,
                     static_cast<float>(height) / static_cast<float>(scale_) * design::kTwipsPerPixel};
}

FrameMargins WinHostServices::WindowFrame(WindowHandle window)
{
    const HWND handle = WindowOf(window);
    if (!handle)
        return {};
    // Growing an empty rectangle by the frame leaves the margins in its edges, left and top
    // negative: (-8, -31, 8, 8) at scale 2 gives 4, 15.5, 4 and 4.
    RECT outer{0, 0, 0, 0};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_EXSTYLE));
    if (!AdjustWindowRectExForDpi(&outer, style, FALSE, extended, GetDpiForWindow(handle)))
        return {};
    const double s = scale_;
    return {-outer.left / s, -outer.top / s, outer.right / s, outer.bottom / s};
}

}  // namespace vantrel
