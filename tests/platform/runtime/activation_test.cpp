// Which form is active, and when a form's Activate runs: the clock stops and starts on it.
#include "platform/runtime/form.h"
#include "platform/win32/screen.h"
#include "support/input.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testing_support::pumpUntil;

// Checks which form holds the activation and how often a form's Activate handler runs. Probe is a
// small borderless form, loaded but still hidden after construction, that counts its activations.
// Its position is turned from pixels into twips, so that probes at 100, 300 and 500 pixels, each
// 120 wide, do not overlap. The tests show one probe and wait until it is active, take steps on it
// and on others, let the pending messages run out and then compare the counts.
class Probe : public platform::Form {
public:
    explicit Probe(int left, bool takesActivation = true) : Form(design(left, takesActivation)) { load([] {}); }
    int activations = 0;

protected:
    void onActivate() override { ++activations; }

private:
    static platform::FormDesign design(int left, bool takesActivation) {
        platform::FormDesign d =
            testing_support::borderlessHost(platform::pixelsToTwips(left, testing_support::runDpi()),
                                            platform::pixelsToTwips(200, testing_support::runDpi()),
                                            platform::pixelsToTwips(120, testing_support::runDpi()),
                                            platform::pixelsToTwips(60, testing_support::runDpi()));
        d.takesActivation = takesActivation;
        return d;
    }
};

// A form shown and active, its Activate run.
void showActive(Probe& form) {
    form.show();
    // Waits for the count as well as for the active window, since Activate runs later than the
    // change of activation. The count must be exactly 1, so the form has to be one that was never
    // activated before.
    ASSERT_TRUE(pumpUntil([&] { return GetActiveWindow() == form.hwnd() && form.activations == 1; }, testing_support::kWaitBoundMs));
}

TEST(Activation, AFormThatTakesNoActivationIsShownAndClickedWithoutIt) {
    Probe editor(100);
    showActive(editor);
    Probe face(300, false);
    face.show();
    // Nothing visible marks the end of a step that should have no effect, so the queue is emptied
    // before looking; a late activation would otherwise be missed.
    ASSERT_TRUE(testing_support::drained()) << "what the showing brought has been handled";
    EXPECT_TRUE(face.visible());
    EXPECT_EQ(GetActiveWindow(), editor.hwnd()) << "shown, it leaves the activation where it was";
    RECT r{};
    GetWindowRect(face.hwnd(), &r);
    // Clicks the middle of the window's screen rectangle, away from its edges.
    ASSERT_TRUE(testing_support::clickHere({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, face.hwnd(), true));
    EXPECT_EQ(GetActiveWindow(), editor.hwnd()) << "clicked, too";
    EXPECT_EQ(face.activations, 0);
    EXPECT_EQ(editor.activations, 1);
}

// What counts is the form that is active when an event's steps are over, compared with the one
// before. Changes within one event that cancel out run nothing.
TEST(Activation, ActivateRunsAfterTheHandlerOnlyForAFormThatHasNewlyBecomeTheActiveOne) {
    struct Case {
        const char* what;
        // One handler's steps (or several events, where a step pumps), on a form shown and
        // active, another shown or not, and a hidden one.
        std::function<void(Probe& first, Probe& second, Probe& hidden)> steps;
        int firstActivations;
        int secondActivations;
    };
    // Marks the end of one event inside a case. Steps with no pump between them count as the work
    // of a single handler.
    const auto pump = [] { ASSERT_TRUE(testing_support::drained()); };
    // Showing the second form and returning to the first gives 0 and 0 within one event, but 1 and
    // 1 with a pump between, because each form is then the active one at the end of an event.
    // Hiding and showing the first form does count as a new activation, even within one event.
    const Case cases[] = {
        {"another form shown and hidden again", [](Probe&, Probe& b, Probe&) { b.show(); b.hide(); }, 0, 0},
        {"another form shown, then the first made active again",
         [](Probe& a, Probe& b, Probe&) { b.show(); SetActiveWindow(a.hwnd()); }, 0, 0},
        {"a hidden form made active, then the first again, each an event of its own",
         [&](Probe& a, Probe&, Probe& h) { SetActiveWindow(h.hwnd()); pump(); SetActiveWindow(a.hwnd()); }, 0, 0},
        {"another form shown and left active", [](Probe&, Probe& b, Probe&) { b.show(); }, 0, 1},
        {"another form shown, then the first made active, each an event of its own",
         [&](Probe& a, Probe& b, Probe&) { b.show(); pump(); SetActiveWindow(a.hwnd()); }, 1, 1},
        {"the first hidden and shown again", [](Probe& a, Probe&, Probe&) { a.hide(); a.show(); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New probes for each case, so no count or activation carries over; only the first is
        // shown here.
        Probe first(100), second(300), hidden(500);
        showActive(first);
        // Forgets the activation that showActive waited for, so that the counts come from the
        // steps alone.
        first.activations = 0;
        c.steps(first, second, hidden);
        // Ends the last event, whose Activate may still be waiting when the steps return.
        pump();
        EXPECT_EQ(first.activations, c.firstActivations);
        EXPECT_EQ(second.activations, c.secondActivations);
        EXPECT_EQ(hidden.activations, 0) << "a hidden form is never activated";
    }
}

}  // namespace
