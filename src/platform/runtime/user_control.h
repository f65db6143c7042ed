#pragma once
// User controls: a control of the program's own, made of constituents inside a child window of
// its host (a form or any window). The runtime delivers its lifecycle notifications in this
// order: Initialize; InitProperties for an instance placed anew or ReadProperties with what the
// host stored; Resize, and again whenever the extent changes; Show, each time the control
// becomes visible; WriteProperties, whenever the host saves the instance. A failure in
// Initialize, InitProperties or ReadProperties reaches the caller of create, one in Show the
// caller of the form's show; one in a notification the window procedure delivers ends the
// program like any event's.
#include "platform/drawing/font.h"
#include "platform/runtime/control.h"
#include "platform/runtime/property_bag.h"
#include "platform/win32/color.h"
#include "platform/win32/geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// What the host gives one instance and keeps for it.
struct UserControlSite {
    // The host's name for the instance (its ambient display name).
    std::wstring displayName;
    // The host's font.
    FontSpec ambientFont;
    // What the host stored of the instance; none for an instance placed anew.
    std::optional<PropertyBag> stored;
    // Told the name of every property the control changes, so the host knows to save it.
    std::function<void(const std::wstring& property)> propertyChanged;
};

class UserControl : public Control {
public:
    explicit UserControl(Color backColor);

    // Makes the window, visible, in `parent` at `place`, then its constituents, and delivers
    // the notifications up to Resize, and Show when the parent is already visible.
    void create(HWND parent, const TwipsRect& place, UserControlSite site);
    // Delivers WriteProperties into a fresh bag: what the host is to keep.
    PropertyBag save();

    // Client size, pixels.
    int scaleWidth() const;
    int scaleHeight() const;
    Color backColor() const { return backColor_; }

protected:
    virtual void createConstituents() {}
    virtual void onInitialize() {}
    virtual void onInitProperties() {}
    virtual void onReadProperties(const PropertyBag& bag) { (void)bag; }
    virtual void onWriteProperties(PropertyBag& bag) { (void)bag; }
    virtual void onResize() {}
    virtual void onShow() {}

    const FontSpec& ambientFont() const { return site_.ambientFont; }
    const std::wstring& ambientDisplayName() const { return site_.displayName; }
    void propertyChanged(const std::wstring& property);

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onVisibilityChanged() override;

private:
    // Show when the control has become visible since it was last seen.
    void checkShown();

    Color backColor_;
    UserControlSite site_;
    bool started_ = false;
    bool shown_ = false;
};

}  // namespace platform
