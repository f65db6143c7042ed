// The preview follows the controls, and only the controls that draw it.
#include "editor_fixture.h"
#include "support/windows.h"

#include <functional>

namespace {

using testing_support::EditorTest;

// A colour that neither the look nor the controls use, so finding it still in place means nothing
// has redrawn the preview.
constexpr COLORREF kMarker = RGB(0x01, 0x02, 0x03);

// Pixels of the preview's drawing in a colour.
int pixelsOf(platform::PictureBox& box, COLORREF colour) {
    // Reads the box's own drawing surface and not the screen, so it works while the editor is
    // hidden. Each comparison adds 1 or 0 to the count.
    int n = 0;
    for (int y = 0; y < box.scaleHeight(); ++y)
        for (int x = 0; x < box.scaleWidth(); ++x) n += GetPixel(box.surface()->dc(), x, y) == colour;
    return n;
}

TEST_F(EditorTest, ThePreviewShowsTheTimeInTheLookOfTheControls) {
    editor::FrmEdit& e = loadEditor();
    platform::PictureBox& p = *e.pcex;
    EXPECT_EQ(p.appearance(), 1);
    EXPECT_EQ(p.backColor(), 0x00800000u);
    EXPECT_EQ(p.foreColor(), 0x0000FFFFu);
    EXPECT_EQ(p.fillColor(), 0x0000FFFFu);
    EXPECT_EQ(p.font().name, L"Courier New");
    EXPECT_TRUE(p.font().bold);
    EXPECT_TRUE(p.font().underline);
    EXPECT_EQ(p.font().size, 12.0f);
    // The stored colours keep red in the lowest byte: 0x0000FFFF is full red and green, yellow,
    // and 0x00800000 is a dark blue of 0x80.
    EXPECT_GT(pixelsOf(p, RGB(0xFF, 0xFF, 0)), 20) << "the time is printed in the text colour";
    EXPECT_GT(pixelsOf(p, RGB(0, 0, 0x80)), p.scaleWidth() * p.scaleHeight() / 2) << "on the background colour";
}

TEST_F(EditorTest, ThePreviewKeepsItsDrawingWhenTheWindowSystemRepaintsIt) {
    editor::FrmEdit& e = loadEditor();
    e.show();
    const HWND preview = e.pcex->hwnd();
    const auto shows = [](const std::function<bool()>& what) {
        return testing_support::pumpUntil(what, testing_support::kWaitBoundMs);
    };
    ASSERT_TRUE(shows([&] { return testing_support::screenShows(preview); }));
    EXPECT_GT(testing_support::screenPixelsOf(preview, RGB(0xFF, 0xFF, 0)), 20)
        << "drawn while hidden, shown on its first appearance";
    const RECT r = testing_support::screenRect(preview);
    // The whole rectangle as first shown, compared pixel for pixel after each uncovering.
    const auto before = testing_support::screenPixels(r);
    // Covered once by a window without a parent and once by one inside the preview's own parent,
    // two different ways of losing the pixels.
    for (const bool inside : {false, true}) {
        {
            testing_support::Cover cover(r, inside ? GetParent(preview) : nullptr);
            // No yellow left proves that the cover really hid the text; otherwise the comparison
            // after it could pass without any repaint.
            ASSERT_TRUE(shows([&] { return testing_support::screenPixelsOf(preview, RGB(0xFF, 0xFF, 0)) == 0; }))
                << "covered, inside " << inside;
        }
        EXPECT_TRUE(shows([&] { return testing_support::screenPixels(r) == before; }))
            << "and after a repaint, inside " << inside;
    }
}

TEST_F(EditorTest, WhatRedrawsThePreviewAndWhatDoesNot) {
    editor::FrmEdit& e = loadEditor();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool redraws;
    };
    const Case cases[] = {
        {"Check1 unchecked", [&] { e.Check1->setValue(0); }, true},
        {"chIt checked", [&] { e.chIt->setValue(1); }, true},
        {"another font", [&] { e.lstFonts->setText(L"Arial"); }, true},
        {"a click on the preview", [&] { e.pcex_Click(); }, true},
        {"Check2", [&] { e.Check2->setValue(1 - e.Check2->value()); }, false},
        {"chPic", [&] { e.chPic->setValue(1 - e.chPic->value()); }, false},
        {"a position bar", [&] { e.Xsc->setValue(e.Xsc->value() + 1); }, false},
    };
    for (const Case& c : cases) {
        // A redraw takes the background from the controls again and so wipes out the marker. It is
        // set anew for each case, as the one before may have removed it.
        e.pcex->setBackColor(kMarker);
        c.change();
        EXPECT_EQ(e.pcex->backColor() != kMarker, c.redraws) << c.what;
    }
    // The changes of the cases add up, none being undone, so the final preview shows them
    // together: flat, italic and in Arial.
    EXPECT_EQ(e.pcex->appearance(), 0) << "flat with Check1 unchecked";
    EXPECT_TRUE(e.pcex->font().italic);
    EXPECT_EQ(e.pcex->font().name, L"Arial");
}

TEST_F(EditorTest, AValueThePreviewRefusesLeavesThatPropertyAndTheRestIsDrawn) {
    editor::FrmEdit& e = loadEditor();
    // Two is the greyed state, which is neither of the preview's two appearances, 0 and 1.
    e.Check1->setValue(2);
    EXPECT_EQ(e.pcex->appearance(), 1) << "greyed leaves the look as it was";
    // Put in place before the bold box changes, so the redraw which that change sets off meets a
    // size it cannot use and must still get as far as the weight.
    e.lbSize->setCaption(L"abc");
    e.chBold->setValue(0);
    EXPECT_EQ(e.pcex->font().size, 12.0f) << "a caption without a number leaves the size";
    EXPECT_FALSE(e.pcex->font().bold) << "the statements after it still ran";
    EXPECT_GT(pixelsOf(*e.pcex, RGB(0xFF, 0xFF, 0)), 20);
}

}  // namespace
