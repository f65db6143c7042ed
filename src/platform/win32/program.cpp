/*
 * Answers questions about the running process through system calls: where its executable lies,
 * whether another copy holds the named mutex, and what an error code means in words.
 * previousInstance makes the mutex, lets lockHeldElsewhere judge the outcome and repeats that
 * verdict on later calls.
 */
#include "platform/win32/program.h"

#include "platform/win32/errors.h"
#include "platform/win32/handles.h"

#include <optional>

namespace platform {
namespace {
constexpr wchar_t kInstanceLockName[] = L"Vesmira.SingleInstance.2.00";
}  // namespace

HINSTANCE programInstance() { return GetModuleHandleW(nullptr); }

std::wstring appFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) failWithSystemError(L"Не удалось определить папку программы.", L"", GetLastError());
        // A result equal to the buffer size means the path was cut, so the buffer doubles and the
        // call is repeated (260, 520, 1040). A smaller result is the length without the
        // terminating null.
        if (n < path.size()) { path.resize(n); break; }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool previousInstance() {
    // The lock is held for the whole run; the answer is fixed by the first question.
    static OwnedKernel lock;
    static std::optional<bool> answer;
    if (!answer) {
        HANDLE made = CreateMutexW(nullptr, FALSE, kInstanceLockName);
        // CreateMutexW returns a handle for an existing mutex too; only this code tells the cases
        // apart. It is taken before lock.reset, whose own system calls could overwrite it.
        const DWORD error = GetLastError();
        lock.reset(made);
        answer = lockHeldElsewhere(made != nullptr, error);
    }
    return *answer;
}

bool lockHeldElsewhere(bool handleReturned, unsigned long lastError) {
    if (handleReturned) return lastError == ERROR_ALREADY_EXISTS;
    return lastError == ERROR_ACCESS_DENIED;
}

void endProgram(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

void showErrorMessage(const std::wstring& text, const std::wstring& title, HWND owner) {
    MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

std::wstring systemErrorText(unsigned long code) {
    if (code == 0) return {};
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // On failure n is 0 and the buffer stays null, which gives an empty text.
    std::wstring text(buffer ? buffer : L"", n);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text;
}

}  // namespace platform
