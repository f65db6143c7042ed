/*
 * Checks the about box as a live window: its text, its design, its place on the screen, what
 * closes it and how it follows a change of resolution. core::ShowAbout loads and shows the box
 * with a text, while menu::frmAbout() gives the form even without that call, as the design test
 * uses it. Whether the box is still there is therefore asked with menu::frmAbout.loaded(). Clicks
 * are sent as mouse messages to the window of Frame1, and the point decides which part of the box
 * they meet.
 */
#include "core/start.h"
#include "menu/about_text.h"
#include "menu/load_captions.h"
#include "menu_fixture.h"
#include "support/windows.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::MenuTest;

// Splits at CR LF pairs and keeps empty lines. What follows the last pair is added too, so a text
// without a pair gives one line, and a text that ends in one gives an empty last line.
std::vector<std::wstring> linesOf(const std::wstring& text) {
    std::vector<std::wstring> lines;
    size_t from = 0;
    // The search starts two characters past the pair just found, so the CR LF itself ends up in no
    // line.
    for (size_t at; (at = text.find(L"\r\n", from)) != std::wstring::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

TEST_F(MenuTest, TheAboutTextIsFiveLinesWithTheProductNameFirst) {
    const std::wstring text = menu::aboutText();
    const std::vector<std::wstring> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], menuAt({1000, 700}).Label1->text()) << "the title strip's text";
    EXPECT_EQ(lines[1], L"");
    EXPECT_EQ(lines[2], L"Программа сделана в 2004 году командой Vesmira");
    EXPECT_EQ(lines[3], L"");
    EXPECT_EQ(lines[4], L"Вопросы и пожелания на E-Mail: vesmira@example.org");
    // A lone CR or LF is no place to split, so it would still be inside one of the lines.
    for (const std::wstring& line : lines) EXPECT_EQ(line.find_first_of(L"\r\n"), std::wstring::npos) << "only CR LF pairs";
}

// A click at a point of the box's frame, in pixels of the frame's client area.
void clickFrameAt(POINT p) {
    // A click is a press and a release at the same point. The idle work is run before returning,
    // so an unload put off until then is done when the caller asks for loaded().
    HWND frame = menu::frmAbout().Frame1->hwnd();
    SendMessageW(frame, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageW(frame, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    platform::runIdleWork();
}

POINT middleOf(const platform::Lightweight& part) {
    const RECT r = part.bounds();
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(MenuTest, TheAboutBoxIsCentredWithoutTitleBarAndOnlyItsTextClosesIt) {
    core::ShowAbout(menu::aboutText());
    auto& box = menu::frmAbout();
    ASSERT_TRUE(box.visible());
    EXPECT_EQ(box.lblAbout->text(), menu::aboutText());
    const LONG style = GetWindowLongW(box.hwnd(), GWL_STYLE);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. The box has the second, so a test
    // for non-zero would see a title bar; only both bits together mean one.
    EXPECT_NE(style & WS_CAPTION, WS_CAPTION) << "no title bar";
    EXPECT_EQ(style & WS_DLGFRAME, WS_DLGFRAME) << "a dialog's frame";
    EXPECT_EQ(GetWindowLongW(box.hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
    RECT client{};
    GetClientRect(box.hwnd(), &client);
    EXPECT_EQ(client.right, px(5250));
    EXPECT_EQ(client.bottom, py(3600));
    RECT r{};
    GetWindowRect(box.hwnd(), &r);
    RECT work{};
    // The work area leaves out the taskbar, so its centre can differ from the centre of the
    // screen. The tolerance of 1 covers the half pixel lost when a sum is odd.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR((r.left + r.right) / 2, (work.left + work.right) / 2, 1) << "centred";
    EXPECT_NEAR((r.top + r.bottom) / 2, (work.top + work.bottom) / 2, 1);

    // The two parts have different types, and the casts give the list one element type. These
    // clicks come before the one on the text, since that one closes the box and leaves nothing to
    // click.
    for (const platform::Lightweight* other : {static_cast<const platform::Lightweight*>(box.lblProductName.get()),
                                                static_cast<const platform::Lightweight*>(box.Image1.get())}) {
        clickFrameAt(middleOf(*other));
        EXPECT_TRUE(menu::frmAbout.loaded()) << "the product name and the icon take no click";
    }
    clickFrameAt(POINT{2, 2});
    EXPECT_TRUE(menu::frmAbout.loaded()) << "nor does the frame";
    SendMessageW(box.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(menu::frmAbout.loaded()) << "nor a key";
    // The last use of the box reference: the click unloads the form, so afterwards only the holder
    // is asked.
    clickFrameAt(middleOf(*box.lblAbout));
    EXPECT_FALSE(menu::frmAbout.loaded()) << "a click on the text closes it";
}

TEST_F(MenuTest, TheAboutBoxDesign) {
    auto& box = menu::frmAbout();
    EXPECT_EQ(box.lblProductName->text(), L"Vesmira v2.0");
    EXPECT_EQ(box.lblProductName->font(), (platform::FontSpec{L"Arial", 32.25f, true, false, false, 0}));
    EXPECT_EQ(box.lblAbout->font(), (platform::FontSpec{L"MS Sans Serif", 9.75f, true, false, false, 204}));
    EXPECT_EQ(box.Frame1->caption(), L"");
    // Widths are compared as floats in pixels. At 15 twips to a pixel the text is 337 wide and the
    // image 48.
    EXPECT_FLOAT_EQ(box.lblAbout->width(), 5055 / platform::twipsPerPixel(testing_support::runDpi()));
    EXPECT_FLOAT_EQ(box.Image1->width(), 720 / platform::twipsPerPixel(testing_support::runDpi()));
    EXPECT_LT(box.lblProductName->width(), 4725 / platform::twipsPerPixel(testing_support::runDpi()))
        << "it takes the size of its text";
    // A lower bound, since an empty or unmeasured label would also be narrower than its design
    // width.
    EXPECT_GT(box.lblProductName->width(), 100.0f);
}

// Writes a rectangle as text, because RECT has no equality operator; a failed comparison then
// prints both sides in readable form.
std::string text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// At another resolution the box is laid out again around the same text; back at the first, it is
// as it was.
TEST_F(MenuTest, AtAnotherResolutionTheAboutBoxIsLaidOutAgainWithItsText) {
    core::ShowAbout(menu::aboutText());
    auto& box = menu::frmAbout();
    // Reads the bounds anew at each call, so the same lambda gives the state before and after a
    // change.
    const auto parts = [&box] {
        return std::vector<std::string>{text(box.lblProductName->bounds()), text(box.Image1->bounds()),
                                        text(box.lblAbout->bounds())};
    };
    const auto first = testing_support::layoutOf(box.hwnd());
    const auto firstParts = parts();
    for (const platform::Dpi dpi : testing_support::otherDpis()) {
        SCOPED_TRACE(std::to_string(dpi.dotsPerInch) + " dpi");
        testing_support::sendDpiChanged(box.hwnd(), dpi);
        // Takes the resolution of the round and hides the px used in the tests above.
        const auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
        RECT client{};
        GetClientRect(box.hwnd(), &client);
        EXPECT_EQ(client.right, px(5250));
        EXPECT_EQ(client.bottom, px(3600));
        EXPECT_EQ(text(box.Frame1->place()), text(platform::toPixels({0, 0, 5265, 3555}, dpi)));
        EXPECT_EQ(text(box.Image1->bounds()), text(platform::toPixels({2160, 840, 720, 720}, dpi)));
        EXPECT_EQ(text(box.lblAbout->bounds()), text(platform::toPixels({120, 1680, 5055, 1695}, dpi)));
        // The width is left out because it comes from the text and not from the design; the corner
        // and the height of one line can be foretold.
        const RECT name = box.lblProductName->bounds();
        EXPECT_EQ(name.left, px(360));
        EXPECT_EQ(name.top, px(240));
        EXPECT_EQ(name.bottom - name.top, testing_support::lineHeightOf(box.lblProductName->font(), dpi))
            << "sized to its text in its font at the resolution";
        EXPECT_EQ(box.lblAbout->text(), menu::aboutText());
        testing_support::sendDpiChanged(box.hwnd(), testing_support::runDpi());
        EXPECT_EQ(testing_support::layoutOf(box.hwnd()), first);
        EXPECT_EQ(parts(), firstParts);
    }
}

TEST_F(MenuTest, OnlyLoadCaptionsGivesTheAboutBoxItsPicture) {
    core::ShowAbout(menu::aboutText());
    // Checked before LoadCaptions, which then has to put the icon into a box that is already
    // loaded.
    EXPECT_FALSE(menu::frmAbout().Image1->picture()) << "loaded by ShowAbout alone: no picture";
    menu::LoadCaptions();
    const platform::PicturePtr& icon = menu::frmAbout().Image1->picture();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->kind(), platform::Picture::Kind::Icon);
    EXPECT_EQ(icon->sizePixels().cx, GetSystemMetrics(SM_CXICON)) << "the large image";
}

}  // namespace
