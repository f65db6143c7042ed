#pragma once
// The real Vesmira.exe, copied into a folder of its own with a crafted Data folder or taken as
// it lies in a folder, started and watched from outside: its windows, the screen and its files.
#include "e2e/process.h"
#include "skin/skin_record.h"
#include "support/test_folder.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Long enough for a start under Wine on a busy machine.
constexpr unsigned kStartTimeout = 15000;

class Program {
public:
    // A copy of the program in a new folder; with `look`, Data\Data.dat holds it.
    explicit Program(std::optional<skin::SkinRecord> look = std::nullopt, bool dataFolder = true);
    // The program in `folder` as it is there, its Data included.
    explicit Program(std::wstring folder);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::wstring& folder() const { return folder_; }
    std::wstring dataFile(const wchar_t* name) const { return folder_ + L"\\Data\\" + name; }

    void start();
    DWORD pid() const { return process_.pid(); }
    bool running() const { return process_.running(); }
    std::optional<DWORD> waitForExit(unsigned milliseconds) const { return process_.waitForExit(milliseconds); }
    // Waits until its window thread has handled what came before: a message sent to one of its
    // windows is answered when that thread next looks for messages.
    bool settled(unsigned milliseconds) const;
    // While suspended its timers wait: what comes over its windows stays there.
    void suspend() { process_.suspend(); }
    void resume() { process_.resume(); }

    // The clock face, visible, wherever it is parented (its text is its name: the time and the
    // date).
    HWND waitForFace(unsigned milliseconds) const;
    // The face once `placed` holds for it (it may be made, parented and moved in steps); null when
    // that does not come.
    HWND waitForFace(const std::function<bool(HWND)>& placed, unsigned milliseconds) const;
    // A message box of the program titled "Vesmira".
    HWND waitForMessageBox(unsigned milliseconds) const;
    // A visible top-level window of the program with this title.
    HWND waitForWindow(const std::wstring& title, unsigned milliseconds) const;
    std::vector<HWND> windows() const;
    // Whether the running program has the library of that name ("comdlg32.dll") loaded.
    bool hasLoaded(const std::wstring& library) const;
    std::vector<std::wstring> loadedFiles(const std::wstring& library) const { return process_.loadedFiles(library); }
    // The first window of the program that `which` accepts, visible or not.
    HWND waitForWindow(const std::function<bool(HWND)>& which, unsigned milliseconds) const;

private:
    std::optional<TempFolder> copy_;
    std::wstring folder_;
    Process process_;
};

// A clock face, shown or not: a form window that never takes the activation and holds the picture
// box (not one of its mirrors on other taskbars).
bool isClockFace(HWND w);

std::wstring messageBoxText(HWND box);
void pressOk(HWND box);

}  // namespace testing_support
