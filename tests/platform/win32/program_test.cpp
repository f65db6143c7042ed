// The program as a process: what the single-instance lock's outcome means, and where the system's
// libraries are loaded from.
#include "platform/win32/program.h"
#include "platform/win32/system_library.h"

#include <gtest/gtest.h>

namespace {

TEST(SingleInstanceLock, EveryOutcomeOfMakingIt) {
    struct Case {
        const char* what;
        bool handleReturned;
        DWORD error;
        bool anotherCopy;
    };
    // The error counts even when a handle was returned, because opening an existing object
    // succeeds with ERROR_ALREADY_EXISTS. Without a handle, only a denied access is taken as
    // another copy; the other failures must not make the program believe it is already running.
    const Case cases[] = {
        {"made", true, ERROR_SUCCESS, false},
        {"already there", true, ERROR_ALREADY_EXISTS, true},
        {"there, but not to be opened", false, ERROR_ACCESS_DENIED, true},
        {"the name held by another kind of object", false, ERROR_INVALID_HANDLE, false},
        {"no memory for it", false, ERROR_NOT_ENOUGH_MEMORY, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::lockHeldElsewhere(c.handleReturned, c.error), c.anotherCopy) << c.what;
}

TEST(SystemLibrary, ComesFromTheSystemFolderNeverFromBesideTheProgram) {
    HMODULE planted = LoadLibraryW(L"vesmira_planted.dll");
    ASSERT_NE(planted, nullptr) << "by its bare name the library beside this program is found";
    FreeLibrary(planted);
    platform::SystemLibrary same(L"vesmira_planted.dll");
    EXPECT_EQ(same.find<int()>("planted"), nullptr) << "the system folder holds no such library";

    platform::SystemLibrary user32(L"user32.dll");
    const auto find = user32.find<BOOL WINAPI(POINT*)>("GetCursorPos");
    ASSERT_NE(find, nullptr);
    HMODULE from = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   reinterpret_cast<LPCWSTR>(find), &from));
    // A name that fills the room given may be cut: asked again with twice the room.
    std::wstring path(MAX_PATH, L'\0');
    while (GetModuleFileNameW(from, path.data(), static_cast<DWORD>(path.size())) == path.size())
        path.resize(path.size() * 2);
    path.resize(wcslen(path.c_str()));
    std::wstring folder(GetSystemDirectoryW(nullptr, 0), L'\0');
    folder.resize(GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size())));
    EXPECT_EQ(_wcsicmp(path.c_str(), (folder + L"\\user32.dll").c_str()), 0)
        << "loaded from " << testing::PrintToString(path);
}

}  // namespace
