// The button's composition, properties, persistence and lifecycle.
#include "controls/ds_button.h"

#include "controls/ds_button_colors.h"

namespace controls {
namespace {

using platform::Color;

constexpr unsigned kPollPeriodMs = 10;
// The images are squares of pixels at every resolution.
constexpr int kNormalImagePixels = 17;
constexpr int kIconImagePixels = 19;
// The caption's text at creation. onShow takes it as the sign that no caption was set; it differs
// from kDefaultCaption, so a button read without a stored caption keeps that default instead.
constexpr wchar_t kDesignCaption[] = L"dsButton";
constexpr wchar_t kHitAreaDesignText[] = L"Label2";

// Stored defaults.
constexpr Color kDefaultForeColor = platform::systemColor(COLOR_BTNTEXT);
constexpr bool kDefaultEnabled = true;
constexpr bool kDefaultFlag = false;
constexpr wchar_t kDefaultCaption[] = L"dsFlashButton";
// 12632256 is 0xC0C0C0, the same grey as kControlBackColor.
constexpr Color kDefaultMaskColor = 12632256;

// Colours are stored as 32-bit integers.
int32_t stored(Color c) { return static_cast<int32_t>(c); }
Color colorOf(int32_t n) { return static_cast<Color>(n); }

// Gives the -1 or 0 that the fields hold; their readers test against 0.
short flagOf(bool on) { return on ? -1 : 0; }

// Shared by the visible surface and, through makeCarrier, by the hidden carriers, so a change here
// reaches all four picture boxes.
platform::PictureBoxDesign surfaceDesign() {
    platform::PictureBoxDesign d;
    d.appearance = 0;
    d.borderStyle = 0;
    d.backColor = kControlBackColor;
    d.scalePixels = true;
    return d;
}

// A hidden carrier of one image. The control's scale is the pixel, so the carrier is sized in
// pixels; its drawing surface follows the size.
std::unique_ptr<platform::PictureBox> makeCarrier(HWND control, int sizePixels, Color backColor) {
    // Starts from the surface's design and overrides what a carrier needs: its own back colour, a
    // drawing that persists, and no visibility.
    platform::PictureBoxDesign d = surfaceDesign();
    d.backColor = backColor;
    d.persistentDrawing = true;
    d.visible = false;
    auto carrier = std::make_unique<platform::PictureBox>(control, d);
    carrier->move(0, 0, sizePixels, sizePixels);
    return carrier;
}

}  // namespace

// Makes no constituents. Nearly every property reads or writes one, so createConstituents must
// have run before they are used.
dsButton::dsButton() : UserControl(kControlBackColor) {}

// Picture1 comes first because the image, frame and labels are built on it. The hover and pressed
// carriers start with the hover colour behind their images, the normal one with the control's own.
void dsButton::createConstituents() {
    Picture1 = std::make_unique<platform::PictureBox>(hwnd(), surfaceDesign());
    Picture2 = makeCarrier(hwnd(), kNormalImagePixels, kControlBackColor);
    Picture3 = makeCarrier(hwnd(), kIconImagePixels, kHoverColor);
    Picture4 = makeCarrier(hwnd(), kIconImagePixels, kHoverColor);
    Timer1 = std::make_unique<platform::Timer>(*this, platform::TimerDesign{kPollPeriodMs, true});
    Image1 = std::make_unique<platform::ImageView>(*Picture1, platform::ImageViewDesign{});
    platform::ShapeDesign frame;
    frame.borderColor = kFrameColor;
    frame.visible = false;
    Shape1 = std::make_unique<platform::Shape>(*Picture1, frame);
    platform::LabelDesign caption;
    caption.text = kDesignCaption;
    caption.autoSize = true;
    Label1 = std::make_unique<platform::Label>(*Picture1, caption);
    platform::LabelDesign hitArea;
    hitArea.text = kHitAreaDesignText;
    Label2 = std::make_unique<platform::Label>(*Picture1, hitArea);

    // The handlers capture a plain this, which holds because the button owns the constituents.
    // Label2 covers the surface and takes the pointer events; the keyboard events come from
    // Picture1.
    Timer1->onTick = [this] { Timer1_Timer(); };
    Label2->onMouseDown = [this](short& b, short& s, float& x, float& y) { Label2_MouseDown(b, s, x, y); };
    Label2->onMouseMove = [this](short& b, short& s, float& x, float& y) { Label2_MouseMove(b, s, x, y); };
    Label2->onMouseUp = [this](short& b, short& s, float& x, float& y) { Label2_MouseUp(b, s, x, y); };
    Label2->onClick = [this] { Label2_Click(); };
    Label2->onDblClick = [this] { Label2_DblClick(); };
    Picture1->onKeyDown = [this](short& k, short& s) { Picture1_KeyDown(k, s); };
    Picture1->onKeyPress = [this](short& k) { Picture1_KeyPress(k); };
    Picture1->onKeyUp = [this](short& k, short& s) { Picture1_KeyUp(k, s); };
}

// Like most properties here, the colour has no field of its own: the constituent that shows it
// also stores it, so there is no second copy to keep in step.
Color dsButton::ForeColor() const { return Label1->foreColor(); }

void dsButton::letForeColor(Color New_ForeColor) {
    Label1->setForeColor(New_ForeColor);
    propertyChanged(L"ForeColor");
}

bool dsButton::Enabled() const { return Picture1->enabled(); }

// The icon and caption follow the surface, but the getter asks Picture1 alone. The host is told
// last, so that it finds the new value if it reads the property back.
void dsButton::letEnabled(bool New_Enabled) {
    Picture1->setEnabled(New_Enabled);
    Image1->setEnabled(New_Enabled);
    Label1->setEnabled(New_Enabled);
    propertyChanged(L"Enabled");
}

platform::FontSpec dsButton::Font() const { return Label1->font(); }

void dsButton::setFont(const platform::FontSpec& New_Font) {
    Label1->setFont(New_Font);
    propertyChanged(L"Font");
}

platform::PicturePtr dsButton::Picture() const { return Image1->picture(); }

bool dsButton::Toggle() const { return fields.Toggle != 0; }
bool dsButton::Value() const { return fields.Value != 0; }

std::wstring dsButton::Caption() const { return Label1->text(); }

// The mask colour is kept as the back colour of the hidden carrier Picture2; changing that back
// colour anywhere else changes this property too.
Color dsButton::MaskColor() const { return Picture2->backColor(); }

void dsButton::letMaskColor(Color New_MaskColor) {
    Picture2->setBackColor(New_MaskColor);
    propertyChanged(L"MaskColor");
}

// The icon starts with no extent.
void dsButton::onInitialize() {
    Image1->setWidth(0);
    Image1->setHeight(0);
}

void dsButton::onInitProperties() {
    fields.Toggle = 0;
    fields.Value = 0;
    Picture1->setBackColor(backColor());
    Shape1->setVisible(false);
}

// Values go straight to the constituents and fields, not through the let methods, so those
// assignments do not report a change to the host. A missing entry yields the default passed beside
// its name.
void dsButton::onReadProperties(const platform::PropertyBag& bag) {
    Label1->setForeColor(colorOf(bag.readInteger(L"ForeColor", stored(kDefaultForeColor))));
    Picture1->setEnabled(bag.readBoolean(L"Enabled", kDefaultEnabled));
    Label1->setFont(bag.readFont(L"Font", ambientFont()));
    setPicture(bag.readPicture(L"Picture", nullptr));
    fields.Toggle = flagOf(bag.readBoolean(L"Toggle", kDefaultFlag));
    fields.Value = flagOf(bag.readBoolean(L"Value", kDefaultFlag));
    Label1->setText(bag.readText(L"Caption", kDefaultCaption));
    Picture2->setBackColor(colorOf(bag.readInteger(L"MaskColor", stored(kDefaultMaskColor))));
}

// The last argument is the default, and must stay equal to the one onReadProperties passes for the
// same name; otherwise a value taken for the default here could come back as another. The flags go
// out as booleans, matching readBoolean.
void dsButton::onWriteProperties(platform::PropertyBag& bag) {
    bag.write(L"ForeColor", stored(Label1->foreColor()), stored(kDefaultForeColor));
    bag.write(L"Enabled", Picture1->enabled(), kDefaultEnabled);
    bag.write(L"Font", Label1->font(), ambientFont());
    bag.write(L"Picture", Picture(), platform::PicturePtr());
    bag.write(L"Toggle", fields.Toggle != 0, kDefaultFlag);
    bag.write(L"Value", fields.Value != 0, kDefaultFlag);
    bag.write(L"Caption", Label1->text(), std::wstring(kDefaultCaption));
    bag.write(L"MaskColor", stored(Picture2->backColor()), stored(kDefaultMaskColor));
}

void dsButton::onResize() { layout(); }

void dsButton::onShow() {
    // Clears the design text so that the hit area shows nothing over the button, then stretches it
    // across the surface. Scale and move agree because the surface is scaled in pixels.
    Label2->setText(L"");
    Label2->move(0, 0, static_cast<float>(Picture1->scaleWidth()), static_cast<float>(Picture1->scaleHeight()));
    // A caption still reading "dsButton" becomes the name the host gives the control, while "OK"
    // stays. A caption deliberately set to "dsButton" is replaced as well. The layout follows
    // because the caption sizes itself to its text.
    if (Label1->text() == kDesignCaption) Label1->setText(ambientDisplayName());
    layout();
}

// The host may leave an event unset, and calling an empty std::function throws, hence the test
// here and in the handlers below. The references are passed on, so a change made by the host's
// handler reaches the constituent that raised the event.
void dsButton::Label2_MouseDown(short& Button, short& Shift, float& X, float& Y) {
    if (MouseDown) MouseDown(Button, Shift, X, Y);
}

void dsButton::Label2_MouseUp(short& Button, short& Shift, float& X, float& Y) {
    if (MouseUp) MouseUp(Button, Shift, X, Y);
}

void dsButton::Label2_DblClick() {
    if (DblClick) DblClick();
}

void dsButton::Picture1_KeyDown(short& KeyCode, short& Shift) {
    if (KeyDown) KeyDown(KeyCode, Shift);
}

// The key code is passed by reference, so the host can replace it.
void dsButton::Picture1_KeyPress(short& KeyAscii) {
    if (KeyPress) KeyPress(KeyAscii);
}

void dsButton::Picture1_KeyUp(short& KeyCode, short& Shift) {
    if (KeyUp) KeyUp(KeyCode, Shift);
}

}  // namespace controls
