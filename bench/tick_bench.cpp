// Microseconds per tick of the real clock face, with the picture off and on, against a bare loop
// that only formats the time and draws it; then ticks that have real work to do: the time on the
// face changed, or the picture file was written anew. One run prints the ratios. Last, the face
// floating over a Windows 11 taskbar in a process of its own (the tests' stand-in): its tick, the
// taskbar watch's poll that keeps it there with nothing moved, one look at the rectangle of the
// taskbar's notification area, which is what such a poll can hardly do without, and one at its
// resolution, which the face follows. Before that, the face shown again on none, one and two
// secondary taskbars (the stand-in's, in Windows 10's layout and in Windows 11's, each in a
// process of its own): its tick with the time the same and with a new minute, and the watch's
// look that keeps those faces with nothing changed; then the same with the secondary taskbars at
// 120 and 192 dpi, where each face has a drawing of its own.
#include "core/draw_time.h"
#include "core/frm_main.h"
#include "core/secondary_faces.h"
#include "core/taskbar.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/app.h"
#include "platform/win32/bmp.h"
#include "platform/win32/clock.h"
#include "platform/win32/dpi.h"
#include "platform/win32/program.h"
#include "report.h"
#include "skin/skins.h"

#include <windows.h>

#include <cstdio>
#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTicks = 2000;

void writeFile(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(h);
}

// Only the tick is timed; `before` readies each one untimed.
double microsecondsPerTick(const std::function<void()>& tick, const std::function<void(int)>& before = nullptr) {
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    LONGLONG spent = 0;
    for (int i = -50; i < kTicks; ++i) {
        if (before) before(i);
        QueryPerformanceCounter(&a);
        tick();
        QueryPerformanceCounter(&b);
        if (i >= 0) spent += b.QuadPart - a.QuadPart;
    }
    return static_cast<double>(spent) * 1e6 / static_cast<double>(f.QuadPart) / kTicks;
}

std::vector<uint8_t> pictureBytes(uint32_t rgb) {
    return platform::encodeBmp(70, 30, std::vector<uint32_t>(70 * 30, rgb));
}

// Every tick a minute later than the one before.
void minuteLater(int i) {
    SYSTEMTIME t{};
    t.wYear = 2004;
    t.wMonth = 12;
    t.wDay = 21;
    t.wHour = static_cast<WORD>(10 + (i + 60) / 60 % 10);
    t.wMinute = static_cast<WORD>((i + 60) % 60);
    platform::setNowForTest(t);
}

void useLook(bool picture) {
    skin::SkinRecord r;
    r.FontName = skin::fitFontName(L"Arial");
    r.FontSize = 12;
    r.Bold = -1;
    r.ForeColor = 0x00F0F0F0;
    r.BackColor = 0x00302820;
    r.ShowPicture = picture ? -1 : 0;
    r.Width = 1050;
    r.Height = 450;
    writeFile(skin::dataFilePath(), skin::encodeSkin(r, CP_ACP));
    core::frmMain.unload();
    platform::runIdleWork();
    core::frmMain().show();
    core::frmMain().tmrTime->setEnabled(false);
}

// A stand-in taskbar of the end-to-end tests with these arguments; `window` finds its window once up.
struct StandInTaskbar {
    StandInTaskbar(const std::wstring& arguments, const std::function<HWND()>& window) {
        std::wstring command = L"\"" + platform::appFolder() + L"\\..\\tests\\test_e2e\\stand_in_taskbar.exe\" " + arguments;
        STARTUPINFOW si{sizeof(si)};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process)) return;
        WaitForInputIdle(process.hProcess, 5000);
        for (int i = 0; i < 500 && !found; ++i, Sleep(10)) found = window();
    }
    ~StandInTaskbar() {
        if (!process.hProcess) return;
        TerminateProcess(process.hProcess, 0);
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    PROCESS_INFORMATION process{};
    HWND found = nullptr;
};

// Windows 11's, at the foot of the screen: its notification area.
HWND notificationArea() {
    return FindWindowExW(FindWindowW(L"Shell_TrayWnd", nullptr), nullptr, L"TrayNotifyWnd", nullptr);
}

// The n-th secondary taskbar, counted from 1.
HWND secondaryTaskbar(int n) {
    HWND bar = nullptr;
    for (int i = 0; i < n; ++i) bar = FindWindowExW(nullptr, bar, L"Shell_SecondaryTrayWnd", nullptr);
    return bar;
}

struct SecondaryFigures {
    double tick = 0;
    double newMinute = 0;
    double poll = 0;
};
// With none, one and two secondary taskbars.
using SecondaryRun = std::array<SecondaryFigures, 3>;

// The tick with the time the same and with a new minute, and the look that keeps the secondary
// faces, as stand-in secondary taskbars of a layout ("windows11 " or none) come one by one, at the
// screen's resolution or, with `dpis`, the first at one and the second at the other; nothing when
// they do not come up.
std::optional<SecondaryRun> secondaryRun(const std::wstring& layout, const std::function<void()>& tick,
                                         std::optional<std::array<int, 2>> dpis = std::nullopt) {
    platform::setNowForTest(std::nullopt);
    useLook(false);
    SecondaryRun run;
    std::vector<std::unique_ptr<StandInTaskbar>> bars;
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            bars.push_back(std::make_unique<StandInTaskbar>(
                L"secondary " + layout + L"200 " + std::to_wstring(600 + 50 * n) + L" 1000 " + std::to_wstring(640 + 50 * n),
                [n] { return secondaryTaskbar(n); }));
            if (!bars.back()->found) return std::nullopt;
            // What the system would say of the window each face goes by (the seam: Wine has one resolution).
            for (int i = 1; dpis && i <= n; ++i) {
                const HWND clock = FindWindowExW(secondaryTaskbar(i), nullptr, L"ClockButton", nullptr);
                platform::setWindowDpiForTest(clock ? clock : secondaryTaskbar(i), platform::Dpi{(*dpis)[i - 1]});
            }
        }
        core::followSecondaryTaskbars();
        platform::runIdleWork();  // the loop's turn between the look and the ticks
        platform::setNowForTest(std::nullopt);
        run[n].tick = microsecondsPerTick(tick);
        run[n].newMinute = microsecondsPerTick(tick, minuteLater);
        run[n].poll = microsecondsPerTick(core::followSecondaryTaskbars);
    }
    bars.clear();
    core::followSecondaryTaskbars();
    return run;
}

// One row per measure, none / one / two secondary faces.
void reportSecondary(const wchar_t* layout, const SecondaryRun& run) {
    const auto row = [&](const wchar_t* what, double SecondaryFigures::*figure, const wchar_t* unit) {
        const std::wstring title = std::wstring(layout) + L", " + what + L" (none / one / two)";
        reportFigure(title.c_str(), {run[0].*figure, run[1].*figure, run[2].*figure}, unit);
    };
    row(L"tick, time unchanged", &SecondaryFigures::tick, L"us/tick");
    row(L"tick, new minute", &SecondaryFigures::newMinute, L"us/tick");
    row(L"the look at the bars", &SecondaryFigures::poll, L"us/poll");
}

}  // namespace

int wmain() {
    CreateDirectoryW((platform::appFolder() + L"\\Data").c_str(), nullptr);
    writeFile(skin::pictureFilePath(), pictureBytes(0x203040));

    // The bare loop: format the time, draw it on a memory surface, put it on the screen.
    useLook(false);
    HWND window = core::frmMain().Picture1->hwnd();
    platform::Surface surface(70, 30, RGB(0x20, 0x28, 0x30));
    HFONT font = CreateFontW(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    const double bare = microsecondsPerTick([&] {
        const std::wstring text = core::faceText(platform::timeText());
        surface.fill(RGB(0x20, 0x28, 0x30));
        HGDIOBJ old = SelectObject(surface.dc(), font);
        SetBkMode(surface.dc(), TRANSPARENT);
        TextOutW(surface.dc(), 0, 0, text.c_str(), static_cast<int>(text.size()));
        SelectObject(surface.dc(), old);
        HDC dc = GetDC(window);
        BitBlt(dc, 0, 0, 70, 30, surface.dc(), 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
    });
    DeleteObject(font);

    const auto tick = [] { core::frmMain().tmrTime_Timer(); };
    const double off = microsecondsPerTick(tick);
    const double offNewText = microsecondsPerTick(tick, minuteLater);
    platform::setNowForTest(std::nullopt);
    useLook(true);
    const double on = microsecondsPerTick(tick);
    const double onNewPicture = microsecondsPerTick(tick, [](int i) {
        writeFile(skin::pictureFilePath(), pictureBytes(i % 2 ? 0x203040 : 0x304050));
    });

    // The face and none, one and two secondary taskbars of each layout.
    const std::optional<SecondaryRun> windows10 = secondaryRun(L"", tick);
    const std::optional<SecondaryRun> windows11 = secondaryRun(L"windows11 ", tick);
    const std::optional<SecondaryRun> windows10Dpis = secondaryRun(L"", tick, std::array{120, 192});
    const std::optional<SecondaryRun> windows11Dpis = secondaryRun(L"windows11 ", tick, std::array{120, 192});

    platform::setNowForTest(std::nullopt);
    useLook(false);
    StandInTaskbar taskbar(L"windows11 0 976 1280 1024 1000 0 1280 48", notificationArea);
    double overTick = 0, poll = 0, look = 0, dpiLook = 0;
    if (taskbar.found) {
        core::AttachToTaskbar(core::frmMain(), 0);
        overTick = microsecondsPerTick(tick);
        // Someone works in a window of their own (not the taskbar, whose place in front of the face
        // is looked at too while it is the active window).
        HWND work = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                                    nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(work);
        poll = microsecondsPerTick([] { core::frmMain().followAnchor(); });
        DestroyWindow(work);
        look = microsecondsPerTick([&] {
            RECT r;
            GetWindowRect(taskbar.found, &r);
        });
        dpiLook = microsecondsPerTick([&] { platform::windowDpi(taskbar.found); });
    }

    reportFigure(L"tick, bare loop", {bare}, L"us/tick");
    reportFigure(L"tick, face, no picture", {off}, L"us/tick");
    reportFigure(L"tick, face, no picture, against the bare loop", {off / bare}, L"x", 2);
    reportFigure(L"tick, face, picture", {on}, L"us/tick");
    reportFigure(L"tick, face, picture, against the bare loop", {on / bare}, L"x", 2);
    reportFigure(L"tick, face, no picture, new minute", {offNewText}, L"us/tick");
    reportFigure(L"tick, face, picture, new picture file", {onNewPicture}, L"us/tick");
    if (!windows10 || !windows11 || !windows10Dpis || !windows11Dpis || !taskbar.found) {
        wprintf(L"no stand-in taskbar: build the tests' stand_in_taskbar\n");
        return 0;
    }
    reportSecondary(L"Windows 10 secondary bars (clock buttons)", *windows10);
    reportSecondary(L"Windows 11 secondary bars (floating)", *windows11);
    reportSecondary(L"Windows 10 secondary bars at 120 and 192 dpi (clock buttons)", *windows10Dpis);
    reportSecondary(L"Windows 11 secondary bars at 120 and 192 dpi (floating)", *windows11Dpis);
    reportFigure(L"over Windows 11's taskbar: tick, face, no picture", {overTick}, L"us/tick");
    reportFigure(L"over Windows 11's taskbar: the watch's poll, nothing moved", {poll}, L"us/poll");
    reportFigure(L"over Windows 11's taskbar: one look at the area", {look}, L"us");
    reportFigure(L"over Windows 11's taskbar: one look at the area's DPI", {dpiLook}, L"us");
    return 0;
}
