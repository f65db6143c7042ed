// The whole program's processor time and wake-ups against a bare clock that ticks as often, side
// by side on one display: at a 50 ms tick and at 300 ms (the default), with no taskbar and over
// each of the tests' stand-in taskbars (in a process of its own, telling its window events as
// Windows does), while nothing changes. Processor time and voluntary context switches as Linux
// counts them for each Wine process (under Wine every call to the system's server is one; the
// program's timer wake-ups are bench_wakeups'). An argument names another
// Vesmira.exe to measure instead of this build's; a layout's name (or "none") measures that alone.
#include "platform/win32/program.h"
#include "processes.h"
#include "report.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Time for the start to settle, then the time measured.
constexpr DWORD kSettleMs = 2000;
constexpr DWORD kMeasureMs = 6000;
const wchar_t* const kLayouts[] = {L"none", L"windows10-bottom", L"windows10-top", L"windows10-left",
                                   L"windows11-21h2", L"windows11-22h2", L"windows10-rtl", L"windows11-rtl"};

std::wstring standInPath() { return platform::appFolder() + L"\\..\\tests\\test_e2e\\stand_in_taskbar.exe"; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring program = platform::appFolder() + L"\\..\\bin\\Vesmira.exe";
    std::wstring only;
    for (int i = 1; i < argc; ++i) {
        if (std::find_if(std::begin(kLayouts), std::end(kLayouts), [&](const wchar_t* l) { return only.empty() && std::wstring(l) == argv[i]; }) != std::end(kLayouts)) only = argv[i];
        else program = argv[i];
    }
    if (GetFileAttributesW(standInPath().c_str()) == INVALID_FILE_ATTRIBUTES) {
        wprintf(L"no stand-in taskbar: build the tests' stand_in_taskbar\n");
        return 1;
    }
    // Each figure a value for each layout measured, in the order of kLayouts.
    std::wstring layouts;
    for (const wchar_t* layout : kLayouts)
        if (only.empty() || only == layout) layouts += (layouts.empty() ? L"" : L" / ") + std::wstring(layout);
    // The pointer away from the faces and the bars of every layout: resting on a face (another
    // benchmark may leave it there) it shows the face's tip, which the system then keeps looking at.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) / 2);
    for (const int tick : {50, 300}) {
        std::vector<double> faceCpu, bareCpu, ratio, faceWakes, bareWakes;
        for (const wchar_t* layout : kLayouts) {
            if (!only.empty() && only != layout) continue;
            std::unique_ptr<Started> bar;
            if (std::wstring(layout) != L"none") {
                bar = std::make_unique<Started>(standInPath(), layout);
                Sleep(500);
            }
            const std::wstring folder = uniqueBenchFolder(program, tick);
            Started face(folder + L"\\Vesmira.exe");
            Started bare(folder + L"\\bare_clock.exe", std::to_wstring(tick));
            Sleep(kSettleMs);
            const Started::Counters f0 = face.counters(), b0 = bare.counters();
            Sleep(kMeasureMs);
            const Started::Counters f1 = face.counters(), b1 = bare.counters();
            const double seconds = kMeasureMs / 1000.0;
            if (!face.running() || f1.cpuMs == 0 || b1.cpuMs == 0) {
                wprintf(L"cpu %ls tick %d ms: not measured (a program did not run)\n", layout, tick);
                for (auto* v : {&faceCpu, &bareCpu, &ratio, &faceWakes, &bareWakes}) v->push_back(NAN);
                continue;
            }
            faceCpu.push_back((f1.cpuMs - f0.cpuMs) / seconds);
            bareCpu.push_back((b1.cpuMs - b0.cpuMs) / seconds);
            ratio.push_back(bareCpu.back() > 0 ? faceCpu.back() / bareCpu.back() : NAN);
            faceWakes.push_back((f1.wakeUps - f0.wakeUps) / seconds);
            bareWakes.push_back((b1.wakeUps - b0.wakeUps) / seconds);
        }
        const std::wstring title = L"processor, " + std::to_wstring(tick) + L" ms tick (" + layouts + L"): ";
        reportFigure((title + L"Vesmira").c_str(), faceCpu, L"ms/s", 2);
        reportFigure((title + L"bare clock").c_str(), bareCpu, L"ms/s", 2);
        reportFigure((title + L"Vesmira against the bare clock").c_str(), ratio, L"x", 2);
        reportFigure((title + L"context switches, Vesmira").c_str(), faceWakes, L"/s", 0);
        reportFigure((title + L"context switches, bare clock").c_str(), bareWakes, L"/s", 0);
    }
    return 0;
}
