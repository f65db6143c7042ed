// Peak resident memory (the peak working set) of the real Vesmira.exe while its clock ticks, with
// the picture off and on, side by side with a bare clock that draws the time every 50 ms. One run
// prints both and the ratio. An argument names another Vesmira.exe to measure instead of this
// build's.
#include "platform/win32/program.h"
#include "program_folder.h"
#include "report.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>

namespace {

// Long enough for many ticks of both, and for the face's start to settle.
constexpr DWORD kTickingMs = 8000;

class Started {
public:
    explicit Started(const std::wstring& program) {
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        std::wstring line = L"\"" + program + L"\"";
        const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
        if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                            &info_))
            fwprintf(stderr, L"cannot start %ls\n", program.c_str());
        else
            WaitForInputIdle(info_.hProcess, 10000);
    }
    ~Started() {
        if (!info_.hProcess) return;
        TerminateProcess(info_.hProcess, 0);
        WaitForSingleObject(info_.hProcess, 5000);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    // Megabytes.
    double peakWorkingSet() const {
        PROCESS_MEMORY_COUNTERS pmc{};
        pmc.cb = sizeof(pmc);
        if (!info_.hProcess || !GetProcessMemoryInfo(info_.hProcess, &pmc, sizeof(pmc))) return 0;
        return static_cast<double>(pmc.PeakWorkingSetSize) / (1024.0 * 1024.0);
    }

private:
    PROCESS_INFORMATION info_{};
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring program = argc > 1 ? argv[1] : platform::appFolder() + L"\\..\\bin\\Vesmira.exe";
    for (const bool picture : {false, true}) {
        Started face(benchProgramFolder(program, picture) + L"\\Vesmira.exe");
        Started bare(platform::appFolder() + L"\\bare_clock.exe");
        Sleep(kTickingMs);
        const double faceMb = face.peakWorkingSet(), bareMb = bare.peakWorkingSet();
        const std::wstring title = std::wstring(L"peak working set, picture ") + (picture ? L"on" : L"off");
        reportFigure((title + L": Vesmira / bare clock").c_str(), {faceMb, bareMb}, L"MB");
        reportFigure((title + L": Vesmira against the bare clock").c_str(), {bareMb > 0 ? faceMb / bareMb : 0.0},
                     L"x", 2);
    }
    return 0;
}
