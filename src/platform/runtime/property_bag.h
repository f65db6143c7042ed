#pragma once
// The property bag: what a host keeps of one instance of a user control, key by key, in the
// order the keys were written. A read returns the key's default when the key is absent and
// converts a stored value to the key's type, failing when it cannot; a write stores the value
// only when it differs from the default.
#include "platform/drawing/font.h"
#include "platform/drawing/picture.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A picture is kept by reference, a font by value; an empty picture is none.
using PropertyValue = std::variant<int32_t, bool, std::wstring, FontSpec, PicturePtr>;

class PropertyBag {
public:
    PropertyBag() = default;
    // A stored set as a design gives it.
    PropertyBag(std::initializer_list<std::pair<std::wstring, PropertyValue>> entries);

    // Numbers, booleans (true is -1) and texts convert into each other where the text allows.
    int32_t readInteger(const std::wstring& key, int32_t defaultValue) const;
    bool readBoolean(const std::wstring& key, bool defaultValue) const;
    std::wstring readText(const std::wstring& key, const std::wstring& defaultValue) const;
    // Fonts and pictures are read only as what they are.
    FontSpec readFont(const std::wstring& key, const FontSpec& defaultValue) const;
    PicturePtr readPicture(const std::wstring& key, const PicturePtr& defaultValue) const;

    void write(const std::wstring& key, PropertyValue value, const PropertyValue& defaultValue);

    // The stored value of a key, or null.
    const PropertyValue* find(const std::wstring& key) const;
    std::vector<std::wstring> keys() const;

private:
    void put(const std::wstring& key, PropertyValue value);

    std::vector<std::pair<std::wstring, PropertyValue>> entries_;
};

}  // namespace platform
