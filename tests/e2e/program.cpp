#include "e2e/program.h"

#include "platform/win32/program.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <functional>

namespace testing_support {
namespace {

constexpr int kMessageTextId = 0xFFFF;

std::wstring builtProgram() { return platform::appFolder() + L"\\..\\..\\bin\\Vesmira.exe"; }

// The last try's result is kept in found, so a timeout leaves it nullptr.
HWND waitFor(const std::function<HWND()>& find, unsigned milliseconds) {
    HWND found = nullptr;
    pumpUntil([&] { return (found = find()) != nullptr; }, milliseconds);
    return found;
}

}  // namespace

// folder_ is taken from copy_, so copy_ has to be constructed before it.
Program::Program(std::optional<skin::SkinRecord> look, bool dataFolder) : copy_(std::in_place), folder_(copy_->path()) {
    const std::wstring exe = folder_ + L"\\Vesmira.exe";
    EXPECT_TRUE(CopyFileW(builtProgram().c_str(), exe.c_str(), FALSE)) << "the built program must exist";
    if (dataFolder) CreateDirectoryW((folder_ + L"\\Data").c_str(), nullptr);
    if (look) writeFileBytes(dataFile(L"Data.dat"), skin::encodeSkin(*look, CP_ACP));
}

// Uses a folder that is already set up: nothing is copied or written.
Program::Program(std::wstring folder) : folder_(std::move(folder)) {}

// Quoted, so that a folder with spaces stays one argument.
void Program::start() { process_.start(L"\"" + folder_ + L"\\Vesmira.exe\""); }

std::vector<HWND> Program::windows() const {
    std::vector<HWND> all = windowsOf(pid());
    // Also the program's windows inside other processes' windows (the taskbar's).
    for (HWND top : windowsOf(0)) {
        const std::vector<HWND> inside = windowsOf(pid(), top);
        all.insert(all.end(), inside.begin(), inside.end());
    }
    return all;
}

bool Program::hasLoaded(const std::wstring& library) const { return process_.hasLoaded(library); }

bool Program::settled(unsigned milliseconds) const {
    const std::vector<HWND> own = windowsOf(pid());
    // The first answer comes when the thread looks for messages; the second once it has taken
    // and handled what was waiting there beside the first. A window may be gone meanwhile (a
    // dialog just closed): the next one is asked.
    for (HWND w : own) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(w, WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &answer) &&
            SendMessageTimeoutW(w, WM_NULL, 0, 0, SMTO_NORMAL, milliseconds, &answer))
            return true;
        if (IsWindow(w)) return false;
    }
    return false;
}

bool isClockFace(HWND w) {
    return windowClass(w) == L"VesmiraForm" && (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_NOACTIVATE) &&
           FindWindowExW(w, nullptr, L"VesmiraPictureBox", nullptr);
}

HWND Program::waitForFace(unsigned milliseconds) const {
    return waitFor([&]() -> HWND {
        for (HWND w : windows())
            if (isClockFace(w) && IsWindowVisible(w))
                return w;
        return nullptr;
    }, milliseconds);
}

HWND Program::waitForFace(const std::function<bool(HWND)>& placed, unsigned milliseconds) const {
    return waitFor([&]() -> HWND {
        const HWND face = waitForFace(0);
        return face && placed(face) ? face : nullptr;
    }, milliseconds);
}

HWND Program::waitForWindow(const std::function<bool(HWND)>& which, unsigned milliseconds) const {
    return waitFor([&]() -> HWND {
        // Hidden and child windows are offered too, so the predicate must check visibility itself
        // where it matters.
        for (HWND w : windows())
            if (which(w)) return w;
        return nullptr;
    }, milliseconds);
}

HWND Program::waitForMessageBox(unsigned milliseconds) const {
    return waitFor([&]() -> HWND {
        for (HWND w : windows()) {
            if (windowClass(w) == L"#32770" && windowText(w) == L"Vesmira" && IsWindowVisible(w)) return w;
        }
        return nullptr;
    }, milliseconds);
}

HWND Program::waitForWindow(const std::wstring& title, unsigned milliseconds) const {
    return waitFor([&]() -> HWND {
        for (HWND w : windows()) {
            if (windowText(w) == title && IsWindowVisible(w) && !GetParent(w)) return w;
        }
        return nullptr;
    }, milliseconds);
}

std::wstring messageBoxText(HWND box) { return windowText(GetDlgItem(box, kMessageTextId)); }

// Posted, not sent, so the test does not wait for whatever the program does once the box closes.
void pressOk(HWND box) { PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK))); }

}  // namespace testing_support
