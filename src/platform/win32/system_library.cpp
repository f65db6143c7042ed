#include "platform/win32/system_library.h"

#include <string>

namespace platform {
namespace {
// The library's full path in the system's folder, or empty when the folder cannot be told.
std::wstring inSystemFolder(const wchar_t* name) {
    // Asked with no room, the call tells the room it needs, its end included.
    std::wstring folder(GetSystemDirectoryW(nullptr, 0), L'\0');
    const UINT n = folder.empty() ? 0 : GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    if (n == 0 || n >= folder.size()) return {};
    folder.resize(n);
    return folder + L"\\" + name;
}

// Whether the program's manifest names a version of the library: the loader then takes that one,
// by its bare name, from the system's side-by-side store before any folder; a full path would
// bring the system folder's older one instead.
bool chosenByManifest(const wchar_t* name) {
    ACTCTX_SECTION_KEYED_DATA found{};
    found.cbSize = sizeof(found);
    return FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, name, &found) != FALSE;
}
}  // namespace

SystemLibrary::~SystemLibrary() {
    if (module_) FreeLibrary(module_);
}

FARPROC SystemLibrary::address(const char* function) {
    if (!module_) {
        // Never by bare name otherwise: a file of that name beside the program (a Downloads
        // folder) would be loaded in its place.
        if (chosenByManifest(name_)) {
            module_ = LoadLibraryW(name_);
        } else {
            const std::wstring path = inSystemFolder(name_);
            if (!path.empty()) module_ = LoadLibraryW(path.c_str());
        }
    }
    return module_ ? GetProcAddress(module_, function) : nullptr;
}

}  // namespace platform
