#include "core/secondary_faces.h"

#include "core/frm_main.h"
#include "core/taskbar.h"
#include "platform/drawn/picture_mirror.h"
#include "platform/runtime/taskbar_watch.h"
#include "platform/win32/windows_calls.h"
#include "skin/skins.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace core {
namespace {

struct SecondaryFace {
    HWND bar;
    std::unique_ptr<platform::MirrorForm> face;
};

// One for each secondary taskbar.
std::vector<SecondaryFace> faces;

// Placed by the look as the clock face is, while still top-level, then put on the bar and laid
// out at its resolution.
std::unique_ptr<platform::MirrorForm> faceOn(HWND bar) {
    auto face = std::make_unique<platform::MirrorForm>(frmMain(), *frmMain().Picture1);
    const auto& s = skin::SkinSettings;
    face->setLeft(s.Left);
    face->setTop(s.Top);
    face->setWidth(s.Width);
    face->setHeight(s.Height);
    face->setName(frmMain().name());
    if (HWND clock = platform::win::FindWindowExA(bar, "ClockButton")) {
        platform::win::SetParent(face->hwnd(), clock);
        face->followAnchor();  // at the bar's resolution before it first shows
    } else {
        FloatOverClockCorner(*face, bar, bar);
    }
    face->show();
    return face;
}

// A bar found before its clock button was made has a floating face: once the button is there, the
// face is made anew in it.
bool kept(SecondaryFace& f, const std::vector<HWND>& bars) {
    return std::find(bars.begin(), bars.end(), f.bar) != bars.end() && f.face->mirroring() && !f.face->windowLost() &&
           !ClockMadeSinceFloating(*f.face, "ClockButton") && f.face->followAnchor();
}

}  // namespace

void NameSecondaryFaces(const std::wstring& name) {
    for (const SecondaryFace& f : faces) f.face->setName(name);
}

void followSecondaryTaskbars() {
    const std::vector<HWND> bars = platform::secondaryTaskbars();
    // Without a clock face there is nothing to show (it is rebuilt within the same handler).
    const bool face = frmMain.loaded();
    std::erase_if(faces, [&](SecondaryFace& f) { return !face || !kept(f, bars); });
    if (!face) return;
    for (HWND bar : bars)
        if (std::none_of(faces.begin(), faces.end(), [bar](const SecondaryFace& f) { return f.bar == bar; }))
            faces.push_back({bar, faceOn(bar)});
}

}  // namespace core
