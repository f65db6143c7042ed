#pragma once
// Forms: top-level windows built from a design, loaded on first reference, one instance each.
// A form holds drawn parts like a picture box, and gives its font to the controls it hosts.
// Each form is at a resolution of its own: on the screen, its monitor's; inside a window of another
// program, that window's; floating over one, that window's too. When it changes, the form lays
// itself out again at the new one, as it was laid out first: its client size, controls, parts and
// fonts from their twips and points, and its place from the twips of Left and Top inside another
// program's window, from where the system puts it on the screen.
#include "platform/drawing/font.h"
#include "platform/runtime/app.h"
#include "platform/runtime/floating.h"
#include "platform/runtime/part_container.h"
#include "platform/runtime/window.h"
#include "platform/win32/color.h"
#include "platform/win32/geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class FormBorder { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class StartUpPosition { Manual = 0, CenterScreen = 2, WindowsDefault = 3 };

struct FormDesign {
    std::wstring caption;
    FormBorder border = FormBorder::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    Color backColor = systemColor(COLOR_BTNFACE);
    Color foreColor = systemColor(COLOR_BTNTEXT);
    // The ambient font of the controls on the form.
    FontSpec font;
    // Client area, twips.
    int clientWidth = 4800;
    int clientHeight = 3600;
    // Start-up place, twips, when Manual.
    int left = 0;
    int top = 0;
    StartUpPosition startUp = StartUpPosition::WindowsDefault;
    // A dialog of native controls: Tab and Shift+Tab move among them, into frames too, and
    // Space, Enter and the arrow keys act on them as in any Windows dialog.
    bool dialogKeys = false;
    // False for a form that is never the active window: shown, or clicked, it leaves the
    // activation where it is.
    bool takesActivation = true;
    // A popup that opens over the taskbar (at the pointer on it): while shown it lies above the
    // taskbar, which is always on top, as the system's own menus do.
    bool aboveTaskbar = false;
};

// Delivers one message of the queue as the event loop does.
void deliverMessage(MSG& msg);

class Form : public Window, public PartContainer {
public:
    explicit Form(FormDesign design);
    ~Form() override;

    // Creates the window hidden with its controls, then runs the load handler.
    void load(std::function<void()> requestUnload);
    // Runs the unload handler, then destroys the window and its controls.
    void unloadNow();

    HWND partsWindow() const override { return hwnd(); }
    Dpi partsDpi() const override { return dpi(); }
    const FontSpec& font() const { return design_.font; }
    // The design it was built from.
    const FormDesign& builtFrom() const { return design_; }

    void show();
    void hide();
    bool visible() const;
    // Not inside another window: the screen is its parent.
    bool topLevel() const;
    // The window went without an unload: destroyed with the window it was put into.
    bool windowLost() const;
    // Puts on the screen now what has changed on the form and its controls.
    void refresh();

    // Floats the form, one that never takes activation, over a window of another program from now
    // on (floating.h).
    void floatOver(HWND anchor, FloatingPlace::Placement place);
    bool floating() const { return floating_ != nullptr; }
    // The window it floats over; null when it does not float.
    HWND floatingOver() const { return floating_ ? floating_->anchor() : nullptr; }
    // Floats no more, topmost no more, at the place it had before it floated: about to go inside a
    // window of another program.
    void stopFloating();
    // Follows the window of another program it lives in or floats over: that window's resolution,
    // and the place of the one it floats over; false when that is gone. A form that does not float
    // has lost nothing.
    bool followAnchor();
    // Lays the form out again at another resolution; one on the screen stays where it is.
    void followDpi(Dpi dpi);

    // Position and outer size, twips: those last set, while the form is where they put it.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    // Client size, pixels.
    int scaleWidthPixels() const;
    int scaleHeightPixels() const;

    // Shows a popup menu at a screen position (pixels) and returns when it closes.
    void popupMenu(HMENU menu, UINT flags, int x, int y, UINT defaultItem);

    // Controls aligned to the top edge span the client width.
    void alignTop(HWND control);

protected:
    virtual void createControls() {}
    virtual void onLoad() {}
    virtual void onUnload() {}
    // Runs when the form has become the program's active form: after the handler that activated
    // it, and only if by then it is visible, still active, and another form (or none) was the
    // last to be activated. Activations that come and go within one handler, of a hidden form,
    // or back from another program or a dialog, are no such change.
    virtual void onActivate() {}
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Where a form on the screen goes at a new resolution, its outer size there given: by default
    // the corner of the rectangle the system suggests.
    virtual POINT placeAtNewDpi(const RECT& suggested, SIZE size);

private:
    // What Left, Top, Width and Height were last set to.
    struct TwipsSet {
        std::optional<int> left, top, width, height;
    };

    static void activated(HWND form);
    RECT windowRect() const;
    void placeWindow(int x, int y, int cx, int cy);
    void layoutAligned();
    SIZE outerSize(Dpi dpi) const;
    int twipsOf(const std::optional<int>& set, int pixels) const;
    // `suggested`: the rectangle the system gave with a new resolution on the screen.
    void layOutAt(Dpi dpi, const RECT* suggested);
    void fitClientToDesign(Dpi dpi);
    void followHostDpi();

    FormDesign design_;
    TwipsSet set_;
    std::function<void()> requestUnload_;
    std::vector<HWND> alignedTop_;
    std::unique_ptr<FloatingPlace> floating_;
    RECT placeBeforeFloating_{};
};

// The one program-wide instance of a form: the first reference loads it.
template <typename T>
class FormInstance {
public:
    T& operator()() {
        if (!form_) {
            form_ = std::make_unique<T>();
            // Set before loading: a reference from inside the load handler finds it.
            try {
                form_->load([this] { unload(); });
            } catch (...) {
                form_.reset();
                throw;
            }
        }
        return *form_;
    }
    T* operator->() { return &(*this)(); }
    bool loaded() const { return form_ != nullptr; }

    void unload() {
        if (!form_ || unloading_) return;
        unloading_ = true;
        form_->unloadNow();
        unloading_ = false;
        // Freed once the current handler has returned: it may belong to this form.
        std::shared_ptr<T> gone(std::move(form_));
        deferToLoop([gone] {});
    }

private:
    std::unique_ptr<T> form_;
    bool unloading_ = false;
};

}  // namespace platform
