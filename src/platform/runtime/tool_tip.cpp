/*
 * Describes the tool once per call and sends that to the tooltip control, which adds it the first
 * time and changes its text later.
 */
#include "platform/runtime/tool_tip.h"

#include "platform/runtime/common_controls.h"

#include <commctrl.h>

namespace platform {

void ToolTip::set(HWND tool, const std::wstring& text) {
    text_ = text;
    TOOLINFOW info{};
    info.cbSize = sizeof(info);
    // Subclassing lets the control see the tool's mouse messages without the program relaying
    // them.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = GetParent(tool);
    // With the parent above, this identifies the added tool to a later update.
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text_.data();
    if (!window_) {
        needCommonControls();
        window_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, tool, nullptr, nullptr, nullptr));
        SendMessageW(window_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    } else {
        SendMessageW(window_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

}  // namespace platform
