/*
 * Checks that the Russian strings and the icon are in the program, and that menu::LoadCaptions
 * brings each string but 123 to one control of the popup menu or the editor form. targets() pairs
 * an id with functions that read and write its control, so a test can spoil the captions, run
 * LoadCaptions again and compare them with the resources. Loading is nested: the first use of the
 * menu form loads it, and that load runs LoadCaptions itself, an order which a window hook
 * records. The menu tests fix the pointer before anything else, because the menu takes its place
 * from it while loading.
 */
#include "core/start.h"
#include "editor/frm_edit.h"
#include "menu/load_captions.h"
#include "menu_fixture.h"
#include "platform/runtime/resources.h"
#include "platform/win32/errors.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::MenuTest;

TEST(StringTable, EveryIdGivesItsRussianText) {
    // The two letters of 120 are escaped because they are the Cyrillic O and Ka, which look just
    // like the Latin "OK" but compare unequal to it.
    const std::vector<std::pair<unsigned, std::wstring>> table{
        {101, L"Шрифт"},
        {102, L"Цвет и фон"},
        {103, L"Картинка, положение и размер"},
        {104, L"Жирный"},
        {105, L"Курсив"},
        {106, L"Подчеркнутый"},
        {107, L"Размер"},
        {108, L"Цвет шрифта"},
        {109, L"Задний цвет"},
        {110, L"Вид"},
        {111, L"Тип"},
        {112, L"Врезной"},
        {113, L"Граница, если не врезной"},
        {114, L"Фоновый рисунок"},
        {115, L"Показывать рисунок"},
        {116, L"Положение"},
        {117, L"Размер"},
        {118, L"Высота"},
        {119, L"Ширина"},
        {120, L"\u041E\u041A"},
        {121, L"Отмена"},
        {122, L"Применить"},
        {123, std::wstring(48, L'-')},
        {124, L"Дата"},
        {125, L"Опции"},
        {126, L"О программе"},
        {127, L"Выход"},
    };
    for (const auto& [id, text] : table) EXPECT_EQ(platform::loadResourceString(id), text) << id;
    // 100 and 128 are the neighbours of the table's two ends. 100 shares its resource block, ids
    // 96 to 111, with real strings, so an empty entry in a present block must throw as well as an
    // id in another block.
    EXPECT_THROW(platform::loadResourceString(100), platform::Error);
    EXPECT_THROW(platform::loadResourceString(128), platform::Error);
}

TEST(StringTable, TheTableAndTheIconAreRussian) {
    // Strings are stored in blocks of sixteen, and block n holds the ids from (n - 1) * 16. 101 /
    // 16 + 1 is block 7, while 124 and 127 are both in block 8, so these ids touch both blocks
    // that hold the table.
    for (unsigned id : {101u, 124u, 127u}) {
        const HRSRC block = FindResourceExW(nullptr, RT_STRING, MAKEINTRESOURCEW(id / 16 + 1),
                                            MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
        EXPECT_NE(block, nullptr) << id;
    }
    EXPECT_NE(FindResourceExW(nullptr, RT_GROUP_ICON, MAKEINTRESOURCEW(101), MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT)),
              nullptr);
}

// Every target of the table, read and set through the same caption its id reaches.
struct Target {
    unsigned id;
    std::function<std::wstring()> read;
    std::function<void(const std::wstring&)> write;
};

// The member pointer names the control, and the form is looked up again at each read or write. The
// target therefore holds no address inside the editor form.
template <typename Control>
Target nativeTarget(unsigned id, std::unique_ptr<Control> editor::FrmEdit::*control) {
    return {id, [control] { return (editor::frmEdit().*control)->caption(); },
            [control](const std::wstring& t) { (editor::frmEdit().*control)->setCaption(t); }};
}

std::vector<Target> targets() {
    using editor::FrmEdit;
    // m is a reference, so the lambdas that capture it refer to the form itself and stay usable
    // after this function returns, as long as that form exists. The four menu controls and the 22
    // of the editor, ids 101 to 122, make 26 targets.
    auto& m = menu::frmMenu();
    return {
        {124, [&m] { return m.lblDat->text(); }, [&m](const std::wstring& t) { m.lblDat->setText(t); }},
        {125, [&m] { return m.oxSett->Caption(); }, [&m](const std::wstring& t) { m.oxSett->letCaption(t); }},
        {126, [&m] { return m.oxAbout->Caption(); }, [&m](const std::wstring& t) { m.oxAbout->letCaption(t); }},
        {127, [&m] { return m.oxExit->Caption(); }, [&m](const std::wstring& t) { m.oxExit->letCaption(t); }},
        nativeTarget(101, &FrmEdit::Frame1), nativeTarget(102, &FrmEdit::Frame2), nativeTarget(103, &FrmEdit::Frame3),
        nativeTarget(104, &FrmEdit::chBold), nativeTarget(105, &FrmEdit::chIt), nativeTarget(106, &FrmEdit::chLine),
        nativeTarget(107, &FrmEdit::Label1), nativeTarget(108, &FrmEdit::SkinLabel1),
        nativeTarget(109, &FrmEdit::SkinLAbel2), nativeTarget(110, &FrmEdit::SkinLabel3),
        nativeTarget(111, &FrmEdit::SkinLabel4), nativeTarget(112, &FrmEdit::Check1), nativeTarget(113, &FrmEdit::Check2),
        nativeTarget(114, &FrmEdit::Label2), nativeTarget(115, &FrmEdit::chPic), nativeTarget(116, &FrmEdit::Frame4),
        nativeTarget(117, &FrmEdit::Frame5), nativeTarget(118, &FrmEdit::Label7), nativeTarget(119, &FrmEdit::Label8),
        nativeTarget(120, &FrmEdit::Command3), nativeTarget(121, &FrmEdit::Command4),
        nativeTarget(122, &FrmEdit::Command5),
    };
}

// Serves both enumerations: EnumThreadWindows hands over top-level windows only, so the children
// are asked for from here. The vector travels as the LPARAM, and returning TRUE keeps the
// enumeration going.
BOOL CALLBACK collectText(HWND w, LPARAM out) {
    reinterpret_cast<std::vector<std::wstring>*>(out)->push_back(testing_support::windowText(w));
    EnumChildWindows(w, collectText, out);
    return TRUE;
}

// The texts of every window of this thread, children included.
std::vector<std::wstring> windowTexts() {
    std::vector<std::wstring> texts;
    EnumThreadWindows(GetCurrentThreadId(), collectText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

TEST_F(MenuTest, EveryIdReachesItsControl) {
    platform::win::setCursorPosForTest(POINT{1000, 700});
    // This run loads the forms. Without it the later check could not tell a caption set by
    // LoadCaptions from one set while a form was loading.
    menu::LoadCaptions();
    const auto all = targets();
    ASSERT_EQ(all.size(), 26u) << "ids 101 to 127 but 123";
    // Whatever each shows now, a missing assignment would leave this.
    for (const auto& t : all) t.write(L"x");
    menu::LoadCaptions();
    for (const auto& t : all) EXPECT_EQ(t.read(), platform::loadResourceString(t.id)) << "id " << t.id;

    // Taken after the second run, so that a third one which added to a caption instead of
    // replacing it would show.
    const std::wstring before = menu::frmMenu().oxExit->Caption();
    menu::LoadCaptions();
    for (const auto& t : all) EXPECT_EQ(t.read(), platform::loadResourceString(t.id)) << "a second run, id " << t.id;
    EXPECT_EQ(menu::frmMenu().oxExit->Caption(), before);
    // loaded() has to be asked before frmAbout() is called, since the call would itself load the
    // form and hide that the run had not.
    ASSERT_TRUE(menu::frmAbout.loaded()) << "the run loaded the About box";
    EXPECT_TRUE(menu::frmAbout().Image1->picture());
    EXPECT_FALSE(menu::frmAbout().visible());
}

// The design gives these labels other texts than the string table does, so finding the table's
// text proves that LoadCaptions replaced them.
TEST_F(MenuTest, TheLabelsLoseTheDesignsColonAndDashes) {
    platform::win::setCursorPosForTest(POINT{1000, 700});
    menu::LoadCaptions();
    EXPECT_EQ(menu::frmMenu().lblDat->text(), L"Дата") << "not the design's \"Дата:\"";
    EXPECT_EQ(editor::frmEdit().Label7->caption(), L"Высота") << "not the design's \"Высота -\"";
    EXPECT_EQ(editor::frmEdit().Label8->caption(), L"Ширина");
}

// 123 is part of the table, and nothing shows it: no target, no window, no drawn text of the menu.
TEST_F(MenuTest, StringOneTwentyThreeIsShownNowhere) {
    platform::win::setCursorPosForTest(POINT{1000, 700});
    menu::LoadCaptions();
    const std::wstring unused = platform::loadResourceString(123);
    // Stops here if the string is not the 48 dashes, because the searches below would then pass
    // without having looked for the right text.
    ASSERT_EQ(unused, std::wstring(48, L'-'));
    for (const auto& t : targets()) EXPECT_NE(t.read(), unused) << "id " << t.id;
    auto& m = menu::frmMenu();
    // These two texts of the menu are asked for directly, as they belong neither to targets() nor
    // to the window texts.
    for (const std::wstring& shown : {m.lblDate->text(), m.Label1->text()}) EXPECT_NE(shown, unused);
    const auto texts = windowTexts();
    // A search through an empty list would find no dashes either, so the list must first be shown
    // to hold more than a few windows.
    EXPECT_GT(texts.size(), 26u) << "the forms' windows were found";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), unused), 0);
}

// What happens, in order, while the captions load: forms' windows made, and what the menu shows
// at the moment the About box is made.
std::vector<std::string> happened;
// The hook procedure gets no pointer of the caller's, so the handle and the list of events are
// variables outside the test.
HHOOK hook = nullptr;

// Runs inside CreateWindowEx, before the new window gets its first message, so what it notes is
// the state at the very start of each form's creation. Windows of other classes are passed on
// without a note.
LRESULT CALLBACK watchCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* cs = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        // A class may be given as an atom in place of a string. IS_INTRESOURCE sorts those out
        // first, because building a wstring from one would read an invalid address.
        const bool form = !IS_INTRESOURCE(cs->lpszClass) && std::wstring(cs->lpszClass) == L"VesmiraForm";
        // The editor is told by its name before the style is looked at, since WS_CAPTION contains
        // WS_DLGFRAME and a form with a title bar would pass the next test too.
        if (form && cs->lpszName && std::wstring(cs->lpszName) == L"SkinEdit") {
            happened.push_back("editor made");
        } else if (form && (cs->style & WS_DLGFRAME)) {
            happened.push_back("About box made");
            auto& m = menu::frmMenu();  // still loading: found, not loaded again
            happened.push_back(m.lblDat->text() == L"Дата" ? "menu captions already set" : "menu captions not set");
            happened.push_back(m.lblDate->text() == L"DATE" ? "date not set" : "date set");
            // Changed here, the captions come back only if the outer run sets them again.
            m.lblDat->setText(L"x");
            // Both captions were already set by the inner run, so only a later pass can turn the
            // "x" back into the table's text.
            m.oxExit->letCaption(L"x");
        } else if (form) {
            happened.push_back("menu made");
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

TEST_F(MenuTest, AtStartUpTheMenuLoadsOnceItsRunLoadsTheOthersAndTheOuterRunSetsAllAgain) {
    platform::win::setCursorPosForTest(POINT{1000, 700});
    // Limited to this thread and set after the fixture has loaded the clock face, so the list
    // begins with the forms that LoadCaptions makes.
    hook = SetWindowsHookExW(WH_CBT, watchCreation, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    menu::LoadCaptions();
    // Removed before the forms are used again, so nothing below can add to the list being
    // compared.
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(happened, (std::vector<std::string>{"menu made", "About box made", "menu captions already set", "date set",
                                                  "editor made"}))
        << "the menu's load placed it and set the date, then its own run set the captions and made the About box "
           "and the editor";
    auto& m = menu::frmMenu();
    EXPECT_EQ(m.lblDat->text(), L"Дата") << "the outer run's second pass";
    EXPECT_EQ(m.oxExit->Caption(), L"Выход");
    EXPECT_TRUE(menu::frmAbout().Image1->picture());
    EXPECT_FALSE(m.visible());
    EXPECT_FALSE(menu::frmAbout().visible());
    ASSERT_TRUE(editor::frmEdit.loaded());
    EXPECT_FALSE(editor::frmEdit().visible());
    // The list outlives the test, and a repeated run in the same process would otherwise start
    // with these entries.
    happened.clear();
}

TEST_F(MenuTest, StartUpEndsWithTheMenuAndTheAboutBoxLoadedButHidden) {
    platform::win::setCursorPosForTest(POINT{1000, 700});
    core::StartClock();
    EXPECT_TRUE(core::frmMain().visible());
    // Both loaded() checks come before the calls below, which would load a form that start-up had
    // left out.
    ASSERT_TRUE(menu::frmMenu.loaded());
    ASSERT_TRUE(menu::frmAbout.loaded());
    EXPECT_FALSE(menu::frmMenu().visible());
    EXPECT_FALSE(menu::frmAbout().visible());
    EXPECT_EQ(menu::frmMenu().oxSett->Caption(), L"Опции");
    EXPECT_TRUE(menu::frmAbout().Image1->picture());
    ASSERT_TRUE(editor::frmEdit.loaded()) << "the editor too";
    EXPECT_FALSE(editor::frmEdit().visible());
    EXPECT_EQ(editor::frmEdit().Label7->caption(), L"Высота");
    EXPECT_TRUE(core::frmMain().tmrTime->enabled()) << "the clock runs while the menu waits hidden";
}

}  // namespace
