/*
 * Takes one icon through Add, Modify and Delete against the real shell and asks after each step
 * whether the shell has an icon for the owner window. The steps build on one another, so a failed
 * check before or right after Add ends the test.
 */
#include "tray_fixture.h"

#include <gtest/gtest.h>

namespace {

using notify_testing::shellHasIcon;
using notify_testing::shellTakes;
using notify_testing::TrayOnOwner;

TEST_F(TrayOnOwner, AddModifyAndDeleteReachTheShell) {
    ASSERT_FALSE(shellHasIcon(owner.hwnd())) << "the owner has no icon before Add";
    icon.Icon = LoadIconW(nullptr, IDI_APPLICATION);
    icon.ToolTipText = L"Vesmira";
    icon.Add();
    ASSERT_TRUE(shellHasIcon(owner.hwnd())) << "Add puts the icon in the notification area";

    icon.Icon = LoadIconW(nullptr, IDI_INFORMATION);
    icon.ToolTipText = L"Часы";
    icon.Modify();
    // shellHasIcon was already true before Modify, so it cannot tell whether Modify's record is
    // acceptable; sending the same bytes again can.
    EXPECT_TRUE(shellTakes(NIM_MODIFY, icon.recordBytes())) << "the shell takes the record Modify sent";
    EXPECT_TRUE(shellHasIcon(owner.hwnd()));

    icon.Delete();
    EXPECT_FALSE(shellHasIcon(owner.hwnd())) << "Delete removes the icon";
}

}  // namespace
