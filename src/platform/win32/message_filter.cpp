/*
 * Resolves the filter functions by name at run time: the one that opens a single window is
 * preferred, the one that opens the whole process is the fallback, and with neither present the
 * call does nothing.
 */
#include "platform/win32/message_filter.h"

#include "platform/win32/system_library.h"

namespace platform {
namespace {
constexpr DWORD kAllow = 1;  // MSGFLT_ALLOW, and MSGFLT_ADD for the whole process
using ChangeWindowMessageFilterEx = BOOL WINAPI(HWND, UINT, DWORD, void*);  // Windows 7
using ChangeWindowMessageFilter = BOOL WINAPI(UINT, DWORD);                 // Vista
}  // namespace

void allowMessageFromBelow(HWND window, UINT message) {
    // Static, so the library is looked up once and stays loaded between calls.
    static SystemLibrary user32(L"user32.dll");
    if (auto* forWindow = user32.find<ChangeWindowMessageFilterEx>("ChangeWindowMessageFilterEx"))
        forWindow(window, message, kAllow, nullptr);
    else if (auto* forProcess = user32.find<ChangeWindowMessageFilter>("ChangeWindowMessageFilter"))
        forProcess(message, kAllow);
}

}  // namespace platform
