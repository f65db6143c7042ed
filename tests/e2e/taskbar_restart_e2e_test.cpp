// The clock face outlives the taskbar it sits in or floats over, the classic one or Windows 11's:
// the taskbar is a process of its own here, as the shell's is, and it ends and comes back while the
// program runs.
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/taskbar_process.h"
#include "support/face_places.h"
#include "support/twips.h"
#include "support/test_folder.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::Program;
using testing_support::TaskbarProcess;
using testing_support::kStartTimeout;
using testing_support::kWaitBoundMs;

enum class Tree { Classic, Windows11 };

// A stand-in taskbar's places as TaskbarProcess takes them; Windows 11's has no clock window.
struct Places {
    // In screen pixels, while notify and clock count from their parent window.
    RECT tray;
    RECT notify;
    RECT clock;
};

// The clock's corner is at 300 + 400 + 100 = 800 across and 600 + 4 + 2 = 606 down, if the windows
// have no borders. In kOtherClassic the same sums give 610 and 510, so a face left at the old
// place is not at the new clock.
const Places kClassic{{300, 600, 1000, 660}, {400, 4, 690, 56}, {100, 2, 280, 50}};
const Places kOtherClassic{{200, 500, 900, 560}, {350, 6, 650, 54}, {60, 4, 250, 44}};
// A bar 48 pixels high at the bottom of a 1280 by 1024 area; kOtherWindows11 lies along the top,
// so the face has to cross the screen to reach its corner. The empty clock is not passed on by
// taskbar().
const Places kWindows11{{0, 976, 1280, 1024}, {1000, 0, 1280, 48}, {}};
const Places kOtherWindows11{{0, 0, 1280, 48}, {1040, 0, 1280, 48}, {}};

// Each return builds the object straight in the caller's variable, so no process handle is copied
// or moved on the way.
TaskbarProcess taskbar(Tree tree, const Places& p, TaskbarProcess::Announce announce) {
    if (tree == Tree::Classic) return TaskbarProcess(p.tray, p.notify, p.clock, announce);
    return TaskbarProcess(p.tray, p.notify, announce);
}

// 10, 5 pixels inside the clock, or from the corner.
skin::SkinRecord look() { return testing_support::e2eLook(testing_support::twipsOf(10), testing_support::twipsOf(5)); }

// For a top-level window GA_PARENT gives the desktop window, where GetParent would give its owner
// or null. The checks against GetDesktopWindow() rest on this.
HWND parentOf(HWND w) { return GetAncestor(w, GA_PARENT); }

// In the classic taskbar's clock at Left, Top; over Windows 11's clock corner.
testing::AssertionResult onTheTaskbar(HWND face, const TaskbarProcess& bar, Tree tree, const skin::SkinRecord& l) {
    if (tree == Tree::Classic) return testing_support::inTheClock(face, bar.clock, l);
    return testing_support::floatsOverTheCorner(face, bar.tray, l);
}

// Waits on the same check that the tests run once more after a failure, to report which part of
// the placing was wrong. The bar's handles are read at each look.
HWND waitForFaceOn(const Program& program, const TaskbarProcess& bar, Tree tree, const skin::SkinRecord& l,
                   unsigned milliseconds) {
    return program.waitForFace([&](HWND f) { return onTheTaskbar(f, bar, tree, l); },
                               milliseconds);
}

// A file's bytes and the time it was last written.
struct FileState {
    std::vector<uint8_t> bytes;
    FILETIME written{};
    // Both are compared because a file rewritten with the same bytes differs in its time alone.
    bool operator==(const FileState& o) const {
        return bytes == o.bytes && CompareFileTime(&written, &o.written) == 0;
    }
};

FileState stateOf(const std::wstring& path) {
    FileState s;
    s.bytes = testing_support::readFileBytes(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // When the attributes cannot be read the time stays zero, so a file that had a time before and
    // is gone later compares as different.
    if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) s.written = data.ftLastWriteTime;
    return s;
}

// The program's clock faces, shown or not.
int facesOf(const Program& program) {
    const std::vector<HWND> windows = program.windows();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), testing_support::isClockFace));
}

// The face where a start without a taskbar puts it: an ordinary top-level window at Left, Top,
// drawn, the only one.
void expectTopLevelAndDrawn(const Program& program, HWND face, const skin::SkinRecord& l) {
    EXPECT_EQ(parentOf(face), GetDesktopWindow());
    EXPECT_FALSE(testing_support::topmost(face)) << "an ordinary window";
    EXPECT_EQ(facesOf(program), 1) << "one face, no other beside it";
    const RECT r = testing_support::screenRect(face);
    // The expected pixels come from the program's own conversion, so rounding agrees at any
    // resolution. At 96 dpi a pixel is 15 twips: a Left of 150 twips is 10 pixels.
    EXPECT_EQ(r.left, platform::twipsToPixels(l.Left, testing_support::runDpi()));
    EXPECT_EQ(r.top, platform::twipsToPixels(l.Top, testing_support::runDpi()));
    EXPECT_EQ(r.right - r.left, platform::twipsToPixels(l.Width, testing_support::runDpi()));
    EXPECT_EQ(r.bottom - r.top, platform::twipsToPixels(l.Height, testing_support::runDpi()));
    // Polled, since the window can be in its place before its first drawing has reached the
    // screen.
    EXPECT_TRUE(testing_support::pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kWaitBoundMs))
        << "the face is on the screen in its background colour, with the time drawn in its text colour: "
        << testing_support::drawnOnScreen(face).message();
}

// Needs the first program still running. An ASSERT that fails here leaves this helper alone; the
// calling test goes on to its next checks.
void expectSecondCopyRefused() {
    Program second(look());
    second.start();
    HWND box = second.waitForMessageBox(kStartTimeout);
    ASSERT_NE(box, nullptr) << "a second copy must still be refused";
    EXPECT_EQ(testing_support::messageBoxText(box), L"Ошибка : программа уже запущена!");
    // The box is modal: until it is answered the second process cannot go on to its end.
    testing_support::pressOk(box);
    EXPECT_TRUE(second.waitForExit(10000).has_value()) << "the refused copy must end";
}

// Killed ends the process from outside, with no chance to take its windows down itself; Closed
// sends WM_CLOSE and lets its message loop finish.
enum class End { Killed, Closed };

struct EndCase {
    const char* name;
    Tree tree;
    End end;
};

class TaskbarEnds : public testing::TestWithParam<EndCase> {};

// Follows one program through the loss of its taskbar, a time with none, and the arrival of
// another. The program is declared outside the inner block so that it outlives the first taskbar.
TEST_P(TaskbarEnds, FaceComesBackTopLevelThenGoesOntoTheNextTaskbar) {
    const EndCase& c = GetParam();
    const auto l = look();
    Program program(l);
    // Written before the start, so the picture is there from the beginning and the comparison at
    // the end has a file to look at.
    testing_support::writeFileBytes(program.dataFile(L"Pic.vmp"), testing_support::solidBmp(8, 8, 0x00203040));
    HWND oldFace = nullptr;
    FileState data, picture;
    {
        TaskbarProcess bar = taskbar(c.tree, c.tree == Tree::Classic ? kClassic : kWindows11,
                                     TaskbarProcess::Announce::No);
        // The notification area is checked because both trees have one; clock is null on Windows
        // 11's.
        ASSERT_NE(bar.notify, nullptr) << "the stand-in taskbar did not come up";
        program.start();
        oldFace = waitForFaceOn(program, bar, c.tree, l, kStartTimeout);
        ASSERT_NE(oldFace, nullptr) << "the face must first be on the taskbar: "
                                    << onTheTaskbar(program.waitForFace(0), bar, c.tree, l).message();
        // Taken once the face is placed, so what the program may write while starting does not
        // count as a change.
        data = stateOf(program.dataFile(L"Data.dat"));
        picture = stateOf(program.dataFile(L"Pic.vmp"));
        if (c.end == End::Killed) bar.terminate();
        else ASSERT_TRUE(bar.close()) << "the stand-in taskbar did not end";
        // The process must be gone before the wait below, or a face seen there would prove nothing
        // about life without a taskbar.
        ASSERT_FALSE(bar.running());
    }

    // The topmost test matters for Windows 11: the face floating over that bar is a top-level
    // window too, and by its parent alone the old face could pass for the one that came back.
    HWND face = program.waitForFace(
        [](HWND f) { return parentOf(f) == GetDesktopWindow() && !testing_support::topmost(f); }, kWaitBoundMs);
    ASSERT_NE(face, nullptr) << "the face must come back as an ordinary top-level window";
    EXPECT_FALSE(IsWindow(oldFace)) << "the old face went with its taskbar";
    expectTopLevelAndDrawn(program, face, l);
    EXPECT_TRUE(program.running());

    // Announced this time, and at other places than the first: the broadcast is what the program
    // is to act on.
    TaskbarProcess next = taskbar(c.tree, c.tree == Tree::Classic ? kOtherClassic : kOtherWindows11,
                                  TaskbarProcess::Announce::Yes);
    ASSERT_NE(next.notify, nullptr) << "the second stand-in taskbar did not come up";
    HWND moved = waitForFaceOn(program, next, c.tree, l, kWaitBoundMs);
    ASSERT_NE(moved, nullptr) << "the announcement must put the face on the new taskbar: "
                              << onTheTaskbar(program.waitForFace(0), next, c.tree, l).message();
    // Losing the taskbar cost the face its window, but here the window still lives and has to be
    // moved, not made again.
    EXPECT_EQ(moved, face) << "the same face moves";
    EXPECT_EQ(facesOf(program), 1) << "one face, no other beside it";
    // Wine shows no child of another process's window on the screen: only the floating face is seen.
    if (c.tree == Tree::Windows11) {
        EXPECT_TRUE(testing_support::pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kWaitBoundMs))
            << testing_support::drawnOnScreen(face).message();
    }
    EXPECT_TRUE(program.running());

    expectSecondCopyRefused();

    // Compared last, so that the loss, the time without a taskbar and the move are all covered.
    EXPECT_TRUE(stateOf(program.dataFile(L"Data.dat")) == data) << "Data.dat must not be written";
    EXPECT_TRUE(stateOf(program.dataFile(L"Pic.vmp")) == picture) << "Pic.vmp must not be written";
}

INSTANTIATE_TEST_SUITE_P(Taskbar, TaskbarEnds,
                         testing::Values(EndCase{"ClassicKilled", Tree::Classic, End::Killed},
                                         EndCase{"ClassicClosed", Tree::Classic, End::Closed},
                                         EndCase{"Windows11Killed", Tree::Windows11, End::Killed},
                                         EndCase{"Windows11Closed", Tree::Windows11, End::Closed}),
                         [](const testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

// The counterpart of the test above: an announcement alone must not pull the face out of a clock
// that still exists.
TEST(TaskbarAnnounces, WhileTheFaceSitsInALiveClockNothingChanges) {
    const auto l = look();
    TaskbarProcess bar = taskbar(Tree::Classic, kClassic, TaskbarProcess::Announce::No);
    ASSERT_NE(bar.clock, nullptr);
    Program program(l);
    program.start();
    HWND face = waitForFaceOn(program, bar, Tree::Classic, l, kStartTimeout);
    ASSERT_NE(face, nullptr);
    // Measured relative to the clock, so together with the parent check below it shows that the
    // face has not moved within it.
    const RECT before = testing_support::placeInParent(face);

    // A second taskbar, found first, announces itself: the face stays where it is.
    TaskbarProcess other = taskbar(Tree::Classic, kOtherClassic, TaskbarProcess::Announce::Yes);
    ASSERT_NE(other.clock, nullptr);
    // Without this the test could pass for the wrong reason: a lookup that still found the first
    // taskbar would leave the face in place anyway.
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
