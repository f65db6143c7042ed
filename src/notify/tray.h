#pragma once
// A notification-area icon for one window: adds, changes and removes it, reports its mouse
// callback as OnIcon and opens a popup menu for it.
#include "notify/icon_record.h"
#include "platform/runtime/form.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace notify {

class tray {
public:
    // The window that owns the icon and receives its callback message.
    HWND hwnd = nullptr;
    HICON Icon = nullptr;
    std::wstring ToolTipText;

    void Add();
    // Change and remove the icon that the last Add named.
    void Modify();
    void Delete();
    // Raises OnIcon with the code of the callback that reached the owner as a mouse press at
    // (x, y) in twips.
    void CallEvent(float x, float y);
    // Opens the form's popup menu for the icon and returns once it has closed.
    void CallPopupMenu(platform::Form& form, HMENU menu, UINT flags, int x, int y, UINT defaultItem);

    std::function<void(int16_t& code)> OnIcon;

    // The record as the shell receives it.
    std::span<const std::byte, sizeof(IconRecord)> recordBytes() const;

private:
    void setIconAndTip();
    void send(DWORD message);

    // Parentheses, not braces: value-initialisation zeroes the padding of the 64-bit layout too.
    IconRecord record_ = IconRecord();
};

}  // namespace notify
