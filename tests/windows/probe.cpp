// Looks at the Windows edition from outside, as another program on the same
// desktop would, for the tests under Wine. One question on the command line,
// the answer on standard output in UTF-8:
//   rect               the main window's outer rectangle: LEFT TOP RIGHT BOTTOM
//   clock              the local time of day in milliseconds (GetLocalTime)
//   boxes TITLE        each visible dialog box titled TITLE, one line each:
//                      its children's texts joined by " | ", a line break
//                      written as \\n
//   icon TITLE         where the first such box shows its icon, in the box's
//                      client area: X Y W H; none without an icon
//   show STYLE TITLE TEXT
//                      a message box of this style (MB_ICON* values) with one
//                      OK, as a yardstick; returns when it is closed
//   parts              the main window's accessible parts through MSAA, one a
//                      line: NAME <TAB> ROLE <TAB> STATE <TAB> LEFT,TOP,W,H <TAB> ACTION
//   press CHILD        the child's default action (accDoDefaultAction): its HRESULT
//   hit X Y            the child at a point of the screen (accHitTest): its id,
//                      0 for the client itself, none outside
//   focus              the focused child (get_accFocus): its id, 0, or none
//   events MS          "ready", then for MS milliseconds each WinEvent of the
//                      main window's client: EVENT <TAB> CHILD, the event in hex

#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* wide, int length = -1)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, text.data(), n, nullptr, nullptr);
    if (length < 0 && !text.empty())
        text.pop_back();
    return text;
}

std::wstring Wide(const char* utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), n);
    text.pop_back();
    return text;
}

std::string TextOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return Utf8(text);
}

std::string ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return Utf8(name);
}

struct Search {
    std::wstring title;
    std::vector<HWND> found;
};

std::vector<HWND> BoxesTitled(const char* title)
{
    Search search{Wide(title), {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t text[1024] = {};
            GetWindowTextW(window, text, 1024);
            if (IsWindowVisible(window) && ClassOf(window) == "#32770" && s->title == text)
                s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int Boxes(const char* title)
{
    for (HWND box : BoxesTitled(title)) {
        std::vector<std::string> texts;
        EnumChildWindows(
            box,
            [](HWND child, LPARAM data) -> BOOL {
                std::string text;
                for (char c : TextOf(child))
                    text += c == '\n' ? std::string("\\n") : c == '\r' ? std::string() : std::string(1, c);
                if (!text.empty())
                    reinterpret_cast<std::vector<std::string>*>(data)->push_back(text);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&texts));
        std::string line;
        for (const std::string& text : texts)
            line += (line.empty() ? "" : " | ") + text;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

// A message box's icon is a visible static control of the icon kind.
int Icon(const char* title)
{
    const std::vector<HWND> boxes = BoxesTitled(title);
    if (boxes.empty())
        return 1;
    HWND icon = nullptr;
    EnumChildWindows(
        boxes.front(),
        [](HWND child, LPARAM data) -> BOOL {
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            if (ClassOf(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child)) {
                *reinterpret_cast<HWND*>(data) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&icon));
    RECT at;
    if (!icon || !GetWindowRect(icon, &at)) {
        std::printf("none\n");
        return 0;
    }
    MapWindowPoints(nullptr, boxes.front(), reinterpret_cast<POINT*>(&at), 2);
    std::printf("%ld %ld %ld %ld\n", at.left, at.top, at.right - at.left, at.bottom - at.top);
    return 0;
}

int Show(const char* style, const char* title, const char* text)
{
    const UINT icon = static_cast<UINT>(std::strtoul(style, nullptr, 10));
    std::printf("%d\n", MessageBoxW(nullptr, Wide(text).c_str(), Wide(title).c_str(), MB_OK | icon));
    return 0;
}

int Rect()
{
    HWND window = FindWindowW(L"VantrelForm1", nullptr);
    RECT outer;
    if (!window || !GetWindowRect(window, &outer))
        return 1;
    std::printf("%ld %ld %ld %ld\n", outer.left, outer.top, outer.right, outer.bottom);
    return 0;
}

std::string Flat(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n')
            c = ' ';
    return text;
}

// The main window's client as MSAA gives it; null when there is none.
IAccessible* Client()
{
    HWND window = FindWindowW(L"VantrelForm1", nullptr);
    if (!window)
        return nullptr;
    CoInitialize(nullptr);
    IAccessible* client = nullptr;
    // MinGW's oleacc import library gives a wrong IID_IAccessible: the
    // compiler's own is right.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&client))))
        return nullptr;
    return client;
}

void PrintChild(const VARIANT& child)
{
    if (child.vt == VT_I4)
        std::printf("%ld\n", child.lVal);
    else
        std::printf("none\n");
}

int Press(long id)
{
    IAccessible* client = Client();
    if (!client)
        return 2;
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    std::printf("0x%08lx\n", static_cast<unsigned long>(client->accDoDefaultAction(child)));
    client->Release();
    return 0;
}

int Hit(long x, long y)
{
    IAccessible* client = Client();
    if (!client)
        return 2;
    VARIANT child;
    VariantInit(&child);
    client->accHitTest(x, y, &child);
    PrintChild(child);
    client->Release();
    return 0;
}

int Focus()
{
    IAccessible* client = Client();
    if (!client)
        return 2;
    VARIANT child;
    VariantInit(&child);
    client->get_accFocus(&child);
    PrintChild(child);
    client->Release();
    return 0;
}

HWND watched = nullptr;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (window == watched && object == OBJID_CLIENT) {
        std::printf("%lx\t%ld\n", static_cast<unsigned long>(event), static_cast<long>(child));
        std::fflush(stdout);
    }
}

int Events(DWORD ms)
{
    watched = FindWindowW(L"VantrelForm1", nullptr);
    DWORD process = 0;
    if (!watched || !GetWindowThreadProcessId(watched, &process))
        return 1;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

int Parts()
{
    IAccessible* client = Client();
    if (!client)
        return 2;
    long count = 0;
    client->get_accChildCount(&count);
    for (long i = 1; i <= count; ++i) {
        VARIANT child;
        VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = i;
        BSTR name = nullptr, action = nullptr;
        VARIANT role, state;
        VariantInit(&role);
        VariantInit(&state);
        long x = 0, y = 0, w = 0, h = 0;
        client->get_accName(child, &name);
        client->get_accRole(child, &role);
        client->get_accState(child, &state);
        client->get_accDefaultAction(child, &action);
        client->accLocation(&x, &y, &w, &h, child);
        std::printf("%s\t%ld\t%ld\t%ld,%ld,%ld,%ld\t%s\n", name ? Flat(Utf8(name)).c_str() : "",
                    role.vt == VT_I4 ? role.lVal : -1, state.vt == VT_I4 ? state.lVal : -1, x, y, w, h,
                    action ? Utf8(action).c_str() : "");
        SysFreeString(name);
        SysFreeString(action);
    }
    client->Release();
    return 0;
}

int Clock()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::printf("%lu\n", ((now.wHour * 60ul + now.wMinute) * 60ul + now.wSecond) * 1000ul + now.wMilliseconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "rect")
        return Rect();
    if (what == "clock")
        return Clock();
    if (what == "boxes" && argc > 2)
        return Boxes(argv[2]);
    if (what == "icon" && argc > 2)
        return Icon(argv[2]);
    if (what == "show" && argc > 4)
        return Show(argv[2], argv[3], argv[4]);
    if (what == "parts")
        return Parts();
    if (what == "press" && argc > 2)
        return Press(std::atol(argv[2]));
    if (what == "hit" && argc > 3)
        return Hit(std::atol(argv[2]), std::atol(argv[3]));
    if (what == "focus")
        return Focus();
    if (what == "events" && argc > 2)
        return Events(static_cast<DWORD>(std::atol(argv[2])));
    std::fprintf(stderr,
                 "usage: probe rect | clock | boxes TITLE | icon TITLE | show STYLE TITLE TEXT | parts | press CHILD | "
                 "hit X Y | focus | events MS\n");
    return 2;
}
