#pragma once
// Where a clock face belongs on the stand-in taskbars, written out from how they are made: Windows
// 11's bar ends in its show-desktop strip (kStandInShowDesktopStrip) and shows as high as its
// "Start" button, the whole window where it has none.
#include "skin/skin_record.h"
#include "support/taskbar_layouts.h"
#include "support/twips.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace testing_support {

// Over Windows 11's clock corner: top-level and topmost at the look's size, its right edge Left
// left of the strip at the bar's right end (on a mirrored bar its left edge Left right of the strip
// at the bar's left end), its top Top below the top of the bar that shows, in the pixels of the
// taskbar's resolution (the run's, unless a test gives it another). Without a layout: a stand-in
// with no "Start" button, not mirrored.
testing::AssertionResult floatsOverTheCorner(HWND face, HWND tray, const skin::SkinRecord& look,
                                             platform::Dpi dpi = runDpi());
testing::AssertionResult floatsOverTheCorner(HWND face, HWND tray, const skin::SkinRecord& look,
                                             const TaskbarLayout& layout);

// Inside a clock window at Left, Top, at the look's size, in the pixels of the clock's resolution.
testing::AssertionResult inTheClock(HWND face, HWND clock, const skin::SkinRecord& look,
                                    platform::Dpi dpi = runDpi());

}  // namespace testing_support
