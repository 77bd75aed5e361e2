// The Windows edition's entry point: COM for MSAA, the main window and its
// message loop.

#include "windows/MainWindow.h"

#include <objbase.h>
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    // A single-threaded apartment: MSAA's calls from other programs come in
    // through the message loop.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = 1;
    {
        vantrel::MainWindow form1(instance);
        if (form1.Open(show)) {
            MSG message;
            while (GetMessageA(&message, nullptr, 0, 0) > 0) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
            result = static_cast<int>(message.wParam);
        }
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return result;
}
