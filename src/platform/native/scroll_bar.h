#pragma once
// A horizontal or vertical scroll bar with a Value from Min to Max, moved by SmallChange with
// its arrows (or the arrow keys) and by LargeChange beside its thumb. Every change of the Value,
// by the user or by a set from code, runs Change; the set's inside the set.
#include "platform/native/native_control.h"

#include <functional>

namespace platform {

struct ScrollBarDesign {
    TwipsRect place;
    bool vertical = false;
    int min = 0;
    int max = 32767;
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
};

class ScrollBar : public NativeControl {
public:
    ScrollBar(HWND parent, const ScrollBarDesign& design);

    int min() const { return min_; }
    int max() const { return max_; }
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    int value() const { return value_; }
    // A value outside Min to Max is refused.
    void setValue(int value);

    std::function<void()> onChange;

protected:
    bool handleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void showValue();
    // Where a user's action moves the Value (clamped to the range).
    int target(int request, int thumb) const;

    int min_;
    int max_;
    int smallChange_;
    int largeChange_;
    int value_;
};

}  // namespace platform
