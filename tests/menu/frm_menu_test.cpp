/*
 * Checks the popup menu over a loaded clock face: where it opens, how it is laid out at several
 * resolutions, what it shows and what unloads it. The pointer has to be fixed before the menu
 * loads, because the opening place is worked out from it, and menuAt keeps that order. Most tests
 * then call a timer or button handler directly, or send a window message, and run the idle work
 * before asking whether the menu is still loaded. The face's clock timer is shared state:
 * unloading the menu starts it, so tests stop it first to see that happen. Design sizes are in
 * twips and become pixels through px and py.
 */
#include "menu/about_text.h"
#include "menu_fixture.h"
#include "platform/win32/clock.h"
#include "support/user_formats.h"
#include "support/windows.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::MenuTest;

TEST_F(MenuTest, LoadingPlacesTheMenuAbovePointerAndFillsTheDate) {
    // The middle of the screen, and corners where the menu would run off it: it opens where the
    // screen has room, below the pointer or to its right.
    struct Case {
        POINT pointer;
        bool below, right;
    };
    // The three formats give different texts for the same moment, so a label filled from the time
    // or the long date cannot pass for the short date.
    testing_support::UserFormats formats(L"H:mm:ss", L"dd.MM.yyyy", L"'long' d.MM.yyyy");
    platform::setNowForTest(testing_support::at(10, 0, 0, 21));
    for (const Case& c : {Case{{1000, 700}, false, false}, Case{{100, 100}, true, true}, Case{{5, 1000}, false, true}}) {
        const POINT pointer = c.pointer;
        SCOPED_TRACE(std::to_string(pointer.x) + "," + std::to_string(pointer.y));
        auto& m = menuAt(pointer);
        const RECT r = testing_support::screenRect(m.hwnd());
        // One side edge is exactly at the pointer, and 20 pixels stay free above or below it. For
        // a pointer at 100,100 the menu starts at left 100 and top 120; for 1000,700 it ends at
        // right 1000 and bottom 680.
        EXPECT_EQ(c.right ? r.left : r.right, pointer.x);
        EXPECT_EQ(c.below ? r.top : r.bottom, c.below ? pointer.y + 20 : pointer.y - 20);
        EXPECT_EQ(r.right - r.left, px(2415)) << "the whole window is the client area";
        EXPECT_EQ(r.bottom - r.top, py(3495));
        EXPECT_FALSE(m.visible()) << "loading alone shows nothing";
        EXPECT_EQ(m.lblDate->text(), L"21.12.2004") << "the day's short date";
        // The menu must be gone before the next pass, so that menuAt loads a new one at its own
        // pointer instead of returning this one.
        menu::frmMenu.unload();
        platform::runIdleWork();
    }
}

TEST_F(MenuTest, APointerAtThousandSevenHundredGivesTheKnownRectangle) {
    if (platform::twipsPerPixel(testing_support::runDpi()) != 15.0f)
        GTEST_SKIP() << "the numbers are those of a 96-dpi screen";
    // At 15 twips per pixel the menu is 2415 / 15 = 161 pixels wide and 3495 / 15 = 233 high. That
    // gives left 1000 - 161 = 839 and top 680 - 233 = 447.
    const RECT r = testing_support::screenRect(menuAt({1000, 700}).hwnd());
    EXPECT_EQ(r.left, 839);
    EXPECT_EQ(r.top, 447);
    EXPECT_EQ(r.right, 1000);
    EXPECT_EQ(r.bottom, 680);
}

TEST_F(MenuTest, TheMenuHasNoFrameAndStaysOutOfTheTaskbar) {
    auto& m = menuAt({1000, 700});
    // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME, so a zero result rules out a dialog frame
    // as well. The tool window style below is what keeps a window off the taskbar.
    EXPECT_EQ(GetWindowLongW(m.hwnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_BORDER), 0);
    EXPECT_EQ(GetWindowLongW(m.hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
}

// Every part and control where the one rule puts its design place at the menu's resolution.
void expectPlaces(const menu::FrmMenu& m, platform::Dpi dpi) {
    // Converts at the resolution passed in, not at the run's as the fixture's px and py do,
    // because the menu is also checked after a change of resolution. One conversion serves both
    // axes.
    const auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
    const auto py = px;
    struct Case {
        const char* name;
        const platform::Lightweight* part;
        platform::TwipsRect place;
    };
    const std::vector<Case> cases{
        {"Label1", m.Label1.get(), {0, 120, 2415, 255}},   {"Shape1", m.Shape1.get(), {0, 480, 2415, 3015}},
        {"Shape2", m.Shape2.get(), {0, 480, 615, 3015}},   {"Image1", m.Image1.get(), {0, 600, 600, 600}},
        {"Image2", m.Image2.get(), {120, 1440, 480, 480}}, {"lblDat", m.lblDat.get(), {720, 600, 1575, 255}},
        {"lblDate", m.lblDate.get(), {720, 960, 1575, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These parts keep fractions of a pixel, so the twips are divided and not rounded. At 10
        // twips per pixel a height of 255 has to be 25.5.
        EXPECT_FLOAT_EQ(c.part->left(), c.place.left / platform::twipsPerPixel(dpi));
        EXPECT_FLOAT_EQ(c.part->top(), c.place.top / platform::twipsPerPixel(dpi));
        EXPECT_FLOAT_EQ(c.part->width(), c.place.width / platform::twipsPerPixel(dpi));
        EXPECT_FLOAT_EQ(c.part->height(), c.place.height / platform::twipsPerPixel(dpi));
    }
    // The unstretched images take their pictures' size at their corner.
    for (const platform::ImageView* image : {m.Image3.get(), m.Image4.get()}) {
        // A missing picture would be dereferenced on the next line. The assertion leaves only this
        // function, so the calling test goes on after it, and the function has to return void.
        ASSERT_TRUE(image->picture());
        const SIZE natural = image->picture()->sizePixels();
        EXPECT_FLOAT_EQ(image->left(), 120 / platform::twipsPerPixel(dpi));
        EXPECT_FLOAT_EQ(image->width(), static_cast<float>(natural.cx));
        EXPECT_FLOAT_EQ(image->height(), static_cast<float>(natural.cy));
    }
    struct Line {
        const platform::Line* line;
        int x1, y1, x2, y2;
    };
    // The ends of a line are whole pixels from px and py, unlike the fractional places above.
    // Line1 and Line2 run between the buttons: the first button ends at 1560 + 255 = 1815, the
    // line is at 2040 and the next button starts at 2280.
    for (const Line& l : {Line{m.Line4.get(), 600, 480, 600, 3480}, Line{m.Line5.get(), 0, 1320, 2400, 1320},
                          Line{m.Line1.get(), 600, 2040, 2400, 2040}, Line{m.Line2.get(), 600, 2760, 2400, 2760}}) {
        EXPECT_EQ(l.line->from().x, px(l.x1));
        EXPECT_EQ(l.line->from().y, py(l.y1));
        EXPECT_EQ(l.line->to().x, px(l.x2));
        EXPECT_EQ(l.line->to().y, py(l.y2));
    }
    const RECT strip = m.Picture1->place();
    EXPECT_EQ(strip.right - strip.left, px(2415));
    EXPECT_EQ(strip.bottom - strip.top, py(495));
    struct Button {
        const controls::dsButton* button;
        int top;
    };
    // The buttons differ only in their top, each 720 twips below the one before. Left edge, width
    // and height are the same for all three.
    for (const Button& b : {Button{m.oxSett.get(), 1560}, Button{m.oxAbout.get(), 2280}, Button{m.oxExit.get(), 3000}}) {
        const RECT r = b.button->place();
        EXPECT_EQ(r.left, px(720));
        EXPECT_EQ(r.top, py(b.top));
        EXPECT_EQ(r.right - r.left, px(1575));
        EXPECT_EQ(r.bottom - r.top, py(255));
        EXPECT_FLOAT_EQ(b.button->Label1->height(),
                        static_cast<float>(testing_support::lineHeightOf(b.button->Font(), dpi)))
            << "its caption in its font at the resolution";
    }
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    RECT client{};
    GetClientRect(m.hwnd(), &client);
    EXPECT_EQ(client.right, px(2415));
    EXPECT_EQ(client.bottom, py(3495));
}

TEST_F(MenuTest, ControlsSitAtTheirPlaces) { expectPlaces(menuAt({1000, 700}), testing_support::runDpi()); }

// At another resolution the menu is laid out again and keeps the corner it opened at by the
// pointer; back at the first, it is as it was.
TEST_F(MenuTest, AtAnotherResolutionTheMenuIsLaidOutAgainAtItsCorner) {
    auto& m = menuAt({1000, 700});
    m.showAtPointer();
    // Writes the bounds as text because RECT has no comparison of its own, and a failed comparison
    // then shows readable numbers.
    const auto parts = [&m] {
        std::vector<std::string> all;
        for (const platform::Lightweight* part : std::initializer_list<const platform::Lightweight*>{
                 m.Label1.get(), m.Shape2.get(), m.Line4.get(), m.Image3.get(), m.lblDate.get(),
                 m.oxExit->Label1.get()}) {
            const RECT r = part->bounds();
            all.push_back(std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
                          std::to_string(r.bottom));
        }
        return all;
    };
    const auto first = testing_support::layoutOf(m.hwnd());
    const auto firstParts = parts();
    for (const platform::Dpi dpi : testing_support::otherDpis()) {
        SCOPED_TRACE(std::to_string(dpi.dotsPerInch) + " dpi");
        testing_support::sendDpiChanged(m.hwnd(), dpi);
        expectPlaces(m, dpi);
        const RECT r = testing_support::screenRect(m.hwnd());
        // The right and bottom edges stay where they were and the other two move as the size
        // changes. The gap of 20 pixels is not scaled with the resolution.
        EXPECT_EQ(r.right, 1000) << "its right edge at the pointer";
        EXPECT_EQ(r.bottom, 680) << "its bottom 20 pixels above it";
        EXPECT_TRUE(menu::frmMenu.loaded()) << "the pointer is where the menu opened: it stays";
        // Going back to the run's resolution in each pass gives every pass the same start, and
        // shows whether rounding leaves a part a pixel away from its first place.
        testing_support::sendDpiChanged(m.hwnd(), testing_support::runDpi());
        EXPECT_EQ(testing_support::layoutOf(m.hwnd()), first);
        EXPECT_EQ(parts(), firstParts);
    }
}

TEST_F(MenuTest, ButtonsComeFromTheStoredPropertiesAndTextsUseTheCyrillicFont) {
    auto& m = menuAt({1000, 700});
    for (const controls::dsButton* b : {m.oxSett.get(), m.oxAbout.get(), m.oxExit.get()}) {
        EXPECT_EQ(b->ForeColor(), 0xFF0000u);
        EXPECT_EQ(b->Font(), (platform::FontSpec{L"MS Sans Serif", 8.25f, false, false, false, 204}));
        // The assertion comes first because the next line reads through the picture.
        ASSERT_TRUE(b->Picture()) << "the stored picture, processed";
        EXPECT_EQ(b->Picture()->kind(), platform::Picture::Kind::Bitmap);
        EXPECT_FALSE(b->Toggle());
    }
    // The three labels use the buttons' font with only the bold flag changed.
    const platform::FontSpec bold{L"MS Sans Serif", 8.25f, true, false, false, 204};
    EXPECT_EQ(m.Label1->font(), bold);
    EXPECT_EQ(m.lblDat->font(), bold);
    EXPECT_EQ(m.lblDate->font(), bold);
    EXPECT_EQ(m.Label1->text(), L"Vesmira v2.0");
    EXPECT_EQ(m.Picture1->backColor(), 0xFF8080u);
    EXPECT_EQ(m.Label1->backColor(), 0xFF8080u);
    EXPECT_EQ(m.lblDat->backColor(), 0xC0C0C0u);
}

TEST_F(MenuTest, TheMenuLooksAsDesignedOnScreen) {
    auto& m = menuAt({1000, 700});
    m.show();
    const RECT r = testing_support::screenRect(m.hwnd());
    struct Probe {
        int x, y;  // twips inside the menu
        // A COLORREF holds blue in its high byte and red in its low one, so 0xFF8080 is a light
        // blue and not a light red.
        COLORREF colour;
        const char* what;
    };
    // The points follow from the design places: y 1320 is on Line5, and x 600 is on Line4, which
    // runs from 480 to 3480. If one of those lines is moved, its probe has to move too.
    const std::vector<Probe> probes{
        {60, 60, 0xFF8080, "the title strip"},         {60, 2000, 0x808080, "the left strip"},
        {1500, 1200, 0xC0C0C0, "the menu's ground"},  {1500, 1320, 0x000000, "the line below the date"},
        {600, 1700, 0x000000, "the strip's right edge"},
    };
    // The window may reach the screen some time after show returns, so the test waits for the
    // title strip's colour before it reads the other points.
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return testing_support::screenPixel(r.left + px(60), r.top + py(60)) == 0xFF8080; }, testing_support::kWaitBoundMs));
    for (const Probe& p : probes)
        EXPECT_EQ(testing_support::screenPixel(r.left + px(p.x), r.top + py(p.y)), p.colour) << p.what;
}

TEST_F(MenuTest, ThePointerTestUnloadsOnlyWhenThePointerLeftSidewaysOrUp) {
    struct Case {
        int dx, dy;  // from the corner the rectangle's edge names
        bool fromRight, fromTop;
        bool unloads;
        const char* why;
    };
    // Each offset counts from the corner chosen by fromRight and fromTop, so the cases hold at any
    // menu size. The edges themselves still belong to the menu: left and right are allowed, and
    // one pixel beyond either unloads it. Upwards the limit is the top edge; downwards there is
    // none, because the pointer starts 20 pixels below the menu.
    const std::vector<Case> cases{
        {0, 20, true, false, false, "where it opened: on R.right, below"},
        {1, 0, true, true, true, "one past R.right"},
        {0, 0, true, true, false, "on R.right"},
        {-1, 10, false, true, true, "one left of R.left"},
        {0, 10, false, true, false, "on R.left"},
        {10, -1, false, true, true, "one above R.top"},
        {10, 0, false, true, false, "on R.top"},
        {10, 400, false, false, false, "straight down, far below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& m = menuAt({1000, 700});
        // The clock has to be stopped here, or it would be running in the cases that keep the menu
        // too, and the check of its state would mean nothing.
        core::frmMain().tmrTime->setEnabled(false);
        const RECT r = testing_support::screenRect(m.hwnd());
        const POINT p{(c.fromRight ? r.right : r.left) + c.dx, (c.fromTop ? r.top : r.bottom) + c.dy};
        platform::win::setCursorPosForTest(p);
        // Calling the handler directly tests this one pointer position without waiting for the
        // timer. The idle work then runs before the result is read.
        m.tmr_Timer();
        platform::runIdleWork();
        EXPECT_EQ(!menu::frmMenu.loaded(), c.unloads);
        EXPECT_EQ(core::frmMain().tmrTime->enabled(), c.unloads) << "an unload starts the clock again";
        // Cases that keep the menu open need this unload, or the next pass would meet the old
        // menu.
        menu::frmMenu.unload();
        platform::runIdleWork();
    }
}

// With a taskbar at the top the menu opens below the pointer, which then keeps it open from above.
TEST_F(MenuTest, AMenuBelowThePointerUnloadsOnlySidewaysOrDownwards) {
    struct Case {
        POINT pointer;
        bool unloads;
        const char* why;
    };
    // These are absolute points, based on a menu whose top is 35 and whose right edge is 1000. At
    // 15 twips per pixel its bottom is 35 + 233 = 268, so y 268 keeps it and 269 unloads it. Above
    // the menu there is no limit, even at y 0.
    const std::vector<Case> cases{
        {{1000, 15}, false, "where it opened: on R.right, above"},
        {{1000, 0}, false, "straight up to the screen's edge"},
        {{1001, 15}, true, "one past R.right"},
        {{900, 35 + py(3495)}, false, "on R.bottom"},
        {{900, 36 + py(3495)}, true, "one below R.bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& m = menuAt({1000, 15});
        core::frmMain().tmrTime->setEnabled(false);
        const RECT r = testing_support::screenRect(m.hwnd());
        // The cases rest on these two edges, so the test stops if the menu opened anywhere else.
        ASSERT_EQ(r.top, 35) << "20 pixels below the pointer";
        ASSERT_EQ(r.right, 1000);
        platform::win::setCursorPosForTest(c.pointer);
        m.tmr_Timer();
        platform::runIdleWork();
        EXPECT_EQ(!menu::frmMenu.loaded(), c.unloads);
        menu::frmMenu.unload();
        platform::runIdleWork();
    }
}

TEST_F(MenuTest, TheTimersRunEvenWhileTheMenuIsHidden) {
    auto& m = menuAt({1000, 700});
    EXPECT_TRUE(m.tmr->enabled());
    EXPECT_EQ(m.tmr->interval(), 100u);
    EXPECT_TRUE(m.tmrDate->enabled());
    EXPECT_EQ(m.tmrDate->interval(), 20000u);
    core::frmMain().tmrTime->setEnabled(false);
    // The point is on the right edge and well above the top, so only the upward limit can unload
    // the menu.
    platform::win::setCursorPosForTest(POINT{1000, 200});
    // No handler is called here. The menu's own timer has to fire while messages are pumped,
    // although the menu was never shown.
    EXPECT_TRUE(testing_support::pumpUntil([] { return !menu::frmMenu.loaded(); }, testing_support::kWaitBoundMs))
        << "a hidden menu unloads itself once the pointer is above it";
    EXPECT_TRUE(core::frmMain().tmrTime->enabled());
}

TEST_F(MenuTest, TheDateTickShowsTheNewDateAfterMidnight) {
    auto& m = menuAt({1000, 700});
    // The third number of a SYSTEMTIME is the day of the week, counted from Sunday as 0. This is
    // Tuesday the 21st, and the one below Wednesday the 22nd.
    SYSTEMTIME before{2004, 12, 2, 21, 23, 59, 59, 0};
    SYSTEMTIME after{2004, 12, 3, 22, 0, 0, 15, 0};
    testing_support::UserFormats formats(L"H:mm:ss", L"dd.MM.yyyy", L"'long' d.MM.yyyy");
    platform::setNowForTest(before);
    // The menu was loaded before the time was set, so this first tick is what brings the label to
    // the 21st.
    m.tmrDate_Timer();
    EXPECT_EQ(m.lblDate->text(), L"21.12.2004");
    platform::setNowForTest(after);
    m.tmrDate_Timer();
    EXPECT_EQ(m.lblDate->text(), L"22.12.2004");
}

TEST_F(MenuTest, OptionsStopsTheClockShowsTheEditorAndUnloads) {
    auto& m = menuAt({1000, 700});
    std::vector<bool> clockRunningAtEditor;
    // Records the clock's state at the moment the editor is asked for, since the unload changes it
    // afterwards. Comparing with a vector of one element also proves that the editor was shown
    // exactly once. The lambda refers to a local, which is why TearDown clears the hook.
    menu::showEditor = [&] { clockRunningAtEditor.push_back(core::frmMain().tmrTime->enabled()); };
    m.oxSett->Click();
    platform::runIdleWork();
    EXPECT_EQ(clockRunningAtEditor, std::vector<bool>{false}) << "the editor opens with the clock stopped";
    EXPECT_FALSE(menu::frmMenu.loaded());
    EXPECT_TRUE(core::frmMain().tmrTime->enabled()) << "the menu's unload started it again";
}

TEST_F(MenuTest, AboutShowsTheBoxWithItsTextAndUnloadsTheMenu) {
    auto& m = menuAt({1000, 700});
    // With the clock stopped, finding it running at the end shows that the unload started it.
    core::frmMain().tmrTime->setEnabled(false);
    m.oxAbout->Click();
    platform::runIdleWork();
    EXPECT_FALSE(menu::frmMenu.loaded());
    ASSERT_TRUE(menu::frmAbout.loaded());
    EXPECT_TRUE(menu::frmAbout().visible());
    EXPECT_EQ(menu::frmAbout().lblAbout->text(), menu::aboutText());
    EXPECT_TRUE(core::frmMain().tmrTime->enabled());
}

TEST_F(MenuTest, ARightClickOnTheFaceShowsTheMenuAtThePointerAndStopsTheClock) {
    platform::win::setCursorPosForTest(POINT{900, 600});
    auto& face = core::frmMain();
    face.show();
    // SendMessageW returns only after the face has handled the click. The 3,3 is a point inside
    // the picture and does not place the menu: the edges expected below come from the cursor at
    // 900,600.
    SendMessageW(face.Picture1->hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
    // This has to be asked before frmMenu() is called, which loads a menu that is not there and
    // would hide a click that did nothing.
    ASSERT_TRUE(menu::frmMenu.loaded());
    EXPECT_TRUE(menu::frmMenu().visible());
    const RECT r = testing_support::screenRect(menu::frmMenu().hwnd());
    EXPECT_EQ(r.right, 900);
    EXPECT_EQ(r.bottom, 580);
    EXPECT_FALSE(face.tmrTime->enabled());
    menu::frmMenu.unload();
    EXPECT_TRUE(face.tmrTime->enabled()) << "the unload starts the clock";
}

TEST_F(MenuTest, ARightClickShowsAMenuLoadedEarlierAtThePointerWithTodaysDate) {
    struct Case {
        POINT loadedAt;
        POINT clickedAt;
        const char* why;
        bool below = false;  // no room above the click
    };
    // In each case the place has to come from the click and not from the load. In the first, the x
    // is the same and the click is below the loaded menu, where the pointer test alone would let
    // it stay at its old height.
    const std::vector<Case> cases{
        {{650, 300}, {650, 615}, "loaded straight above the point of the click"},
        {{1000, 700}, {400, 900}, "loaded elsewhere"},
        {{900, 600}, {900, 600}, "loaded at the same point"},
        {{1000, 15}, {400, 900}, "loaded below a pointer at the top, shown above"},
        {{400, 900}, {1000, 15}, "shown below a pointer at the top", true},
    };
    auto& face = core::frmMain();
    face.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The menu loads one second before midnight and is clicked 30 seconds after it, so a date
        // filled in at loading only would still be the 21st.
        platform::setNowForTest(testing_support::at(23, 59, 59, 21));
        const auto& m = menuAt(c.loadedAt);
        ASSERT_FALSE(m.visible());
        platform::setNowForTest(testing_support::at(0, 0, 30, 22));
        platform::win::setCursorPosForTest(c.clickedAt);
        SendMessageW(face.Picture1->hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
        EXPECT_TRUE(m.visible());
        const RECT r = testing_support::screenRect(m.hwnd());
        EXPECT_EQ(r.right, c.clickedAt.x);
        if (c.below) {
            EXPECT_EQ(r.top, c.clickedAt.y + 20);
        } else {
            EXPECT_EQ(r.bottom, c.clickedAt.y - 20);
        }
        EXPECT_EQ(r.right - r.left, px(2415)) << "the size stays";
        // No formats are fixed in this test, so the expected text is built with the user's own
        // short date format.
        EXPECT_EQ(m.lblDate->text(), platform::shortDateText(testing_support::at(0, 0, 30, 22))) << "today's date";
        menu::frmMenu.unload();
        platform::runIdleWork();
    }
}

}  // namespace
