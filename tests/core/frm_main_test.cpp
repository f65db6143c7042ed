/*
 * Checks the clock face form through its real windows: where it loads, what a timer tick puts in
 * its tooltip, and how it answers mouse buttons. Each test first calls loadFace, which writes the
 * look to Data.dat and loads the form again from it. Ticks are run by calling the timer's handler
 * directly after fixing the time, so no test waits for the timer.
 */
#include "core/draw_time.h"
#include "core/frm_main.h"
#include "core/start.h"
#include "face_fixture.h"
#include "support/user_formats.h"
#include "support/windows.h"

#include <commctrl.h>

namespace {

using testing_support::at;
using testing_support::FaceTest;

TEST_F(FaceTest, LoadPlacesTheFaceAtTheStoredPlaceAndSize) {
    loadFace();
    auto& face = core::frmMain();
    RECT r{};
    GetWindowRect(face.hwnd(), &r);
    // faceLook gives 20, 40, 100 and 30 pixels as twips at the screen's resolution, so the window
    // must come back to those same pixels.
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(r.bottom - r.top, 30);
    EXPECT_EQ(face.Picture1->widthPixels(), 100) << "the picture box spans the form";
    EXPECT_EQ(face.Picture1->heightPixels(), 30) << "and fills its height";
    EXPECT_FALSE(face.visible()) << "loading alone shows nothing";
    EXPECT_TRUE(face.tmrTime->enabled());
    EXPECT_EQ(face.tmrTime->interval(), 300u);
    EXPECT_EQ(face.Picture1->mousePointer(), 10);
    EXPECT_EQ(GetWindowLongW(face.hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW)
        << "the face is not shown in the taskbar";
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so zero rules out a thin border too.
    EXPECT_EQ(GetWindowLongW(face.hwnd(), GWL_STYLE) & WS_CAPTION, 0) << "no title bar";
}

TEST_F(FaceTest, EveryTickRefreshesTheTooltipWithSecondsAndTheDate) {
    loadFace();
    auto& face = core::frmMain();
    testing_support::UserFormats formats(L"H:mm:ss", L"dd.MM.yyyy", L"'long' d.MM.yyyy");
    struct Tick {
        SYSTEMTIME time;
        const wchar_t* tip;
    };
    for (const Tick& t : {Tick{at(10, 0, 43, 21), L"10:00:43 | 21.12.2004"}, Tick{at(10, 0, 44, 21), L"10:00:44 | 21.12.2004"},
                          Tick{at(0, 0, 1, 22), L"0:00:01 | 22.12.2004"}}) {
        platform::setNowForTest(t.time);
        face.tmrTime_Timer();
        EXPECT_EQ(face.Picture1->toolTipText(), t.tip) << "the user's long time and short date";
    }
}

// Returning FALSE ends the enumeration at the first tooltip window; with no match `out` is left
// untouched, so the caller must start it at null.
BOOL CALLBACK findToolTip(HWND w, LPARAM out) {
    if (lstrcmpiW(testing_support::windowClass(w).c_str(), L"tooltips_class32") != 0) return TRUE;
    *reinterpret_cast<HWND*>(out) = w;
    return FALSE;
}

TEST_F(FaceTest, TooltipIsTheFacesRealTooltip) {
    loadFace();
    auto& face = core::frmMain();
    platform::setNowForTest(at(10, 0, 43, 21));
    face.tmrTime_Timer();
    HWND tip = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findToolTip, reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip, nullptr);
    wchar_t text[128] = {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = face.hwnd();
    // The tooltip control finds a tool by hwnd and uId together: the form's window and the picture
    // box's handle.
    info.uId = reinterpret_cast<UINT_PTR>(face.Picture1->hwnd());
    info.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::wstring(text), face.Picture1->toolTipText());
}

TEST_F(FaceTest, OnlyTheRightButtonOpensTheMenuAndStopsTheClock) {
    loadFace();
    auto& face = core::frmMain();
    HWND box = face.Picture1->hwnd();
    // Client coordinates, x in the low word and y in the high; this local hides the at() function
    // within the test.
    const LPARAM at = MAKELPARAM(5, 5);
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(box, WM_LBUTTONUP, 0, at);
    SendMessageW(box, WM_MBUTTONDOWN, MK_MBUTTON, at);
    SendMessageW(box, WM_MBUTTONUP, 0, at);
    EXPECT_FALSE(menu::frmMenu.loaded()) << "left and middle clicks do nothing";
    EXPECT_TRUE(face.tmrTime->enabled());
    // Sent last, since a menu already loaded would void the check on the other buttons.
    SendMessageW(box, WM_RBUTTONDOWN, MK_RBUTTON, at);
    ASSERT_TRUE(menu::frmMenu.loaded());
    EXPECT_TRUE(menu::frmMenu().visible()) << "the menu is shown";
    EXPECT_FALSE(face.tmrTime->enabled()) << "the time stops while the menu is open";
}

}  // namespace
