/*
 * Wraps a system list box that holds the entries and the selection itself: each query is a message
 * to the window, and nothing is cached here. A selection change by the user arrives as a reflected
 * LBN_SELCHANGE and runs onClick as an event, while setText selects the entry and calls onClick
 * directly.
 */
#include "platform/native/list_box.h"

#include "platform/win32/errors.h"

namespace platform {

ListBox::ListBox(HWND parent, const ListBoxDesign& design)
    : NativeControl(L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, parent,
                    NativeDesign{design.place, L"", design.font}) {}

void ListBox::addItem(const std::wstring& text) {
    const LRESULT index = SendMessageW(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index == LB_ERR || index == LB_ERRSPACE) throw Error(L"Не удалось добавить строку в список.");
}

int ListBox::listCount() const { return static_cast<int>(SendMessageW(hwnd(), LB_GETCOUNT, 0, 0)); }

std::wstring ListBox::list(int index) const {
    const LRESULT length = SendMessageW(hwnd(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) failInvalidValue(L"ListIndex = " + std::to_wstring(index));
    // LB_GETTEXT also writes a terminating NUL, hence the extra character, which is cut off again
    // below.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(hwnd(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

int ListBox::listIndex() const { return static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0)); }

std::wstring ListBox::text() const {
    const int index = listIndex();
    // LB_GETCURSEL answers LB_ERR, which is -1, when nothing is selected.
    return index < 0 ? std::wstring() : list(index);
}

void ListBox::setText(const std::wstring& text) {
    // Starting from -1 searches the whole list from the top, so among equal entries the first is
    // found.
    const LRESULT found = SendMessageW(hwnd(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
    if (found == LB_ERR || static_cast<int>(found) == listIndex()) return;
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the handler has to be called here.
    SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    if (onClick) onClick();
}

bool ListBox::handleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    return onCommand(message, wParam, LBN_SELCHANGE, onClick, result);
}

}  // namespace platform
