// The editor as a Windows dialog: Tab walks its controls through the frames, Space and the
// arrows act on them.
#include "editor_fixture.h"
#include "support/input.h"
#include "support/windows.h"

#include <vector>

namespace {

using testing_support::EditorTest;
using testing_support::pumpUntil;

// Starts from the sample text box and expects Tab to visit twelve controls in a fixed order,
// ending at the bold box. The key tests after it rely on where that walk ends.
TEST_F(EditorTest, TabWalksTheControlsThroughTheFramesAndTheKeysActOnThem) {
    editor::FrmEdit& e = loadEditor();
    e.show();
    SetForegroundWindow(e.hwnd());
    ASSERT_TRUE(pumpUntil([&] { return GetActiveWindow() == e.hwnd(); }, testing_support::kWaitBoundMs));
    // The assertion inside ends just this lambda, so a key that cannot be pressed is reported and
    // the test goes on.
    const auto key = [&](WORD vk, bool shift = false) { ASSERT_TRUE(testing_support::pressKey(e.hwnd(), vk, shift)); };
    SetFocus(e.Text1->hwnd());
    const std::vector<const platform::Window*> order = {
        e.Check1.get(), e.Check2.get(), e.chPic.get(), e.Ysc.get(), e.Xsc.get(), e.Hsc.get(), e.Wsc.get(),
        e.Command3.get(), e.Command4.get(), e.Command5.get(), e.lstFonts.get(), e.chBold.get(),
    };
    for (const platform::Window* next : order) {
        key(VK_TAB);
        EXPECT_EQ(GetFocus(), next->hwnd()) << "Tab after " << testing::PrintToString(testing_support::windowText(GetFocus()));
    }
    key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), e.lstFonts->hwnd()) << "Shift+Tab goes back";

    // Returns from the font list to the bold box, which editorLook() has checked, so Space takes
    // it from 1 to 0.
    key(VK_TAB);
    key(VK_SPACE);
    EXPECT_EQ(e.chBold->value(), 0) << "Space toggles the focused check box";
    EXPECT_FALSE(e.Text1->font().bold) << "and its handler runs";

    // The bar starts at the stored width of 1500. One step right gives 1501, and two steps left
    // pass 1500 again to reach 1499.
    SetFocus(e.Wsc->hwnd());
    key(VK_RIGHT);
    EXPECT_EQ(e.Ws->caption(), L"1501") << "an arrow moves the bar, and its label follows";
    key(VK_LEFT);
    key(VK_LEFT);
    EXPECT_EQ(e.Ws->caption(), L"1499");
}

}  // namespace
