/*
 * Builds the skin editor's window: fixed-size, three columns of framed controls over a row of
 * three buttons, laid out in twips. The helpers in the unnamed namespace turn a place and a
 * caption into a design record, and createControls makes each control from such a record inside
 * its parent's window. Handlers are attached once every control exists, since a click on one
 * control redraws the preview from many others. The form also holds the clock's timer still while
 * it is active and starts it again when it unloads.
 */
#include "editor/frm_edit.h"

#include "core/frm_main.h"

namespace editor {
namespace {

using platform::TwipsRect;

// The value of RUSSIAN_CHARSET in the Windows headers. The styled check boxes ask for it by number
// so that their Russian captions get Cyrillic glyphs from "MS Sans Serif".
constexpr int kCyrillicCharset = 204;
constexpr platform::Color kMagenta = 0x00FF00FF;
// The top of the X and Y bars and of the height bar too, so changing it alters all three. Only the
// width bar runs on to kWidthMax.
constexpr int kPositionMax = 700;
constexpr int kWidthMax = 3000;

// The client area has to hold the whole layout: the right-hand frame ends at 5880 + 5175 = 11055
// of 11100, and the bottom buttons at 6360 + 375 = 6735 of 6750. A wider column or a lower button
// needs these two numbers raised with it.
platform::FormDesign design() {
    platform::FormDesign d;
    d.caption = L"SkinEdit";
    d.border = platform::FormBorder::FixedSingle;
    d.minButton = false;
    d.maxButton = false;
    d.clientWidth = 11100;
    d.clientHeight = 6750;
    d.dialogKeys = true;
    return d;
}

platform::FrameDesign frame(TwipsRect place, const wchar_t* caption) {
    platform::FrameDesign d;
    d.place = place;
    d.caption = caption;
    d.font = platform::defaultControlFont();
    return d;
}

// Left alignment is the default; the size between the - and + buttons is the one label that asks
// for centring, so that it stays in the middle as its digits grow.
platform::StaticLabelDesign label(TwipsRect place, const wchar_t* caption,
                                  platform::Alignment alignment = platform::Alignment::Left) {
    platform::StaticLabelDesign d;
    d.place = place;
    d.caption = caption;
    d.alignment = alignment;
    return d;
}

platform::NativeDesign button(TwipsRect place, const wchar_t* caption) {
    platform::NativeDesign d;
    d.place = place;
    d.caption = caption;
    return d;
}

// A check box in the dialog font, or in its own style of the Cyrillic "MS Sans Serif".
platform::CheckBoxDesign check(TwipsRect place, const wchar_t* caption, int value = 0) {
    platform::CheckBoxDesign d;
    d.place = place;
    d.caption = caption;
    d.value = value;
    return d;
}

// Starts from check(), so the box is unchecked, then replaces the font as a whole. The three flags
// follow FontSpec's order of bold, italic, underline; each caller sets one of them, so the caption
// is a sample of the style it switches on.
platform::CheckBoxDesign styled(TwipsRect place, const wchar_t* caption, bool bold, bool italic, bool underline) {
    platform::CheckBoxDesign d = check(place, caption);
    d.font = platform::FontSpec{L"MS Sans Serif", 8.25f, bold, italic, underline, kCyrillicCharset};
    return d;
}

platform::PictureBoxDesign box(TwipsRect place, platform::Color backColor) {
    platform::PictureBoxDesign d;
    d.place = place;
    d.backColor = backColor;
    return d;
}

// Each bar starts at 0 and moves by 1 for an arrow and for a click in its track alike. A negative
// number can therefore come only from the stored settings, never from moving a bar.
platform::ScrollBarDesign bar(TwipsRect place, bool vertical, int max) {
    platform::ScrollBarDesign d;
    d.place = place;
    d.vertical = vertical;
    d.min = 0;
    d.max = max;
    d.smallChange = 1;
    d.largeChange = 1;
    return d;
}

}  // namespace

FrmEdit::FrmEdit() : Form(design()) {}

// Order matters here: a frame comes before the controls inside it, because they need its window
// handle, and their places count from that frame's corner, not from the form's. Captions and
// values given here last only until GetSett loads the settings.
void FrmEdit::createControls() {
    using platform::Alignment;
    const HWND form = hwnd();

    Frame1 = std::make_unique<platform::Frame>(form, frame({120, 120, 2775, 6135}, L"Шрифт"));
    const HWND f1 = Frame1->hwnd();
    lstFonts = std::make_unique<platform::ListBox>(f1, platform::ListBoxDesign{{120, 240, 2535, 1425}});
    chBold = std::make_unique<platform::CheckBox>(f1, styled({240, 1800, 1815, 255}, L"Жирный", true, false, false));
    chIt = std::make_unique<platform::CheckBox>(f1, styled({240, 2040, 1455, 255}, L"Курсив", false, true, false));
    chLine = std::make_unique<platform::CheckBox>(f1, styled({240, 2280, 1935, 255}, L"Подчеркнутый", false, false, true));
    Label1 = std::make_unique<platform::StaticLabel>(f1, label({240, 2640, 1935, 255}, L"Размер"));
    Command2 = std::make_unique<platform::CommandButton>(f1, button({0, 2880, 495, 255}, L"-"));
    // This caption is data as well as display: the preview and the commit both parse it with
    // numberIn, so it must stay a bare number. SizeCounter still holds 0 at this point; GetSett
    // brings the two together.
    lbSize = std::make_unique<platform::StaticLabel>(f1, label({840, 2880, 855, 255}, L"9", Alignment::Center));
    Command1 = std::make_unique<platform::CommandButton>(f1, button({2280, 2880, 495, 255}, L"+"));
    // A line is drawn on the frame and has no parent handle to take, so it receives the Frame
    // object itself.
    Line1 = std::make_unique<platform::Line>(*Frame1, platform::LineDesign{0, 3240, 2760, 3240});
    platform::TextBoxDesign text1;
    text1.place = {240, 3360, 2175, 2685};
    text1.caption = L"10:00:43";
    text1.multiLine = true;
    Text1 = std::make_unique<platform::TextBox>(f1, text1);

    Frame2 = std::make_unique<platform::Frame>(form, frame({3000, 120, 2775, 6135}, L"Цвет и фон"));
    const HWND f2 = Frame2->hwnd();
    SkinLabel1 = std::make_unique<platform::StaticLabel>(f2, label({240, 360, 2055, 255}, L"Цвет шрифта"));
    pcClr = std::make_unique<platform::PictureBox>(f2, box({240, 720, 2295, 735}, kMagenta));
    SkinLAbel2 = std::make_unique<platform::StaticLabel>(f2, label({240, 1680, 2295, 255}, L"Задний цвет"));
    pcBackColor = std::make_unique<platform::PictureBox>(f2, box({240, 2040, 2295, 735}, platform::systemColor(COLOR_BTNFACE)));
    SkinLabel3 = std::make_unique<platform::StaticLabel>(f2, label({240, 2880, 2055, 255}, L"Вид"));
    platform::PictureBoxDesign preview = box({240, 3240, 2295, 1695}, platform::systemColor(COLOR_BTNFACE));
    preview.foreColor = kMagenta;
    preview.fillColor = kMagenta;
    // It keeps its drawing when the window system repaints it.
    preview.persistentDrawing = true;
    pcex = std::make_unique<platform::PictureBox>(f2, preview);
    SkinLabel4 = std::make_unique<platform::StaticLabel>(f2, label({240, 5040, 2055, 255}, L"Тип"));
    // Starts checked, unlike the other boxes; GetSett then sets it from the stored Inset.
    Check1 = std::make_unique<platform::CheckBox>(f2, check({240, 5280, 1215, 255}, L"Врезной", 1));
    Check2 = std::make_unique<platform::CheckBox>(f2, check({240, 5640, 2415, 255}, L"Граница, если не врезной"));

    Frame3 = std::make_unique<platform::Frame>(form, frame({5880, 120, 5175, 6135}, L"Картинка, положение и размер"));
    const HWND f3 = Frame3->hwnd();
    Label2 = std::make_unique<platform::StaticLabel>(f3, label({120, 240, 4455, 255}, L"Фоновый рисунок"));
    Pic = std::make_unique<platform::PictureBox>(f3, box({120, 480, 4935, 2895}, platform::systemColor(COLOR_BTNFACE)));
    chPic = std::make_unique<platform::CheckBox>(f3, check({120, 3480, 4935, 255}, L"Показывать рисунок"));

    Frame4 = std::make_unique<platform::Frame>(f3, frame({120, 3840, 2535, 2175}, L"Положение"));
    const HWND f4 = Frame4->hwnd();
    Label3 = std::make_unique<platform::StaticLabel>(f4, label({120, 240, 255, 255}, L"X -"));
    // The letters in Xs, Ys, Hs and Ws are not numbers, so should loading fail to replace them,
    // numberIn yields nothing and the commit keeps the stored position and size.
    Xs = std::make_unique<platform::StaticLabel>(f4, label({360, 240, 495, 255}, L"X"));
    Label4 = std::make_unique<platform::StaticLabel>(f4, label({120, 600, 255, 255}, L"Y -"));
    Ys = std::make_unique<platform::StaticLabel>(f4, label({360, 600, 495, 255}, L"Y"));
    Ysc = std::make_unique<platform::ScrollBar>(f4, bar({480, 960, 255, 855}, true, kPositionMax));
    Label5 = std::make_unique<platform::StaticLabel>(f4, label({360, 1320, 135, 255}, L"Y"));
    Label6 = std::make_unique<platform::StaticLabel>(f4, label({1080, 1560, 135, 255}, L"X"));
    Xsc = std::make_unique<platform::ScrollBar>(f4, bar({720, 1800, 855, 255}, false, kPositionMax));

    Frame5 = std::make_unique<platform::Frame>(f3, frame({2760, 3840, 2295, 2175}, L"Размер"));
    const HWND f5 = Frame5->hwnd();
    Label7 = std::make_unique<platform::StaticLabel>(f5, label({120, 240, 735, 255}, L"Высота -"));
    Hs = std::make_unique<platform::StaticLabel>(f5, label({960, 240, 855, 255}, L"H"));
    Label8 = std::make_unique<platform::StaticLabel>(f5, label({120, 600, 735, 255}, L"Ширина -"));
    Ws = std::make_unique<platform::StaticLabel>(f5, label({960, 600, 1215, 255}, L"W"));
    Hsc = std::make_unique<platform::ScrollBar>(f5, bar({120, 960, 255, 855}, true, kPositionMax));
    Label9 = std::make_unique<platform::StaticLabel>(f5, label({360, 1200, 135, 255}, L"H"));
    Label10 = std::make_unique<platform::StaticLabel>(f5, label({960, 1560, 255, 255}, L"W"));
    Wsc = std::make_unique<platform::ScrollBar>(f5, bar({360, 1800, 855, 255}, false, kWidthMax));

    Command3 = std::make_unique<platform::CommandButton>(form, button({0, 6360, 2895, 375}, L"ОК"));
    Command4 = std::make_unique<platform::CommandButton>(form, button({3000, 6360, 5055, 375}, L"Отмена"));
    Command5 = std::make_unique<platform::CommandButton>(form, button({8160, 6360, 2895, 375}, L"Применить"));
    // One dialog object serves both colour boxes and the picture's file choice, with the form as
    // its owner window.
    cd = std::make_unique<platform::CommonDialog>(form);

    // From here on a changed control runs its handler at once. Attached earlier, a handler could
    // reach explay while pcex or Text1 is still null, and ignoreFailure is no help against a null
    // pointer. chPic and Check2 get no handler, because the preview shows neither picture nor
    // border; the commit reads them directly.
    chBold->onClick = [this] { chBold_Click(); };
    chIt->onClick = [this] { chIt_Click(); };
    chLine->onClick = [this] { chLine_Click(); };
    lstFonts->onClick = [this] { lstFonts_Click(); };
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    pcClr->onClick = [this] { pcClr_Click(); };
    pcBackColor->onClick = [this] { pcBackColor_Click(); };
    Check1->onClick = [this] { Check1_Click(); };
    pcex->onClick = [this] { pcex_Click(); };
    Pic->onClick = [this] { Pic_Click(); };
    // The bars only write into their labels. The commit reads the labels, so a bar without its
    // handler would move and change nothing.
    Xsc->onChange = [this] { Xsc_Change(); };
    Ysc->onChange = [this] { Ysc_Change(); };
    Wsc->onChange = [this] { Wsc_Change(); };
    Hsc->onChange = [this] { Hsc_Change(); };
    Command3->onClick = [this] { Command3_Click(); };
    Command4->onClick = [this] { Command4_Click(); };
    Command5->onClick = [this] { Command5_Click(); };
}

// Stops the clock's ticks while the user edits. OK and Cancel must restart them by hand, as hiding
// the form does not unload it.
void FrmEdit::onActivate() { core::frmMain().tmrTime->setEnabled(false); }

// The close button goes through neither OK nor Cancel, so the ticks are restarted here; otherwise
// the clock would stand still after the editor is gone.
void FrmEdit::onUnload() { core::frmMain().tmrTime->setEnabled(true); }

}  // namespace editor
