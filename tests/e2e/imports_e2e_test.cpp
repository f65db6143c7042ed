// The programs as the system's loader reads them: it refuses to start one that imports a
// function the system does not export, or whose header asks for a newer system. The 32-bit
// build runs on Windows XP SP3 and later; the 64-bit one on Vista x64 and later, and is held to
// what XP's libraries export in their 64-bit form, which every later system's export too.
#include "e2e/pe_file.h"
#include "platform/win32/program.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::fileExists;
using testing_support::readFileBytes;

std::wstring beside(const std::wstring& name) { return platform::appFolder() + L"\\" + name; }

// What XP's library of that name exports (lists beside this program, one name a line, the 64-bit
// form's where it differs), or nothing where there is no list of it.
std::optional<std::set<std::string>> xpExports(std::string library, bool is64) {
    std::transform(library.begin(), library.end(), library.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (library.size() > 4 && library.compare(library.size() - 4, 4, ".dll") == 0) library.resize(library.size() - 4);
    const std::wstring file = std::wstring(library.begin(), library.end()) + L".txt";
    std::wstring list = beside(L"exports\\x86_64\\" + file);
    if (!is64 || !fileExists(list)) list = beside(L"exports\\i386\\" + file);
    if (!fileExists(list)) return std::nullopt;
    std::set<std::string> names;
    std::string name;
    for (const uint8_t b : readFileBytes(list)) {
        if (b == '\n' || b == '\r') {
            if (!name.empty()) names.insert(name);
            name.clear();
        } else {
            name.push_back(static_cast<char>(b));
        }
    }
    if (!name.empty()) names.insert(name);
    return names;
}

TEST(Imports, EachProgramImportsOnlyWhatItsOldestWindowsExports) {
    struct Program {
        const char* which;
        std::wstring path;
    };
    // The download's program is unpacked beside this one before it runs.
    const std::vector<Program> programs{{"the build's", beside(L"..\\..\\bin\\Vesmira.exe")},
                                        {"the download's", beside(L"unpacked\\Vesmira\\Vesmira.exe")}};
    for (const Program& p : programs) {
        SCOPED_TRACE(p.which);
        const auto file = testing_support::readProgramFile(readFileBytes(p.path));
        ASSERT_TRUE(file) << "a whole program file";
        EXPECT_EQ(file->is64, sizeof(void*) == 8);
        const unsigned oldest = file->is64 ? 0x600 : 0x501;  // Vista, XP
        EXPECT_LE(file->subsystemMajor * 0x100 + file->subsystemMinor, oldest)
            << "the header asks for Windows " << file->subsystemMajor << "." << file->subsystemMinor;

        std::string missing;
        size_t functions = 0;
        for (const testing_support::ImportedLibrary& library : file->imports) {
            const auto exported = xpExports(library.name, file->is64);
            if (!exported) {
                missing += "\n  " + library.name + " (no list of what XP's exports)";
                continue;
            }
            for (const std::string& function : library.functions) {
                ++functions;
                if (!exported->count(function)) missing += "\n  " + library.name + " " + function;
            }
        }
        EXPECT_GT(functions, 100u) << "the whole import table read";
        EXPECT_TRUE(missing.empty()) << "imported, and not exported by Windows XP SP3's libraries:" << missing;
    }
}

}  // namespace
