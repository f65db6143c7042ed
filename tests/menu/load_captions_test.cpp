#include "core/start.h"
#include "editor/frm_edit.h"
#include "menu/load_captions.h"
#include "menu_fixture.h"
#include "platform/runtime/resources.h"
#include "platform/win32/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::MenuTest;

TEST(StringTable, EveryIdGivesItsRussianText) {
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
    EXPECT_THROW(platform::loadResourceString(100), platform::Error);
    EXPECT_THROW(platform::loadResourceString(128), platform::Error);
}

TEST(StringTable, TheTableAndTheIconAreRussian) {
    for (unsigned id : {101u, 124u, 127u}) {
        const HRSRC block = FindResourceExW(nullptr, RT_STRING, MAKEINTRESOURCEW(id / 16 + 1),
                                            MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
        EXPECT_NE(block, nullptr) << id;
    }
    EXPECT_NE(FindResourceExW(nullptr, RT_GROUP_ICON, MAKEINTRESOURCEW(101), MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT)),
              nullptr);
}

TEST_F(MenuTest, CaptionsReachTheMenuWithoutTheDesignsColon) {
    auto& m = menuAt({1000, 700});
    EXPECT_EQ(m.lblDat->text(), L"Дата") << "not the design's \"Дата:\"";
    EXPECT_EQ(m.oxSett->Caption(), L"Опции");
    EXPECT_EQ(m.oxAbout->Caption(), L"О программе");
    EXPECT_EQ(m.oxExit->Caption(), L"Выход");
    ASSERT_TRUE(menu::frmAbout.loaded()) << "the menu's own run loaded the About box";
    EXPECT_TRUE(menu::frmAbout().Image1->picture());
    EXPECT_FALSE(menu::frmAbout().visible());

    const std::wstring before[] = {m.lblDat->text(), m.oxSett->Caption(), m.oxAbout->Caption(), m.oxExit->Caption()};
    menu::LoadCaptions();
    const std::wstring after[] = {m.lblDat->text(), m.oxSett->Caption(), m.oxAbout->Caption(), m.oxExit->Caption()};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after))) << "a second run changes nothing";
    for (const std::wstring& text : after) EXPECT_NE(text, std::wstring(48, L'-'));
}

// What happens, in order, while the captions load: forms' windows made, and what the menu shows
// at the moment the About box is made.
std::vector<std::string> happened;
HHOOK hook = nullptr;

LRESULT CALLBACK watchCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* cs = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        const bool form = !IS_INTRESOURCE(cs->lpszClass) && std::wstring(cs->lpszClass) == L"VesmiraForm";
        if (form && cs->lpszName && std::wstring(cs->lpszName) == L"SkinEdit") {
            happened.push_back("editor made");
        } else if (form && (cs->style & WS_DLGFRAME)) {
            happened.push_back("About box made");
            auto& m = menu::frmMenu();  // still loading: found, not loaded again
            happened.push_back(m.lblDat->text() == L"Дата" ? "menu captions already set" : "menu captions not set");
            happened.push_back(m.lblDate->text() == L"DATE" ? "date not set" : "date set");
            // Changed here, the captions come back only if the outer run sets them again.
            m.lblDat->setText(L"x");
            m.oxExit->letCaption(L"x");
        } else if (form) {
            happened.push_back("menu made");
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

TEST_F(MenuTest, AtStartUpTheMenuLoadsOnceItsRunLoadsTheOthersAndTheOuterRunSetsAllAgain) {
    platform::win::setCursorPosForTest(POINT{1000, 700});
    hook = SetWindowsHookExW(WH_CBT, watchCreation, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    menu::LoadCaptions();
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
    happened.clear();
}

TEST_F(MenuTest, CaptionsReachTheEditorWithoutTheDesignsDashes) {
    menu::LoadCaptions();
    auto& e = editor::frmEdit();
    EXPECT_EQ(e.Label7->caption(), L"Высота") << "not the design's \"Высота -\"";
    EXPECT_EQ(e.Label8->caption(), L"Ширина");
    const std::pair<std::wstring, std::wstring> kept[] = {
        {e.Frame1->caption(), L"Шрифт"}, {e.Frame3->caption(), L"Картинка, положение и размер"},
        {e.chLine->caption(), L"Подчеркнутый"}, {e.SkinLAbel2->caption(), L"Задний цвет"},
        {e.Check2->caption(), L"Граница, если не врезной"}, {e.Frame5->caption(), L"Размер"},
        {e.Label1->caption(), L"Размер"}, {e.Command3->caption(), L"\u041E\u041A"},
        {e.Command5->caption(), L"Применить"},
    };
    for (const auto& [shown, text] : kept) EXPECT_EQ(shown, text);
}

TEST_F(MenuTest, StartUpEndsWithTheMenuAndTheAboutBoxLoadedButHidden) {
    platform::win::setCursorPosForTest(POINT{1000, 700});
    core::StartClock();
    EXPECT_TRUE(core::frmMain().visible());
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
