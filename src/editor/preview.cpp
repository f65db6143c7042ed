// The preview: the current time in the look the controls describe.
#include "editor/frm_edit.h"
#include "editor/values.h"
#include "platform/win32/clock.h"
#include "platform/win32/errors.h"

namespace editor {
namespace {
constexpr wchar_t kFallbackFont[] = L"Arial";
}

// Each statement's failure is ignored; the next one runs.
void FrmEdit::explay() {
    using platform::ignoreFailure;
    ignoreFailure([this] { pcex->setAppearance(Check1->value()); });
    ignoreFailure([this] { pcex->setBackColor(pcBackColor->backColor()); });
    ignoreFailure([this] {
        pcex->setFillColor(pcClr->backColor());
        pcex->setForeColor(pcClr->backColor());
    });
    ignoreFailure([this] { pcex->setFontBold(chBold->value() != 0); });
    ignoreFailure([this] { pcex->setFontItalic(chIt->value() != 0); });
    ignoreFailure([this] { pcex->setFontSize(numberIn(lbSize->caption()).value()); });
    // Selecting it runs the list's Click, which draws the preview once more before this goes on.
    ignoreFailure([this] { if (lstFonts->text().empty()) lstFonts->setText(kFallbackFont); });
    ignoreFailure([this] { pcex->setFontName(lstFonts->text()); });
    ignoreFailure([this] { pcex->setFontUnderline(chLine->value() != 0); });
    ignoreFailure([this] { pcex->cls(); });
    ignoreFailure([this] { pcex->print(platform::timeText()); });
}

}  // namespace editor
