// Another program's window, in a process of its own: a plain window at the place given as four
// numbers (left, top, right, bottom, screen pixels), topmost with "topmost" last, brought to the
// foreground as a game or a video player going full screen is. It ends when the window is closed.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

namespace {
constexpr int kNumbers = 4;
constexpr wchar_t kClass[] = L"VesmiraTestOtherProgram";
constexpr COLORREF kColour = RGB(0x10, 0xA0, 0x40);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 1 + kNumbers) return 2;
    LONG n[kNumbers];
    for (int i = 0; i < kNumbers; ++i) n[i] = std::wcstol(argv[1 + i], nullptr, 10);
    const bool topmost = argc > 1 + kNumbers && std::wcscmp(argv[1 + kNumbers], L"topmost") == 0;
    LocalFree(argv);

    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hbrBackground = CreateSolidBrush(kColour);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(topmost ? WS_EX_TOPMOST : 0, kClass, L"", WS_POPUP | WS_VISIBLE, n[0], n[1],
                             n[2] - n[0], n[3] - n[1], nullptr, nullptr, instance, nullptr);
    SetForegroundWindow(w);
    UpdateWindow(w);
    MSG msg;
    while (IsWindow(w) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
