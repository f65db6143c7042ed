// Ten thousand ticks with the picture on must leave the handles and memory as they were.
#include "face_fixture.h"
#include "platform/win32/handles.h"
#include "support/windows.h"

#include <psapi.h>

namespace {

using platform::HandleKind;
using testing_support::FaceTest;

struct Usage {
    long owned[static_cast<int>(HandleKind::Count)];
    DWORD gdi;
    DWORD user;
    SIZE_T privateBytes;
};

Usage usageNow() {
    Usage u{};
    for (int k = 0; k < static_cast<int>(HandleKind::Count); ++k) u.owned[k] = platform::liveHandles(static_cast<HandleKind>(k));
    u.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    u.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS_EX pmc{};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof(pmc));
    u.privateBytes = pmc.PrivateUsage;
    return u;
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
    EXPECT_EQ(after.gdi, before.gdi) << "GDI objects of the process";
    EXPECT_EQ(after.user, before.user) << "USER objects of the process";
    const long long growth = static_cast<long long>(after.privateBytes) - static_cast<long long>(before.privateBytes);
    EXPECT_LT(growth, 2 * 1024 * 1024) << "private memory grew by " << growth << " bytes";
    EXPECT_GT(before.owned[static_cast<int>(HandleKind::Picture)], 0) << "the face shows a picture";
}

}  // namespace
