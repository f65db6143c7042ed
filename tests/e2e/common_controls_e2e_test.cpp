// The program's common controls are the version its manifest asks for, from the system's
// side-by-side store, and only that one: the older version in the system folder would give its
// controls the old look.
#include "e2e/face_checks.h"
#include "e2e/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Asked with no room, the call tells the room it needs, its end included.
std::wstring inSystemFolder(const wchar_t* name) {
    std::wstring folder(GetSystemDirectoryW(nullptr, 0), L'\0');
    folder.resize(GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size())));
    return folder.empty() ? std::wstring() : folder + L"\\" + name;
}

TEST(CommonControls, AreTheManifestsVersionAlone) {
    testing_support::Program program(testing_support::e2eLook());
    program.start();
    const HWND face = program.waitForFace(testing_support::kStartTimeout);
    ASSERT_NE(face, nullptr);
    // Its start done: the hidden forms loaded with their controls, the tooltip shown to tick.
    ASSERT_TRUE(testing_support::secondsPass(program.pid(), face, 2)) << "the clock does not tick";

    const std::vector<std::wstring> files = program.loadedFiles(L"comctl32.dll");
    ASSERT_EQ(files.size(), 1u) << "one copy of the common controls: " << testing::PrintToString(files);
    const std::wstring older = inSystemFolder(L"comctl32.dll");
    ASSERT_FALSE(older.empty());
    EXPECT_NE(lstrcmpiW(files.front().c_str(), older.c_str()), 0) << "the system folder's older version";
}

}  // namespace
