// The program's wake-ups for its timers while nothing changes: the real start-up (the face, the
// hidden menu and editor, the taskbar watch) run in this process, and the timer messages its
// thread takes counted, at a 50 ms tick and at 300 ms (the default), with no taskbar and over each
// of the tests' stand-in taskbars (in a process of its own). The tick alone would wake it 20 and
// 3.3 times a second. Each measurement runs in a copy of this program of its own, which gives its
// figure back as its exit code.
#include "core/start.h"
#include "platform/runtime/app.h"
#include "platform/runtime/form.h"
#include "platform/win32/errors.h"
#include "platform/win32/file.h"
#include "platform/win32/program.h"
#include "report.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr DWORD kSettleMs = 2000;
constexpr DWORD kMeasureMs = 6000;
const wchar_t* const kLayouts[] = {L"none", L"windows10-bottom", L"windows10-top", L"windows10-left",
                                   L"windows11-21h2", L"windows11-22h2", L"windows10-rtl", L"windows11-rtl"};

long timerMessages = 0;

LRESULT CALLBACK countTimers(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && (wParam & PM_REMOVE) && reinterpret_cast<const MSG*>(lParam)->message == WM_TIMER)
        ++timerMessages;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The event loop, for a while.
void runFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (DWORD elapsed = 0; elapsed < milliseconds; elapsed = GetTickCount() - start) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            platform::deliverMessage(msg);
            platform::runIdleWork();
        }
    }
}

PROCESS_INFORMATION run(const std::wstring& command) {
    STARTUPINFOW si{sizeof(si)};
    PROCESS_INFORMATION pi{};
    std::wstring line = command;
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        WaitForInputIdle(pi.hProcess, 5000);
    return pi;
}

void end(PROCESS_INFORMATION& pi) {
    if (!pi.hProcess) return;
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

int measureOne(int tick, const std::wstring& layout) {
    const std::wstring data = platform::appFolder() + L"\\Data";
    CreateDirectoryW(data.c_str(), nullptr);
    skin::SkinRecord look = skin::decodeSkin(
        platform::readWholeFile(platform::appFolder() + L"\\..\\bin\\Data\\Data.dat", L"Data.dat"), CP_ACP);
    look.ShowPicture = 0;
    look.Interval = static_cast<int16_t>(tick);
    platform::writeWholeFile(data + L"\\Data.dat", skin::encodeSkin(look, CP_ACP), L"Data.dat");
    PROCESS_INFORMATION bar{};
    if (layout != L"none") {
        bar = run(L"\"" + platform::appFolder() + L"\\..\\tests\\test_e2e\\stand_in_taskbar.exe\" " + layout);
        Sleep(500);
    }
    SetCursorPos(5, 5);
    platform::runEvent(core::StartClock);
    platform::runIdleWork();
    runFor(kSettleMs);
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, countTimers, nullptr, GetCurrentThreadId());
    runFor(kMeasureMs);
    UnhookWindowsHookEx(hook);
    end(bar);
    // Tenths of wake-ups a second, to the copy that started this one.
    return static_cast<int>(timerMessages * 10000.0 / kMeasureMs + 0.5);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Ended as the program ends (it never returns from its loop): a return would run the
    // destructors of its loaded forms at exit, which crashed in the heap now and then.
    if (argc == 4 && std::wcscmp(argv[1], L"one") == 0) platform::endProgram(measureOne(_wtoi(argv[2]), argv[3]));
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring layouts;
    for (const wchar_t* layout : kLayouts) layouts += (layouts.empty() ? L"" : L" / ") + std::wstring(layout);
    for (const int tick : {50, 300}) {
        std::vector<double> wakeUps;
        for (const wchar_t* layout : kLayouts) {
            PROCESS_INFORMATION one = run(L"\"" + std::wstring(self) + L"\" one " + std::to_wstring(tick) + L" " + layout);
            DWORD tenths = 0;
            const bool ended = one.hProcess && WaitForSingleObject(one.hProcess, kSettleMs + kMeasureMs + 20000) == WAIT_OBJECT_0 &&
                               GetExitCodeProcess(one.hProcess, &tenths);
            end(one);
            // A copy that crashed or hung gives no figure.
            wakeUps.push_back(ended && tenths < 100000 ? tenths / 10.0 : NAN);
        }
        wchar_t title[200];
        swprintf(title, 200, L"timer wake-ups, %d ms tick, the tick alone %.1f/s (%ls)", tick, 1000.0 / tick,
                 layouts.c_str());
        reportFigure(title, wakeUps, L"/s");
    }
    return 0;
}
