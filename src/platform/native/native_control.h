#pragma once
// Base of the native Windows controls (buttons, check boxes, lists, bars, labels, text boxes):
// a system control placed in twips inside its form or frame, with its caption and its own
// font, so that the keyboard, screen readers and UI automation see it as in any dialog. Its
// notifications come back to it from its parent; a handler that a user's action runs is an
// event of its own, a handler that a set from code runs is called inside that set.
#include "platform/drawing/font.h"
#include "platform/drawing/font_properties.h"
#include "platform/runtime/control.h"
#include "platform/win32/geometry.h"

#include <functional>
#include <string>

namespace platform {

// The dialog font of controls that have none of their own.
FontSpec defaultControlFont();

struct NativeDesign {
    TwipsRect place;
    std::wstring caption;
    FontSpec font = defaultControlFont();
};

class NativeControl : public Control, public FontProperties<NativeControl> {
public:
    ~NativeControl() override;

    std::wstring caption() const;
    void setCaption(const std::wstring& text);

    const FontSpec& font() const { return font_.spec(); }
    void setFont(const FontSpec& spec);

protected:
    NativeControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const NativeDesign& design);
    // A reflected WM_COMMAND with this notification code runs `handler` as an event of its own.
    static bool onCommand(UINT message, WPARAM wParam, int code, const std::function<void()>& handler,
                          LRESULT& result);

    void onDpiChanged() override;

private:
    void replaceFont(const FontSpec& spec);

    Font font_;
};

}  // namespace platform
