/*
 * Takes a control from window creation to its first showing, then turns window messages into
 * notifications. Until started_ is set, size and visibility messages are held back, and create
 * reports both itself at the end. shown_ holds the last visibility seen, so onShow comes once for
 * each change from hidden to visible.
 */
#include "platform/runtime/user_control.h"

#include "platform/win32/errors.h"

namespace platform {
namespace {

constexpr wchar_t kUserControlClass[] = L"VesmiraUserControl";

}  // namespace

UserControl::UserControl(Color backColor) : backColor_(backColor) {}

void UserControl::create(HWND parent, const TwipsRect& place, UserControlSite site) {
    // Stored first because constituents and handlers may ask for the ambient font and display
    // name.
    site_ = std::move(site);
    createOwn(kUserControlClass, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, parent,
              designPlace(parent, place));
    createConstituents();
    onInitialize();
    if (site_.stored)
        onReadProperties(*site_.stored);
    else
        onInitProperties();
    // Set before onResize, so size changes made by that handler are delivered too.
    started_ = true;
    onResize();
    checkShown();
}

PropertyBag UserControl::save() {
    PropertyBag bag;
    onWriteProperties(bag);
    return bag;
}

// A client rectangle starts at 0,0, so its right edge is the width.
int UserControl::scaleWidth() const { RECT r{}; GetClientRect(hwnd(), &r); return r.right; }
int UserControl::scaleHeight() const { RECT r{}; GetClientRect(hwnd(), &r); return r.bottom; }

void UserControl::propertyChanged(const std::wstring& property) {
    if (site_.propertyChanged) site_.propertyChanged(property);
}

void UserControl::checkShown() {
    // IsWindowVisible also looks at the ancestors: a visible control on a hidden form counts as
    // hidden.
    const bool visibleNow = IsWindowVisible(hwnd()) != FALSE;
    if (visibleNow == shown_) return;
    shown_ = visibleNow;
    if (shown_) onShow();
}

void UserControl::onVisibilityChanged() {
    if (started_) checkShown();
}

LRESULT UserControl::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(hwnd(), &r);
            OwnedGdi brush(CreateSolidBrush(resolveColor(backColor_)));
            FillRect(reinterpret_cast<HDC>(wParam), &r, asBrush(brush));
            // Nonzero tells the system that the background is already erased.
            return 1;
        }
        case WM_SIZE:
            // The extent given at creation is announced once the properties are in.
            if (started_) runEvent([this] { onResize(); });
            break;
        case WM_WINDOWPOSCHANGED: {
            const auto* change = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (started_ && (change->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)))
                runEvent([this] { checkShown(); });
            // The default procedure must still get this message, since it is what sends WM_SIZE.
            break;
        }
        default:
            break;
    }
    return defaultProcedure(message, wParam, lParam);
}

}  // namespace platform
