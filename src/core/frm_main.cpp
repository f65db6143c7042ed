/*
 * Runs the clock face: the form builds its picture box and timer, takes its place and size from
 * the skin settings on load, and redraws on each tick. A tick ends in DrawTime, which calls back
 * into nameFace, so a changed name reaches this form and the secondary faces together. A right
 * click opens the menu and stops the ticks until the timer is enabled again.
 */
#include "core/frm_main.h"

#include "core/draw_time.h"
#include "core/secondary_faces.h"
#include "menu/frm_menu.h"
#include "platform/win32/clock.h"
#include "skin/skins.h"

namespace core {
namespace {

// Several ticks fall in each second, so a new minute shows soon after it begins.
constexpr unsigned kTickPeriodMs = 300;
constexpr int kUpArrowPointer = 10;
constexpr int kCyrillicCharset = 204;
constexpr wchar_t kPlaceholderText[] = L"LD#";
constexpr int kHighlightColorIndex = 13;
constexpr int kInactiveCaptionTextColorIndex = 19;

platform::FormDesign design() {
    platform::FormDesign d;
    d.caption = L"Form1";
    d.border = platform::FormBorder::None;
    d.showInTaskbar = false;
    d.backColor = platform::systemColor(kHighlightColorIndex);
    d.foreColor = platform::systemColor(kInactiveCaptionTextColorIndex);
    d.startUp = platform::StartUpPosition::Manual;
    // Built and shown while the user works in another form (the editor's commit): it must not
    // take the activation from it.
    d.takesActivation = false;
    return d;
}

platform::PictureBoxDesign picture1Design() {
    platform::PictureBoxDesign d;
    d.alignTop = true;
    d.mousePointer = kUpArrowPointer;
    d.font = platform::FontSpec{L"MS Sans Serif", 8.25f, true, false, false, kCyrillicCharset};
    d.persistentDrawing = true;
    return d;
}

}  // namespace

FrmMain::FrmMain() : Form(design()) {}

void FrmMain::createControls() {
    Picture1 = std::make_unique<platform::PictureBox>(*this, picture1Design());
    Picture1->onMouseDown = [this](short& button, short& shift, float& x, float& y) {
        Picture1_MouseDown(button, shift, x, y);
    };
    tmrTime = std::make_unique<platform::Timer>(*this, platform::TimerDesign{kTickPeriodMs, true});
    tmrTime->onTick = [this] { tmrTime_Timer(); };
}

void FrmMain::onLoad() {
    // Comes before the settings are read below for the face's place and size.
    skin::LoadSkin();
    Picture1->cls();
    // Stands on the face until the first DrawTime clears the box.
    Picture1->print(kPlaceholderText);
    const auto& s = skin::SkinSettings;
    setLeft(s.Left);
    setTop(s.Top);
    setWidth(s.Width);
    setHeight(s.Height);
    // The picture box takes the face's height, so it fills the window.
    Picture1->move(platform::TwipsRect{0, 0, width(), s.Height});
}

void FrmMain::Picture1_MouseDown(short& button, short&, float&, float&) {
    if (button != platform::kRightButton) return;
    menu::frmMenu().showAtPointer();
    tmrTime->setEnabled(false);
}

void FrmMain::nameFace(const std::wstring& text, const SYSTEMTIME& now) {
    // The name has to be used at once: the next call with the same text and date returns nothing.
    if (const auto name = name_.changed(text, now)) {
        setName(*name);
        NameSecondaryFaces(*name);
    }
}

void FrmMain::tmrTime_Timer() {
    Picture1->setToolTipText(platform::timeText() + L" | " + platform::dateText());
    skin::ApplySkin();
    DrawTime(*Picture1);
}

}  // namespace core
