#include "platform/runtime/app.h"
#include "platform/runtime/form.h"
#include "platform/runtime/timer.h"
#include "platform/runtime/user_control.h"
#include "platform/win32/errors.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::PropertyBag;
using testing_support::twipsPlace;

// Records its notifications; stores one key.
class Recorder : public platform::UserControl {
public:
    Recorder() : UserControl(0x00C0C0C0) {}
    std::vector<std::string> seen;
    // Null until createConstituents() runs inside create().
    std::unique_ptr<platform::Timer> timer;
    int ticks = 0;
    // Has to be set before create(), which is where the properties are read.
    bool failReading = false;
    std::wstring caption;
    // This and the two getters below open the base class's services to the tests.
    void change() { propertyChanged(L"Caption"); }
    const std::wstring& name() const { return ambientDisplayName(); }
    const platform::FontSpec& font() const { return ambientFont(); }

protected:
    void createConstituents() override {
        seen.push_back("constituents");
        timer = std::make_unique<platform::Timer>(*this, platform::TimerDesign{10, false});
        timer->onTick = [this] { ++ticks; };
    }
    void onInitialize() override { seen.push_back("Initialize"); }
    void onInitProperties() override { seen.push_back("InitProperties"); }
    void onReadProperties(const PropertyBag& bag) override {
        seen.push_back("ReadProperties");
        // The default here must match the one in onWriteProperties(). A caption equal to "none" is
        // left out of the bag when saved and comes back only through this default.
        caption = bag.readText(L"Caption", L"none");
        if (failReading) throw platform::Error(L"refused");
    }
    void onWriteProperties(PropertyBag& bag) override {
        seen.push_back("WriteProperties");
        bag.write(L"Caption", caption, std::wstring(L"none"));
    }
    // The size is logged in pixels, so a place of 100 by 17 gives "Resize 100x17".
    void onResize() override { seen.push_back("Resize " + std::to_string(scaleWidth()) + "x" + std::to_string(scaleHeight())); }
    void onShow() override { seen.push_back("Show"); }
};

platform::FormDesign hostDesign() {
    platform::FormDesign d;
    d.border = platform::FormBorder::None;
    d.showInTaskbar = false;
    d.startUp = platform::StartUpPosition::Manual;
    d.left = platform::pixelsToTwips(100, testing_support::runDpi());
    d.top = platform::pixelsToTwips(100, testing_support::runDpi());
    return d;
}

class UserControls : public testing::Test {
protected:
    UserControls() { host.load([] {}); }
    // Unloading in the destructor's body destroys the windows while control is still a live
    // object. The members go only afterwards, in reverse order, with control before host.
    ~UserControls() override {
        host.unloadNow();
        platform::runIdleWork();
    }
    // Without a bag the control is treated as new and gets InitProperties. With one, even an empty
    // one, it gets ReadProperties.
    platform::UserControlSite site(std::optional<PropertyBag> stored = std::nullopt) {
        platform::UserControlSite s;
        s.displayName = L"Recorder1";
        s.ambientFont = platform::FontSpec{L"Arial", 10.0f};
        s.stored = std::move(stored);
        s.propertyChanged = [this](const std::wstring& p) { changed.push_back(p); };
        return s;
    }
    platform::Form host{hostDesign()};
    Recorder control;
    std::vector<std::wstring> changed;
};

TEST_F(UserControls, ANewInstanceGetsInitPropertiesAndIsShownWithItsHost) {
    control.create(host.hwnd(), twipsPlace(10, 20, 100, 17), site());
    EXPECT_EQ(control.seen, (std::vector<std::string>{"constituents", "Initialize", "InitProperties", "Resize 100x17"}))
        << "the host is hidden: no Show yet";
    control.seen.clear();
    host.show();
    EXPECT_EQ(control.seen, (std::vector<std::string>{"Show"}));
    host.show();
    EXPECT_EQ(control.seen.size(), 1u) << "shown once while it stays visible";
    // Hiding the host logs nothing, and showing it again adds the second Show.
    host.hide();
    host.show();
    EXPECT_EQ(control.seen, (std::vector<std::string>{"Show", "Show"})) << "again each time it becomes visible";
    // Hiding and showing the control itself counts too, although the host stays visible: the log
    // grows from two entries to three.
    control.setVisible(false);
    control.setVisible(true);
    EXPECT_EQ(control.seen.back(), "Show");
    EXPECT_EQ(control.seen.size(), 3u);
}

TEST_F(UserControls, AStoredInstanceReadsWhatTheHostKeptAndSavesIt) {
    // The host is visible before the control exists, so Show follows Resize within create()
    // itself.
    host.show();
    control.create(host.hwnd(), twipsPlace(0, 0, 40, 20), site(PropertyBag{{L"Caption", std::wstring(L"Опции")}}));
    EXPECT_EQ(control.seen, (std::vector<std::string>{"constituents", "Initialize", "ReadProperties", "Resize 40x20", "Show"}));
    EXPECT_EQ(control.caption, L"Опции");
    const PropertyBag saved = control.save();
    EXPECT_EQ(control.seen.back(), "WriteProperties");
    // The default is an empty text here, not "none", so the caption must have been stored in the
    // saved bag.
    EXPECT_EQ(saved.readText(L"Caption", L""), L"Опции");
}

TEST_F(UserControls, ResizeFollowsEveryChangeOfExtent) {
    control.create(host.hwnd(), twipsPlace(0, 0, 40, 20), site());
    control.seen.clear();
    // Position and extent change in one call, and a single Resize comes of it.
    control.move(10, 10, 50, 30);
    EXPECT_EQ(control.seen, (std::vector<std::string>{"Resize 50x30"}));
}

TEST_F(UserControls, AFailedReadReachesTheCreatorAndStopsTheLifecycle) {
    control.failReading = true;
    // The error thrown in onReadProperties() passes out through create(), and neither Resize nor
    // Show follows.
    EXPECT_THROW(control.create(host.hwnd(), twipsPlace(0, 0, 40, 20), site(PropertyBag{})), platform::Error);
    EXPECT_EQ(control.seen.back(), "ReadProperties");
    control.seen.clear();
    // Showing the host is what would normally bring a Show, so an empty log means the failed
    // control is left out.
    host.show();
    EXPECT_TRUE(control.seen.empty()) << "no Show for a control that never started";
}

TEST_F(UserControls, TheHostGivesNameFontAndHearsOfChanges) {
    control.create(host.hwnd(), twipsPlace(0, 0, 40, 20), site());
    EXPECT_EQ(control.name(), L"Recorder1");
    EXPECT_EQ(control.font().name, L"Arial");
    control.change();
    // The name is there right after change() with no messages pumped, so the site's callback is
    // called directly.
    EXPECT_EQ(changed, (std::vector<std::wstring>{L"Caption"}));
}

TEST_F(UserControls, ItsTimersTickThroughItsOwnWindow) {
    control.create(host.hwnd(), twipsPlace(0, 0, 40, 20), site());
    // Ten periods of a witness of the same period on the same window: time for ticks that should
    // not come.
    const auto tenPeriodsPass = [&] {
        platform::Timer witness(control, platform::TimerDesign{control.timer->interval(), true});
        int seen = 0;
        witness.onTick = [&] { ++seen; };
        return testing_support::pumpUntil([&] { return seen >= 10; }, testing_support::kWaitBoundMs);
    };
    ASSERT_TRUE(tenPeriodsPass());
    EXPECT_EQ(control.ticks, 0) << "disabled";
    control.timer->setEnabled(true);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return control.ticks >= 2; }, testing_support::kWaitBoundMs));
    control.timer->setEnabled(false);
    const int ticks = control.ticks;
    ASSERT_TRUE(tenPeriodsPass());
    EXPECT_EQ(control.ticks, ticks) << "stopped";
}

}  // namespace
