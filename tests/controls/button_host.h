#pragma once
// Buttons on a real host form, with what they tell the host and the events they raise.
#include "controls/ds_button.h"
#include "platform/runtime/form.h"
#include "platform/win32/windows_calls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Where the popup menu has its buttons, the first by default: 105 x 17 pixels at (48, 104),
// each next one 48 pixels lower.
platform::TwipsRect menuButtonPlace(int index = 0);
// The host form's top-left corner on the screen, pixels.
constexpr POINT kHostOrigin{200, 150};

class ButtonHost : public testing::Test {
protected:
    ButtonHost();
    ~ButtonHost() override;

    // An instance placed anew (InitProperties) or one the host stored (ReadProperties).
    controls::dsButton& placeNew(const std::wstring& name = L"dsButton1",
                                 const platform::TwipsRect& place = menuButtonPlace());
    controls::dsButton& placeStored(platform::PropertyBag stored, const std::wstring& name = L"dsButton1",
                                    const platform::TwipsRect& place = menuButtonPlace());
    // Creates into `button`, which stays even when creation fails.
    void place(controls::dsButton& button, platform::UserControlSite site, const platform::TwipsRect& place);
    platform::UserControlSite site(const std::wstring& name);

    // Records every event of the button into `events` by name.
    void recordEvents(controls::dsButton& button);

    // The button's top-left corner on the screen.
    static POINT screenOrigin(const controls::dsButton& button);

    platform::Form host;
    platform::FontSpec ambientFont{L"Arial", 9.0f, true, false, false, DEFAULT_CHARSET};
    std::vector<std::unique_ptr<controls::dsButton>> buttons;
    std::vector<std::wstring> notifications;
    // Runs at each notification, to see what the button has done by then.
    std::function<void(const std::wstring&)> onNotification;
    std::vector<std::string> events;
};

}  // namespace testing_support
