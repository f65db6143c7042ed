// A file written anew is whole, as before or as new, whatever goes wrong on the way.
#include "platform/win32/errors.h"
#include "platform/win32/file.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::namesIn;
using testing_support::readFileBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

// Gives n bytes counting up from first and wrapping after 255. bytesOf(300, 1) runs 1, 2, ... 255,
// 0, 1 and ends at 44, so a shifted or cut copy does not compare equal.
std::vector<uint8_t> bytesOf(size_t n, uint8_t first) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

TEST(WholeFile, ANewFileOrAReplacedOneHoldsExactlyTheBytesAndNothingIsLeftBeside) {
    TempFolder dir;
    const std::wstring path = dir.path() + L"\\Pic.vmp";
    platform::writeWholeFile(path, bytesOf(300, 1), L"write");
    EXPECT_EQ(readFileBytes(path), bytesOf(300, 1));
    // Going from 300 bytes to 20 would leave an old tail of 280 if the file were overwritten
    // without being shortened.
    platform::writeWholeFile(path, bytesOf(20, 7), L"write");
    EXPECT_EQ(readFileBytes(path), bytesOf(20, 7)) << "a shorter file replaces a longer one";
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::wstring>{L"Pic.vmp"});
}

TEST(WholeFile, AWriteThatFailsLeavesTheOldFileWholeNothingBesideItAndNamesIt) {
    struct Case {
        const char* what;
        // Makes the write fail; what it returns undoes that.
        std::function<std::function<void()>(const std::wstring& path)> arrange;
    };
    const Case cases[] = {
        {"the writer fails after its first bytes",
         [](const std::wstring&) {
             // The test writes 500 bytes, so a limit of 10 stops it partway. The limit outlasts
             // the call and has to be lifted by the returned function.
             platform::setWriteLimitForTest(10);
             return [] { platform::setWriteLimitForTest(std::nullopt); };
         }},
        {"the file is held open without sharing by another program",
         [](const std::wstring& path) {
             // Held through a shared pointer because std::function needs a copyable callable.
             // Resetting it in the undo step releases the file.
             auto held = std::make_shared<testing_support::HeldFile>(path);
             return [held]() mutable { held.reset(); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::wstring path = dir.path() + L"\\Pic.vmp";
        writeFileBytes(path, bytesOf(300, 1));
        const auto undo = c.arrange(path);
        std::wstring message;
        try {
            platform::writeWholeFile(path, bytesOf(500, 9), L"Не удалось записать файл рисунка.");
            // Records the failure without leaving the function, so undo() below still runs.
            ADD_FAILURE() << "the write reported success";
        } catch (const platform::Error& e) {
            message = e.message();
        }
        // Must come before the checks: a file held open without sharing could not be read back.
        undo();
        // rfind with position 0 tests only the beginning: the caller's text, then the path, each
        // on its own line. What follows is left open.
        EXPECT_EQ(message.rfind(L"Не удалось записать файл рисунка.\n" + path + L"\n", 0), 0u) << "it names the file";
        EXPECT_EQ(readFileBytes(path), bytesOf(300, 1)) << "the old file, byte for byte";
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::wstring>{L"Pic.vmp"}) << "nothing is left beside it";
    }
}

}  // namespace
