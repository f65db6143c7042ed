#pragma once
// The system's colour and open dialogs, answered as a user would: by their own controls.
#include <windows.h>

#include <functional>
#include <string>

namespace testing_support {

// A visible system dialog (#32770) of the process, or null.
HWND findSystemDialog(DWORD pid);

// Types the colour into the dialog's red, green and blue fields and presses OK.
void chooseColour(HWND dialog, COLORREF colour);
// Types the path into the dialog's file name field and presses OK.
void openFile(HWND dialog, const std::wstring& path);
void cancelDialog(HWND dialog);

// For dialogs that this thread runs itself (their own modal loop): `answer` gets each system
// dialog that becomes active while this lives.
class AnswerDialogs {
public:
    explicit AnswerDialogs(std::function<void(HWND)> answer);
    ~AnswerDialogs();
    AnswerDialogs(const AnswerDialogs&) = delete;
    AnswerDialogs& operator=(const AnswerDialogs&) = delete;
    int answered() const { return answered_; }

private:
    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam);
    std::function<void(HWND)> answer_;
    HHOOK hook_;
    int answered_ = 0;
};

}  // namespace testing_support
