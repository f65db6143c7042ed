// Another program's window, in a process of its own: a plain window at the place given as four
// numbers (left, top, right, bottom, screen pixels), brought to the foreground as a game or a
// video player going full screen is. Words after the numbers: "topmost"; "captioned", a window
// with a title bar and a sizing frame there; "framed", a sizing frame alone; "maximised", a
// captioned window shown maximised (the place is where it goes back to). It ends when the window
// is closed.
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
    DWORD ex = 0, style = WS_POPUP;
    int show = SW_SHOW;
    for (int i = 1 + kNumbers; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"topmost") == 0) ex |= WS_EX_TOPMOST;
        if (std::wcscmp(argv[i], L"captioned") == 0) style = WS_OVERLAPPEDWINDOW;
        if (std::wcscmp(argv[i], L"framed") == 0) style = WS_POPUP | WS_THICKFRAME;
        if (std::wcscmp(argv[i], L"maximised") == 0) {
            style = WS_OVERLAPPEDWINDOW;
            show = SW_SHOWMAXIMIZED;
        }
    }
    LocalFree(argv);

    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hbrBackground = CreateSolidBrush(kColour);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(ex, kClass, L"", style, n[0], n[1], n[2] - n[0], n[3] - n[1], nullptr, nullptr, instance,
                             nullptr);
    ShowWindow(w, show);
    SetForegroundWindow(w);
    UpdateWindow(w);
    MSG msg;
    while (IsWindow(w) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
