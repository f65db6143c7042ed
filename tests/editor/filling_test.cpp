// Filling the editor from the settings: where it goes, where it stops, what runs on the way.
#include "editor_fixture.h"

#include "platform/win32/screen.h"

#include <windows.h>

namespace {

using testing_support::EditorTest;
using testing_support::editorLook;

// What the controls show after the filling, in the order of its steps.
struct Shown {
    // The values are filled in by position, so this order must match the lists in shown() and
    // complete(). The labels go X, Y, W, H but the bars W, H, X, Y, and since neighbours share a
    // type, a swap would compile unnoticed.
    int bold, italic;
    std::wstring size, font;
    int underline;
    uint32_t foreColor, backColor;
    int inset, showPicture;
    std::wstring x, y, w, h;
    int wBar, hBar, xBar, yBar;
    int border;
    // Compares member by member, so a field added here takes part in the tests without further
    // code.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by the argument's namespace and uses it when a comparison fails, instead
// of dumping raw bytes. The wide strings go through PrintToString because a narrow stream cannot
// print them.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "bold " << s.bold << " italic " << s.italic << " size " << testing::PrintToString(s.size) << " font "
        << testing::PrintToString(s.font) << " underline " << s.underline << " fore " << s.foreColor << " back "
        << s.backColor << " inset " << s.inset << " picture " << s.showPicture << " X/Y/W/H "
        << testing::PrintToString(s.x) << testing::PrintToString(s.y) << testing::PrintToString(s.w)
        << testing::PrintToString(s.h) << " bars " << s.wBar << "," << s.hBar << "," << s.xBar << "," << s.yBar
        << " border " << s.border;
}

// Reads each value from the control itself and changes nothing, so it can be taken at any moment
// after loading.
Shown shown(const editor::FrmEdit& e) {
    return Shown{e.chBold->value(), e.chIt->value(), e.lbSize->caption(), e.lstFonts->text(), e.chLine->value(),
                 e.pcClr->backColor(), e.pcBackColor->backColor(), e.Check1->value(), e.chPic->value(),
                 e.Xs->caption(), e.Ys->caption(), e.Ws->caption(), e.Hs->caption(), e.Wsc->value(), e.Hsc->value(),
                 e.Xsc->value(), e.Ysc->value(), e.Check2->value()};
}

// What a complete filling from editorLook() shows.
Shown complete() {
    // Stored flags of -1 appear as a check box value of 1: Bold, Underline, Inset and Border.
    // Italic and ShowPicture are 0 and stay 0. Colours and sizes appear as stored, each position
    // and extent once in its label and once in its bar.
    return Shown{1, 0, L"12", L"Courier New", 1, 0x0000FFFF, 0x00800000, 1, 0, L"30", L"45", L"1500", L"450",
                 1500, 450, 30, 45, 1};
}

// Looks beyond the controls in Shown at what the filling sets on the way: the counter the size
// buttons step from, the font list and the sample text.
TEST_F(EditorTest, ACompleteFillingShowsEveryStoredValue) {
    editor::FrmEdit& e = loadEditor();
    EXPECT_EQ(shown(e), complete());
    EXPECT_EQ(e.SizeCounter, 12);
    EXPECT_FALSE(e.visible()) << "loaded hidden";
    EXPECT_EQ(e.lstFonts->list(0), platform::screenFonts().front()) << "the screen's fonts, in its order";
    EXPECT_EQ(e.lstFonts->listCount(), static_cast<int>(platform::screenFonts().size()));
    // The handlers ran inside the sets: the sample took on the loaded font.
    EXPECT_EQ(e.Text1->font().name, L"Courier New");
    EXPECT_TRUE(e.Text1->font().bold);
    EXPECT_FALSE(e.Text1->font().italic);
    EXPECT_TRUE(e.Text1->font().underline);
    EXPECT_EQ(e.ClickedFont, L"Courier New");
    // The label already says 12 at this point. The loaded size reaches the sample only when a size
    // button is pressed.
    EXPECT_EQ(e.Text1->font().size, 8.25f) << "the sample keeps its size until + or -";
}

// A step that fails is skipped: every other control shows its value, and the failed one what the
// face shows or, for a bar, its place; its label keeps the stored number for the commit.
TEST_F(EditorTest, AFailingStepLeavesEveryOtherControlFilled) {
    // The functions are plain pointers, so a case can depend only on the record or the expectation
    // handed to it and not on the test's variables.
    struct Case {
        const char* what;
        void (*change)(skin::SkinRecord&);
        std::vector<uint8_t> picture;  // Pic.vmp, or none
        void (*expect)(Shown&);
    };
    const std::vector<uint8_t> good = testing_support::solidBmp(40, 20, 0x00FF00);
    const std::vector<uint8_t> none;
    // The Inset box shows the stored value with its sign turned: 0 gives 0, -1 gives 1 and -2
    // gives 2, the greyed state. A stored 1 would need -1, which a check box does not have, so it
    // stays at 0. For the bars, 3000 still fits the width while 3001 leaves the bar at 0 and the
    // label at 3001.
    const Case cases[] = {
        {"Inset 0", [](skin::SkinRecord& r) { r.Inset = 0; }, good, [](Shown& s) { s.inset = 0; }},
        {"Inset -2", [](skin::SkinRecord& r) { r.Inset = -2; }, good, [](Shown& s) { s.inset = 2; }},
        {"Inset 1, flat on the face, unchecked", [](skin::SkinRecord& r) { r.Inset = 1; }, good,
         [](Shown& s) { s.inset = 0; }},
        {"ShowPicture 1 reads as unchecked", [](skin::SkinRecord& r) { r.ShowPicture = 1; }, good, [](Shown&) {}},
        {"no Pic.vmp", [](skin::SkinRecord&) {}, none, [](Shown&) {}},
        {"a Pic.vmp that is no picture", [](skin::SkinRecord&) {}, {'n', 'o', 'n', 'e'}, [](Shown&) {}},
        {"Width 3001, beyond its bar", [](skin::SkinRecord& r) { r.Width = 3001; }, good,
         [](Shown& s) { s.w = L"3001", s.wBar = 0; }},
        {"Width 3000 is the bar's end", [](skin::SkinRecord& r) { r.Width = 3000; }, good,
         [](Shown& s) { s.w = L"3000", s.wBar = 3000; }},
        {"Left 701 and Top 9000, beyond their bars", [](skin::SkinRecord& r) { r.Left = 701, r.Top = 9000; }, good,
         [](Shown& s) { s.x = L"701", s.y = L"9000", s.xBar = s.yBar = 0; }},
        {"Height -1, below its bar", [](skin::SkinRecord& r) { r.Height = -1; }, good,
         [](Shown& s) { s.h = L"-1", s.hBar = 0; }},
    };
    for (const Case& c : cases) {
        skin::SkinRecord look = editorLook();
        c.change(look);
        // Starts from the complete filling, so a case names just its differences and the other
        // controls are checked along with it.
        Shown expected = complete();
        c.expect(expected);
        // Written before loading, because the filling reads the file. The fixture is told not to
        // write a picture, which would replace the one this case asks for.
        if (!c.picture.empty()) testing_support::writeFileBytes(data.file(L"Pic.vmp"), c.picture);
        editor::FrmEdit& e = loadEditor(look, false);
        EXPECT_EQ(shown(e), expected) << c.what;
        EXPECT_EQ(e.Pic->picture() != nullptr, c.picture == good) << c.what << ": the picture shows only when it loads";
        // Unloading makes the next call of loadEditor fill a new editor rather than return this
        // one with its old values.
        editor::frmEdit.unload();
        platform::runIdleWork();
        // The cases share one folder. A picture left behind would be found by the case that needs
        // none to exist.
        DeleteFileW(data.file(L"Pic.vmp").c_str());
    }
}

// The missing name selects no entry while the list is filled. The fallback must then show in three
// places: the list's selection, the sample and the preview.
TEST_F(EditorTest, AStoredFontThatNoEntryEqualsGivesArial) {
    skin::SkinRecord look = editorLook();
    look.FontName = skin::fitFontName(L"No Such Face Here");
    editor::FrmEdit& e = loadEditor(look);
    EXPECT_EQ(e.lstFonts->text(), L"Arial") << "the preview chose it";
    EXPECT_EQ(e.Text1->font().name, L"Arial");
    EXPECT_EQ(e.pcex->font().name, L"Arial");
}

TEST_F(EditorTest, TheSizeButtonsStepWithinOneTo1001) {
    editor::FrmEdit& e = loadEditor();
    // An empty `to` means that the press must do nothing. The limits concern the result and not
    // the start: + at 0 gives 1, while - at 0 and at 1 are refused, and 1001 is reached from 1000
    // but not passed.
    struct Case { int16_t from; bool plus; std::optional<int16_t> to; };
    const Case cases[] = {
        {12, true, 13}, {12, false, 11}, {1000, true, 1001}, {1001, true, std::nullopt},
        {2, false, 1}, {1, false, std::nullopt}, {0, false, std::nullopt}, {0, true, 1},
    };
    for (const Case& c : cases) {
        // Sets the counter directly, so the upper limit is tested without a thousand presses. The
        // steps start from this number and not from the label.
        e.SizeCounter = c.from;
        // A caption that is no number shows whether the handler wrote the label at all. The old
        // size there could not tell a refused press from one that wrote the same number again.
        e.lbSize->setCaption(L"untouched");
        SendMessageW((c.plus ? e.Command1 : e.Command2)->hwnd(), BM_CLICK, 0, 0);
        const std::string what = (c.plus ? "+ at " : "- at ") + std::to_string(c.from);
        if (c.to) {
            EXPECT_EQ(e.SizeCounter, *c.to) << what;
            EXPECT_EQ(e.lbSize->caption(), std::to_wstring(*c.to)) << what;
            EXPECT_EQ(e.Text1->font().size, static_cast<float>(*c.to)) << what << ": the sample follows";
            EXPECT_EQ(e.pcex->font().size, static_cast<float>(*c.to)) << what << ": so does the preview";
        } else {
            EXPECT_EQ(e.SizeCounter, c.from) << what;
            EXPECT_EQ(e.lbSize->caption(), L"untouched") << what << ": nothing happens";
        }
    }
}

}  // namespace
