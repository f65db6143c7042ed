#pragma once
// A process the test starts and watches from outside; ended at the latest with its owner.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class Process {
public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts the command line in the test program's folder and waits until it is idle (or ended).
    void start(std::wstring commandLine);
    DWORD pid() const { return info_.dwProcessId; }
    bool running() const;
    // Waits (pumping this thread's messages) for the exit and gives its code, or nullopt.
    std::optional<DWORD> waitForExit(unsigned milliseconds) const;
    // Ends it at once, as a crash does.
    void terminate();
    // Whether it has the library of that name ("comdlg32.dll") loaded.
    bool hasLoaded(const std::wstring& library) const { return !loadedFiles(library).empty(); }
    // The file of each library of that name it has loaded: a program may hold two versions of one.
    std::vector<std::wstring> loadedFiles(const std::wstring& library) const;
    // Stops and starts again its first thread: the one of a program's windows and timers.
    void suspend();
    void resume();

private:
    PROCESS_INFORMATION info_{};
};

}  // namespace testing_support
