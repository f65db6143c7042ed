/*
 * Builds a real borderless form and creates buttons on it for tests to drive. Each button gets a
 * site that carries its name, the ambient font and a callback that adds changed properties to
 * notifications. recordEvents also turns the button's events into strings in one shared list, so a
 * test can compare their order. Buttons from placeNew and placeStored belong to the fixture, while
 * place works on a button the caller owns.
 */
#include "button_host.h"

#include "platform/runtime/app.h"
#include "support/twips.h"

namespace testing_support {
namespace {

platform::FormDesign hostDesign() {
    platform::FormDesign d;
    d.caption = L"Host";
    d.border = platform::FormBorder::None;
    d.showInTaskbar = false;
    d.backColor = 0x00FFFFFF;
    // The form takes twips, so the pixel extent is converted at the run's DPI: at 96 DPI, 15 twips
    // to the pixel, 161 becomes 2415.
    d.clientWidth = platform::pixelsToTwips(161, testing_support::runDpi());
    d.clientHeight = platform::pixelsToTwips(233, testing_support::runDpi());
    d.startUp = platform::StartUpPosition::Manual;
    d.left = platform::pixelsToTwips(kHostOrigin.x, testing_support::runDpi());
    d.top = platform::pixelsToTwips(kHostOrigin.y, testing_support::runDpi());
    return d;
}

}  // namespace

platform::TwipsRect menuButtonPlace(int index) { return twipsPlace(48, 104 + 48 * index, 105, 17); }

ButtonHost::ButtonHost() : host(hostDesign()) { host.load([] {}); }

ButtonHost::~ButtonHost() {
    // The substituted cursor position lives outside the fixture and would otherwise carry over
    // into the next test.
    platform::win::setCursorPosForTest(std::nullopt);
    // The form is unloaded while the button objects created on its window still exist; idle work
    // runs last, after both steps.
    host.unloadNow();
    buttons.clear();
    platform::runIdleWork();
}

platform::UserControlSite ButtonHost::site(const std::wstring& name) {
    platform::UserControlSite s;
    s.displayName = name;
    // The font is taken when the site is made, so a test that wants another one assigns
    // ambientFont before placing the button.
    s.ambientFont = ambientFont;
    // The lambda captures this, so it must not be called after the fixture is gone. The name is
    // recorded before the hook runs, so onNotification already finds it in the list.
    s.propertyChanged = [this](const std::wstring& property) {
        notifications.push_back(property);
        if (onNotification) onNotification(property);
    };
    return s;
}

void ButtonHost::place(controls::dsButton& button, platform::UserControlSite s, const platform::TwipsRect& where) {
    button.create(host.hwnd(), where, std::move(s));
}

controls::dsButton& ButtonHost::placeNew(const std::wstring& name, const platform::TwipsRect& where) {
    // Each button has its own heap allocation, so references returned earlier stay valid when the
    // vector grows.
    buttons.push_back(std::make_unique<controls::dsButton>());
    place(*buttons.back(), site(name), where);
    return *buttons.back();
}

controls::dsButton& ButtonHost::placeStored(platform::PropertyBag stored, const std::wstring& name,
                                            const platform::TwipsRect& where) {
    buttons.push_back(std::make_unique<controls::dsButton>());
    platform::UserControlSite s = site(name);
    s.stored = std::move(stored);
    place(*buttons.back(), std::move(s), where);
    return *buttons.back();
}

void ButtonHost::recordEvents(controls::dsButton& b) {
    b.Click = [this] { events.push_back("Click"); };
    b.DblClick = [this] { events.push_back("DblClick"); };
    b.KeyDown = [this](short& k, short& s) { events.push_back("KeyDown " + std::to_string(k) + " " + std::to_string(s)); };
    b.KeyPress = [this](short& k) { events.push_back("KeyPress " + std::to_string(k)); };
    b.KeyUp = [this](short& k, short& s) { events.push_back("KeyUp " + std::to_string(k) + " " + std::to_string(s)); };
    b.MouseDown = [this](short& button, short&, float&, float&) { events.push_back("MouseDown " + std::to_string(button)); };
    b.MouseMove = [this](short& button, short&, float&, float&) { events.push_back("MouseMove " + std::to_string(button)); };
    b.MouseUp = [this](short& button, short&, float&, float&) { events.push_back("MouseUp " + std::to_string(button)); };
    b.MouseOut = [this] { events.push_back("MouseOut"); };
}

POINT ButtonHost::screenOrigin(const controls::dsButton& button) {
    POINT p{0, 0};
    ClientToScreen(button.hwnd(), &p);
    return p;
}

}  // namespace testing_support
