#include "e2e/process.h"

#include "platform/win32/program.h"
#include "support/windows.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <cstdio>

namespace testing_support {
namespace {
constexpr int kSnapshotAttempts = 100;
}  // namespace

Process::~Process() {
    // Never started, or the start failed: there is nothing to end or close.
    if (!info_.hProcess) return;
    terminate();
    CloseHandle(info_.hProcess);
    CloseHandle(info_.hThread);
}

void Process::start(std::wstring commandLine) {
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    // Started from another folder: a program must find its files beside itself.
    const auto create = [&] {
        return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              platform::appFolder().c_str(), &si, &info_) != FALSE;
    };
    bool started = create();
    // Wine, loaded, now and then fails a start of its own (ERROR_INTERNAL_ERROR) before the program
    // runs at all: tried once more, and said. A failure of the program itself comes later.
    if (!started && GetLastError() == ERROR_INTERNAL_ERROR) {
        std::printf("note: starting %ls failed with error %lu; starting it once more\n", commandLine.c_str(),
                    static_cast<unsigned long>(ERROR_INTERNAL_ERROR));
        started = create();
    }
    ASSERT_TRUE(started) << "cannot start " << commandLine << ", error " << GetLastError();
    // Until it first waits for input: its start-up has run (a taskbar has announced itself).
    const DWORD idle = WaitForInputIdle(info_.hProcess, kWaitBoundMs);
    EXPECT_TRUE(idle == 0 || !running()) << "started, " << commandLine << " never came to wait for input";
}

bool Process::running() const {
    // A zero timeout only polls: the handle is signalled once the process has ended.
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Process::waitForExit(unsigned milliseconds) const {
    if (!pumpUntil([&] { return !running(); }, milliseconds)) return std::nullopt;
    DWORD code = 0;
    // Asked only after the end, so STILL_ACTIVE is not mistaken for an exit code.
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

void Process::terminate() {
    if (!running()) return;
    // The exit code is 0 here too, so a later waitForExit cannot tell this from a normal end.
    TerminateProcess(info_.hProcess, 0);
    // TerminateProcess returns before the process is gone.
    WaitForSingleObject(info_.hProcess, 5000);
}

std::vector<std::wstring> Process::loadedFiles(const std::wstring& library) const {
    // A snapshot taken while the program loads a library may fail with ERROR_BAD_LENGTH: taken again.
    HANDLE snapshot = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kSnapshotAttempts && snapshot == INVALID_HANDLE_VALUE; ++attempt) {
        snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid());
        if (snapshot == INVALID_HANDLE_VALUE && GetLastError() != ERROR_BAD_LENGTH) break;
    }
    EXPECT_NE(snapshot, INVALID_HANDLE_VALUE) << "the program's libraries cannot be listed";
    if (snapshot == INVALID_HANDLE_VALUE) return {};
    MODULEENTRY32W module{};
    module.dwSize = sizeof(module);
    std::vector<std::wstring> files;
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module))
        if (lstrcmpiW(module.szModule, library.c_str()) == 0) files.push_back(module.szExePath);
    CloseHandle(snapshot);
    return files;
}

// Windows counts suspensions, so each call needs its own resume.
void Process::suspend() { SuspendThread(info_.hThread); }
void Process::resume() { ResumeThread(info_.hThread); }

}  // namespace testing_support
