/*
 * Checks the bytes of the record that a tray passes to the shell for its icon. The bytes are read
 * at fixed offsets into Fields, which is compared as a whole, so a change in a field that should
 * have stayed shows up too. The tray's properties reach the record only through its calls: Add
 * stores window, id, callback message, icon and tip, Modify replaces icon, tip and flags, and
 * Delete leaves the values as they are. The tests therefore depend on the order in which
 * properties are set and calls are made.
 */
#include "tray_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace {

using notify_testing::TrayOnOwner;

// Where the shell reads each field: the 88-byte table in a 32-bit build, the platform's
// first-version layout in a 64-bit one.
struct Layout {
    size_t cbSize, hWnd, uID, uFlags, uCallbackMessage, hIcon, szTip, size;
};
#ifdef _WIN64
// Handles take 8 bytes and are aligned to 8, which leaves gaps of 4 bytes after cbSize and after
// uCallbackMessage. The tip starts at 40 and its 64 bytes end at 104; in the 32-bit layout there
// are no gaps and it ends at 24 + 64 = 88.
constexpr Layout kLayout{0, 8, 16, 20, 24, 32, 40, 104};
#else
constexpr Layout kLayout{0, 4, 8, 12, 16, 20, 24, 88};
#endif
// Ties the written offsets to the Windows header, so a build with a different layout or packing
// stops here and no test reads the wrong bytes.
static_assert(kLayout.hWnd == offsetof(NOTIFYICONDATAA, hWnd) && kLayout.uID == offsetof(NOTIFYICONDATAA, uID) &&
              kLayout.uFlags == offsetof(NOTIFYICONDATAA, uFlags) &&
              kLayout.uCallbackMessage == offsetof(NOTIFYICONDATAA, uCallbackMessage) &&
              kLayout.hIcon == offsetof(NOTIFYICONDATAA, hIcon) && kLayout.szTip == offsetof(NOTIFYICONDATAA, szTip) &&
              kLayout.size == NOTIFYICONDATAA_V1_SIZE);

constexpr uint32_t kCallbackMessage = 516;

// The record's fields as its bytes hold them.
struct Fields {
    uint32_t cbSize = 0;
    // As wide as a handle in either build, so reading it takes 4 or 8 bytes to match the layout.
    uintptr_t hWnd = 0;
    uint32_t uID = 0;
    uint32_t uFlags = 0;
    uint32_t uCallbackMessage = 0;
    uintptr_t hIcon = 0;
    // Sixty-four nulls, the tip of a record into which no text was stored.
    std::string szTip = std::string(64, '\0');
    bool operator==(const Fields&) const = default;
};

template <typename T>
T at(std::span<const std::byte> bytes, size_t offset) {
    // Copying the bytes avoids reading through a pointer that may be of the wrong type or
    // alignment. The offset plus the size of T must lie within the record.
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

Fields fieldsOf(const notify::tray& icon) {
    const auto bytes = icon.recordBytes();
    Fields f;
    f.cbSize = at<uint32_t>(bytes, kLayout.cbSize);
    f.hWnd = at<uintptr_t>(bytes, kLayout.hWnd);
    f.uID = at<uint32_t>(bytes, kLayout.uID);
    f.uFlags = at<uint32_t>(bytes, kLayout.uFlags);
    f.uCallbackMessage = at<uint32_t>(bytes, kLayout.uCallbackMessage);
    f.hIcon = at<uintptr_t>(bytes, kLayout.hIcon);
    // Takes all 64 bytes and does not stop at the null, so the filling after the text is compared
    // as well.
    f.szTip.assign(reinterpret_cast<const char*>(bytes.data() + kLayout.szTip), 64);
    return f;
}

// GoogleTest finds this function by its name and uses it in failure messages. The text is printed
// up to its null and the rest as a count: "Vesmira" is followed by 57 bytes.
void PrintTo(const Fields& f, std::ostream* os) {
    *os << "{cbSize " << f.cbSize << ", hWnd 0x" << std::hex << f.hWnd << ", uID 0x" << f.uID << std::dec
        << ", uFlags " << f.uFlags << ", uCallbackMessage " << f.uCallbackMessage << ", hIcon 0x" << std::hex
        << f.hIcon << std::dec << ", szTip \"" << f.szTip.c_str() << "\" + " << (64 - std::strlen(f.szTip.c_str()))
        << " bytes}";
}

// The tip field of an ASCII text of at most 63 characters.
std::string tipOf(const std::string& text) {
    // "Vesmira" takes 7 bytes, the null 1 and the blanks 56. A text of 63 characters leaves room
    // for the null alone.
    std::string tip = text + '\0';
    tip.resize(64, ' ');
    return tip;
}

uintptr_t value(const void* handle) { return reinterpret_cast<uintptr_t>(handle); }
// The id is the window handle cut to 32 bits, which loses nothing because Windows keeps window
// handles within 32 bits even in a 64-bit build.
uint32_t id(HWND window) { return static_cast<uint32_t>(value(window)); }

class TrayRecord : public TrayOnOwner {
protected:
    void SetUp() override {
        TrayOnOwner::SetUp();
        icon.Icon = application;
        icon.ToolTipText = L"Vesmira";
    }

    // What Add stores for the owner with these values.
    Fields added() const {
        Fields f;
        f.cbSize = kLayout.size;
        f.hWnd = value(owner.hwnd());
        f.uID = id(owner.hwnd());
        // 7 is NIF_MESSAGE, NIF_ICON and NIF_TIP together. Modify uses 6, without NIF_MESSAGE,
        // since it leaves the callback message alone.
        f.uFlags = 7;
        f.uCallbackMessage = kCallbackMessage;
        f.hIcon = value(application);
        f.szTip = tipOf("Vesmira");
        return f;
    }

    // These are shared system icons, so nothing has to destroy them.
    const HICON application = LoadIconW(nullptr, IDI_APPLICATION);
    const HICON information = LoadIconW(nullptr, IDI_INFORMATION);
};

// SetUp has already given the tray an icon and a tip, so this also shows that setting properties
// leaves the record untouched.
TEST_F(TrayRecord, NewInstanceHoldsZeros) {
    const auto bytes = icon.recordBytes();
    EXPECT_EQ(bytes.size(), kLayout.size);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; }));
}

TEST_F(TrayRecord, AddStoresTheOwnerAsWindowAndIdWithIconTipFlagsAndCallback) {
    icon.Add();
    EXPECT_EQ(fieldsOf(icon), added());
}

TEST_F(TrayRecord, ModifyTakesIconAndTipAndKeepsWhatAddStored) {
    icon.Add();
    // A second real window, so that a Modify which took over the tray's new hwnd would store a
    // different valid handle and be noticed.
    notify_testing::OwnerForm another;
    another.load({});
    icon.hwnd = another.hwnd();
    icon.Icon = information;
    icon.ToolTipText = L"Modified";
    icon.Modify();

    // Starting from what Add stores and changing three fields states that the other four stay the
    // same.
    Fields expected = added();
    expected.uFlags = 6;
    expected.hIcon = value(information);
    expected.szTip = tipOf("Modified");
    EXPECT_EQ(fieldsOf(icon), expected) << "window, id and callback message are still the owner's";
}

TEST_F(TrayRecord, DeleteSendsTheRecordAsItStands) {
    icon.Add();
    icon.Icon = information;
    icon.Modify();
    const Fields before = fieldsOf(icon);
    // Both properties change after the last Modify. If Delete filled the record again, the tip or
    // the window would differ from the copy taken before.
    icon.ToolTipText = L"Changed after Modify";
    icon.hwnd = nullptr;
    icon.Delete();
    EXPECT_EQ(fieldsOf(icon), before);
}

struct BeforeAdd {
    std::string name;
    void (notify::tray::*call)();
    uint32_t uFlags;
    bool takesIconAndTip;
};

class CallBeforeAdd : public TrayRecord, public testing::WithParamInterface<BeforeAdd> {};

TEST_P(CallBeforeAdd, SendsWindowAndIdZero) {
    const auto& c = GetParam();
    (icon.*c.call)();
    // Window, id and callback message stay zero because only Add stores them. Delete sets nothing
    // but the size here, so its tip remains 64 nulls without any blanks.
    Fields expected;
    expected.cbSize = kLayout.size;
    expected.uFlags = c.uFlags;
    if (c.takesIconAndTip) {
        expected.hIcon = value(application);
        expected.szTip = tipOf("Vesmira");
    }
    EXPECT_EQ(fieldsOf(icon), expected);
}

INSTANTIATE_TEST_SUITE_P(Calls, CallBeforeAdd,
                         testing::Values(BeforeAdd{"Modify", &notify::tray::Modify, 6, true},
                                         BeforeAdd{"Delete", &notify::tray::Delete, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TrayRecord, TipIsInTheSystemsAnsiCodePage) {
    // "Часы" in the code pages of Russian and Western settings.
    struct Page {
        UINT codePage;
        const char* tip;
    };
    // The expected bytes are written out, not converted, so the tray's conversion is not checked
    // against itself. Page 1252 has no Cyrillic letters and gives a question mark for each of the
    // four.
    const Page pages[] = {{1251, "\xD7\xE0\xF1\xFB"}, {1252, "????"}};
    const auto page = std::find_if(std::begin(pages), std::end(pages), [](const Page& p) { return p.codePage == GetACP(); });
    if (page == std::end(pages)) GTEST_SKIP() << "no answer written out for code page " << GetACP();
    icon.ToolTipText = L"Часы";
    icon.Add();
    // Ended by a null, the rest of the field blank.
    std::string expected = std::string(page->tip) + '\0';
    expected.resize(64, ' ');
    EXPECT_EQ(fieldsOf(icon).szTip, expected);
}

struct TipLength {
    size_t length;
    size_t kept;
};

class TipInRecord : public TrayRecord, public testing::WithParamInterface<TipLength> {};

TEST_P(TipInRecord, HoldsTheFirst63CharactersThenANulThenSpaces) {
    const auto& c = GetParam();
    std::string text;
    // The letters run through the alphabet and start again, so a text cut one character too early
    // or too late differs from the expected one.
    for (size_t i = 0; i < c.length; ++i) text += char('A' + i % 26);
    icon.ToolTipText.assign(text.begin(), text.end());
    icon.Add();
    // Of 70 letters 63 are kept and the null fills the last byte, with no blanks. Ten letters are
    // followed by the null and 53 blanks.
    EXPECT_EQ(fieldsOf(icon).szTip, tipOf(text.substr(0, c.kept)));
}

INSTANTIATE_TEST_SUITE_P(Lengths, TipInRecord, testing::Values(TipLength{70, 63}, TipLength{10, 10}),
                         [](const auto& info) { return "Length" + std::to_string(info.param.length); });

}  // namespace
