// A native control's own procedure hears every message of its window, with that window's handle,
// also the last ones, while the control's owner destroys it.
#include "platform/runtime/control.h"
#include "platform/win32/handles.h"
#include "platform/win32/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr wchar_t kRecordingClass[] = L"VesmiraTestRecording";

struct Heard {
    std::vector<UINT> messages;
    int withoutHandle = 0;
};
Heard heard;

LRESULT CALLBACK recording(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd) heard.messages.push_back(message);
    else ++heard.withoutHandle;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A control of a class whose procedure is the test's, as a system control's is the system's.
class Recorded : public platform::Control {
public:
    explicit Recorded(HWND parent) {
        createNative(kRecordingClass, WS_CHILD | WS_VISIBLE, 0, parent, RECT{0, 0, 20, 20});
    }
};

TEST(NativeWindows, TheirOwnProcedureHearsTheirDestructionWithTheirHandle) {
    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = recording;
    wc.hInstance = platform::programInstance();
    wc.lpszClassName = kRecordingClass;
    ASSERT_TRUE(RegisterClassExW(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
    platform::OwnedWindow parent(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                                 platform::programInstance(), nullptr));
    ASSERT_TRUE(parent);

    auto control = std::make_unique<Recorded>(parent.get());
    heard = {};
    control.reset();
    const auto has = [](UINT message) {
        return std::find(heard.messages.begin(), heard.messages.end(), message) != heard.messages.end();
    };
    EXPECT_EQ(heard.withoutHandle, 0) << "messages passed on without the window they are for";
    EXPECT_TRUE(has(WM_DESTROY)) << "the control's own procedure hears WM_DESTROY";
    EXPECT_TRUE(has(WM_NCDESTROY));
}

}  // namespace
