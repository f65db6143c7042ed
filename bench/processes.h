#pragma once
// Programs the benchmarks start and measure from outside, as Linux counts them (the benchmarks
// run under Wine, whose processes are Linux processes): time on the processor and voluntary
// context switches (each time the process waited and was woken), over all its threads.
#include <windows.h>

#include <string>

class Started {
public:
    // The program at `path` with `arguments`, in its own folder.
    Started(const std::wstring& path, const std::wstring& arguments = L"");
    ~Started();
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    bool running() const;
    DWORD pid() const { return info_.dwProcessId; }
    HANDLE handle() const { return info_.hProcess; }
    // Megabytes.
    double peakWorkingSet() const;

    struct Counters {
        double cpuMs = 0;
        long long wakeUps = 0;  // voluntary context switches
    };
    // Now, as Linux counts them; zeros when the Linux process is not found.
    Counters counters();

private:
    PROCESS_INFORMATION info_{};
    std::wstring folderMark_;
    int linuxPid_ = 0;
};

// A folder no other copy of a benchmark uses (other Wine prefixes on the machine have the same
// paths), with the real program and the build's look at a tick of `intervalMs` (0: the look's own),
// the picture off; bare_clock.exe copied beside it.
std::wstring uniqueBenchFolder(const std::wstring& program, int intervalMs);
