#pragma once
// What a Windows loader reads first in a program's file: the system version its header asks for
// and the functions it imports, library by library.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ImportedLibrary {
    std::string name;  // as the file spells it ("KERNEL32.dll")
    // By name, or "#<ordinal>" for one imported by number.
    std::vector<std::string> functions;
};

struct ProgramFile {
    bool is64 = false;
    // The oldest Windows the header lets load it (5.1 for XP, 6.0 for Vista).
    unsigned subsystemMajor = 0;
    unsigned subsystemMinor = 0;
    std::vector<ImportedLibrary> imports;
    std::vector<std::string> sections;  // ".text", ".debug_info", ...
};

// Nothing for bytes that are not a whole program file.
std::optional<ProgramFile> readProgramFile(const std::vector<uint8_t>& bytes);

}  // namespace testing_support
