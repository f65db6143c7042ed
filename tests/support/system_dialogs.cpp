#include "support/system_dialogs.h"

#include "support/windows.h"

#include <commdlg.h>
#include <dlgs.h>

#include <string>

namespace testing_support {
namespace {

// The colour dialog's fields (colordlg.h).
constexpr int kRedField = 706;
constexpr int kGreenField = 707;
constexpr int kBlueField = 708;

// The hook gets no pointer of ours, so it finds its object here; only one AnswerDialogs can be in
// use at a time.
AnswerDialogs* current = nullptr;

bool isSystemDialog(HWND w) {
    return windowClass(w) == L"#32770";
}

void press(HWND dialog, int id) {
    // Posted, not sent: an answer given inside the hook returns before the dialog acts on the
    // button.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace

HWND findSystemDialog(DWORD pid) {
    return windowOf(pid, [](HWND w) { return IsWindowVisible(w) && isSystemDialog(w); });
}

void chooseColour(HWND dialog, COLORREF colour) {
    SetDlgItemInt(dialog, kRedField, GetRValue(colour), FALSE);
    SetDlgItemInt(dialog, kGreenField, GetGValue(colour), FALSE);
    SetDlgItemInt(dialog, kBlueField, GetBValue(colour), FALSE);
    press(dialog, IDOK);
}

void openFile(HWND dialog, const std::wstring& path) {
    // The Explorer-style dialog's file name field is a combo box; the older one's an edit.
    HWND field = GetDlgItem(dialog, cmb13);
    if (!field) field = GetDlgItem(dialog, edt1);
    SetWindowTextW(field, path.c_str());
    press(dialog, IDOK);
}

void cancelDialog(HWND dialog) { press(dialog, IDCANCEL); }

AnswerDialogs::AnswerDialogs(std::function<void(HWND)> answer)
    : answer_(std::move(answer)), hook_(SetWindowsHookExW(WH_CBT, hook, nullptr, GetCurrentThreadId())) {
    current = this;
}

AnswerDialogs::~AnswerDialogs() {
    UnhookWindowsHookEx(hook_);
    current = nullptr;
}

LRESULT CALLBACK AnswerDialogs::hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && current && isSystemDialog(reinterpret_cast<HWND>(wParam))) {
        // Counted before the answer runs, and once for every activation, so a dialog activated
        // again is answered again.
        ++current->answered_;
        current->answer_(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace testing_support
