#pragma once
// A list box with its entries in the order added. Text is the selected entry, empty without a
// selection; setting it selects the entry equal to it (ignoring case). A change of the selection,
// by the user or by a set from code, runs Click; the set's inside the set.
#include "platform/native/native_control.h"

#include <functional>
#include <string>

namespace platform {

struct ListBoxDesign {
    TwipsRect place;
    FontSpec font = defaultControlFont();
};

class ListBox : public NativeControl {
public:
    ListBox(HWND parent, const ListBoxDesign& design);

    void addItem(const std::wstring& text);
    int listCount() const;
    std::wstring list(int index) const;
    // -1 without a selection.
    int listIndex() const;

    std::wstring text() const;
    // A text that no entry equals leaves the selection as it is.
    void setText(const std::wstring& text);

    std::function<void()> onClick;

protected:
    bool handleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace platform
