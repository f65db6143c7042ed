#pragma once
// The system's colour and file-open dialogs, modal to a window. Each choice answers whether the
// user chose (false after a cancel); the colour and file name stay as the last choice left them.
#include "platform/win32/color.h"

#include <windows.h>

#include <string>

namespace platform {

class CommonDialog {
public:
    explicit CommonDialog(HWND owner) : owner_(owner) {}

    // Pairs of description and pattern, separated by "|".
    void setFilter(const std::wstring& filter) { filter_ = filter; }
    const std::wstring& filter() const { return filter_; }

    bool showOpen();
    // The chosen file's full path.
    const std::wstring& fileName() const { return fileName_; }

    bool showColor();
    Color color() const { return color_; }

private:
    HWND owner_;
    std::wstring filter_;
    std::wstring fileName_;
    Color color_ = 0;
    COLORREF customColors_[16] = {};
};

// "a|b|c|d" as the system's dialogs take it: NUL after each part, and one more at the end.
std::wstring systemFilter(const std::wstring& filter);

}  // namespace platform
