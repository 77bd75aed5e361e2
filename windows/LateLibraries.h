#pragma once

// The system functions the window needs only after it shows, from DLLs
// loaded when one of them is first called: winmm.dll (which brings the
// audio compression manager and its codecs) for the sounds, shell32.dll
// (with shlwapi and shcore) for the links. The program then starts with the
// DLLs its window needs; under Wine every DLL mapped at start is a cost the
// player waits for.

#include <windows.h>

#include <optional>

namespace vantrel::late {

// PlaySoundA of winmm.dll; FALSE, as for a sound that cannot play, when
// the DLL or the function is missing.
BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags);

// ShellExecuteA of shell32.dll; none when the DLL or the function is missing.
std::optional<HINSTANCE> ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                       INT show);

}  // namespace vantrel::late
