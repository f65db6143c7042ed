/*
 * Reads a program file's headers and imports straight from its bytes, without loading it. The DOS
 * header leads to the NT headers, the optional header's magic picks the 32- or 64-bit layout, and
 * the section headers come next, because the import tables are given as addresses in the loaded
 * image that only the sections can turn into file offsets. A read past the end, a wrong signature
 * or an address outside the sections gives nullopt for the whole file; only an unreadable long
 * section name is forgiven.
 */
#include "e2e/pe_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace testing_support {
namespace {

// Reads within the file's bytes only: a part that does not fit ends the reading.
class Bytes {
public:
    // Holds a reference, so the vector must outlive this reader.
    explicit Bytes(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    template <typename T>
    std::optional<T> at(size_t offset) const {
        // The order matters: once offset is known to be within the size, the subtraction cannot
        // wrap. With 100 bytes and offset 98, a DWORD finds 2 bytes left, fewer than 4, and gives
        // nullopt.
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) return std::nullopt;
        T value;
        // Copied rather than cast, since an offset in the file need not be aligned for T.
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }

    std::optional<std::string> textAt(size_t offset) const {
        std::string text;
        for (; offset < bytes_.size(); ++offset) {
            if (bytes_[offset] == 0) return text;
            text.push_back(static_cast<char>(bytes_[offset]));
        }
        // The bytes ended before a terminating zero, so this is not a whole string.
        return std::nullopt;
    }

private:
    const std::vector<uint8_t>& bytes_;
};

struct Sections {
    std::vector<IMAGE_SECTION_HEADER> headers;

    // Where an address of the loaded image lies in the file.
    std::optional<size_t> offsetOf(DWORD rva) const {
        for (const IMAGE_SECTION_HEADER& s : headers) {
            // Either size may be the larger: the raw one is padded to the file's alignment, the
            // virtual one may have a tail the file does not hold.
            const DWORD size = std::max(s.Misc.VirtualSize, s.SizeOfRawData);
            // The first test keeps the unsigned subtraction from wrapping. With VirtualAddress
            // 0x2000 and PointerToRawData 0x600, address 0x2010 lies at offset 0x610.
            if (rva >= s.VirtualAddress && rva - s.VirtualAddress < size)
                return size_t(s.PointerToRawData) + (rva - s.VirtualAddress);
        }
        return std::nullopt;
    }
};

// A name of eight characters at most, or "/<offset>" into the string table after the symbols.
std::string sectionName(const Bytes& file, const IMAGE_SECTION_HEADER& section, size_t stringTable) {
    // A name that fills all eight bytes has no terminating zero, hence the bounded length.
    std::string name(reinterpret_cast<const char*>(section.Name), strnlen(reinterpret_cast<const char*>(section.Name), 8));
    if (name.size() < 2 || name[0] != '/') return name;
    // "/4" is looked up four bytes into the string table; if nothing can be read there, the short
    // form is kept.
    const auto longName = file.textAt(stringTable + std::strtoul(name.c_str() + 1, nullptr, 10));
    return longName ? *longName : name;
}

// The names of one library's lookup table: entries of 32 or 64 bits, the top bit for an ordinal.
template <typename Entry>
std::optional<std::vector<std::string>> functionsAt(const Bytes& file, const Sections& sections, DWORD tableRva) {
    // Bit 31 for a DWORD entry, bit 63 for a ULONGLONG one.
    constexpr Entry kByOrdinal = Entry(1) << (sizeof(Entry) * 8 - 1);
    std::vector<std::string> names;
    const auto table = sections.offsetOf(tableRva);
    if (!table) return std::nullopt;
    for (size_t i = 0;; ++i) {
        // The table carries no length: a zero entry ends it, and running out of bytes first is a
        // failure.
        const auto entry = file.at<Entry>(*table + i * sizeof(Entry));
        if (!entry) return std::nullopt;
        if (*entry == 0) return names;
        if (*entry & kByOrdinal) {
            // The ordinal is the low 16 bits: the 32-bit entry 0x80000011 becomes "#17".
            names.push_back(std::to_string(*entry & 0xFFFF).insert(0, 1, '#'));
            continue;
        }
        const auto hintAndName = sections.offsetOf(static_cast<DWORD>(*entry));
        // A two-byte hint stands before the name and is skipped.
        const auto name = hintAndName ? file.textAt(*hintAndName + sizeof(WORD)) : std::nullopt;
        if (!name) return std::nullopt;
        names.push_back(*name);
    }
}

}  // namespace

std::optional<ProgramFile> readProgramFile(const std::vector<uint8_t>& bytes) {
    const Bytes file(bytes);
    const auto dos = file.at<IMAGE_DOS_HEADER>(0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return std::nullopt;
    // The field is signed; a negative value turns into a huge offset, which the bounds check then
    // refuses.
    const size_t nt = static_cast<size_t>(dos->e_lfanew);
    const auto signature = file.at<DWORD>(nt);
    const auto header = file.at<IMAGE_FILE_HEADER>(nt + sizeof(DWORD));
    if (!signature || *signature != IMAGE_NT_SIGNATURE || !header) return std::nullopt;
    const size_t optional = nt + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);
    // Read on its own first, because the two optional headers differ in size and layout.
    const auto magic = file.at<WORD>(optional);
    if (!magic) return std::nullopt;

    ProgramFile program;
    IMAGE_DATA_DIRECTORY importDirectory{};
    if (*magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
        const auto o = file.at<IMAGE_OPTIONAL_HEADER64>(optional);
        if (!o || o->NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT) return std::nullopt;
        program.is64 = true;
        program.subsystemMajor = o->MajorSubsystemVersion;
        program.subsystemMinor = o->MinorSubsystemVersion;
        importDirectory = o->DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    } else if (*magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
        const auto o = file.at<IMAGE_OPTIONAL_HEADER32>(optional);
        if (!o || o->NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT) return std::nullopt;
        program.subsystemMajor = o->MajorSubsystemVersion;
        program.subsystemMinor = o->MinorSubsystemVersion;
        importDirectory = o->DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    } else {
        return std::nullopt;
    }

    Sections sections;
    // Counted with the size the file states, not sizeof, as that is what places the section
    // headers.
    const size_t firstSection = optional + header->SizeOfOptionalHeader;
    for (size_t i = 0; i < header->NumberOfSections; ++i) {
        const auto s = file.at<IMAGE_SECTION_HEADER>(firstSection + i * sizeof(IMAGE_SECTION_HEADER));
        if (!s) return std::nullopt;
        sections.headers.push_back(*s);
        // The string table follows directly after the last symbol record.
        program.sections.push_back(sectionName(file, *s, header->PointerToSymbolTable + header->NumberOfSymbols * IMAGE_SIZEOF_SYMBOL));
    }

    // A program without imports is still a whole one: its list stays empty.
    if (importDirectory.VirtualAddress == 0) return program;
    const auto descriptors = sections.offsetOf(importDirectory.VirtualAddress);
    if (!descriptors) return std::nullopt;
    for (size_t i = 0;; ++i) {
        const auto d = file.at<IMAGE_IMPORT_DESCRIPTOR>(*descriptors + i * sizeof(IMAGE_IMPORT_DESCRIPTOR));
        if (!d) return std::nullopt;
        // The descriptors have no count either; one without a name closes the list.
        if (d->Name == 0) break;
        const auto nameAt = sections.offsetOf(d->Name);
        const auto name = nameAt ? file.textAt(*nameAt) : std::nullopt;
        // The lookup table, or where a linker left none, the address table as the file holds it.
        const DWORD table = d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk;
        const auto functions = program.is64 ? functionsAt<ULONGLONG>(file, sections, table)
                                            : functionsAt<DWORD>(file, sections, table);
        if (!name || !functions) return std::nullopt;
        program.imports.push_back(ImportedLibrary{*name, *functions});
    }
    return program;
}

}  // namespace testing_support
