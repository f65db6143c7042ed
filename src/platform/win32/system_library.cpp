#include "platform/win32/system_library.h"

#include <string>

namespace platform {
namespace {
// The library's full path in the system's folder, or empty when the folder cannot be told.
std::wstring inSystemFolder(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    return std::wstring(folder, n) + L"\\" + name;
}
}  // namespace

SystemLibrary::~SystemLibrary() {
    if (module_) FreeLibrary(module_);
}

FARPROC SystemLibrary::address(const char* function) {
    if (!module_) {
        // Never by bare name: a file of that name beside the program (a Downloads folder) would
        // be loaded in its place.
        const std::wstring path = inSystemFolder(name_);
        if (!path.empty()) module_ = LoadLibraryW(path.c_str());
    }
    return module_ ? GetProcAddress(module_, function) : nullptr;
}

}  // namespace platform
