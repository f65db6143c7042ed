/*
 * Fetches strings and icons from the program's own module by number and throws when one cannot be
 * loaded.
 */
#include "platform/runtime/resources.h"

#include "platform/win32/errors.h"
#include "platform/win32/program.h"

namespace platform {

std::wstring loadResourceString(unsigned id) {
    const wchar_t* text = nullptr;
    // With a buffer size of 0, LoadStringW writes a pointer to the resource text itself into
    // `text`; that text need not end in a null, so the returned length bounds the copy.
    const int n = LoadStringW(programInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (n <= 0) throw Error(L"В программе нет строки " + std::to_wstring(id) + L".");
    return std::wstring(text, static_cast<size_t>(n));
}

PicturePtr loadResourceIcon(unsigned id) {
    auto icon = static_cast<HICON>(LoadImageW(programInstance(), MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0,
                                              LR_DEFAULTSIZE));
    if (!icon) throw Error(L"В программе нет значка " + std::to_wstring(id) + L".");
    return Picture::fromIcon(icon);
}

}  // namespace platform
