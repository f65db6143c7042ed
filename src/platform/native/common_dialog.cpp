/*
 * Shows the system's file-open and colour dialogs through functions looked up by name in
 * comdlg32.dll at run time. Each call fills a fresh system structure from the object's fields,
 * waits until the dialog closes and stores the choice only after a true result. A function that is
 * not found raises an Error, so it is not mistaken for a cancel.
 */
#include "platform/native/common_dialog.h"

#include "platform/win32/errors.h"
#include "platform/win32/system_library.h"

#include <commdlg.h>

#include <algorithm>

namespace platform {
namespace {
constexpr DWORD kLongestPath = 32768;

// Loaded when a dialog is first shown: with it come the printing libraries, several megabytes.
SystemLibrary& dialogs() {
    static SystemLibrary library(L"comdlg32.dll");
    return library;
}

template <typename Function>
Function* dialogFunction(const char* name) {
    Function* function = dialogs().find<Function>(name);
    if (!function) throw Error(L"Системный диалог недоступен.");
    return function;
}
}  // namespace

// For example, "a|b" becomes a, NUL, b, NUL, NUL.
std::wstring systemFilter(const std::wstring& filter) {
    std::wstring out = filter;
    std::replace(out.begin(), out.end(), L'|', L'\0');
    out.push_back(L'\0');
    out.push_back(L'\0');
    return out;
}

bool CommonDialog::showOpen() {
    const std::wstring filter = systemFilter(filter_);
    std::wstring buffer(kLongestPath, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner_;
    // The structure only borrows this pointer, so the local filter has to live until the dialog
    // returns.
    ofn.lpstrFilter = filter_.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = kLongestPath;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!dialogFunction<decltype(GetOpenFileNameW)>("GetOpenFileNameW")(&ofn)) return false;
    // The path ends at the first NUL; without the cut the string would keep its full 32768
    // characters.
    buffer.resize(wcslen(buffer.c_str()));
    fileName_ = buffer;
    return true;
}

bool CommonDialog::showColor() {
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = owner_;
    cc.rgbResult = resolveColor(color_);
    cc.lpCustColors = customColors_;
    // Without CC_RGBINIT the dialog ignores rgbResult and does not start at the current colour.
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!dialogFunction<decltype(ChooseColorW)>("ChooseColorW")(&cc)) return false;
    color_ = cc.rgbResult;
    return true;
}

}  // namespace platform
