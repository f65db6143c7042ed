#pragma once
// A text box, single- or multi-line, that the user edits.
#include "platform/native/native_control.h"

#include <string>

namespace platform {

struct TextBoxDesign : NativeDesign {
    bool multiLine = false;
};

class TextBox : public NativeControl {
public:
    TextBox(HWND parent, const TextBoxDesign& design);

    std::wstring text() const { return caption(); }
    void setText(const std::wstring& text) { setCaption(text); }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace platform
