// The button's picture processing and layout. Both ignore failures statement by statement.
#include "controls/ds_button.h"

#include "controls/ds_button_layout.h"
#include "controls/ds_button_pixels.h"
#include "platform/win32/errors.h"
#include "platform/win32/windows_calls.h"

namespace controls {
namespace {

using platform::ignoreFailure;

// A carrier's drawing surface, its device context fetched anew for every pixel.
class CarrierPixels {
public:
    explicit CarrierPixels(platform::PictureBox& carrier) : carrier_(carrier) {}
    COLORREF get(int x, int y) const { return platform::win::GetPixel(dc(), x, y); }
    void set(int x, int y, COLORREF colour) const { platform::win::SetPixel(dc(), x, y, colour); }

private:
    // Throws when the carrier has no surface; processIconPixels ignores that for each statement,
    // so a failed read keeps the colour read before it.
    HDC dc() const {
        platform::Surface* surface = carrier_.surface();
        if (!surface) throw platform::Error(L"Носитель изображения без поверхности рисования.");
        return surface->dc();
    }

    platform::PictureBox& carrier_;
};

}  // namespace

// Picture2 holds the normal image, Picture3 the hover one and Picture4 the pressed one. Layout
// comes last because the new icon's width decides the caption's room.
void dsButton::setPicture(const platform::PicturePtr& New_Picture) {
    ignoreFailure([&] { Picture2->setPicture(New_Picture); });
    // The icon images start afresh, so nothing of an earlier picture survives in them.
    ignoreFailure([&] { Picture3->cls(); });
    ignoreFailure([&] { Picture4->cls(); });
    // The mask colour with the picture over it at its natural size, clipped to the carrier.
    ignoreFailure([&] { Picture2->cls(); });
    CarrierPixels normal(*Picture2);
    CarrierPixels hover(*Picture3);
    CarrierPixels pressed(*Picture4);
    // Rewrites Picture2's own pixels, so it has to run after the clearing above and before Image1
    // is given the image.
    processIconPixels(normal, hover, pressed, [&] { return Picture2->backColor(); });
    ignoreFailure([&] { Image1->setPicture(Picture2->image()); });
    ignoreFailure([&] { propertyChanged(L"Picture"); });
    layout();
}

// A picture object with a zero handle counts as no picture, and the caption is then centred on the
// whole surface.
bool dsButton::iconHasPicture() const { return Image1->picture() && Image1->picture()->handle() != 0; }

float dsButton::currentCaptionRoom() const {
    return captionRoom(static_cast<float>(Picture1->scaleWidth()), iconHasPicture(), Image1->width());
}

// The order matters: the surface is sized first because everything else is measured from it, and
// the caption is narrowed before it is centred.
void dsButton::layout() {
    ignoreFailure([&] { Picture1->move(0, 0, scaleWidth(), scaleHeight()); });
    ignoreFailure([&] {
        Label2->move(0, 0, static_cast<float>(Picture1->scaleWidth()), static_cast<float>(Picture1->scaleHeight()));
    });
    ignoreFailure([&] { Image1->move(kIconLeft, iconTop(static_cast<float>(Picture1->scaleHeight()))); });
    float room = 0;
    ignoreFailure([&] { room = currentCaptionRoom(); });
    std::wstring text;
    ignoreFailure([&] { text = Label1->text(); });
    // The text is set again with autosize on, so the width tested next is the caption's own and
    // not one left by an earlier narrowing.
    ignoreFailure([&] { Label1->setAutoSize(true); });
    ignoreFailure([&] { Label1->setText(text); });
    ignoreFailure([&] {
        if (const auto narrowed = narrowedCaptionWidth(Label1->width(), room)) Label1->setWidth(*narrowed);
    });
    ignoreFailure([&] {
        const float W = static_cast<float>(Picture1->scaleWidth());
        const float H = static_cast<float>(Picture1->scaleHeight());
        Label1->move(captionLeft(W, Label1->width(), iconHasPicture(), Image1->width(), Image1->left()),
                     captionTop(H, Label1->height()));
    });
    // Taken after the move, since the hover and click handlers shift the icon by one pixel from
    // these whole-number bases.
    ignoreFailure([&] { fields.IconBaseLeft = roundToEven(Image1->left()); });
    ignoreFailure([&] { fields.IconBaseTop = roundToEven(Image1->top()); });
}

// Failures here reach the caller, unlike those inside layout: one before the last line leaves the
// button without a new layout.
void dsButton::letCaption(const std::wstring& New_Caption) {
    Label1->setText(New_Caption);
    propertyChanged(L"Caption");
    const float room = currentCaptionRoom();
    if (const auto narrowed = narrowedCaptionWidth(Label1->width(), room)) Label1->setWidth(*narrowed);
    layout();
}

}  // namespace controls
