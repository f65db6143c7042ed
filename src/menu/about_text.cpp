#include "menu/about_text.h"

namespace menu {
namespace {

constexpr wchar_t kProductName[] = L"Vesmira v2.0";
constexpr wchar_t kMadeIn[] = L"Программа сделана в 2004 году ";
// In the instrumental case: the sentence reads "made by ...".
constexpr wchar_t kAuthor[] = L"командой Vesmira";
constexpr wchar_t kQuestions[] = L"Вопросы и пожелания на E-Mail: ";
constexpr wchar_t kContact[] = L"vesmira@example.org";
constexpr wchar_t kBlankLine[] = L"\r\n\r\n";

}  // namespace

std::wstring aboutText() {
    return std::wstring(kProductName) + kBlankLine + kMadeIn + kAuthor + kBlankLine + kQuestions + kContact;
}

}  // namespace menu
