/*
 * Decodes picture bytes through OLE: the two functions needed are looked up once, then the bytes
 * are copied into global memory, wrapped in a stream and read from there. Missing functions,
 * memory or stream raise an error naming the file, while bytes that OLE rejects give null, which
 * leaves the message to the caller.
 */
#include "platform/drawing/ole_picture.h"

#include "platform/drawing/picture.h"
#include "platform/win32/errors.h"
#include "platform/win32/system_library.h"

#include <ole2.h>
#include <olectl.h>

#include <cstring>

namespace platform {
namespace {

// The functions OLE's picture loading takes, found once; null where the system lacks one.
struct OleFunctions {
    decltype(::CreateStreamOnHGlobal)* createStream = nullptr;
    decltype(::OleLoadPicture)* loadPicture = nullptr;
};

const OleFunctions& ole() {
    // Static like the pointers found in them, which would dangle if a library were unloaded.
    static SystemLibrary ole32(L"ole32.dll");
    static SystemLibrary oleaut32(L"oleaut32.dll");
    static const OleFunctions functions = [] {
        // Some decoders (Wine's, of GIF and JPEG) are COM objects: the thread joins OLE first.
        if (auto* initialize = ole32.find<decltype(::OleInitialize)>("OleInitialize")) initialize(nullptr);
        return OleFunctions{ole32.find<decltype(::CreateStreamOnHGlobal)>("CreateStreamOnHGlobal"),
                            oleaut32.find<decltype(::OleLoadPicture)>("OleLoadPicture")};
    }();
    return functions;
}

}  // namespace

ComPtr<IPicture> decodeWithOle(const std::vector<uint8_t>& bytes, const std::wstring& path) {
    const OleFunctions& functions = ole();
    if (!functions.createStream || !functions.loadPicture) throw Error(std::wstring(kCannotReadPicture) + L"\n" + path);
    // A movable block of 0 bytes would be created as discarded, so empty input still gets one
    // byte.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
    if (!memory) failWithSystemError(L"Не хватает памяти для рисунка.", path, GetLastError());
    if (void* p = GlobalLock(memory)) {
        if (!bytes.empty()) memcpy(p, bytes.data(), bytes.size());
        GlobalUnlock(memory);
    }
    ComPtr<IStream> stream;
    // TRUE hands the memory to the stream, which frees it on its last release; only after a
    // failure must it be freed here.
    if (FAILED(functions.createStream(memory, TRUE, stream.put()))) {
        GlobalFree(memory);
        throw Error(std::wstring(kCannotReadPicture) + L"\n" + path);
    }
    ComPtr<IPicture> picture;
    if (FAILED(functions.loadPicture(stream.get(), static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                     picture.putVoid())))
        return ComPtr<IPicture>();
    return picture;
}

}  // namespace platform
