/*
 * Gives the tray tests a real owner window and questions the shell directly about its icon. A
 * popup menu runs its own message loop and holds up the test that opened it, so OwnerForm measures
 * and closes the menu from inside that loop. The shell helpers identify the icon by window and id,
 * as ownerRecord() fills them in.
 */
#include "tray_fixture.h"

#include <shellapi.h>

#include <cstring>

namespace notify_testing {
namespace {

bool worthNoting(UINT message) {
    switch (message) {
        case WM_NULL: case WM_ENTERMENULOOP: case WM_INITMENUPOPUP: case WM_ENTERIDLE: case WM_EXITMENULOOP:
            return true;
        default:
            return false;
    }
}

platform::FormDesign ownerDesign() {
    platform::FormDesign d;
    d.caption = L"Icon owner";
    d.startUp = platform::StartUpPosition::Manual;
    d.left = 1500;
    d.top = 1500;
    return d;
}

NOTIFYICONDATAA ownerRecord(HWND owner) {
    NOTIFYICONDATAA record{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record.hWnd = owner;
    record.uID = static_cast<UINT>(reinterpret_cast<UINT_PTR>(owner));
    return record;
}

}  // namespace

OwnerForm::OwnerForm() : Form(ownerDesign()) {}

LRESULT OwnerForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (worthNoting(message)) heard.push_back(message);
    // Windows sends this to the owner when the menu has nothing left to process, so the menu is
    // already on the screen and can be measured.
    if (message == WM_ENTERIDLE && wParam == MSGF_MENU && menuToClose) closeMenu();
    return Form::handleMessage(message, wParam, lParam);
}

void OwnerForm::closeMenu() {
    foregroundWhileOpen = GetForegroundWindow();
    // Starts empty, and UnionRect ignores an empty rectangle, so the first item alone sets the
    // bounds.
    itemsWhileOpen = {};
    for (int i = 0; i < GetMenuItemCount(menuToClose); ++i) {
        RECT item{};
        GetMenuItemRect(nullptr, menuToClose, i, &item);
        UnionRect(&itemsWhileOpen, &itemsWhileOpen, &item);
    }
    // Last, because the foreground window and the item rectangles are those of an open menu.
    EndMenu();
}

bool shellHasIcon(HWND owner) {
    // A change of nothing: the shell answers it only for an icon it has.
    NOTIFYICONDATAA record = ownerRecord(owner);
    return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}

bool shellTakes(DWORD message, std::span<const std::byte> bytes) {
    NOTIFYICONDATAA record{};
    // The bytes may be fewer than the record holds, and the rest then stays zero; they must not be
    // more.
    std::memcpy(&record, bytes.data(), bytes.size());
    return Shell_NotifyIconA(message, &record) != FALSE;
}

void TrayOnOwner::SetUp() {
    owner.load({});
    icon.hwnd = owner.hwnd();
}

void TrayOnOwner::TearDown() {
    NOTIFYICONDATAA record = ownerRecord(owner.hwnd());
    // The result is ignored, since the call fails whenever the test left no icon.
    Shell_NotifyIconA(NIM_DELETE, &record);
}

}  // namespace notify_testing
