#pragma once
// The program as a process: its module, its folder, its single-instance lock, its message box and
// its end.
#include <windows.h>

#include <string>

namespace platform {

HINSTANCE programInstance();

// The folder that holds the executable, without a trailing backslash.
std::wstring appFolder();

// True when another copy was already running when this copy first asked.
bool previousInstance();

// What making the single-instance lock says about another copy, from whether a handle came back
// and the error after it: a lock already there is another copy's, and so is one that is there
// but may not be opened (a copy run as administrator or as another user). A lock made, or one
// that failed for another reason, lets this copy run: no lock is no proof of another copy.
bool lockHeldElsewhere(bool handleReturned, unsigned long lastError);

// Ends the program at once: no unload handler runs.
[[noreturn]] void endProgram(int exitCode);

// A message box with the error icon and OK; the title is the program's when none is given. With
// an owner it is modal to that window.
void showErrorMessage(const std::wstring& text, const std::wstring& title = L"Vesmira", HWND owner = nullptr);

// The system's own words for an error code, or empty.
std::wstring systemErrorText(unsigned long code);

}  // namespace platform
