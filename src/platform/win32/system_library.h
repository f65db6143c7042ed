#pragma once
// A library of the system's, loaded when one of its functions is first asked for and kept while
// the program runs: what only a dialog needs stays out of the start, and a function newer than
// the oldest Windows the program runs on is used where the system has it.
#include <windows.h>

namespace platform {

class SystemLibrary {
public:
    // A library's file name ("comdlg32.dll"); it is loaded by its full path in the system's
    // folder, never from the program's folder or the search path, unless the program's manifest
    // chooses a version of it from the system's side-by-side store (the common controls).
    explicit SystemLibrary(const wchar_t* name) : name_(name) {}
    ~SystemLibrary();
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    // The function of that name and type, or null where this system has none.
    template <typename Function>
    Function* find(const char* function) {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(address(function)));
    }

private:
    FARPROC address(const char* function);

    const wchar_t* name_;
    HMODULE module_ = nullptr;
};

}  // namespace platform
