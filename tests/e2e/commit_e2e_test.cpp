// The clock after a commit in the editor of the real program, clicked with the real pointer and
// the pointer then left where it clicked: the face ticks, top-level or inside a taskbar's clock.
#include "e2e/driving.h"
#include "e2e/editor_road.h"
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/taskbar_process.h"
#include "platform/win32/screen.h"
#include "support/input.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using namespace testing_support;

constexpr COLORREF kFirstPicture = 0x00206020;   // the same read as RGB or as BGR
constexpr COLORREF kSecondPicture = 0x00A040A0;  // the same read as RGB or as BGR

// Low on the screen and away from its left edge: the menu opens above and left of the pointer.
const RECT kTray{300, 900, 1000, 960};
const RECT kNotify{400, 4, 690, 56};
const RECT kClock{100, 2, 280, 50};

enum class Place { TopLevel, InTaskbarClock };
enum class Road { Ok, Apply, ApplyThenCancel };

skin::SkinRecord look(Place place) {
    skin::SkinRecord r = e2eLook();
    r.ShowPicture = -1;
    if (place == Place::TopLevel) {
        r.Left = static_cast<int16_t>(platform::pixelsToTwips(600, testing_support::runDpi()));
        r.Top = static_cast<int16_t>(platform::pixelsToTwips(600, testing_support::runDpi()));
    } else {
        r.Left = static_cast<int16_t>(platform::pixelsToTwips(10, testing_support::runDpi()));
        r.Top = static_cast<int16_t>(platform::pixelsToTwips(5, testing_support::runDpi()));
    }
    return r;
}

class ClockAfterCommit : public testing::TestWithParam<std::tuple<Place, Road>> {
protected:
    void SetUp() override {
        const Place place = std::get<0>(GetParam());
        if (place == Place::InTaskbarClock) {
            bar = std::make_unique<TaskbarProcess>(kTray, kNotify, kClock, TaskbarProcess::Announce::No);
            ASSERT_NE(bar->clock, nullptr) << "the stand-in taskbar did not come up";
        }
        program = std::make_unique<Program>(look(place));
        writeFileBytes(program->dataFile(L"Pic.vmp"), solidBmp(300, 100, kFirstPicture));
        // The hidden menu of the start-up loads at the pointer, away from the face.
        ASSERT_TRUE(movePointer({5, 5}));
        program->start();
        face = faceIn(place, kStartTimeout);
        ASSERT_NE(face, nullptr) << "no clock face";
    }
    HWND faceIn(Place place, unsigned milliseconds) {
        const HWND parent = place == Place::TopLevel ? GetDesktopWindow() : bar->clock;
        return program->waitForFace([&](HWND f) { return GetAncestor(f, GA_PARENT) == parent; }, milliseconds);
    }
    // Two different texts in a row: the tooltip shows seconds, so the clock has ticked.
    bool tooltipMoves(HWND f) {
        std::wstring first;
        return pumpUntil([&] {
            const std::wstring now = toolTipOf(program->pid(), f);
            if (first.empty()) first = now;
            return !now.empty() && now != first;
        }, kWaitBoundMs);
    }
    bool showsPicture(HWND f, COLORREF colour) {
        RECT r{};
        GetWindowRect(f, &r);
        // Right of the time, where only the picture shows.
        return pumpUntil([&] { return screenPixel(r.right - 4, r.top + 4) == colour; }, kWaitBoundMs);
    }

    std::unique_ptr<TaskbarProcess> bar;
    std::unique_ptr<Program> program;
    HWND face = nullptr;
};

TEST_P(ClockAfterCommit, TicksWithThePointerLeftWhereItClicked) {
    const auto [place, road] = GetParam();
    // Only a top-level face shows on this screen: a child of another process's window is not drawn here.
    if (place == Place::TopLevel) {
        ASSERT_TRUE(showsPicture(face, kFirstPicture));
    }
    const HWND editor = openEditor(*program, face);
    ASSERT_NE(editor, nullptr);
    const auto button = [&](const wchar_t* caption) { return descendantWithText(editor, L"Button", caption); };
    ASSERT_TRUE(clickWindow(button(road == Road::Ok ? L"ОК" : L"Применить")));
    if (road == Road::ApplyThenCancel) {
        ASSERT_TRUE(pumpUntil([&] { return !IsWindow(face); }, kWaitBoundMs)) << "Apply rebuilds the face";
        ASSERT_NE(faceIn(place, kWaitBoundMs), nullptr) << "the rebuilt face is where the old one was";
        ASSERT_TRUE(clickWindow(button(L"Отмена")));
    }
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(face); }, kWaitBoundMs)) << "the face is rebuilt";
    const bool editorOpen = road == Road::Apply;
    EXPECT_TRUE(pumpUntil([&] { return (IsWindowVisible(editor) != FALSE) == editorOpen; }, kWaitBoundMs))
        << (editorOpen ? "Apply leaves the editor open" : "the editor is put away");
    const HWND rebuilt = faceIn(place, kWaitBoundMs);
    ASSERT_NE(rebuilt, nullptr) << "the rebuilt face is where the old one was";

    EXPECT_TRUE(tooltipMoves(rebuilt)) << "the tooltip's seconds move";
    if (place == Place::TopLevel) {
        testing_support::replaceFileBytes(program->dataFile(L"Pic.vmp"), solidBmp(300, 100, kSecondPicture));
        EXPECT_TRUE(showsPicture(rebuilt, kSecondPicture)) << "a rewritten picture shows";
    }
    if (road != Road::ApplyThenCancel) {
        EXPECT_NE(program->waitForWindow(isMenu, kWaitBoundMs), nullptr)
            << "the hidden menu loaded at the pointer is still there";
    }
    EXPECT_TRUE(program->running());
}

INSTANTIATE_TEST_SUITE_P(
    Commit, ClockAfterCommit,
    testing::Combine(testing::Values(Place::TopLevel, Place::InTaskbarClock),
                     testing::Values(Road::Ok, Road::Apply, Road::ApplyThenCancel)),
    [](const testing::TestParamInfo<std::tuple<Place, Road>>& i) {
        const char* place = std::get<0>(i.param) == Place::TopLevel ? "TopLevel" : "InTaskbarClock";
        const Road road = std::get<1>(i.param);
        const char* how = road == Road::Ok ? "Ok" : road == Road::Apply ? "Apply" : "ApplyThenCancel";
        return std::string(place) + "_" + how;
    });

}  // namespace
