// Ten thousand ticks with the picture on must leave the handles and memory as they were.
#include "face_fixture.h"
#include "platform/win32/handles.h"
#include "support/windows.h"

#include <winternl.h>

#include <cstdint>
#include <optional>

namespace {

using platform::HandleKind;
using testing_support::FaceTest;

// An entry of the process's GDI handle table, as Wine lays it out (as 64-bit Windows does).
struct GdiHandleEntry {
    uint64_t object;
    uint32_t owner;
    uint16_t unique;
    uint8_t type;
    uint8_t flags;
    uint64_t user;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr int kGdiHandleEntries = 0x10000;
constexpr uint16_t kStockObject = 0x80;

// GetGuiResources reads 0 under Wine: its table is what tells the GDI objects the process holds.
// A 32-bit process finds it through the 64-bit PEB, which Wine links from the TEB's GdiBatchCount.
#pragma GCC diagnostic push
// NtCurrentTeb reads the thread's segment at offset 0, which GCC takes for an empty array.
#pragma GCC diagnostic ignored "-Warray-bounds"
const GdiHandleEntry* gdiHandleTable() {
#ifdef _WIN64
    const auto* peb = reinterpret_cast<const uint8_t*>(reinterpret_cast<TEB*>(NtCurrentTeb())->ProcessEnvironmentBlock);
    return *reinterpret_cast<const GdiHandleEntry* const*>(peb + 0xF8);
#else
    const auto* teb = reinterpret_cast<const uint8_t*>(NtCurrentTeb());
    const uint32_t teb64 = *reinterpret_cast<const uint32_t*>(teb + 0xF70);
    if (!teb64) return nullptr;
    const uint64_t peb64 = *reinterpret_cast<const uint64_t*>(static_cast<uintptr_t>(teb64) + 0x60);
    return reinterpret_cast<const GdiHandleEntry*>(
        static_cast<uintptr_t>(*reinterpret_cast<const uint64_t*>(static_cast<uintptr_t>(peb64) + 0xF8)));
#endif
}
#pragma GCC diagnostic pop

// The process's live GDI objects, stock objects left out; nothing when there is no table.
std::optional<int> gdiObjectsOfProcess() {
    const GdiHandleEntry* table = gdiHandleTable();
    if (!table) return std::nullopt;
    int live = 0;
    for (int i = 0; i < kGdiHandleEntries; ++i)
        if (table[i].type != 0 && !(table[i].unique & kStockObject)) ++live;
    return live;
}

// The bytes in use in the process's heaps (PrivateUsage reads 0 under Wine).
size_t heapBytesInUse() {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    size_t total = 0;
    for (DWORD h = 0; h < count && h < 64; ++h) {
        if (!HeapLock(heaps[h])) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[h], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heaps[h]);
    }
    return total;
}

struct Usage {
    long owned[static_cast<int>(HandleKind::Count)];
    int gdi;
    size_t heap;
};

Usage usageNow() {
    Usage u{};
    for (int k = 0; k < static_cast<int>(HandleKind::Count); ++k) u.owned[k] = platform::liveHandles(static_cast<HandleKind>(k));
    u.gdi = gdiObjectsOfProcess().value_or(-1);
    u.heap = heapBytesInUse();
    return u;
}

TEST(GdiObjectsOfProcess, CountsWhatTheProcessMakesAndFrees) {
    const std::optional<int> before = gdiObjectsOfProcess();
    ASSERT_TRUE(before.has_value()) << "the process's GDI handle table is found";
    HBRUSH brushes[100];
    for (int i = 0; i < 100; ++i) brushes[i] = CreateSolidBrush(RGB(i, 0, 0));
    EXPECT_EQ(gdiObjectsOfProcess(), *before + 100);
    for (HBRUSH b : brushes) DeleteObject(b);
    EXPECT_EQ(gdiObjectsOfProcess(), *before);
}

TEST_F(FaceTest, TenThousandTicksWithThePictureLeakNothing) {
    testing_support::writeFileBytes(data.file(L"Pic.vmp"), testing_support::solidBmp(100, 30, 0x00406080));
    auto look = testing_support::faceLook();
    look.ShowPicture = -1;
    loadFace(look);
    auto& face = core::frmMain();
    face.show();
    face.tmrTime->setEnabled(false);

    auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            face.tmrTime_Timer();
            if (i % 100 == 0) testing_support::pumpUntil(nullptr, 0);
        }
        testing_support::pumpUntil(nullptr, 0);
    };
    run(500);  // warm-up: caches of the system libraries fill here
    const Usage before = usageNow();
    run(10000);
    const Usage after = usageNow();

    const char* names[] = {"windows", "GDI objects", "DCs", "icons", "kernel handles", "pictures"};
    for (int k = 0; k < static_cast<int>(HandleKind::Count); ++k)
        EXPECT_EQ(after.owned[k], before.owned[k]) << "owned " << names[k];
    ASSERT_GT(before.gdi, 0) << "the process's GDI objects are counted";
    EXPECT_EQ(after.gdi, before.gdi) << "GDI objects of the process";
    const long long growth = static_cast<long long>(after.heap) - static_cast<long long>(before.heap);
    EXPECT_LT(growth, 64 * 1024) << "the heaps grew by " << growth << " bytes";
    EXPECT_GT(before.owned[static_cast<int>(HandleKind::Picture)], 0) << "the face shows a picture";
}

}  // namespace
