// Milliseconds from starting the real Vesmira.exe to its clock face on the screen (a visible form of
// the program that never takes the activation), with the picture off and on: the fastest and the
// median of several starts, one at a time. An argument names another Vesmira.exe to time instead of
// this build's.
#include "platform/win32/program.h"
#include "program_folder.h"
#include "report.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kStarts = 9;
constexpr DWORD kBoundMs = 20000;
constexpr DWORD kLookEveryMs = 1;

struct Search {
    DWORD pid;
    bool found = false;
};

BOOL CALLBACK lookForFace(HWND w, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    wchar_t cls[32] = {};
    GetClassNameW(w, cls, 32);
    s->found = owner == s->pid && std::wstring(cls) == L"VesmiraForm" && IsWindowVisible(w) &&
               (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
    return !s->found;
}

// Milliseconds until the face shows, or a negative number when it did not within the bound.
double timeToFace(const std::wstring& program) {
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION info{};
    std::wstring line = L"\"" + program + L"\"";
    const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
    LARGE_INTEGER frequency{}, started{}, now{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &info))
        return -1;
    Search s{info.dwProcessId};
    double ms = 0;
    do {
        EnumWindows(lookForFace, reinterpret_cast<LPARAM>(&s));
        QueryPerformanceCounter(&now);
        ms = 1000.0 * static_cast<double>(now.QuadPart - started.QuadPart) / static_cast<double>(frequency.QuadPart);
        if (!s.found) Sleep(kLookEveryMs);
    } while (!s.found && ms < kBoundMs);
    TerminateProcess(info.hProcess, 0);
    WaitForSingleObject(info.hProcess, 5000);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return s.found ? ms : -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring program = argc > 1 ? argv[1] : platform::appFolder() + L"\\..\\bin\\Vesmira.exe";
    for (const bool picture : {false, true}) {
        const std::wstring copy = benchProgramFolder(program, picture) + L"\\Vesmira.exe";
        std::vector<double> times;
        for (int i = 0; i < kStarts; ++i) times.push_back(timeToFace(copy));
        std::sort(times.begin(), times.end());
        if (times.front() < 0) {
            wprintf(L"picture %-3ls  a face did not show\n", picture ? L"on" : L"off");
            continue;
        }
        const std::wstring title = std::wstring(L"start to a visible face, picture ") + (picture ? L"on" : L"off") +
                                   L": fastest / median of " + std::to_wstring(kStarts);
        reportFigure(title.c_str(), {times.front(), times[times.size() / 2]}, L"ms", 0);
    }
    return 0;
}
