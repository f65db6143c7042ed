// A picture box with persistent drawing leaves out drawing that would not change a pixel; what it
// holds, and shows at the next paint, must still be what the same steps drawn at once give.
#include "platform/drawing/surface.h"
#include "platform/drawn/picture_box.h"
#include "platform/runtime/form.h"
#include "support/windows.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr COLORREF kBack = RGB(0x10, 0x20, 0x60);
constexpr COLORREF kText = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kOther = RGB(0xFF, 0xFF, 0);

// Box and reference both build their fonts here, so the point size is all that can differ between
// one line and the next.
platform::FontSpec fontOf(float size) { return platform::FontSpec{L"Arial", size, true, false, false, DEFAULT_CHARSET}; }

class BoxForm : public platform::Form {
public:
    BoxForm() : Form(testing_support::borderlessHost(3000, 3000, 2400, 900)) {}
    std::unique_ptr<platform::PictureBox> box;

protected:
    void createControls() override {
        platform::PictureBoxDesign b;
        b.place = {0, 0, 2400, 900};
        // No frame: the test reads the whole window rectangle off the screen and compares it with
        // a reference of the scale size, so a border would bring in pixels the reference does not
        // have.
        b.appearance = 0;
        b.borderStyle = 0;
        b.backColor = kBack;
        b.foreColor = kText;
        b.font = fontOf(10);
        b.persistentDrawing = true;
        box = std::make_unique<platform::PictureBox>(*this, b);
    }
};

platform::FormInstance<BoxForm> boxForm;

// The steps drawn at once with plain GDI, as the reference.
class Reference {
public:
    Reference(int width, int height) : surface_(width, height, kBack) {}
    // Takes the back colour as an argument because some scripts change it; the next line starts at
    // the top again.
    void cls(COLORREF back = kBack) {
        surface_.fill(back);
        y_ = 0;
    }
    void print(const wchar_t* text, float size, COLORREF color) {
        platform::OwnedGdi font = platform::createFont(fontOf(size), testing_support::runDpi());
        // Declared after the font, so it is destroyed first and the font is out of the DC before
        // its owner lets it go.
        platform::Selected into(surface_.dc(), font.get());
        SetBkMode(surface_.dc(), TRANSPARENT);
        SetTextColor(surface_.dc(), color);
        TextOutW(surface_.dc(), 0, y_, text, lstrlenW(text));
        TEXTMETRICW tm{};
        GetTextMetricsW(surface_.dc(), &tm);
        // The next line starts below this one by the height of the font just used: a 20 point line
        // after a 10 point one begins at the 10 point height.
        y_ += tm.tmHeight;
    }
    // Unlike cls, this leaves the print position where it was.
    void fill(COLORREF color) { surface_.fill(color); }
    std::vector<COLORREF> pixels() const {
        std::vector<COLORREF> all;
        // Row by row from the top left, the pixel at (x, y) landing at y * width + x. held() uses
        // the same order, so the vectors can be compared directly.
        for (int y = 0; y < surface_.height(); ++y)
            for (int x = 0; x < surface_.width(); ++x) all.push_back(GetPixel(surface_.dc(), x, y));
        return all;
    }

private:
    platform::Surface surface_;
    int y_ = 0;
};

// Reads what the box keeps, not what its window shows. The size comes from the image itself, so an
// image of the wrong size fails on the vector's length. The surface starts black, which is none of
// the test's colours, so a part the image does not cover shows up as a difference.
std::vector<COLORREF> held(platform::PictureBox& box) {
    const platform::PicturePtr image = box.image();
    const SIZE size = image->sizePixels();
    std::vector<COLORREF> all;
    platform::Surface surface(size.cx, size.cy, 0);
    image->draw(surface.dc(), 0, 0);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x) all.push_back(GetPixel(surface.dc(), x, y));
    return all;
}

platform::PicturePtr solidPicture(int width, int height, COLORREF color) {
    platform::Surface surface(width, height, color);
    return platform::Picture::fromBitmap(surface.copyBitmap());
}

// One case: the same drawing told twice, to the box and to the reference. Both functions start
// where the test has already printed one "10:00", so a print without a clear goes on the second
// line.
struct Script {
    const char* name;
    std::function<void(platform::PictureBox&)> steps;
    std::function<void(Reference&)> reference;
};

// googletest finds this by argument-dependent lookup and names the case in its output instead of
// dumping the struct's bytes.
void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

class KeptDrawing : public testing::TestWithParam<Script> {
protected:
    void TearDown() override {
        // All cases share the one boxForm, and scripts leave colours, font size or a picture
        // changed, so it is unloaded after each.
        boxForm.unload();
        platform::runIdleWork();
    }
};

TEST_P(KeptDrawing, HoldsAndShowsWhatTheStepsDrawnAtOnceGive) {
    const Script& script = GetParam();
    BoxForm& form = boxForm();
    form.show();
    platform::PictureBox& box = *form.box;
    // What the box held before: the same time, drawn and shown.
    box.cls();
    box.print(L"10:00");
    form.refresh();
    // The scale size serves as a pixel count here, which must match the window rectangle read
    // below for the comparisons to hold.
    Reference expected(box.scaleWidth(), box.scaleHeight());
    expected.cls();
    expected.print(L"10:00", 10, kText);
    RECT r{};
    GetWindowRect(box.hwnd(), &r);
    // Every paint the showing brought is over before the steps.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return testing_support::screenPixels(r) == expected.pixels(); }, testing_support::kWaitBoundMs));
    ASSERT_TRUE(testing_support::drained());

    // No messages are pumped between the steps and held(), so the first check sees the kept
    // drawing before a paint could bring it up to date. It is an EXPECT, so the screen is still
    // checked if it fails.
    script.steps(box);
    script.reference(expected);
    EXPECT_EQ(held(box), expected.pixels()) << "held after: " << script.name;
    // No refresh: the next paint shows it.
    EXPECT_TRUE(testing_support::pumpUntil([&] { return testing_support::screenPixels(r) == expected.pixels(); }, testing_support::kWaitBoundMs))
        << "shown after: " << script.name;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KeptDrawing,
    testing::Values(
        Script{"the same time again", [](platform::PictureBox& b) { b.cls(); b.print(L"10:00"); },
               [](Reference& r) { r.cls(); r.print(L"10:00", 10, kText); }},
        Script{"another time", [](platform::PictureBox& b) { b.cls(); b.print(L"10:01"); },
               [](Reference& r) { r.cls(); r.print(L"10:01", 10, kText); }},
        Script{"a clear alone", [](platform::PictureBox& b) { b.cls(); }, [](Reference& r) { r.cls(); }},
        Script{"a line more without a clear", [](platform::PictureBox& b) { b.print(L"10:00"); },
               [](Reference& r) { r.print(L"10:00", 10, kText); }},
        Script{"the same drawing twice over", [](platform::PictureBox& b) {
                   // Ends on the text held before the script, so the "10:01" in between must leave
                   // no trace.
                   b.cls(); b.print(L"10:01"); b.cls(); b.print(L"10:00");
               },
               [](Reference& r) { r.cls(); r.print(L"10:00", 10, kText); }},
        Script{"a font change between two lines", [](platform::PictureBox& b) {
                   b.cls(); b.print(L"10:00"); b.setFontSize(20); b.print(L"10:00");
               },
               [](Reference& r) { r.cls(); r.print(L"10:00", 10, kText); r.print(L"10:00", 20, kText); }},
        Script{"colours changed after the clear", [](platform::PictureBox& b) {
                   // The back colour changes the whole background, but the fore colour only later
                   // prints: the first line stays white.
                   b.cls(); b.setBackColor(kOther); b.print(L"10:00"); b.setForeColor(kOther); b.print(L"10:00");
               },
               [](Reference& r) { r.cls(kOther); r.print(L"10:00", 10, kText); r.print(L"10:00", 10, kOther); }},
        Script{"a new back colour under what was printed", [](platform::PictureBox& b) {
                   b.cls(); b.print(L"10:00"); b.setBackColor(kOther);
               },
               [](Reference& r) { r.cls(kOther); r.print(L"10:00", 10, kText); }},
        Script{"a new picture under what was printed", [](platform::PictureBox& b) {
                   b.cls(); b.print(L"10:00"); b.setPicture(solidPicture(b.scaleWidth(), b.scaleHeight(), kOther));
               },
               [](Reference& r) { r.cls(kOther); r.print(L"10:00", 10, kText); }},
        Script{"a new back colour over drawing on the surface", [](platform::PictureBox& b) {
                   // Printed lines survive a new back colour, but drawing made straight on the
                   // surface does not: only the plain colour is left.
                   b.surface()->fill(kText); b.setBackColor(kOther);
               },
               [](Reference& r) { r.cls(kOther); }},
        Script{"drawing on the surface, then the same time again", [](platform::PictureBox& b) {
                   // The clear and print equal what was last drawn, yet may not be left out,
                   // because the fill came in between and would stay visible.
                   b.surface()->fill(kOther); b.cls(); b.print(L"10:00");
               },
               [](Reference& r) { r.cls(); r.print(L"10:00", 10, kText); }},
        Script{"drawing on the surface after the clear and print", [](platform::PictureBox& b) {
                   // The other order: the print has to be under the fill, so it cannot be put off
                   // until after the surface is handed out.
                   b.cls(); b.print(L"10:00"); b.surface()->fill(kOther);
               },
               [](Reference& r) { r.fill(kOther); }}),
    [](const testing::TestParamInfo<Script>& i) { return "Case" + std::to_string(i.index); });

}  // namespace
