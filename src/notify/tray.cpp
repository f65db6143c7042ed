#include "notify/tray.h"

#include "notify/icon_code.h"
#include "platform/win32/screen.h"
#include "platform/win32/windows_calls.h"

#include <algorithm>

namespace notify {
namespace {

// The owner's own right-button handler receives the callback, the icon's mouse message in the
// place of the pointer's X.
constexpr UINT kCallbackMessage = WM_RBUTTONDOWN;
constexpr UINT kAddFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
constexpr UINT kModifyFlags = NIF_ICON | NIF_TIP;

}  // namespace

void tray::Add() {
    record_.hWnd = hwnd;
    // One icon per window: its handle is the id too. Window handles fit in 32 bits on 64-bit
    // Windows as well.
    record_.uID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(hwnd));
    setIconAndTip();
    record_.uFlags = kAddFlags;
    record_.uCallbackMessage = kCallbackMessage;
    send(NIM_ADD);
}

void tray::Modify() {
    setIconAndTip();
    record_.uFlags = kModifyFlags;
    send(NIM_MODIFY);
}

void tray::Delete() { send(NIM_DELETE); }

void tray::CallEvent(float x, float y) {
    // The owner turned the pixels into twips at its resolution.
    const float twipsPerPixel = platform::twipsPerPixel(platform::Window::dpiOf(hwnd));
    if (auto code = iconCode(x, y, twipsPerPixel); code && OnIcon) OnIcon(*code);
}

void tray::CallPopupMenu(platform::Form& form, HMENU menu, UINT flags, int x, int y, UINT defaultItem) {
    // Otherwise the menu stays open when the user clicks outside it.
    platform::win::SetForegroundWindow(hwnd);
    form.popupMenu(menu, flags, x, y, defaultItem);
    // Otherwise the next menu for the icon can vanish as soon as it opens.
    platform::win::PostMessageA(hwnd, WM_NULL, 0, 0);
}

std::span<const std::byte, sizeof(IconRecord)> tray::recordBytes() const {
    return std::as_bytes(std::span<const IconRecord, 1>(&record_, 1));
}

void tray::setIconAndTip() {
    record_.hIcon = Icon;
    const auto tip = tipField(ToolTipText, CP_ACP);
    std::copy(tip.begin(), tip.end(), record_.szTip);
}

void tray::send(DWORD message) {
    record_.cbSize = sizeof(record_);
    platform::win::Shell_NotifyIconA(message, &record_);
}

}  // namespace notify
