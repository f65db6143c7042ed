// The clock starts light: OLE's libraries come with the first picture only OLE reads (a GIF), not
// at start and not for a bitmap. What the system brings to every windowed program (Wine's input
// method brings ole32, combase and rpcrt4 to each) is not the program's doing: a bare window of
// another program shows which those are.
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/taskbar_process.h"
#include "platform/win32/file.h"
#include "platform/win32/program.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::kStartTimeout;
using testing_support::Program;
using testing_support::pumpUntil;
using testing_support::screenPixelsOf;
using testing_support::writeFileBytes;

constexpr unsigned kShownMs = testing_support::kWaitBoundMs;
constexpr COLORREF kGreen = RGB(0, 0xFF, 0);
constexpr COLORREF kRed = RGB(0xFF, 0, 0);
const std::vector<std::wstring> kOle = {L"ole32.dll", L"oleaut32.dll", L"combase.dll", L"rpcrt4.dll"};

// The look the build ships, with the picture on or off.
skin::SkinRecord shippedLook(bool picture) {
    const std::wstring built = platform::appFolder() + L"\\..\\..\\bin\\Data\\Data.dat";
    skin::SkinRecord look = skin::decodeSkin(platform::readWholeFile(built, L"Data.dat"), CP_ACP);
    look.ShowPicture = picture ? -1 : 0;
    return look;
}

// The OLE libraries a bare window of another program does not have.
std::vector<std::wstring> notBroughtBySystem() {
    testing_support::OtherProgram bare(RECT{0, 0, 40, 40}, testing_support::OtherProgram::Topmost::No);
    EXPECT_NE(bare.window, nullptr) << "the bare program did not come up";
    std::vector<std::wstring> own;
    for (const std::wstring& library : kOle)
        if (!bare.hasLoaded(library)) own.push_back(library);
    EXPECT_TRUE(bare.close());
    return own;
}

void expectNoOle(const Program& program, const std::vector<std::wstring>& libraries, const char* when) {
    for (const std::wstring& library : libraries)
        EXPECT_FALSE(program.hasLoaded(library)) << testing::PrintToString(library) << " loaded " << when;
}

TEST(LightStart, OleComesWithTheFirstGifNotAtStartNorForABitmap) {
    const std::vector<std::wstring> own = notBroughtBySystem();
    ASSERT_FALSE(own.empty()) << "every OLE library comes with any window here: nothing to see";

    {
        Program plain(shippedLook(false));
        plain.start();
        const HWND face = plain.waitForFace(kStartTimeout);
        ASSERT_NE(face, nullptr);
        // Its start done: the hidden forms loaded, some ticks gone.
        ASSERT_TRUE(testing_support::secondsPass(plain.pid(), face, 2)) << "the clock does not tick";
        expectNoOle(plain, own, "at start with the picture off");
    }

    Program program(shippedLook(true));
    writeFileBytes(program.dataFile(L"Pic.vmp"), testing_support::solidBmp(60, 30, 0x00FF00));
    program.start();
    HWND face = program.waitForFace(kStartTimeout);
    ASSERT_NE(face, nullptr);
    HWND picture1 = FindWindowExW(face, nullptr, L"VesmiraPictureBox", nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screenPixelsOf(picture1, kGreen) > 100; }, kShownMs))
        << "the face shows the bitmap";
    expectNoOle(program, own, "with a bitmap shown");

    testing_support::replaceFileBytes(program.dataFile(L"Pic.vmp"), testing_support::solidGif(60, 30, 0xFF0000));
    ASSERT_TRUE(pumpUntil([&] { return screenPixelsOf(picture1, kRed) > 100; }, kShownMs))
        << "the face shows the GIF";
    EXPECT_TRUE(program.hasLoaded(L"oleaut32.dll"));
    EXPECT_TRUE(program.hasLoaded(L"ole32.dll"));
    EXPECT_TRUE(program.running());
}

}  // namespace
