/*
 * Opens a real popup menu through tray::CallPopupMenu and checks where it appears, what its owner
 * hears and what is left after it closes. The call returns only once the menu is gone, so
 * OwnerForm notes the state while the menu is up and then ends it, and the test reads those notes
 * afterwards. The two cases differ in the corner of the menu that is put at the point.
 */
#include "support/windows.h"
#include "tray_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT kFirst = 1;
constexpr UINT kSecond = 2;
// The point needs room for the menu on both sides, because Windows shifts a menu that would leave
// the screen.
constexpr int kMenuX = 300;
constexpr int kMenuY = 200;
// The menu's frame between the point and its items.
constexpr int kFrame = 10;

struct MenuDestroyer {
    // A menu that belongs to no window is not freed with one, so it is destroyed here.
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

// Ends a menu the owner failed to close, so that a broken test fails instead of hanging.
void CALLBACK closeStuckMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

struct MenuCase {
    std::string name;
    UINT flags;
    // Which corner of the menu's items lies just inside the point.
    bool alignedRight;
};

class TrayMenu : public notify_testing::TrayOnOwner, public testing::WithParamInterface<MenuCase> {
protected:
    void SetUp() override {
        TrayOnOwner::SetUp();
        AppendMenuW(menu.get(), MF_STRING, kFirst, L"Настройки");
        AppendMenuW(menu.get(), MF_STRING, kSecond, L"Выход");
        owner.menuToClose = menu.get();
    }

    bool heard(UINT message) const {
        return std::find(owner.heard.begin(), owner.heard.end(), message) != owner.heard.end();
    }

    OwnedMenu menu{CreatePopupMenu()};
};

TEST_P(TrayMenu, OpensInTheForegroundAtThePointClosesAndQueuesANullMessage) {
    const auto& c = GetParam();
    ShowWindow(owner.hwnd(), SW_SHOWNA);
    // If the owner were in front already, the later foreground check would say nothing about
    // CallPopupMenu.
    ASSERT_NE(GetForegroundWindow(), owner.hwnd()) << "the owner is not in the foreground at first";
    owner.heard.clear();

    // The menu's own loop dispatches this timer, so it can fire after five seconds even while the
    // test is held up in the call.
    const UINT_PTR guard = SetTimer(nullptr, 0, 5000, closeStuckMenu);
    icon.CallPopupMenu(owner, menu.get(), c.flags, kMenuX, kMenuY, kSecond);
    KillTimer(nullptr, guard);

    EXPECT_EQ(owner.heard, (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_ENTERIDLE, WM_EXITMENULOOP}))
        << "the owner's menu opened, waited for the user and closed, in this order";
    EXPECT_EQ(owner.foregroundWhileOpen, owner.hwnd()) << "the owner is in the foreground while its menu is up";
    const RECT& items = owner.itemsWhileOpen;
    // Both distances are measured inwards from the point: items starting at 303 or ending at 297
    // give 3, and 0 to 9 is accepted as the frame.
    const int dx = c.alignedRight ? kMenuX - items.right : items.left - kMenuX;
    const int dy = c.alignedRight ? kMenuY - items.bottom : items.top - kMenuY;
    EXPECT_TRUE(dx >= 0 && dx < kFrame && dy >= 0 && dy < kFrame)
        << "items at (" << items.left << ", " << items.top << ")-(" << items.right << ", " << items.bottom
        << "), expected a corner just inside (" << kMenuX << ", " << kMenuY << ")";
    // FALSE asks for the item's id, not its position.
    EXPECT_EQ(GetMenuDefaultItem(menu.get(), FALSE, 0), kSecond);

    EXPECT_TRUE(IsWindow(owner.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
    EXPECT_EQ(GetCapture(), nullptr) << "the menu gave the mouse back";
    // A WM_NULL posted while the menu was up would have been dispatched by the menu's loop and
    // noted already. Posted afterwards, it waits in the queue until pumpUntil below fetches it.
    EXPECT_FALSE(heard(WM_NULL)) << "WM_NULL is posted only after the menu has closed";
    EXPECT_TRUE(testing_support::pumpUntil([&] { return heard(WM_NULL); }, testing_support::kWaitBoundMs)) << "WM_NULL reaches the owner";
}

INSTANTIATE_TEST_SUITE_P(
    Flags, TrayMenu,
    testing::Values(MenuCase{"TopLeftAtThePoint", TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, false},
                    MenuCase{"BottomRightAtThePoint", TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
