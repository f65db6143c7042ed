#pragma once
// The tooltip of one window: a tooltip window of its own, made with the first text, its text
// changed afterwards. The tool's parent is the window the tooltip names it to.
#include "platform/win32/handles.h"

#include <string>

namespace platform {

class ToolTip {
public:
    const std::wstring& text() const { return text_; }
    // Shows `text` over `tool` from now on.
    void set(HWND tool, const std::wstring& text);

private:
    std::wstring text_;
    OwnedWindow window_;
};

}  // namespace platform
