/*
 * Builds the clock's popup menu: a title strip, today's date and three buttons for settings, About
 * and exit. Loading creates the controls, then places the window by the pointer and fills in the
 * date and captions; showAtPointer repeats the placing and the date for a menu that is already
 * loaded. Each placing keeps the pointer position and the side chosen, which the later pointer
 * test and a change of resolution use. The menu closes by unloading its own global instance, from
 * the polling timer or from a button, and unloading turns the clock face's tick timer on again.
 * Exit ends the program without that step.
 */
#include "menu/frm_menu.h"

#include "core/frm_main.h"
#include "core/start.h"
#include "menu/about_text.h"
#include "menu/load_captions.h"
#include "menu/placement.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/resources.h"
#include "platform/win32/clock.h"
#include "platform/win32/program.h"
#include "platform/win32/windows_calls.h"
#include "resource_ids.h"

namespace menu {
namespace {

using platform::Color;
using platform::TwipsRect;

// Needed for the Cyrillic texts such as "Дата:", which a font asked for in a Western charset may
// not draw.
constexpr int kCyrillicCharset = 204;
constexpr Color kMenuBackColor = 0xC0C0C0;
constexpr Color kTitleBackColor = 0xFF8080;
constexpr Color kStripColor = 0x808080;
constexpr Color kButtonTextColor = 0xFF0000;
constexpr Color kBlack = 0x000000;
constexpr int kWindowTextColorIndex = 8;
constexpr Color kLineColor = platform::systemColor(kWindowTextColorIndex);
constexpr unsigned kPointerTestMs = 100;
// A menu still open at midnight shows the new date at most about 20 seconds later.
constexpr unsigned kDateRefreshMs = 20000;
constexpr int kButtonPictureSize = 17;
constexpr int kExitCode = 0;

platform::FontSpec menuFont(bool bold) { return {L"MS Sans Serif", 8.25f, bold, false, false, kCyrillicCharset}; }

platform::FormDesign design() {
    platform::FormDesign d;
    d.caption = L"frmMenu";
    d.border = platform::FormBorder::None;
    d.showInTaskbar = false;
    d.aboveTaskbar = true;
    d.backColor = kMenuBackColor;
    d.font = menuFont(false);
    // In twips, 15 to a pixel at 96 dpi: 2415 by 3495 is 161 by 233 pixels. The frame Shape1 ends
    // on the same edge, 480 + 3015 = 3495, so the two change together.
    d.clientWidth = 2415;
    d.clientHeight = 3495;
    d.startUp = platform::StartUpPosition::Manual;
    // Holds only until onLoad, which moves the window to the pointer.
    d.left = 2595;
    d.top = 2595;
    return d;
}

platform::PictureBoxDesign titleStripDesign() {
    platform::PictureBoxDesign d;
    d.place = {0, 0, 2415, 495};
    d.borderStyle = 0;
    d.backColor = kTitleBackColor;
    d.foreColor = platform::systemColor(kWindowTextColorIndex);
    d.font = menuFont(true);
    return d;
}

platform::LabelDesign label(const TwipsRect& place, const wchar_t* text, Color backColor) {
    platform::LabelDesign d;
    d.place = place;
    d.text = text;
    d.font = menuFont(true);
    d.backStyle = platform::BackStyle::Opaque;
    d.backColor = backColor;
    return d;
}

platform::LineDesign line(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, kLineColor}; }

// The surface is gone once this returns, so the picture gets a copy of its bitmap.
platform::PicturePtr plainPicture(int size, COLORREF colour) {
    platform::Surface surface(size, size, colour);
    return platform::Picture::fromBitmap(surface.copyBitmap());
}

// What the form keeps of each of its buttons.
platform::PropertyBag storedButton() {
    return {{L"ForeColor", static_cast<int32_t>(kButtonTextColor)},
            {L"Font", menuFont(false)},
            {L"Picture", plainPicture(kButtonPictureSize, kMenuBackColor)}};
}

}  // namespace

FrmMenu::FrmMenu() : Form(design()) {}

void FrmMenu::createControls() {
    // The strip comes before its title: Label1 has Picture1 as its parent, and its place counts
    // from the strip's corner.
    Picture1 = std::make_unique<platform::PictureBox>(*this, titleStripDesign());
    platform::LabelDesign title = label({0, 120, 2415, 255}, L"Vesmira v2.0", kTitleBackColor);
    title.alignment = platform::Alignment::Center;
    title.foreColor = kBlack;
    Label1 = std::make_unique<platform::Label>(*Picture1, title);
    createDrawnParts();
    createButtons();
    tmr = std::make_unique<platform::Timer>(*this, platform::TimerDesign{kPointerTestMs, true});
    tmr->onTick = [this] { tmr_Timer(); };
    tmrDate = std::make_unique<platform::Timer>(*this, platform::TimerDesign{kDateRefreshMs, true});
    tmrDate->onTick = [this] { tmrDate_Timer(); };
}

// Below the title the menu is four rows, parted by lines at 1320, 2040 and 2760, 720 twips apart.
// In the three button rows the icon starts 120 below the line and the button 240 below it: for the
// row at 1320, Image2 at 1440 and oxSett at 1560. Moving a line means moving both.
void FrmMenu::createDrawnParts() {
    Shape1 = std::make_unique<platform::Shape>(*this, platform::ShapeDesign{{0, 480, 2415, 3015}, kBlack});
    Shape2 = std::make_unique<platform::Shape>(
        *this, platform::ShapeDesign{{0, 480, 615, 3015}, kLineColor, true, platform::BackStyle::Opaque, kStripColor});
    Line4 = std::make_unique<platform::Line>(*this, line(600, 480, 600, 3480));
    Line5 = std::make_unique<platform::Line>(*this, line(0, 1320, 2400, 1320));
    Line1 = std::make_unique<platform::Line>(*this, line(600, 2040, 2400, 2040));
    Line2 = std::make_unique<platform::Line>(*this, line(600, 2760, 2400, 2760));
    Image1 = std::make_unique<platform::ImageView>(*this, platform::ImageViewDesign{{0, 600, 600, 600}});
    Image2 = std::make_unique<platform::ImageView>(*this, platform::ImageViewDesign{{120, 1440, 480, 480}});
    Image3 = std::make_unique<platform::ImageView>(*this, platform::ImageViewDesign{{120, 2160, 480, 480}, true, true, false});
    Image4 = std::make_unique<platform::ImageView>(*this, platform::ImageViewDesign{{120, 2880, 480, 480}, true, true, false});
    Image1->setPicture(platform::loadResourceIcon(IDI_MENU_CLOCK));
    Image2->setPicture(platform::loadResourceIcon(IDI_MENU_OPTIONS));
    Image3->setPicture(platform::loadResourceIcon(IDI_MENU_ABOUT));
    Image4->setPicture(platform::loadResourceIcon(IDI_MENU_EXIT));
    lblDat = std::make_unique<platform::Label>(*this, label({720, 600, 1575, 255}, L"Дата:", kMenuBackColor));
    // The text only holds the place: showToday replaces it during onLoad.
    lblDate = std::make_unique<platform::Label>(*this, label({720, 960, 1575, 255}, L"DATE", kMenuBackColor));
}

void FrmMenu::createButtons() {
    const auto place = [this](std::unique_ptr<controls::dsButton>& button, const wchar_t* name, const TwipsRect& at,
                              void (FrmMenu::*click)()) {
        // The member is filled through the reference, so the button lives as long as the form
        // whose handler it calls.
        button = std::make_unique<controls::dsButton>();
        button->create(hwnd(), at, platform::UserControlSite{name, font(), storedButton(), nullptr});
        // The method pointer is captured by value, as the click comes long after this call has
        // returned.
        button->Click = [this, click] { (this->*click)(); };
    };
    place(oxSett, L"oxSett", {720, 1560, 1575, 255}, &FrmMenu::oxSett_Click);
    place(oxAbout, L"oxAbout", {720, 2280, 1575, 255}, &FrmMenu::oxAbout_Click);
    place(oxExit, L"oxExit", {720, 3000, 1575, 255}, &FrmMenu::oxExit_Click);
}

void FrmMenu::onLoad() {
    placeAtPointer();
    showToday();
    LoadCaptions();
}

// A menu loaded hidden a while ago (at start-up, after a commit) was placed where the pointer
// was then, with that day's date.
void FrmMenu::showAtPointer() {
    placeAtPointer();
    showToday();
    show();
}

// Takes the pointer's position once and keeps it in placedFor_, so that placeAtNewDpi can repeat
// the choice after the pointer has moved on. below_ keeps the side chosen for tmr_Timer.
void FrmMenu::placeAtPointer() {
    platform::win::GetCursorPos(placedFor_);
    const int width = scaleWidthPixels();
    const int height = scaleHeightPixels();
    const MenuPlace place = menuPlace(placedFor_, width, height, platform::win::monitorRectAt(placedFor_));
    below_ = place.below;
    // SWP_NOSIZE makes the call ignore width and height: they matter to menuPlace only.
    platform::win::SetWindowPos(hwnd(), HWND_TOP, place.origin.x, place.origin.y, width, height, SWP_NOSIZE);
}

// At a new resolution the menu is placed by the pointer it opened for, as it was then.
POINT FrmMenu::placeAtNewDpi(const RECT&, SIZE size) {
    // The new size can give another origin and another side, so below_ is set again with it. The
    // window is not moved here: the origin goes back to the caller.
    const MenuPlace place = menuPlace(placedFor_, size.cx, size.cy, platform::win::monitorRectAt(placedFor_));
    below_ = place.below;
    return place.origin;
}

void FrmMenu::showToday() { lblDate->setText(platform::dateText()); }

// Runs on the unloads by the pointer test and by the settings and About buttons alike.
void FrmMenu::onUnload() { core::frmMain().tmrTime->setEnabled(true); }

// Polls the pointer in place of waiting for mouse messages, which a window stops getting once the
// pointer is outside it. Rectangle and pointer are both in screen coordinates, read anew on each
// tick. The unload comes last, so nothing here touches the form after it.
void FrmMenu::tmr_Timer() {
    RECT r{};
    POINT pointer{};
    platform::win::GetWindowRect(hwnd(), r);
    platform::win::GetCursorPos(pointer);
    if (pointerLeftMenu(r, pointer, below_)) frmMenu.unload();
}

void FrmMenu::tmrDate_Timer() { showToday(); }

void FrmMenu::oxSett_Click() {
    core::frmMain().tmrTime->setEnabled(false);
    // With no callback set no editor opens, and the menu still closes.
    if (showEditor) showEditor();
    frmMenu.unload();
}

void FrmMenu::oxAbout_Click() {
    core::ShowAbout(aboutText());
    frmMenu.unload();
}

// Nothing after this runs: no unload handler of any form, no saving.
void FrmMenu::oxExit_Click() { platform::endProgram(kExitCode); }

}  // namespace menu
