// The program asks to be aware of each monitor's resolution: its manifest says so to every
// Windows that reads one, and the system treats its windows so.
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "platform/win32/program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::kStartTimeout;
using testing_support::Program;

std::wstring beside(const std::wstring& name) { return platform::appFolder() + L"\\" + name; }

// The manifest resource of a program file, as text.
std::string manifestOf(const std::wstring& program) {
    // Mapped as data, the program runs no code here and may be of another bitness than this test.
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return {};
    std::string text;
    // The text is copied before FreeLibrary, which ends the mapping that the resource bytes lie
    // in. A missing resource leaves the text empty, and the test reports that.
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)))  // RT_MANIFEST
        if (HGLOBAL loaded = LoadResource(module, found))
            text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    FreeLibrary(module);
    return text;
}

// The text of the first element of that name.
std::string element(const std::string& xml, const std::string& name) {
    // The space after the name keeps "dpiAware" from matching "<dpiAwareness ", so the opening tag
    // must carry an attribute to be found. A search that starts from npos gives npos again, so one
    // check after the three searches is enough.
    const size_t open = xml.find("<" + name + " ");
    const size_t from = xml.find('>', open);
    const size_t to = xml.find("</" + name + ">", from);
    if (open == std::string::npos || from == std::string::npos || to == std::string::npos) return "(none)";
    // In "<a x>hi</a>" the bracket is at 4 and the closing tag at 7, so 2 characters from position
    // 5 are taken: "hi".
    return xml.substr(from + 1, to - from - 1);
}

TEST(DpiAwareness, TheProgramsManifestAsksForEachMonitorsResolution) {
    for (const std::wstring& program :
         {beside(L"..\\..\\bin\\Vesmira.exe"), beside(L"unpacked\\Vesmira\\Vesmira.exe")}) {
        SCOPED_TRACE(testing::PrintToString(program));
        const std::string manifest = manifestOf(program);
        ASSERT_FALSE(manifest.empty()) << "no manifest resource";
        EXPECT_EQ(element(manifest, "dpiAwareness"), "PerMonitorV2, PerMonitor, System") << "Windows 10 1607 and later";
        EXPECT_EQ(element(manifest, "dpiAware"), "true/pm") << "8.1 per monitor, Vista to 8 the system's";
    }
}

TEST(DpiAwareness, TheSystemTreatsTheProgramsWindowsAsAwareOfEachMonitor) {
    using GetWindowDpiAwarenessContext = HANDLE WINAPI(HWND);
    using GetAwarenessFromDpiAwarenessContext = int WINAPI(HANDLE);
    // Both functions are looked up at run time, so that this program still starts on a Windows
    // whose user32 lacks them; there the test is skipped.
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    auto* contextOf = reinterpret_cast<GetWindowDpiAwarenessContext*>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
    auto* awarenessOf = reinterpret_cast<GetAwarenessFromDpiAwarenessContext*>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    if (!contextOf || !awarenessOf) GTEST_SKIP() << "this system tells no window's awareness";
    Program program(testing_support::e2eLook());
    program.start();
    const HWND face = program.waitForFace(kStartTimeout);
    ASSERT_NE(face, nullptr);
    constexpr int kPerMonitorAware = 2;  // DPI_AWARENESS_PER_MONITOR_AWARE
    // A context is an opaque handle, so it is turned into an awareness value before comparing.
    // Both the first and the second per-monitor mode read as 2.
    for (HWND w : program.windows()) EXPECT_EQ(awarenessOf(contextOf(w)), kPerMonitorAware) << "window " << w;
}

}  // namespace
