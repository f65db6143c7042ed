// The dialog's design: its window, and every control at its place in its container, of the
// system's own class, with its caption.
#include "editor_fixture.h"
#include "platform/win32/geometry.h"
#include "support/twips.h"
#include "support/windows.h"

namespace {

using testing_support::EditorTest;
using testing_support::windowClass;
using testing_support::windowText;

// Gives a window's rectangle, frame included, in the client coordinates of the given parent, since
// the design places are counted from the container's corner.
RECT placeIn(HWND w, HWND parent) {
    RECT r{};
    GetWindowRect(w, &r);
    // MapWindowPoints takes the RECT as two POINTs, the upper left and the lower right corner, so
    // the count has to be 2; with 1 the right and bottom edges would stay in screen coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(EditorTest, TheDialogIsAFixedWindowWithACloseButtonOnly) {
    editor::FrmEdit& e = loadEditor();
    EXPECT_EQ(windowText(e.hwnd()), L"SkinEdit");
    const LONG style = GetWindowLongW(e.hwnd(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU) << "a close button";
    // One of the three bits is enough to make the masked value non-zero and fail this.
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    RECT client{};
    GetClientRect(e.hwnd(), &client);
    // The design size is that of the client area, so the caption and the frame, whose size the
    // system sets, stay out of the comparison. At 15 twips to a pixel, 11100 by 6750 gives 740 by
    // 450.
    EXPECT_EQ(client.right, platform::twipsToPixels(11100, testing_support::runDpi()));
    EXPECT_EQ(client.bottom, platform::twipsToPixels(6750, testing_support::runDpi()));
}

// Each control where the one rule puts its design place at the dialog's resolution, in the
// dialog font or its own, with its caption.
void expectPlaces(const editor::FrmEdit& e, platform::Dpi dpi) {
    // One row of the design. The place is in twips and counted from the container's corner, not
    // from the dialog's.
    struct Case {
        const platform::Window* control;
        const platform::Window* container;
        platform::TwipsRect place;
        const wchar_t* cls;
        const wchar_t* caption;
    };
    // Frames nest: Ysc lies in Frame4, Frame4 in Frame3 and Frame3 in the dialog, so Ysc's 480,
    // 960 starts at Frame4's corner. A row with the wrong container fails the parent check and is
    // measured from the wrong corner too.
    const Case cases[] = {
        {e.Frame1.get(), &e, {120, 120, 2775, 6135}, L"VesmiraFrame", L"Шрифт"},
        {e.lstFonts.get(), e.Frame1.get(), {120, 240, 2535, 1425}, L"ListBox", L""},
        {e.chBold.get(), e.Frame1.get(), {240, 1800, 1815, 255}, L"Button", L"Жирный"},
        {e.chLine.get(), e.Frame1.get(), {240, 2280, 1935, 255}, L"Button", L"Подчеркнутый"},
        {e.Command2.get(), e.Frame1.get(), {0, 2880, 495, 255}, L"Button", L"-"},
        {e.lbSize.get(), e.Frame1.get(), {840, 2880, 855, 255}, L"Static", L"12"},
        {e.Text1.get(), e.Frame1.get(), {240, 3360, 2175, 2685}, L"Edit", L"10:00:43"},
        {e.Frame2.get(), &e, {3000, 120, 2775, 6135}, L"VesmiraFrame", L"Цвет и фон"},
        {e.pcClr.get(), e.Frame2.get(), {240, 720, 2295, 735}, L"VesmiraPictureBox", L""},
        {e.pcex.get(), e.Frame2.get(), {240, 3240, 2295, 1695}, L"VesmiraPictureBox", L""},
        {e.Check2.get(), e.Frame2.get(), {240, 5640, 2415, 255}, L"Button", L"Граница, если не врезной"},
        {e.Frame3.get(), &e, {5880, 120, 5175, 6135}, L"VesmiraFrame", L"Картинка, положение и размер"},
        {e.Pic.get(), e.Frame3.get(), {120, 480, 4935, 2895}, L"VesmiraPictureBox", L""},
        {e.Frame4.get(), e.Frame3.get(), {120, 3840, 2535, 2175}, L"VesmiraFrame", L"Положение"},
        {e.Ysc.get(), e.Frame4.get(), {480, 960, 255, 855}, L"ScrollBar", L""},
        {e.Xsc.get(), e.Frame4.get(), {720, 1800, 855, 255}, L"ScrollBar", L""},
        {e.Frame5.get(), e.Frame3.get(), {2760, 3840, 2295, 2175}, L"VesmiraFrame", L"Размер"},
        {e.Label7.get(), e.Frame5.get(), {120, 240, 735, 255}, L"Static", L"Высота -"},
        {e.Wsc.get(), e.Frame5.get(), {360, 1800, 855, 255}, L"ScrollBar", L""},
        {e.Command3.get(), &e, {0, 6360, 2895, 375}, L"Button", L"ОК"},
        {e.Command4.get(), &e, {3000, 6360, 5055, 375}, L"Button", L"Отмена"},
        {e.Command5.get(), &e, {8160, 6360, 2895, 375}, L"Button", L"Применить"},
    };
    for (const Case& c : cases) {
        const HWND w = c.control->hwnd();
        // The class is added because several rows have an empty caption. The picture boxes share
        // both, so for them the position printed with a wrong rectangle tells which one failed.
        const std::string what = testing::PrintToString(std::wstring(c.caption)) + " " +
                                 testing::PrintToString(windowClass(w));
        EXPECT_EQ(GetParent(w), c.container->hwnd()) << what;
        const RECT expected = platform::toPixels(c.place, dpi);
        const RECT got = placeIn(w, c.container->hwnd());
        EXPECT_TRUE(EqualRect(&got, &expected)) << what << " at " << got.left << "," << got.top << " "
                                                << got.right - got.left << "x" << got.bottom - got.top;
        EXPECT_EQ(windowClass(w), c.cls) << what;
        EXPECT_EQ(windowText(w), c.caption) << what;
    }
    using Native = const platform::NativeControl*;
    // The font height is compared as a negative number, the Windows form for a height of the
    // characters without the internal leading. An 8.25 point font at 96 dpi gives -11.
    for (Native native : {Native{e.lstFonts.get()}, Native{e.chIt.get()}, Native{e.Text1.get()}, Native{e.Label7.get()},
                          Native{e.Command5.get()}})
        EXPECT_EQ(testing_support::fontHeightOf(native->hwnd()), -platform::pointsToPixels(native->font().size, dpi))
            << testing::PrintToString(windowText(native->hwnd())) << " at " << dpi.dotsPerInch << " dpi";
    RECT client{};
    GetClientRect(e.hwnd(), &client);
    EXPECT_EQ(client.right, platform::twipsToPixels(11100, dpi));
    EXPECT_EQ(client.bottom, platform::twipsToPixels(6750, dpi));
}

TEST_F(EditorTest, EveryControlSitsAtItsPlaceInItsContainer) {
    editor::FrmEdit& e = loadEditor();
    expectPlaces(e, testing_support::runDpi());
    for (const auto* bar : {e.Xsc.get(), e.Ysc.get(), e.Hsc.get()}) EXPECT_EQ(bar->max(), 700);
    EXPECT_EQ(e.Wsc->max(), 3000);
    // SBS_HORZ is zero, so only the vertical style leaves a bit to test.
    EXPECT_TRUE(GetWindowLongW(e.Ysc->hwnd(), GWL_STYLE) & SBS_VERT);
    // The type of a static control is a number in the low bits, not a set of flags, so it is
    // masked out and compared whole.
    EXPECT_EQ(GetWindowLongW(e.lbSize->hwnd(), GWL_STYLE) & SS_TYPEMASK, SS_CENTER) << "the size is centred";
    EXPECT_EQ(e.chIt->font(), (platform::FontSpec{L"MS Sans Serif", 8.25f, false, true, false, 204}));
}

// The system asks for another resolution: the same layout at it, the user's edits and the
// preview kept; and at the first resolution again, the first layout.
TEST_F(EditorTest, AtAnotherResolutionTheDialogIsLaidOutAgainAndKeepsItsEdits) {
    editor::FrmEdit& e = loadEditor();
    e.show();
    // Both edits differ from what loading gives or may give, and are made before the first
    // snapshot, so a layout that reloads the settings would lose them.
    e.Xsc->setValue(123);
    e.chBold->setValue(0);
    const std::wstring size = e.lbSize->caption();
    const platform::FontSpec previewFont = e.pcex->font();
    // Taken after the edits, since each return to the first resolution is compared with this
    // state.
    const auto first = testing_support::layoutOf(e.hwnd());
    for (const platform::Dpi dpi : testing_support::otherDpis()) {
        SCOPED_TRACE(std::to_string(dpi.dotsPerInch) + " dpi");
        testing_support::sendDpiChanged(e.hwnd(), dpi);
        EXPECT_EQ(e.dpi(), dpi);
        expectPlaces(e, dpi);
        EXPECT_EQ(e.Xsc->value(), 123);
        // Xs shows the bar's value as text, so bar and caption have to agree after the change.
        EXPECT_EQ(e.Xs->caption(), L"123");
        EXPECT_EQ(e.chBold->value(), 0);
        EXPECT_EQ(e.lbSize->caption(), size);
        EXPECT_EQ(e.pcex->font(), previewFont) << "the preview keeps its look";
        // One line printed from the top leaves currentY one line height down. The height is that
        // of the same font at the new resolution, so a drawing kept from the old one would give
        // the old height.
        EXPECT_EQ(e.pcex->currentY(), testing_support::lineHeightOf(previewFont, dpi)) << "its line printed again";
        // Going back in each round makes every other resolution start from the first layout, so
        // rounding cannot add up from one round to the next.
        testing_support::sendDpiChanged(e.hwnd(), testing_support::runDpi());
        EXPECT_EQ(testing_support::layoutOf(e.hwnd()), first) << "back at " << testing_support::dpiOfThisRun();
    }
}

}  // namespace
