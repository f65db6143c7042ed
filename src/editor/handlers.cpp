// The handlers of the editor's controls: font, size, colours, picture, position and size bars.
#include "editor/frm_edit.h"
#include "editor/values.h"
#include "platform/drawing/picture.h"
#include "platform/win32/errors.h"
#include "platform/win32/file.h"
#include "platform/win32/program.h"
#include "skin/skins.h"

namespace editor {
namespace {
constexpr wchar_t kPictureFilter[] =
    L"Точечные рисунки|*.bmp|Другие точечные рисунки SkinPic|*.Pic|Рисунки в формате DATA (Не все файлы Dat|*.dat|"
    L"Системные фоны и рисунки (Не все файлы *.sys)|*.sys|Фоны и рисунки Vesmira v2.0|*.vmp|"
    L"Фоны Vesmira v3.0|*.vmpd|Файлы ресурсов BMP|*.bmr";

constexpr uint64_t kMebibyte = 1024 * 1024;

// Pic.vmp is read back whenever the face is drawn: stored larger than the reader takes, the
// picture would end the program at the next tick and at every start after.
void refuseLargerThanReadable(const platform::Picture& picture, const std::wstring& source) {
    const uint64_t bytes = picture.savedBytes();
    if (bytes <= platform::kLargestFile) return;
    const SIZE size = picture.sizePixels();
    throw platform::Error(L"Рисунок " + std::to_wstring(size.cx) + L" × " + std::to_wstring(size.cy) +
                          L" точек слишком велик: как точечный рисунок он займёт " + std::to_wstring(bytes) +
                          L" байт, а программа читает рисунки не больше " +
                          std::to_wstring(platform::kLargestFile / kMebibyte) + L" МБ (" +
                          std::to_wstring(platform::kLargestFile) + L" байт).\n" + source);
}
}  // namespace

void FrmEdit::chBold_Click() {
    Text1->setFontBold(chBold->value() != 0);
    explay();
}

void FrmEdit::chIt_Click() {
    Text1->setFontItalic(chIt->value() != 0);
    explay();
}

void FrmEdit::chLine_Click() {
    Text1->setFontUnderline(chLine->value() != 0);
    explay();
}

void FrmEdit::lstFonts_Click() {
    ClickedFont = lstFonts->text();
    Text1->setFontName(ClickedFont);
    explay();
}

void FrmEdit::sizeStep(int16_t next) {
    SizeCounter = next;
    lbSize->setCaption(std::to_wstring(SizeCounter));
    Text1->setFontSize(SizeCounter);
    explay();
}

void FrmEdit::Command1_Click() {
    if (const auto next = sizeUp(SizeCounter)) sizeStep(*next);
}

void FrmEdit::Command2_Click() {
    if (const auto next = sizeDown(SizeCounter)) sizeStep(*next);
}

// A cancelled colour dialog leaves the box as it was.
void FrmEdit::chooseColour(platform::PictureBox& target) {
    bool chosen = false;
    platform::ignoreFailure([&] { chosen = cd->showColor(); });
    if (chosen) platform::ignoreFailure([&] { target.setBackColor(cd->color()); });
    platform::ignoreFailure([this] { explay(); });
}

void FrmEdit::pcClr_Click() { chooseColour(*pcClr); }
void FrmEdit::pcBackColor_Click() { chooseColour(*pcBackColor); }

void FrmEdit::Check1_Click() { explay(); }
void FrmEdit::pcex_Click() { explay(); }

// Pic.vmp is written at once, and only with a picture just loaded: a cancel or a file that is no
// picture leaves both the box and the file alone. The box shows the picture once Pic.vmp holds
// it; a picture too large to be read back, or a write that fails, leaves the old file whole, and
// the user is told.
void FrmEdit::Pic_Click() {
    platform::ignoreFailure([this] {
        cd->setFilter(kPictureFilter);
        if (!cd->showOpen()) return;
        platform::PicturePtr chosen = platform::loadPicture(cd->fileName());
        try {
            refuseLargerThanReadable(*chosen, cd->fileName());
            chosen->save(skin::pictureFilePath());
        } catch (const platform::Error& e) {
            platform::showErrorMessage(e.message(), L"Vesmira", hwnd());
            return;
        }
        Pic->setPicture(chosen);
    });
}

void FrmEdit::Xsc_Change() { Xs->setCaption(std::to_wstring(Xsc->value())); }
void FrmEdit::Ysc_Change() { Ys->setCaption(std::to_wstring(Ysc->value())); }
void FrmEdit::Wsc_Change() { Ws->setCaption(std::to_wstring(Wsc->value())); }
void FrmEdit::Hsc_Change() { Hs->setCaption(std::to_wstring(Hsc->value())); }

}  // namespace editor
