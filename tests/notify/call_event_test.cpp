/*
 * Tests how the X and Y of a tray callback become an event code, first through the plain function
 * iconCode and then through tray::CallEvent, which hands the code to OnIcon. X is rounded to a
 * whole number, its low byte is taken, and that byte over the twips per pixel is rounded again to
 * give the code. A Y other than zero, or an X that does not fit 32 bits, gives no code and so no
 * event.
 */
#include "notify/icon_code.h"
#include "notify/tray.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMouseMove = 0x200;         // WM_MOUSEMOVE
constexpr int kMiddleDoubleClick = 0x209;  // WM_MBUTTONDBLCLK

struct CodeCase {
    std::string name;
    float x;
    float y;
    float twipsPerPixel;
    // Empty where the callback has to raise nothing, which is different from code 0, a mouse move.
    std::optional<int16_t> code;
};

std::string shown(std::optional<int16_t> code) { return code ? std::to_string(*code) : "nothing"; }

class IconCode : public testing::TestWithParam<CodeCase> {};

TEST_P(IconCode, GivesTheCodeOfTheCallback) {
    const auto& c = GetParam();
    const auto got = notify::iconCode(c.x, c.y, c.twipsPerPixel);
    EXPECT_EQ(got, c.code) << "X " << c.x << ", Y " << c.y << ", " << c.twipsPerPixel
                           << " twips per pixel: expected " << shown(c.code) << ", got " << shown(got);
}

// Each mouse message m arrives as X = m times the twips per pixel; its code is m - 0x200.
std::vector<CodeCase> mouseMessages() {
    std::vector<CodeCase> cases;
    // The low byte is enough because 0x200 times 15 or 12 is 7680 or 6144, both multiples of 256.
    // Message 0x204 at 15 gives 7740, whose low byte is 60, and 60 / 15 = 4. The largest byte here
    // is 9 * 15 = 135, so none wraps.
    for (int t : {15, 12})
        for (int m = kMouseMove; m <= kMiddleDoubleClick; ++m)
            cases.push_back({"Message" + std::to_string(m - kMouseMove) + "At" + std::to_string(t), float(m * t), 0,
                             float(t), int16_t(m - kMouseMove)});
    return cases;
}

// GoogleTest needs a unique name of letters, digits and underscores for each case, so the names
// carry both the code and the scale, as in Message4At15.
INSTANTIATE_TEST_SUITE_P(MouseMessages, IconCode, testing::ValuesIn(mouseMessages()),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Cases, IconCode,
    testing::Values(CodeCase{"RightButtonDown", 7740, 0, 15, 4},
                    CodeCase{"MouseMove", 7680, 0, 15, 0},
                    CodeCase{"YNotZeroRaisesNothing", 7740, 1, 15, std::nullopt},
                    // X is rounded halves to even: 6150.5 to 6150 (low byte 6), 6161.5 to 6162 (18).
                    CodeCase{"XHalfRoundsDownToEven", 6150.5f, 0, 12, 0},
                    CodeCase{"XHalfRoundsUpToEven", 6161.5f, 0, 12, 2},
                    // Low byte over twips per pixel: 6 / 12 = 0.5, 18 / 12 = 1.5, 30 / 12 = 2.5.
                    CodeCase{"CodeHalfRoundsDownToZero", 6150, 0, 12, 0},
                    CodeCase{"CodeHalfRoundsUpToEven", 6162, 0, 12, 2},
                    CodeCase{"CodeHalfRoundsDownToEven", 6174, 0, 12, 2},
                    // -15 AND 0xFF is 241.
                    CodeCase{"NegativeXKeepsItsLowByte", -15, 0, 15, 16},
                    CodeCase{"XBeyond32BitsRaisesNothing", 3e9f, 0, 15, std::nullopt},
                    CodeCase{"XNotANumberRaisesNothing", NAN, 0, 15, std::nullopt}),
    [](const auto& info) { return info.param.name; });

class CallEvent : public testing::Test {
protected:
    void SetUp() override {
        // The code arrives by reference and is copied into the list, so the list keeps the values
        // as they were raised.
        icon.OnIcon = [this](int16_t& code) { raised.push_back(code); };
    }
    notify::tray icon;
    std::vector<int16_t> raised;
};

TEST_F(CallEvent, RaisesOnIconWithTheCodeAtTheScreensTwipsPerPixel) {
    // CallEvent is given no scale and has to use the screen's, so X is built from the run's
    // resolution. WM_RBUTTONUP is 0x205, which makes the expected code 5.
    icon.CallEvent(float(WM_RBUTTONUP * platform::twipsPerPixel(testing_support::runDpi())), 0);
    EXPECT_EQ(raised, std::vector<int16_t>{WM_RBUTTONUP - kMouseMove});
}

TEST_F(CallEvent, RaisesNothingWhenYIsNotZero) {
    icon.CallEvent(float(WM_RBUTTONUP * platform::twipsPerPixel(testing_support::runDpi())), 1);
    EXPECT_TRUE(raised.empty()) << raised.size() << " events raised";
}

TEST(CallEventWithoutHandler, DoesNothingAndKeepsNothingForALaterHandler) {
    notify::tray icon;
    const float down = float(WM_LBUTTONDOWN * platform::twipsPerPixel(testing_support::runDpi()));
    // There is no handler yet, so this call must neither fail nor be remembered. Its code would be
    // 1; the list below may hold only the 5 of the second call.
    icon.CallEvent(down, 0);
    std::vector<int16_t> raised;
    icon.OnIcon = [&](int16_t& code) { raised.push_back(code); };
    icon.CallEvent(float(WM_RBUTTONUP * platform::twipsPerPixel(testing_support::runDpi())), 0);
    EXPECT_EQ(raised, std::vector<int16_t>{WM_RBUTTONUP - kMouseMove}) << "only the event raised with a handler";
}

}  // namespace
