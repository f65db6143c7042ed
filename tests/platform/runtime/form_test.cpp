#include "platform/drawn/picture_box.h"
#include "platform/runtime/app.h"
#include "platform/runtime/form.h"
#include "platform/runtime/timer.h"
#include "platform/win32/dpi.h"
#include "platform/win32/screen.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Kept outside the form because the unload entry has to be readable after the form is gone.
std::vector<std::string> events;

class SampleForm : public platform::Form {
public:
    // design() is static because it runs to build the base class's argument, before any member of
    // SampleForm exists.
    SampleForm() : Form(design()) {}
    // Both pointers stay null until createControls() fills them.
    std::unique_ptr<platform::PictureBox> box;
    std::unique_ptr<platform::Timer> timer;
    int ticks = 0;

protected:
    // Sizes are given in pixels and turned into twips at the run's resolution, so the tests can
    // expect the same pixel counts at any dpi. At 96 dpi a pixel is 1440 / 96 = 15 twips, which
    // makes the client width 200 * 15 = 3000.
    static platform::FormDesign design() {
        platform::FormDesign d;
        d.caption = L"Sample";
        d.clientWidth = platform::pixelsToTwips(200, testing_support::runDpi());
        d.clientHeight = platform::pixelsToTwips(100, testing_support::runDpi());
        d.startUp = platform::StartUpPosition::Manual;
        d.left = platform::pixelsToTwips(100, testing_support::runDpi());
        d.top = platform::pixelsToTwips(100, testing_support::runDpi());
        return d;
    }
    void createControls() override {
        platform::PictureBoxDesign b;
        b.place = testing_support::twipsPlace(0, 0, 200, 20);
        b.alignTop = true;
        b.persistentDrawing = true;
        box = std::make_unique<platform::PictureBox>(*this, b);
        // A 20 ms interval, disabled at first: ticks stays 0 until a test enables the timer.
        timer = std::make_unique<platform::Timer>(*this, platform::TimerDesign{20, false});
        timer->onTick = [this] { ++ticks; };
    }
    // Defined below, since its body needs sample, which can be declared only once this class is
    // complete.
    void onLoad() override;
    void onUnload() override { events.push_back("unload"); }
    void onActivate() override { events.push_back("activate"); }
};

platform::FormInstance<SampleForm> sample;

void SampleForm::onLoad() {
    events.push_back(std::string("load, visible=") + (visible() ? "yes" : "no"));
    // A reference from inside the load handler finds the form being loaded.
    events.push_back(&sample() == this ? "same instance" : "another instance");
}

class Forms : public testing::Test {
protected:
    void SetUp() override { events.clear(); }
    // A test may have unloaded the form already, as the one that unloads from a timer does, so
    // unload() must also accept a holder with nothing loaded.
    void TearDown() override {
        sample.unload();
        platform::runIdleWork();
    }
};

TEST_F(Forms, FirstReferenceLoadsHiddenAndRunsTheLoadHandlerToTheEnd) {
    EXPECT_FALSE(sample.loaded());
    SampleForm& form = sample();
    // The second entry is pushed by the last statement of onLoad(), so its presence shows that the
    // handler had finished before sample() returned.
    EXPECT_EQ(events, (std::vector<std::string>{"load, visible=no", "same instance"}));
    EXPECT_TRUE(sample.loaded());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(&sample(), &form) << "later references find the same form";
    EXPECT_EQ(events.size(), 2u) << "and do not load it again";
}

TEST_F(Forms, DesignPlacesAreTwipsAtTheScreensResolution) {
    // There are 1440 twips to an inch: 15 per pixel at 96 dpi, 12 at 120 dpi.
    const float expected = 1440.0f / static_cast<float>(testing_support::dpiOfThisRun());
    EXPECT_FLOAT_EQ(platform::twipsPerPixel(platform::systemDpi()), expected)
        << "at " << testing_support::dpiOfThisRun() << " dpi";
    SampleForm& form = sample();
    EXPECT_EQ(form.dpi().dotsPerInch, testing_support::dpiOfThisRun()) << "its monitor's, Wine's one for every window";
    EXPECT_EQ(form.scaleWidthPixels(), 200);
    EXPECT_EQ(form.scaleHeightPixels(), 100);
    EXPECT_EQ(form.box->widthPixels(), 200) << "aligned to the top, it spans the form";
    EXPECT_EQ(form.box->heightPixels(), 20);
    // Adding to the current width avoids having to know how thick the frame is: the 40 extra
    // pixels all go to the client area, 200 + 40 = 240.
    form.setWidth(form.width() + platform::pixelsToTwips(40, testing_support::runDpi()));
    EXPECT_EQ(form.box->widthPixels(), 240) << "and follows a change of width";
    form.setLeft(platform::pixelsToTwips(200, testing_support::runDpi()));
    form.setTop(platform::pixelsToTwips(30, testing_support::runDpi()));
    RECT r{};
    // Windows reports the rectangle in screen pixels, which checks the conversion from twips
    // independently of the form's own getters.
    GetWindowRect(form.hwnd(), &r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(form.left(), platform::pixelsToTwips(200, testing_support::runDpi()));
}

TEST_F(Forms, HideKeepsEverythingAndUnloadStartsAfresh) {
    SampleForm& form = sample();
    form.show();
    EXPECT_TRUE(form.visible());
    // The colour is only a marker: it tells this instance of the form from one freshly made from
    // the design.
    form.box->setBackColor(0x00123456);
    form.hide();
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(sample().box->backColor(), 0x00123456u) << "hidden, the form keeps its values";

    // The handles are copied out first because the reference form must not be used once unload()
    // has run. IsWindow needs only the handle values.
    HWND window = form.hwnd();
    HWND box = form.box->hwnd();
    events.clear();
    sample.unload();
    EXPECT_EQ(events, (std::vector<std::string>{"unload"}));
    EXPECT_FALSE(sample.loaded());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(box));
    platform::runIdleWork();

    events.clear();
    // This call makes a new form, so the marker colour is gone and its load entry is the first in
    // the emptied log.
    EXPECT_NE(sample().box->backColor(), 0x00123456u) << "the next reference loads the design again";
    EXPECT_EQ(events.front(), "load, visible=no");
}

// Another form of the program, to be active between the sample's activations.
class OtherForm : public platform::Form {
public:
    OtherForm() : Form(testing_support::borderlessHost(0, 0, 600, 600)) {}

protected:
    void onActivate() override { events.push_back("other activate"); }
};
platform::FormInstance<OtherForm> otherForm;

// Makes `form` the active window, again while the window system's late news of an earlier
// activation takes it away, until `done`.
bool activeUntil(platform::Form& form, const std::function<bool()>& done) {
    return testing_support::pumpUntil([&] {
        if (GetActiveWindow() != form.hwnd()) SetActiveWindow(form.hwnd());
        return done();
    }, testing_support::kWaitBoundMs);
}

TEST_F(Forms, ActivateRunsEachTimeTheFormBecomesActive) {
    SampleForm& form = sample();
    const auto seen = [](const char* event) { return std::count(events.begin(), events.end(), event); };
    OtherForm& other = otherForm();
    other.show();
    form.show();
    for (int time = 1; time <= 3; ++time) {
        EXPECT_TRUE(activeUntil(form, [&] { return seen("activate") >= time; })) << "activation " << time;
        // The other form's own activation between, so that the next one is the sample's again.
        ASSERT_TRUE(activeUntil(other, [&] { return seen("other activate") >= time; }));
    }
    // Once each time it became active, no more: never twice without the other's between.
    std::vector<std::string> activations;
    std::copy_if(events.begin(), events.end(), std::back_inserter(activations),
                 [](const std::string& e) { return e == "activate" || e == "other activate"; });
    EXPECT_EQ(std::adjacent_find(activations.begin(), activations.end()), activations.end())
        << testing::PrintToString(activations);
    otherForm.unload();
}

// Pumps until a witness timer of the same form and period has ticked `periods` times: the form's
// own timer, were it running, would have ticked meanwhile.
bool periodsPass(SampleForm& form, int periods) {
    platform::Timer witness(form, platform::TimerDesign{form.timer->interval() ? form.timer->interval() : 20, true});
    int seen = 0;
    witness.onTick = [&] { ++seen; };
    return testing_support::pumpUntil([&] { return seen >= periods; }, testing_support::kWaitBoundMs);
}

TEST_F(Forms, TimerTicksOnlyThroughTheLoopWhileEnabled) {
    SampleForm& form = sample();
    ASSERT_TRUE(periodsPass(form, 3));
    EXPECT_EQ(form.ticks, 0) << "a disabled timer does not tick";
    form.timer->setEnabled(true);
    EXPECT_EQ(form.ticks, 0) << "enabling alone runs nothing";
    EXPECT_TRUE(testing_support::pumpUntil([&] { return form.ticks >= 3; }, testing_support::kWaitBoundMs));
    form.timer->setEnabled(false);
    const int ticks = form.ticks;
    ASSERT_TRUE(periodsPass(form, 3));
    EXPECT_EQ(form.ticks, ticks) << "disabled, it stops";
    form.timer->setEnabled(true);
    form.timer->setInterval(0);
    ASSERT_TRUE(periodsPass(form, 3));
    EXPECT_EQ(form.ticks, ticks) << "interval 0 gives no ticks";
}

int threadPeriods = 0;
void CALLBACK countPeriod(HWND, UINT, UINT_PTR, DWORD) { ++threadPeriods; }

TEST_F(Forms, UnloadFromItsOwnTimerIsSafe) {
    SampleForm& form = sample();
    int ticks = 0;
    form.timer->onTick = [&] {
        ++ticks;
        sample.unload();
    };
    form.timer->setEnabled(true);
    EXPECT_TRUE(testing_support::pumpUntil([] { return !sample.loaded(); }, testing_support::kWaitBoundMs));
    // Three of the timer's periods on a timer of the thread's own: the unloaded form's timer
    // would have ticked again by then, into a form that is gone.
    threadPeriods = 0;
    const UINT_PTR witness = SetTimer(nullptr, 0, form.timer->interval(), countPeriod);
    ASSERT_TRUE(testing_support::pumpUntil([] { return threadPeriods >= 3; }, testing_support::kWaitBoundMs));
    KillTimer(nullptr, witness);
    EXPECT_EQ(ticks, 1) << "no tick after the unload";
    EXPECT_FALSE(sample.loaded()) << "and nothing loads the form again";
}

}  // namespace

namespace {

// One design and the style bits it must give: every bit of present has to be set and every bit of
// absent clear. Bits in neither mask are not checked.
struct BorderCase {
    const char* name;
    platform::FormBorder border;
    const wchar_t* caption;
    bool controlBox;
    bool minMax;
    DWORD present;
    DWORD absent;
};

class FormBorders : public testing::TestWithParam<BorderCase> {};

TEST_P(FormBorders, DesignGivesTheWindowItsFrameAndTitleBar) {
    const auto& c = GetParam();
    platform::FormDesign d;
    d.border = c.border;
    d.caption = c.caption;
    d.controlBox = c.controlBox;
    d.minButton = d.maxButton = c.minMax;
    d.clientWidth =
        platform::pixelsToTwips(300, testing_support::runDpi());  // wider than the smallest window with a title bar
    d.clientHeight = platform::pixelsToTwips(100, testing_support::runDpi());
    platform::Form form(d);
    form.load(nullptr);
    const auto style = static_cast<DWORD>(GetWindowLongW(form.hwnd(), GWL_STYLE));
    // Compared with the whole mask because some styles are several bits: WS_CAPTION is WS_BORDER
    // and WS_DLGFRAME together, and a test for nonzero would accept either one alone.
    EXPECT_EQ(style & c.present, c.present) << c.name;
    EXPECT_EQ(style & c.absent, 0u) << c.name;
    EXPECT_EQ(form.scaleWidthPixels(), 300) << c.name << ": the design's client area";
    EXPECT_EQ(form.scaleHeightPixels(), 100) << c.name;
}

// Borderless asks for a caption and buttons, yet must get no frame at all. DialogWithoutTitle has
// an empty caption and no control box, so it keeps WS_DLGFRAME but not WS_BORDER, which together
// would make a title bar. The closing lambda names each test after its row, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Borders, FormBorders,
    testing::Values(
        BorderCase{"Borderless", platform::FormBorder::None, L"Form1", true, true, WS_POPUP, WS_CAPTION | WS_BORDER | WS_THICKFRAME},
        BorderCase{"DialogWithoutTitle", platform::FormBorder::FixedDialog, L"", false, false, WS_POPUP | WS_DLGFRAME,
                   WS_BORDER | WS_SYSMENU},
        BorderCase{"FixedWithCloseBox", platform::FormBorder::FixedSingle, L"SkinEdit", true, false,
                   WS_CAPTION | WS_SYSMENU, WS_POPUP | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX},
        BorderCase{"Sizable", platform::FormBorder::Sizable, L"Form", true, true,
                   WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, WS_POPUP}),
    [](const testing::TestParamInfo<BorderCase>& i) { return std::string(i.param.name); });

}  // namespace
