#include "platform/runtime/common_controls.h"

#include "platform/win32/system_library.h"

#include <windows.h>
#include <commctrl.h>

namespace platform {

void needCommonControls() {
    // Never freed: the windows of forms that live to the program's end are destroyed after
    // everything static.
    static SystemLibrary& library = *new SystemLibrary(L"comctl32.dll");
    static const bool registered = [] {
        auto* init = library.find<decltype(InitCommonControlsEx)>("InitCommonControlsEx");
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
        // Without them a native control is the system's plain one, and a tooltip none.
        return init && init(&icc);
    }();
    (void)registered;
}

}  // namespace platform
