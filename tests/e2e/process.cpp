#include "e2e/process.h"

#include "platform/win32/program.h"
#include "support/windows.h"

#include <gtest/gtest.h>

namespace testing_support {

Process::~Process() {
    if (!info_.hProcess) return;
    terminate();
    CloseHandle(info_.hProcess);
    CloseHandle(info_.hThread);
}

void Process::start(std::wstring commandLine) {
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    // Started from another folder: a program must find its files beside itself.
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               platform::appFolder().c_str(), &si, &info_))
        << "cannot start " << commandLine;
    // Until it first waits for input: its start-up has run (a taskbar has announced itself).
    const DWORD idle = WaitForInputIdle(info_.hProcess, kWaitBoundMs);
    EXPECT_TRUE(idle == 0 || !running()) << "started, " << commandLine << " never came to wait for input";
}

bool Process::running() const {
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Process::waitForExit(unsigned milliseconds) const {
    if (!pumpUntil([&] { return !running(); }, milliseconds)) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

void Process::terminate() {
    if (!running()) return;
    TerminateProcess(info_.hProcess, 0);
    WaitForSingleObject(info_.hProcess, 5000);
}

void Process::suspend() { SuspendThread(info_.hThread); }
void Process::resume() { ResumeThread(info_.hThread); }

}  // namespace testing_support
