// The download as a user gets it: the zip of this build, unpacked by the test run into an empty
// folder beside this program, and the program started from there.
#include "e2e/pe_file.h"
#include "e2e/program.h"
#include "platform/win32/program.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::namesIn;
using testing_support::Program;

// The path hangs on the folder of this test program, so each test here reads the one copy that
// ctest put there, and none of them unpacks anything itself.
std::wstring unpacked() { return platform::appFolder() + L"\\unpacked"; }
std::wstring programFolder() { return unpacked() + L"\\Vesmira"; }

TEST(Download, HoldsOneFolderWithTheProgramItsDataAndAHowTo) {
    // The lists are compared whole, so a stray extra file in the zip fails as surely as a missing
    // one. The ASSERT ends the test here because the checks below look inside this folder.
    ASSERT_EQ(namesIn(unpacked()), std::vector<std::wstring>{L"Vesmira"})
        << "one folder (ctest makes and unpacks the zip before this program runs)";
    EXPECT_EQ(namesIn(programFolder()), (std::vector<std::wstring>{L"Data", L"ReadMe.txt", L"Vesmira.exe"}));
    EXPECT_EQ(namesIn(programFolder() + L"\\Data"), (std::vector<std::wstring>{L"Data.dat", L"Pic.vmp"}));
    DWORD kind = 0;
    ASSERT_TRUE(GetBinaryTypeW((programFolder() + L"\\Vesmira.exe").c_str(), &kind));
    // The pointer size of the test program stands for the build: 8 bytes expects a 64-bit program,
    // 4 bytes a 32-bit one. This holds as long as both are built for the same target.
    EXPECT_EQ(kind, sizeof(void*) == 8 ? DWORD(SCS_64BIT_BINARY) : DWORD(SCS_32BIT_BINARY))
        << "the win32 zip holds the 32-bit program, the win64 zip the 64-bit one";
}

TEST(Download, CarriesTheProgramWithoutTheDebugDataThatTheBuildKeeps) {
    const auto debugSections = [](const std::wstring& path) {
        // A file that cannot be read as a program is reported here and then counts 0 sections, so
        // the zero expected of the zipped program cannot hide a broken file.
        const auto file = testing_support::readProgramFile(testing_support::readFileBytes(path));
        EXPECT_TRUE(file) << "a whole program file";
        size_t debug = 0;
        if (file)
            for (const std::string& name : file->sections) debug += name.rfind(".debug", 0) == 0 ? 1 : 0;
        return debug;
    };
    EXPECT_EQ(debugSections(programFolder() + L"\\Vesmira.exe"), 0u);
    // The build's own program must have such sections, or the zero above would also come from a
    // name prefix that matches nothing.
    EXPECT_GT(debugSections(platform::appFolder() + L"\\..\\..\\bin\\Vesmira.exe"), 0u) << "the build's, for debugging";
}

TEST(Download, TheHowToReadsInNotepad) {
    const std::vector<uint8_t> text = testing_support::readFileBytes(programFolder() + L"\\ReadMe.txt");
    ASSERT_GT(text.size(), 3u);
    EXPECT_TRUE(text[0] == 0xEF && text[1] == 0xBB && text[2] == 0xBF) << "UTF-8 with its byte order mark";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "a bare line feed at byte " << i;
        }
    }
}

TEST(Download, StartedFromTheUnpackedFolderItShowsTheFaceInTheDefaultLook) {
    const std::vector<uint8_t> stored = testing_support::readFileBytes(programFolder() + L"\\Data\\Data.dat");
    ASSERT_EQ(stored.size(), 52u) << "the default look";
    // The expected size is decoded from the shipped record itself, so a changed default look needs
    // no change here.
    const skin::SkinRecord look = skin::decodeSkin(stored, CP_ACP);
    Program program(programFolder());
    program.start();
    HWND face = program.waitForFace(testing_support::kStartTimeout);
    ASSERT_NE(face, nullptr) << "no clock face appeared";
    RECT r{};
    GetWindowRect(face, &r);
    EXPECT_EQ(r.right - r.left, platform::twipsToPixels(look.Width, testing_support::runDpi()));
    EXPECT_EQ(r.bottom - r.top, platform::twipsToPixels(look.Height, testing_support::runDpi()));
    EXPECT_TRUE(program.running());
}

}  // namespace
