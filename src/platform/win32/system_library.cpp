#include "platform/win32/system_library.h"

namespace platform {

SystemLibrary::~SystemLibrary() {
    if (module_) FreeLibrary(module_);
}

FARPROC SystemLibrary::address(const char* function) {
    if (!module_) module_ = LoadLibraryW(name_);
    return module_ ? GetProcAddress(module_, function) : nullptr;
}

}  // namespace platform
