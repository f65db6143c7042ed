#include "support/windows.h"

#include "platform/drawing/surface.h"
#include "platform/runtime/app.h"
#include "platform/runtime/form.h"

#include <algorithm>
#include <vector>

namespace testing_support {
namespace {

void registerClass(const wchar_t* name, COLORREF background, WNDPROC procedure = DefWindowProcW) {
    WNDCLASSW wc{};
    if (GetClassInfoW(GetModuleHandleW(nullptr), name, &wc)) return;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = CreateSolidBrush(background);
    wc.lpszClassName = name;
    RegisterClassW(&wc);
}

// The XAML content's class: Windows 11 draws its tray on it, its clock and the show-desktop
// strip at the bar's right end.
constexpr wchar_t kBridgeClass[] = L"Windows.UI.Composition.DesktopWindowContentBridge";
constexpr wchar_t kStandInTime[] = L"12:34";
constexpr COLORREF kStandInTimeColour = RGB(0xF0, 0xF0, 0xF0);
constexpr int kTimeMargin = 8;
constexpr int kClockArea = 78;
constexpr COLORREF kWindows11AreaColour = RGB(0x30, 0x30, 0x38);
constexpr COLORREF kWindows11HiddenColour = RGB(0x10, 0x10, 0x10);
constexpr COLORREF kWindows11ClockColour = RGB(0x40, 0x40, 0x50);
constexpr COLORREF kWindows11StripColour = RGB(0x70, 0x70, 0x80);

int screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

void fill(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

bool mirrored(HWND w) { return (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0; }

// The bar shows as high as its Start button; a taller window's part above it shows nothing.
// Where the bridge ends the bar, the show-desktop strip and the clock left of it; on a mirrored
// bar, at its left end, the strip and the clock right of it.
LRESULT CALLBACK bridgeProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(w, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    // A mirrored window's drawing is mirrored already: its right end lies at the screen's left.
    const bool leftEnd = mirrored(GetAncestor(w, GA_ROOT));
    const bool flip = leftEnd && !(GetLayout(dc) & LAYOUT_RTL);
    RECT r{}, start{}, own{}, bar{};
    GetClientRect(w, &r);
    const HWND host = GetParent(w);
    if (GetWindowRect(FindWindowExW(host, nullptr, L"Start", nullptr), &start) && start.bottom > start.top) {
        RECT hidden = r;
        r.top = hidden.bottom = std::max(0L, r.bottom - (start.bottom - start.top));
        fill(dc, hidden, kWindows11HiddenColour);
    }
    fill(dc, r, kWindows11AreaColour);
    GetWindowRect(w, &own);
    GetWindowRect(GetAncestor(w, GA_ROOT), &bar);
    if (leftEnd ? own.left == bar.left : own.right == bar.right) {
        const int dpi = screenDpi();
        RECT strip = r, clock = r;
        strip.left = r.right - MulDiv(kStandInShowDesktopStrip, dpi, 96);
        clock.right = strip.left;
        clock.left = clock.right - MulDiv(kClockArea, dpi, 96);
        RECT edge = strip;
        edge.right = edge.left + 1;
        if (flip)
            for (RECT* part : {&strip, &clock, &edge}) *part = RECT{r.right - part->right, part->top, r.right - part->left, part->bottom};
        fill(dc, clock, kWindows11ClockColour);
        fill(dc, strip, kWindows11StripColour);
        fill(dc, edge, kStandInTimeColour);
        drawStandInTime(dc, clock, kTimeMargin);
    }
    EndPaint(w, &ps);
    return 0;
}

// The taskbar and its notification area keep their bridge, when they have one, over all of them
// (one class for both layouts: a test may make either). The taskbar comes in front when clicked,
// active already or not, as the shell's does.
LRESULT CALLBACK bridgeHostProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PARENTNOTIFY && LOWORD(wParam) == WM_LBUTTONDOWN && !GetParent(w))
        SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (message == WM_SIZE)
        if (HWND bridge = FindWindowExW(w, nullptr, kBridgeClass, nullptr)) {
            SetWindowPos(bridge, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateRect(bridge, nullptr, TRUE);
        }
    return DefWindowProcW(w, message, wParam, lParam);
}

HWND makeBridge(HWND parent) {
    RECT r{};
    GetClientRect(parent, &r);
    return standInWindow(kBridgeClass, parent, r, 0, bridgeProcedure);
}

}  // namespace

void drawStandInTime(HDC dc, RECT r, int margin) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kStandInTimeColour);
    r.right -= margin;
    DrawTextW(dc, kStandInTime, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

HWND standInWindow(const wchar_t* cls, HWND parent, RECT r, COLORREF background, WNDPROC procedure, DWORD ex) {
    registerClass(cls, background, procedure);
    // The bridge over the whole bar overlaps the notification area.
    const DWORD style = (parent ? WS_CHILD | WS_CLIPSIBLINGS : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN;
    const HWND w = CreateWindowExW(ex | (parent ? 0 : WS_EX_TOOLWINDOW | WS_EX_TOPMOST), cls, L"", style, r.left,
                                   r.top, r.right - r.left, r.bottom - r.top, parent, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    // Wine hands a window's X requests to the X server when its thread next looks for input, and
    // the X server stacks windows in the order their requests reach it. Looking now hands them over
    // before any part of the window can be heard of: a window that another program then raises
    // above this one is above it on the screen too, as on Windows.
    if (!parent) MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    return w;
}

StandInTaskbar::StandInTaskbar(RECT trayPlace, RECT notifyPlace, RECT clockPlace)
    : areaPlace_(notifyPlace), clockPlace_(clockPlace) {
    tray = standInWindow(L"Shell_TrayWnd", nullptr, trayPlace, kStandInBarColour, bridgeHostProcedure);
    makeArea();
    makeClock();
    UpdateWindow(tray);
}

StandInTaskbar::StandInTaskbar(RECT trayPlace, RECT notifyPlace) : areaPlace_(notifyPlace), areaBridge_(true) {
    tray = standInWindow(L"Shell_TrayWnd", nullptr, trayPlace, kStandInBarColour, bridgeHostProcedure);
    // The common controls' own rebar, as the shell's is.
    standInWindow(L"ReBarWindow32", tray, RECT{0, 0, notifyPlace.left, trayPlace.bottom - trayPlace.top}, 0);
    makeArea();
    // Beneath the notification area, so that the time on it shows.
    SetWindowPos(makeBridge(tray), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(tray);
}

StandInTaskbar::StandInTaskbar(const TaskbarLayout& layout) {
    const RECT monitor{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const TaskbarPlaces p = taskbarPlaces(layout, monitor, screenDpi());
    tray = standInWindow(L"Shell_TrayWnd", nullptr, p.tray, kStandInBarColour, bridgeHostProcedure,
                      layout.mirrored ? WS_EX_LAYOUTRTL : 0);
    if (layout.tree == TaskbarTree::Decoy) return;
    standInWindow(L"Start", tray, p.start, RGB(0x20, 0x60, 0xC0));
    areaPlace_ = p.area;
    clockPlace_ = p.clock;
    // Before 2023 Windows 11's area holds the tray on a bridge of its own; after, the bar's does.
    areaBridge_ = layout.tree == TaskbarTree::Windows11 && !IsRectEmpty(&p.area);
    makeArea();
    if (layout.tree == TaskbarTree::Classic) {
        makeClock();
        standInWindow(L"TrayShowDesktopButtonWClass", notify, p.showDesktop, RGB(0x60, 0xA0, 0x60));
    } else {
        SetWindowPos(makeBridge(tray), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    UpdateWindow(tray);
}

void StandInTaskbar::makeArea() {
    notify = standInWindow(L"TrayNotifyWnd", tray, areaPlace_, RGB(0x20, 0x80, 0x20), bridgeHostProcedure);
    if (areaBridge_) makeBridge(notify);
}

void StandInTaskbar::makeClock() {
    clock = standInWindow(L"TrayClockWClass", notify, clockPlace_, kStandInClockColour);
}

void StandInTaskbar::dropClock() {
    DestroyWindow(clock);
    clock = nullptr;
}

void StandInTaskbar::remake() {
    if (clock) {
        dropClock();
        makeClock();
    } else {
        DestroyWindow(notify);
        makeArea();
    }
}

StandInTaskbar::~StandInTaskbar() { DestroyWindow(tray); }

int screenPixelsOf(HWND w, COLORREF colour) {
    RECT r{};
    GetClientRect(w, &r);
    MapWindowPoints(w, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    const std::vector<COLORREF> all = screenPixels(r);
    return static_cast<int>(std::count(all.begin(), all.end(), colour));
}

namespace {

struct Collecting {
    DWORD pid;
    std::vector<HWND>* out;
};

BOOL CALLBACK collectOne(HWND w, LPARAM p) {
    auto* c = reinterpret_cast<Collecting*>(p);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (c->pid == 0 || owner == c->pid) c->out->push_back(w);
    return TRUE;
}

}  // namespace

std::vector<HWND> windowsOf(DWORD pid, HWND parent) {
    std::vector<HWND> out;
    Collecting c{pid, &out};
    if (parent) EnumChildWindows(parent, collectOne, reinterpret_cast<LPARAM>(&c));
    else EnumWindows(collectOne, reinterpret_cast<LPARAM>(&c));
    return out;
}

HWND windowOf(DWORD pid, const std::function<bool(HWND)>& which) {
    for (HWND w : windowsOf(pid))
        if (which(w)) return w;
    return nullptr;
}

std::wstring windowClass(HWND w) {
    // A class name has at most 256 characters.
    wchar_t name[257] = {};
    const int n = GetClassNameW(w, name, 257);
    return std::wstring(name, static_cast<size_t>(std::max(n, 0)));
}

std::wstring windowText(HWND w) {
    // The length may be more than the text (a multibyte count), never less.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
    return text;
}

platform::FormDesign borderlessHost(int left, int top, int clientWidth, int clientHeight) {
    platform::FormDesign d;
    d.border = platform::FormBorder::None;
    d.showInTaskbar = false;
    d.startUp = platform::StartUpPosition::Manual;
    d.left = left;
    d.top = top;
    d.clientWidth = clientWidth;
    d.clientHeight = clientHeight;
    return d;
}

Cover::Cover(const RECT& screenPlace, HWND parent) {
    registerClass(L"VesmiraTestCover", RGB(0xFF, 0xFF, 0xFF));
    RECT r = screenPlace;
    if (parent) MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    hwnd = CreateWindowExW(parent ? 0 : WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"VesmiraTestCover", L"",
                           (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(hwnd);
}

Cover::~Cover() { DestroyWindow(hwnd); }

COLORREF screenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return c;
}

namespace {

// A rectangle of the window's device context (of the screen's, for null) in one copy.
std::vector<COLORREF> copiedPixels(HWND from, const RECT& r) {
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // Only what lies on the screen (in the window) can be copied: a copy that reaches past it may
    // copy nothing at all. The rest reads as a look at one pixel there does, CLR_INVALID.
    RECT bounds{};
    if (from) GetClientRect(from, &bounds);
    else bounds = RECT{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    RECT part{};
    IntersectRect(&part, &r, &bounds);
    platform::Surface copy(w, h, 0);
    HDC source = GetDC(from);
    BitBlt(copy.dc(), part.left - r.left, part.top - r.top, part.right - part.left, part.bottom - part.top, source,
           part.left, part.top, SRCCOPY);
    ReleaseDC(from, source);
    std::vector<COLORREF> all;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            all.push_back(PtInRect(&part, POINT{r.left + x, r.top + y}) ? GetPixel(copy.dc(), x, y) : CLR_INVALID);
    return all;
}

}  // namespace

RECT screenRect(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

RECT placeInParent(HWND w) {
    RECT r = screenRect(w);
    MapWindowPoints(HWND_DESKTOP, GetAncestor(w, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool above(HWND upper, HWND lower) {
    for (HWND w = GetWindow(lower, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
        if (w == upper) return true;
    return false;
}

bool topmost(HWND w) { return (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

std::vector<COLORREF> screenPixels(const RECT& r) { return copiedPixels(nullptr, r); }

bool screenShows(HWND w) {
    RECT client{};
    GetClientRect(w, &client);
    RECT onScreen = client;
    MapWindowPoints(w, HWND_DESKTOP, reinterpret_cast<POINT*>(&onScreen), 2);
    // The window's own device context holds its drawing before the screen does.
    return screenPixels(onScreen) == copiedPixels(w, client);
}

// Dispatches as the program's loop does, with the loop's queued work, and waits for input
// in short slices in between.
bool pumpUntil(const std::function<bool()>& done, unsigned milliseconds) {
    // The elapsed time as a difference of ticks stays right when the count wraps.
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) platform::deliverMessage(msg);
        platform::runIdleWork();
        if (done && done()) return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(milliseconds - elapsed, 10), QS_ALLINPUT);
    }
}

bool drained() {
    return pumpUntil([] { return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0; }, kWaitBoundMs);
}

}  // namespace testing_support
