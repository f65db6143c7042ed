#include "platform/native/native_control.h"

#include "platform/win32/errors.h"

namespace platform {
namespace {
constexpr int kCyrillicCharset = 204;
}  // namespace

FontSpec defaultControlFont() { return FontSpec{L"MS Sans Serif", 8.25f, false, false, false, kCyrillicCharset}; }

NativeControl::NativeControl(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent,
                             const NativeDesign& design)
    : font_(design.font) {
    createNative(className, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, exStyle, parent,
                 designPlace(parent, design.place), design.caption.c_str());
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.handle(dpi())), FALSE);
}

// The window goes first: it must not outlive the font it was given.
NativeControl::~NativeControl() { destroyWindow(); }

std::wstring NativeControl::caption() const {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()))));
    return text;
}

void NativeControl::setCaption(const std::wstring& text) { SetWindowTextW(hwnd(), text.c_str()); }

void NativeControl::setFont(const FontSpec& spec) {
    if (spec != font_.spec()) replaceFont(spec);
}

void NativeControl::replaceFont(const FontSpec& spec) {
    Font next(spec);
    HFONT handle = next.handle(dpi());  // made before anything changes: a font that cannot be made is refused
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
    font_ = std::move(next);
}

// The control's font at the new resolution before its new place: a control may fit its
// content to both.
void NativeControl::onDpiChanged() {
    replaceFont(font_.spec());
    Control::onDpiChanged();
}


bool NativeControl::onCommand(UINT message, WPARAM wParam, int code, const std::function<void()>& handler,
                              LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != code) return false;
    if (handler) runEvent(handler);
    result = 0;
    return true;
}

}  // namespace platform
