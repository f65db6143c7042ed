/*
 * Stores values of several types under text keys in a plain list and converts them on the way out.
 * Each read looks its key up with find, returns the caller's default when nothing is stored, then
 * tries the stored types it can convert and ends in failConversion when none fits. Writing
 * compares with a default first and reaches the list through put, which the constructor calls
 * directly, so an initial set is kept whole.
 */
#include "platform/runtime/property_bag.h"

#include "platform/win32/errors.h"

#include <cerrno>
#include <cwchar>
#include <cwctype>
#include <limits>

namespace platform {
namespace {

// Read as a number, a stored true gives this value; readBoolean takes nonzero numbers as true, so
// it survives the round trip.
constexpr int32_t kStoredTrue = -1;

[[noreturn]] void failConversion(const std::wstring& key) {
    throw Error(L"Несоответствие типа: сохранённое значение свойства «" + key + L"» не подходит.");
}

// Case is ignored but blanks are not: "TRUE" matches "True", " True" does not.
bool sameWord(const std::wstring& text, const wchar_t* word) { return _wcsicmp(text.c_str(), word) == 0; }

// A whole decimal number in 32 bits, blanks allowed around it.
bool parseInteger(const std::wstring& text, int32_t& out) {
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    // wcstoll sets errno only on failure, so an old ERANGE left here would reject a good number.
    errno = 0;
    const long long value = std::wcstoll(begin, &end, 10);
    // No digits at all ("" or "abc") leaves end at begin; ERANGE means the number did not fit even
    // 64 bits.
    if (end == begin || errno == ERANGE) return false;
    while (*end && std::iswspace(*end)) ++end;
    // Text left after the blanks refuses the whole: "12 " gives 12, "12.5" and "12 3" fail.
    if (*end) return false;
    // "2147483648" parses as a 64-bit number and is stopped here, one above the largest int32_t.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(value);
    return true;
}

}  // namespace

PropertyBag::PropertyBag(std::initializer_list<std::pair<std::wstring, PropertyValue>> entries) {
    for (const auto& [key, value] : entries) put(key, value);
}

// The pointer leads into entries_, so it must not be kept across a put, which may move the
// entries.
const PropertyValue* PropertyBag::find(const std::wstring& key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

std::vector<std::wstring> PropertyBag::keys() const {
    std::vector<std::wstring> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
}

void PropertyBag::put(const std::wstring& key, PropertyValue value) {
    // An existing key is overwritten in place and so keeps its position in keys().
    for (auto& entry : entries_)
        if (entry.first == key) { entry.second = std::move(value); return; }
    entries_.emplace_back(key, std::move(value));
}

void PropertyBag::write(const std::wstring& key, PropertyValue value, const PropertyValue& defaultValue) {
    // Variants of different types count as different: integer 0 against a default of false is
    // stored.
    if (value != defaultValue) put(key, std::move(value));
}

int32_t PropertyBag::readInteger(const std::wstring& key, int32_t defaultValue) const {
    const PropertyValue* stored = find(key);
    if (!stored) return defaultValue;
    if (const auto* n = std::get_if<int32_t>(stored)) return *n;
    if (const auto* b = std::get_if<bool>(stored)) return *b ? kStoredTrue : 0;
    int32_t n = 0;
    if (const auto* t = std::get_if<std::wstring>(stored); t && parseInteger(*t, n)) return n;
    failConversion(key);
}

bool PropertyBag::readBoolean(const std::wstring& key, bool defaultValue) const {
    const PropertyValue* stored = find(key);
    if (!stored) return defaultValue;
    if (const auto* b = std::get_if<bool>(stored)) return *b;
    if (const auto* n = std::get_if<int32_t>(stored)) return *n != 0;
    if (const auto* t = std::get_if<std::wstring>(stored)) {
        // Words are tried before numbers: "false" and "0" give false, "-1" gives true, "yes"
        // fails.
        if (sameWord(*t, L"True")) return true;
        if (sameWord(*t, L"False")) return false;
        if (int32_t n = 0; parseInteger(*t, n)) return n != 0;
    }
    failConversion(key);
}

std::wstring PropertyBag::readText(const std::wstring& key, const std::wstring& defaultValue) const {
    const PropertyValue* stored = find(key);
    if (!stored) return defaultValue;
    if (const auto* t = std::get_if<std::wstring>(stored)) return *t;
    if (const auto* n = std::get_if<int32_t>(stored)) return std::to_wstring(*n);
    // These words read back through readBoolean, but readInteger fails on them.
    if (const auto* b = std::get_if<bool>(stored)) return *b ? L"True" : L"False";
    failConversion(key);
}

FontSpec PropertyBag::readFont(const std::wstring& key, const FontSpec& defaultValue) const {
    const PropertyValue* stored = find(key);
    if (!stored) return defaultValue;
    if (const auto* f = std::get_if<FontSpec>(stored)) return *f;
    failConversion(key);
}

PicturePtr PropertyBag::readPicture(const std::wstring& key, const PicturePtr& defaultValue) const {
    const PropertyValue* stored = find(key);
    if (!stored) return defaultValue;
    // A stored empty picture is returned as it is; the default serves only an absent key.
    if (const auto* p = std::get_if<PicturePtr>(stored)) return *p;
    failConversion(key);
}

}  // namespace platform
