/*
 * Gives the end-to-end tests their standard look and the means to check a running face from
 * another process. The face is judged by its tooltip's text, read through memory allocated in its
 * process, and by its pixels on the screen. The two waits share one loop that counts changes of
 * that text, so time is measured by the program's own progress. The drawing check relies on the
 * colours the look sets.
 */
#include "e2e/face_checks.h"
#include "support/looks.h"

#include "support/twips.h"
#include "support/windows.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace testing_support {

skin::SkinRecord e2eLook() {
    // Yellow text on dark blue.
    skin::SkinRecord r = testing_support::lookOf(L"Arial", 14, 0x0000FFFF, 0x00800000, twipsPlace(100, 80, 120, 40));
    r.Bold = -1;
    return r;
}

skin::SkinRecord e2eLook(int left, int top) {
    skin::SkinRecord r = e2eLook();
    // The place is cut to 16 bits: 32767 twips, 2184 pixels at 96 dpi, is the furthest it holds.
    r.Left = static_cast<int16_t>(left);
    r.Top = static_cast<int16_t>(top);
    return r;
}

namespace {

// What a tooltip is asked with, and where it answers, in the other process's memory.
constexpr size_t kTipLength = 1024;
// Copied whole between the processes, so both must lay it out alike, pointer size included.
struct Asking {
    TTTOOLINFOW info;
    wchar_t text[kTipLength];
};

}  // namespace

std::wstring toolTipOf(DWORD pid, HWND face) {
    // Its one child: the picture box, or on another taskbar its mirror.
    const HWND picture1 = FindWindowExW(face, nullptr, nullptr, nullptr);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process || !picture1) {
        if (process) CloseHandle(process);
        return {};
    }
    auto* remote = static_cast<Asking*>(VirtualAllocEx(process, nullptr, sizeof(Asking), MEM_COMMIT, PAGE_READWRITE));
    std::wstring text;
    for (HWND tip : windowsOf(pid)) {
        if (lstrcmpiW(windowClass(tip).c_str(), TOOLTIPS_CLASSW) != 0) continue;
        // Zeroed for each tooltip, so writing it also wipes the remote text and an earlier answer
        // cannot be read again.
        Asking ask{};
        ask.info.cbSize = sizeof(ask.info);
        ask.info.hwnd = face;
        ask.info.uId = reinterpret_cast<UINT_PTR>(picture1);
        // An address in the other process, where the tooltip writes; the system does not translate
        // pointers in this message.
        ask.info.lpszText = remote->text;
        DWORD_PTR answer = 0;
        Asking back{};
        if (remote && WriteProcessMemory(process, remote, &ask, sizeof(ask), nullptr) &&
            SendMessageTimeoutW(tip, TTM_GETTEXTW, kTipLength, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                                kWaitBoundMs, &answer) &&
            ReadProcessMemory(process, remote, &back, sizeof(back), nullptr) && back.text[0]) {
            back.text[kTipLength - 1] = L'\0';
            text = back.text;
            // A tooltip cannot say how long its text is: one that fills what is read may be cut.
            if (text.size() == kTipLength - 1) ADD_FAILURE() << "the tooltip is longer than the test reads";
            break;
        }
    }
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return text;
}

namespace {

enum class Waited { Done, SecondsPassed, Stopped };

// Counts changes from the text found at entry: with `seconds` 2, two new texts must follow it. An
// empty reading neither counts nor replaces `last`. `done` is asked before the tooltip, so it wins
// within one poll, but is not asked again after the last counted second.
Waited untilSecondsPass(DWORD pid, HWND face, int seconds, const std::function<bool()>& done) {
    std::wstring last = toolTipOf(pid, face);
    for (int seen = 0; seen < seconds; ++seen) {
        bool ticked = false;
        const bool ended = pumpUntil([&] {
            if (done && done()) return true;
            const std::wstring now = toolTipOf(pid, face);
            ticked = !now.empty() && now != last;
            if (ticked) last = now;
            return ticked;
        }, kWaitBoundMs);
        if (!ended) return Waited::Stopped;
        if (!ticked) return Waited::Done;
    }
    return Waited::SecondsPassed;
}

}  // namespace

// A stopped clock gives false too, with no failure reported here.
bool secondsPass(DWORD pid, HWND face, int seconds) {
    return untilSecondsPass(pid, face, seconds, nullptr) == Waited::SecondsPassed;
}

bool beforeSecondsPass(DWORD pid, HWND face, int seconds, const std::function<bool()>& done) {
    const Waited waited = untilSecondsPass(pid, face, seconds, done);
    if (waited == Waited::SecondsPassed) ADD_FAILURE() << seconds << " seconds of the clock passed without it";
    if (waited == Waited::Stopped) ADD_FAILURE() << "the clock stopped: no new second within the bound";
    return waited == Waited::Done;
}

Colours sample(const RECT& r, COLORREF background, COLORREF text) {
    Colours c;
    auto close = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) < 60 && std::abs(GetGValue(a) - GetGValue(b)) < 60 &&
               std::abs(GetBValue(a) - GetBValue(b)) < 60;
    };
    for (const COLORREF p : screenPixels(r)) {
        // The background must match exactly, while text may be under 60 off in each channel, which
        // takes in smoothed edges: for yellow text (255, 255, 0), a pixel (200, 200, 20) counts as
        // text and (190, 190, 0) as other.
        if (p == background) ++c.background;
        else if (close(p, text)) ++c.text;
        else ++c.other;
    }
    return c;
}

testing::AssertionResult drawnOnScreen(HWND face) {
    const RECT r = screenRect(face);
    const int area = (r.right - r.left) * (r.bottom - r.top);
    const Colours c = sample(r, RGB(0, 0, 0x80), RGB(0xFF, 0xFF, 0));
    // For a 120 x 40 face, area 4800, this asks for at least 2401 background pixels and 31 of
    // text.
    if (c.background > area / 2 && c.text > 30) return testing::AssertionSuccess();
    return testing::AssertionFailure() << c.background << " of " << area << " pixels in the background colour, " << c.text
                                       << " in the text colour";
}

}  // namespace testing_support
