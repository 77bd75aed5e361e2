#include "windows/LateLibraries.h"

#include <mmsystem.h>
#include <shellapi.h>

namespace vantrel::late {

namespace {

// `name` of `dll`, looked for in the system folder only, once per function;
// null when either is missing. The DLL stays loaded for the program's life.
template <class Function>
Function* Find(const wchar_t* dll, const char* name)
{
    const HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module)
        return nullptr;
    // GetProcAddress's generic type, through the one function type every
    // function pointer converts to and from.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags)
{
    static const auto play = Find<decltype(::PlaySoundA)>(L"winmm.dll", "PlaySoundA");
    return play ? play(sound, module, flags) : FALSE;
}

std::optional<HINSTANCE> ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                       INT show)
{
    static const auto execute = Find<decltype(::ShellExecuteA)>(L"shell32.dll", "ShellExecuteA");
    if (!execute)
        return std::nullopt;
    return execute(owner, verb, file, parameters, directory, show);
}

}  // namespace vantrel::late
