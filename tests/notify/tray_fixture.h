#pragma once
// A tray on a real owner window, and what the shell itself says about the owner's icon.
#include "notify/tray.h"
#include "platform/runtime/form.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <vector>

namespace notify_testing {

// The owner: a real form that notes what the icon and its menu bring. It closes the menu it is
// given as soon as that menu waits for the user, noting what it saw while the menu was up.
class OwnerForm : public platform::Form {
public:
    OwnerForm();

    std::vector<UINT> heard;
    HMENU menuToClose = nullptr;
    HWND foregroundWhileOpen = nullptr;
    // The screen rectangle around the menu's items.
    RECT itemsWhileOpen{};

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void closeMenu();
};

// True when the shell knows an icon of this owner under the id the tray gives it.
bool shellHasIcon(HWND owner);
// Sends the bytes to the shell as they are and tells whether it took them.
bool shellTakes(DWORD message, std::span<const std::byte> record);

class TrayOnOwner : public testing::Test {
protected:
    void SetUp() override;
    // An icon a failed test left behind is removed.
    void TearDown() override;

    OwnerForm owner;
    notify::tray icon;
};

}  // namespace notify_testing
