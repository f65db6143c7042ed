// How soon the face follows its taskbar, over the tests' stand-in of Windows 11's (in a process of
// its own, telling its window events as Windows does), where the face floats over the bar: the
// bar slides out of sight and back as an auto-hiding one does (4 pixels every 10 ms), and the
// median delay from the moment it stops to the face at its place on it; the bar clicked while
// another window is in front (it comes in front of the face), and the median delay from the bar in
// front to the face back above it. Twelve trials of each, at random moments of the program's
// ticks. Over a stand-in that tells its events and over one that tells nothing. An argument names
// another Vesmira.exe.
#include "platform/win32/program.h"
#include "processes.h"
#include "report.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kTrials = 12;
constexpr DWORD kTrialBoundMs = 5000;
// An auto-hiding bar leaves 2 pixels on the screen.
constexpr int kSliver = 2;

double nowMs() {
    static LARGE_INTEGER f{};
    if (!f.QuadPart) QueryPerformanceFrequency(&f);
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

RECT rectOf(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

bool above(HWND upper, HWND lower) {
    for (HWND w = GetWindow(lower, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
        if (w == upper) return true;
    return false;
}

struct Search {
    DWORD pid;
    const wchar_t* cls;
    HWND found;
};

BOOL CALLBACK findTopmost(HWND w, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    if (owner != s->pid || std::wcscmp(name, s->cls) != 0 || !IsWindowVisible(w)) return TRUE;
    if (s->cls[0] == L'V' && !(GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST)) return TRUE;
    s->found = w;
    return FALSE;
}

HWND waitForWindow(DWORD pid, const wchar_t* cls) {
    Search s{pid, cls, nullptr};
    for (int i = 0; i < 1000 && !s.found; ++i, Sleep(10)) EnumWindows(findTopmost, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

// Polls until `done`, a millisecond apart; the time it held first, or a negative one.
template <typename F>
double when(F done) {
    const double start = nowMs();
    while (nowMs() - start < kTrialBoundMs) {
        if (done()) return nowMs();
        Sleep(1);
    }
    return -1;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void click(POINT at) {
    SetCursorPos(at.x, at.y);
    INPUT in[2]{};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
}

LRESULT CALLBACK plain(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

const wchar_t* const kFrontClass = L"VesmiraLagBenchFront";

struct Lags {
    std::vector<double> slides, clicks;
};

Lags measure(const std::wstring& program, bool silent) {
    Lags lags;
    Started bar(platform::appFolder() + L"\\..\\tests\\test_e2e\\stand_in_taskbar.exe",
                silent ? L"windows11-21h2 silent" : L"windows11-21h2");
    const HWND tray = waitForWindow(bar.pid(), L"Shell_TrayWnd");
    SetCursorPos(5, 5);
    const std::wstring folder = uniqueBenchFolder(program, 0);
    Started clock(folder + L"\\Vesmira.exe");
    const HWND face = waitForWindow(clock.pid(), L"VesmiraForm");
    if (!tray || !face) {
        wprintf(L"lag: the stand-in taskbar or the face did not come up\n");
        return lags;
    }
    Sleep(1000);
    const RECT shown = rectOf(tray);
    const LONG offset = rectOf(face).top - shown.top;
    const LONG hiddenTop = GetSystemMetrics(SM_CYSCREEN) - kSliver;
    const UINT slide = RegisterWindowMessageW(L"VesmiraStandInSlide");

    for (int i = 0; i < kTrials; ++i) {
        Sleep(static_cast<DWORD>(rand() % 300));
        const LONG target = i % 2 ? shown.top : hiddenTop;
        PostMessageW(tray, slide, static_cast<WPARAM>(target), 0);
        const double stopped = when([&] { return rectOf(tray).top == target; });
        const double followed = when([&] { return rectOf(face).top == target + offset; });
        if (stopped >= 0 && followed >= 0) lags.slides.push_back(std::max(0.0, followed - stopped));
    }
    if (rectOf(tray).top != shown.top) {
        PostMessageW(tray, slide, static_cast<WPARAM>(shown.top), 0);
        when([&] { return rectOf(tray).top == shown.top && rectOf(face).top == shown.top + offset; });
    }

    // Another window in front, then the bar clicked far from the face.
    const HWND front = CreateWindowExW(0, kFrontClass, L"front", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < kTrials; ++i) {
        SetForegroundWindow(front);
        when([&] { pump(); return GetForegroundWindow() == front; });
        Sleep(static_cast<DWORD>(rand() % 300));
        click(POINT{shown.left + 100, (shown.top + shown.bottom) / 2});
        // The face may be back before the bar is seen in front: the bar active is then the moment.
        const double inFront = when([&] { pump(); return above(tray, face) || GetForegroundWindow() == tray; });
        const double back = when([&] { pump(); return above(face, tray); });
        if (inFront >= 0 && back >= 0) lags.clicks.push_back(std::max(0.0, back - inFront));
    }
    DestroyWindow(front);
    return lags;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring program = platform::appFolder() + L"\\..\\bin\\Vesmira.exe";
    if (argc > 1) program = argv[1];
    WNDCLASSW wc{};
    wc.lpfnWndProc = plain;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kFrontClass;
    RegisterClassW(&wc);
    srand(GetTickCount());
    const Lags telling = measure(program, false), silent = measure(program, true);
    const auto count = [](const std::vector<double>& v) { return static_cast<double>(v.size()); };
    const auto orNone = [](const std::vector<double>& v) { return v.empty() ? NAN : median(v); };
    reportFigure(L"lag after the bar stops sliding, median: announcing / silent stand-in",
                 {orNone(telling.slides), orNone(silent.slides)}, L"ms");
    reportFigure(L"lag after a click on the bar, median: announcing / silent stand-in",
                 {orNone(telling.clicks), orNone(silent.clicks)}, L"ms");
    reportFigure(L"lag trials taken (slides, clicks): announcing / silent stand-in",
                 {count(telling.slides), count(telling.clicks), count(silent.slides), count(silent.clicks)}, L"trials", 0);
    return 0;
}
