// The clock face outlives the taskbar it sits in: the taskbar is a process of its own here, as
// the shell's is, and it ends and comes back while the program runs.
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/taskbar_process.h"
#include "support/twips.h"
#include "support/test_folder.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::Program;
using testing_support::TaskbarProcess;
using testing_support::kStartTimeout;
using testing_support::kWaitBoundMs;

// The bar's place is in screen pixels, 700 by 60; the area's is counted inside the bar, so its
// left edge of 400 lies at 700 on the screen.
const RECT kTray{300, 600, 1000, 660};
const RECT kNotify{400, 4, 690, 56};
const RECT kClock{100, 2, 280, 50};
// The second taskbar differs from the first in every edge, so a place kept from the old one cannot
// pass for the new.
const RECT kOtherTray{200, 500, 900, 560};
const RECT kOtherNotify{350, 6, 650, 54};
const RECT kOtherClock{60, 4, 250, 44};

// The record holds twips in 16 bits. At 96 dpi a pixel is 15 twips, so Left becomes 150 and Top
// 75; the checks below convert them back with the same dpi.
skin::SkinRecord look() {
    auto l = testing_support::e2eLook();
    l.Left =
        static_cast<int16_t>(platform::pixelsToTwips(10, testing_support::runDpi()));  // 10, 5 pixels inside the clock
    l.Top = static_cast<int16_t>(platform::pixelsToTwips(5, testing_support::runDpi()));
    return l;
}

// GA_PARENT gives the desktop window for a top-level window, where GetParent would give null or an
// owner. One comparison thus serves for a face in a clock and for one standing free.
HWND parentOf(HWND w) { return GetAncestor(w, GA_PARENT); }

// Asks for the face anew on each poll, since its handle may change while its taskbar ends or
// comes. Null when the time runs out with no face or with one under another parent.
HWND waitForFaceIn(const Program& program, HWND parent, unsigned milliseconds) {
    HWND face = nullptr;
    testing_support::pumpUntil([&] {
        face = program.waitForFace(0);
        return face && parentOf(face) == parent;
    }, milliseconds);
    // The wait's own result is not used, so the condition is tested again: after a timeout, face
    // may still hold a window in the wrong place.
    return face && parentOf(face) == parent ? face : nullptr;
}

// A file's bytes and the time it was last written.
struct FileState {
    std::vector<uint8_t> bytes;
    FILETIME written{};
    // The time counts beside the bytes, so that writing the same content again also shows as a
    // change.
    bool operator==(const FileState& o) const {
        return bytes == o.bytes && CompareFileTime(&written, &o.written) == 0;
    }
};

FileState stateOf(const std::wstring& path) {
    FileState s;
    s.bytes = testing_support::readFileBytes(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // When the attributes cannot be read, the time stays zero.
    if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) s.written = data.ftLastWriteTime;
    return s;
}

// The program's clock faces, shown or not.
int facesOf(const Program& program) {
    int faces = 0;
    // Each window adds 0 or 1, as && turns the style bits and the child's handle into a truth
    // value. The picture box must be a direct child, and visibility is not asked.
    for (HWND w : program.windows())
        faces += testing_support::windowClass(w) == L"VesmiraForm" &&
                 (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_NOACTIVATE) &&
                 FindWindowExW(w, nullptr, L"VesmiraPictureBox", nullptr);
    return faces;
}

// The face where a start without a taskbar puts it: top-level at Left, Top, drawn, the only one.
void expectTopLevelAndDrawn(const Program& program, HWND face, const skin::SkinRecord& l) {
    EXPECT_EQ(parentOf(face), GetDesktopWindow());
    EXPECT_EQ(facesOf(program), 1) << "one face, no other beside it";
    RECT r{};
    GetWindowRect(face, &r);
    EXPECT_EQ(r.left, platform::twipsToPixels(l.Left, testing_support::runDpi()));
    EXPECT_EQ(r.top, platform::twipsToPixels(l.Top, testing_support::runDpi()));
    EXPECT_EQ(r.right - r.left, platform::twipsToPixels(l.Width, testing_support::runDpi()));
    EXPECT_EQ(r.bottom - r.top, platform::twipsToPixels(l.Height, testing_support::runDpi()));
    // For a face of 120 by 40 pixels the area is 4800, so more than 2400 must be background; the
    // time covers some of the rest.
    const int area = (r.right - r.left) * (r.bottom - r.top);
    testing_support::pumpUntil([&] {
        const auto c = testing_support::sample(r, RGB(0, 0, 0x80), RGB(0xFF, 0xFF, 0));
        return c.background > area / 2 && c.text > 30;
    }, kWaitBoundMs);
    // Sampled once more after the wait, so that a timeout reports the counts actually on the
    // screen.
    const auto c = testing_support::sample(r, RGB(0, 0, 0x80), RGB(0xFF, 0xFF, 0));
    EXPECT_GT(c.background, area / 2) << "the face is on the screen in its background colour";
    EXPECT_GT(c.text, 30) << "with the time drawn in its text colour";
}

void expectInClockAtOffsets(const Program& program, HWND face, HWND clock, const skin::SkinRecord& l) {
    EXPECT_EQ(parentOf(face), clock);
    EXPECT_EQ(facesOf(program), 1) << "one face, no other beside it";
    const RECT r = testing_support::placeInParent(face);
    EXPECT_EQ(r.left, platform::twipsToPixels(l.Left, testing_support::runDpi())) << "Left counts inside the clock";
    EXPECT_EQ(r.top, platform::twipsToPixels(l.Top, testing_support::runDpi())) << "Top counts inside the clock";
    EXPECT_EQ(r.right - r.left, platform::twipsToPixels(l.Width, testing_support::runDpi()));
}

// Needs the first copy running. A failed ASSERT leaves only this function, and the calling test
// goes on.
void expectSecondCopyRefused() {
    Program second(look());
    second.start();
    HWND box = second.waitForMessageBox(kStartTimeout);
    ASSERT_NE(box, nullptr) << "a second copy must still be refused";
    EXPECT_EQ(testing_support::messageBoxText(box), L"Ошибка : программа уже запущена!");
    testing_support::pressOk(box);
    EXPECT_TRUE(second.waitForExit(10000).has_value()) << "the refused copy must end";
}

enum class End { Killed, Closed };

class TaskbarEnds : public testing::TestWithParam<End> {};

TEST_P(TaskbarEnds, FaceComesBackTopLevelThenGoesIntoTheNextTaskbar) {
    const auto l = look();
    Program program(l);
    // Written before the start, so that there is a picture file whose bytes and time can be
    // compared at the end.
    testing_support::writeFileBytes(program.dataFile(L"Pic.vmp"), testing_support::solidBmp(8, 8, 0x00203040));
    HWND oldFace = nullptr;
    FileState data, picture;
    {
        TaskbarProcess bar(kTray, kNotify, kClock, TaskbarProcess::Announce::No);
        ASSERT_NE(bar.clock, nullptr) << "the stand-in taskbar did not come up";
        program.start();
        oldFace = waitForFaceIn(program, bar.clock, kStartTimeout);
        ASSERT_NE(oldFace, nullptr) << "the face must first sit in the taskbar's clock";
        // Taken only once the face is in place, so that what the start itself may write before
        // then is not counted as a change.
        data = stateOf(program.dataFile(L"Data.dat"));
        picture = stateOf(program.dataFile(L"Pic.vmp"));
        if (GetParam() == End::Killed) bar.terminate();
        else ASSERT_TRUE(bar.close()) << "the stand-in taskbar did not end";
        ASSERT_FALSE(bar.running());
    }

    HWND face = waitForFaceIn(program, GetDesktopWindow(), kWaitBoundMs);
    ASSERT_NE(face, nullptr) << "the face must come back as a top-level window";
    // The old face was a child of the clock, and Windows destroys children with their parent, even
    // those of another process. The face found now must therefore be a new window.
    EXPECT_FALSE(IsWindow(oldFace)) << "the old face went with its taskbar";
    expectTopLevelAndDrawn(program, face, l);
    EXPECT_TRUE(program.running());

    // Tried while no taskbar is up and the first face window is gone, so the refusal must not
    // depend on either.
    expectSecondCopyRefused();

    TaskbarProcess next(kOtherTray, kOtherNotify, kOtherClock, TaskbarProcess::Announce::Yes);
    ASSERT_NE(next.clock, nullptr) << "the second stand-in taskbar did not come up";
    HWND attached = waitForFaceIn(program, next.clock, kWaitBoundMs);
    ASSERT_NE(attached, nullptr) << "the announcement must put the face into the new clock";
    // Nothing destroyed the top-level face, so it is moved under the new clock and keeps its
    // handle, unlike at the loss before.
    EXPECT_EQ(attached, face) << "the same face moves in";
    expectInClockAtOffsets(program, attached, next.clock, l);
    EXPECT_TRUE(program.running());

    // Compared last, so that the loss, the fallback and the move into the next clock are all
    // covered.
    EXPECT_TRUE(stateOf(program.dataFile(L"Data.dat")) == data) << "Data.dat must not be written";
    EXPECT_TRUE(stateOf(program.dataFile(L"Pic.vmp")) == picture) << "Pic.vmp must not be written";
}

INSTANTIATE_TEST_SUITE_P(Taskbar, TaskbarEnds, testing::Values(End::Killed, End::Closed),
                         [](const testing::TestParamInfo<End>& i) {
                             return std::string(i.param == End::Killed ? "Killed" : "Closed");
                         });

TEST(TaskbarAnnounces, WhileTheFaceSitsInALiveClockNothingChanges) {
    const auto l = look();
    TaskbarProcess bar(kTray, kNotify, kClock, TaskbarProcess::Announce::No);
    ASSERT_NE(bar.clock, nullptr);
    Program program(l);
    program.start();
    HWND face = waitForFaceIn(program, bar.clock, kStartTimeout);
    ASSERT_NE(face, nullptr);
    const RECT before = testing_support::placeInParent(face);

    // A second taskbar, found first, announces itself: the face stays where it is.
    TaskbarProcess other(kOtherTray, kOtherNotify, kOtherClock, TaskbarProcess::Announce::Yes);
    ASSERT_NE(other.clock, nullptr);
    // Without this the test would prove little: a program that looked the taskbar up again would
    // find the old one and stay in place anyway.
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), other.tray) << "the newer taskbar is the one a lookup finds";
    // The announcement went out before the taskbar's process first waited for input.
    ASSERT_TRUE(program.settled(kWaitBoundMs)) << "the program has had the announcement";
    EXPECT_EQ(program.waitForFace(0), face) << "the same face";
    EXPECT_EQ(parentOf(face), bar.clock) << "still in the clock it sits in";
    const RECT after = testing_support::placeInParent(face);
    EXPECT_TRUE(EqualRect(&before, &after)) << "at the same place";
    EXPECT_TRUE(program.running());
}

}  // namespace
