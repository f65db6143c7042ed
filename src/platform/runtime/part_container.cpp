/*
 * Paints a container's drawn parts and shares out its mouse messages between them and the
 * container itself. The list holds plain pointers in the order the parts were added: painting runs
 * forwards and hit testing backwards, so the part seen on top is asked first. A left press
 * captures the mouse and ties the mouse events to the part it began on until the button is
 * released or the capture is lost.
 */
#include "platform/runtime/part_container.h"

#include "platform/runtime/control.h"
#include "platform/runtime/lightweight.h"
#include "platform/win32/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/screen.h"

#include <windowsx.h>

#include <algorithm>

namespace platform {
namespace {

// The coordinates are signed: while the mouse is captured, a point left of the window arrives as
// -1, which LOWORD would read as 65535.
POINT pointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

void PartContainer::addLightweight(Lightweight& part) { parts_.push_back(&part); }

void PartContainer::removeLightweight(Lightweight& part) {
    parts_.erase(std::remove(parts_.begin(), parts_.end(), &part), parts_.end());
    if (pressedPart_ == part.input()) pressedPart_ = nullptr;
}

void PartContainer::relayOutParts() {
    // Walks the live list, so a part must not add or remove parts from its onDpiChanged.
    for (Lightweight* part : parts_) part->relayOut(partsDpi());
}

void PartContainer::paintParts(HDC dc) const {
    for (const Lightweight* part : parts_)
        if (part->visible()) ignoreFailure([&] { part->paint(dc); });  // a part that cannot draw is left out
}

void PartContainer::paintOnBackColor(Color backColor, const std::function<void(HDC)>& beneath) const {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(partsWindow(), &ps);
    OwnedGdi brush(CreateSolidBrush(resolveColor(backColor)));
    FillRect(dc, &ps.rcPaint, asBrush(brush));
    if (beneath) beneath(dc);
    paintParts(dc);
    EndPaint(partsWindow(), &ps);
}

// Parts that are hidden, disabled or take no input are passed over, so a click on one reaches an
// input part beneath it.
InputLightweight* PartContainer::partAt(POINT p) const {
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        InputLightweight* part = (*it)->input();
        if (part && part->visible() && part->enabled() && part->contains(p)) return part;
    }
    return nullptr;
}

// A press that began on no part is pressed_ with a null pressedPart_: dragged over a part, it
// still belongs to the container.
InputLightweight* PartContainer::mouseTarget(POINT p) const { return pressed_ ? pressedPart_ : partAt(p); }

void PartContainer::endPress() {
    pressed_ = false;
    pressedPart_ = nullptr;
}

// A part's events count from its own corner, in twips back from the pixels at the window's resolution.
void PartContainer::partMouse(InputLightweight& part, MouseAction action, int button, WPARAM keys, POINT p) {
    const auto& handler = action == MouseAction::Down ? part.onMouseDown
                          : action == MouseAction::Move ? part.onMouseMove
                                                        : part.onMouseUp;
    if (!handler) return;
    // The handler takes its arguments by reference; what it writes there ends with these locals.
    short b = static_cast<short>(button);
    short s = static_cast<short>(shiftStateOf(keys));
    // During a captured drag the point may lie outside the part, giving negative values. At 96
    // dpi, 10 pixels right of the corner is 150 twips.
    const RECT corner = part.bounds();
    float x = static_cast<float>(pixelsToTwips(p.x - corner.left, partsDpi()));
    float y = static_cast<float>(pixelsToTwips(p.y - corner.top, partsDpi()));
    runEvent([&] { handler(b, s, x, y); });
}

void PartContainer::mouse(InputLightweight* part, MouseAction action, int button, WPARAM keys, POINT p) {
    if (part) partMouse(*part, action, button, keys, p);
    else ownMouse(action, button, keys, p);
}

bool PartContainer::routeMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT p = pointOf(lParam);
    switch (message) {
        case WM_LBUTTONDOWN:
            pressed_ = true;
            pressedPart_ = partAt(p);
            SetCapture(partsWindow());
            mouse(pressedPart_, MouseAction::Down, kLeftButton, wParam, p);
            return true;
        case WM_RBUTTONDOWN: mouse(mouseTarget(p), MouseAction::Down, kRightButton, wParam, p); return true;
        case WM_MBUTTONDOWN: mouse(mouseTarget(p), MouseAction::Down, kMiddleButton, wParam, p); return true;
        case WM_MOUSEMOVE: mouse(mouseTarget(p), MouseAction::Move, mouseButtonsOf(wParam), wParam, p); return true;
        case WM_LBUTTONUP: {
            // The target and the press are read before endPress clears them; ReleaseCapture then
            // sends WM_CAPTURECHANGED, which calls endPress again.
            InputLightweight* part = mouseTarget(p);
            const bool wasPressed = pressed_;
            endPress();
            if (GetCapture() == partsWindow()) ReleaseCapture();
            mouse(part, MouseAction::Up, kLeftButton, wParam, p);
            // No click without a press seen here: the release after a double click gets only its
            // Up event, as WM_LBUTTONDBLCLK sets no press.
            if (!wasPressed) return true;
            if (!part) ownClick(p);
            else if (part->onClick && part->contains(p)) runEvent(part->onClick);
            return true;
        }
        case WM_RBUTTONUP: mouse(mouseTarget(p), MouseAction::Up, kRightButton, wParam, p); return true;
        case WM_MBUTTONUP: mouse(mouseTarget(p), MouseAction::Up, kMiddleButton, wParam, p); return true;
        case WM_LBUTTONDBLCLK:
            if (InputLightweight* part = partAt(p)) {
                // A part without a handler still takes the double click; the container is not
                // told.
                if (part->onDblClick) runEvent(part->onDblClick);
            } else {
                ownDblClick();
            }
            return true;
        case WM_CAPTURECHANGED:
            // Capture lost in mid-press ends it with neither Up nor click from here, and later
            // moves go to whatever lies under the mouse.
            endPress();
            return false;
        default:
            return false;
    }
}

}  // namespace platform
