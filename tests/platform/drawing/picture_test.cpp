/*
 * Checks loading, drawing and saving of pictures through real files in a temporary folder, then
 * the PictureFile that keeps a picture between loads. Pictures are judged by single pixels drawn
 * on a surface, by size and by saved bytes; failures by the text of the Error thrown. The
 * PictureFile tests write a file, load it, change it on disk and load again. There a change made
 * while the file is kept goes through the fixture's change(), which waits for the system's report,
 * so the next load is not asked too early.
 */
#include "platform/drawing/picture.h"

#include "platform/drawing/picture_file.h"
#include "platform/drawing/surface.h"
#include "platform/win32/errors.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::readFileBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

// Draws the whole picture anew for each pixel asked. The surface starts as RGB(1, 2, 3), which no
// test here expects, so a picture that draws nothing cannot pass.
COLORREF pixelOf(const platform::Picture& picture, int x, int y) {
    const SIZE size = picture.sizePixels();
    platform::Surface surface(size.cx, size.cy, RGB(1, 2, 3));
    picture.draw(surface.dc(), 0, 0);
    return GetPixel(surface.dc(), x, y);
}

// A 2 x 1 GIF: a red pixel and a blue one.
const std::vector<uint8_t> kGif = {
    'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,             // screen, 2-colour table
    0xFF, 0, 0, 0, 0, 0xFF,                                           // red, blue
    0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,                                  // image descriptor
    2, 2, 0x44, 0x0A, 0,                                              // LZW data: 0, 1
    0x3B};

TEST(Picture, FormatComesFromTheContentNotTheName) {
    TempFolder dir;
    const std::wstring bmp = dir.path() + L"\\Pic.vmp";
    // The colour is given as 0x00RRGGBB, so 0x00FF8000 must come back as RGB(0xFF, 0x80, 0x00);
    // red and blue exchanged would show.
    writeFileBytes(bmp, testing_support::solidBmp(5, 3, 0x00FF8000));
    const auto picture = platform::loadPicture(bmp);
    EXPECT_EQ(picture->kind(), platform::Picture::Kind::Bitmap);
    EXPECT_EQ(picture->sizePixels().cx, 5);
    EXPECT_EQ(picture->sizePixels().cy, 3);
    EXPECT_NE(picture->handle(), 0u);
    EXPECT_EQ(pixelOf(*picture, 2, 1), RGB(0xFF, 0x80, 0x00));

    // A GIF under a bitmap's name: a loader that went by the extension would fail here.
    const std::wstring gif = dir.path() + L"\\picture.bmp";
    writeFileBytes(gif, kGif);
    const auto fromGif = platform::loadPicture(gif);
    EXPECT_EQ(fromGif->sizePixels().cx, 2);
    EXPECT_EQ(pixelOf(*fromGif, 0, 0), RGB(0xFF, 0, 0));
    EXPECT_EQ(pixelOf(*fromGif, 1, 0), RGB(0, 0, 0xFF));
}

TEST(Picture, BitmapsAndGifsAreSavedAsWindowsBitmaps) {
    TempFolder dir;
    writeFileBytes(dir.path() + L"\\in.gif", kGif);
    platform::loadPicture(dir.path() + L"\\in.gif")->save(dir.path() + L"\\out.vmp");
    const auto saved = readFileBytes(dir.path() + L"\\out.vmp");
    // 54 bytes are the two headers of a bitmap, so there must be something after them. The
    // assertion also ends the test before saved[0] is read from an empty file.
    ASSERT_GT(saved.size(), 54u);
    EXPECT_EQ(saved[0], 'B');
    EXPECT_EQ(saved[1], 'M');
    const auto again = platform::loadPicture(dir.path() + L"\\out.vmp");
    EXPECT_EQ(pixelOf(*again, 0, 0), RGB(0xFF, 0, 0));
    EXPECT_EQ(pixelOf(*again, 1, 0), RGB(0, 0, 0xFF));
}

// A 1 x 1 32-bit icon.
const std::vector<uint8_t> kIcon = {0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 32, 0, 48, 0, 0, 0, 22, 0, 0, 0,
                                    40, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 8, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0x00, 0x00, 0xFF, 0xFF,  // red, opaque
                                    0, 0, 0, 0};             // mask row

TEST(Picture, IconsAreSavedInTheirOwnFormat) {
    TempFolder dir;
    const std::wstring icon = dir.path() + L"\\in.ico";
    const std::vector<uint8_t>& ico = kIcon;
    writeFileBytes(icon, ico);
    const auto picture = platform::loadPicture(icon);
    EXPECT_EQ(picture->kind(), platform::Picture::Kind::Icon);
    picture->save(dir.path() + L"\\out.vmp");
    // Compared byte for byte, so even a rewritten header with the same pixels would fail.
    EXPECT_EQ(readFileBytes(dir.path() + L"\\out.vmp"), ico);
}

// What the editor measures against the largest file the program reads before it writes Pic.vmp.
TEST(Picture, SavedBytesIsTheLengthOfWhatSaveWrites) {
    TempFolder dir;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint64_t saved;
    };
    // The expected lengths are two headers and rows filled up to four bytes: 2 pixels take 6
    // bytes, so 8, and 62 in all; 7 pixels take 21, so 24, and 126 for three rows.
    const Case cases[] = {
        {"a 2 x 1 GIF, as a bitmap of 24-bit rows of 8 bytes", kGif, 54 + 8},
        {"a 7 x 3 bitmap of 256 colours, as one of 24-bit rows of 24 bytes",
         testing_support::palettedBmp(7, 3, 0x00FF0000), 54 + 3 * 24},
        {"an icon, as itself", kIcon, kIcon.size()},
    };
    for (const Case& c : cases) {
        writeFileBytes(dir.path() + L"\\in", c.bytes);
        const auto picture = platform::loadPicture(dir.path() + L"\\in");
        EXPECT_EQ(picture->savedBytes(), c.saved) << c.what;
        picture->save(dir.path() + L"\\out");
        EXPECT_EQ(readFileBytes(dir.path() + L"\\out").size(), c.saved) << c.what;
    }
}

TEST(Picture, MissingEmptyOrForeignFilesFailNamingTheFile) {
    TempFolder dir;
    const std::wstring junk = dir.path() + L"\\junk.vmp";
    const std::wstring empty = dir.path() + L"\\empty.vmp";
    const std::wstring truncated = dir.path() + L"\\cut.vmp";
    writeFileBytes(junk, {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});
    writeFileBytes(empty, {});
    auto cut = testing_support::solidBmp(40, 40, 0x00FFFFFF);
    // 30 bytes end within the info header, which would reach to 54, so the signature is right but
    // the size and format cannot all be read.
    cut.resize(30);
    writeFileBytes(truncated, cut);
    for (const std::wstring& path : {dir.path() + L"\\absent.vmp", junk, empty, truncated}) {
        try {
            platform::loadPicture(path);
            ADD_FAILURE() << "loaded a picture that is not there";
        } catch (const platform::Error& e) {
            EXPECT_NE(e.message().find(path), std::wstring::npos);
        }
    }
}

// Larger than the program reads: the user is told so, with the file's length and the largest.
TEST(Picture, AFileLargerThanTheProgramReadsFailsSayingItIsTooLarge) {
    TempFolder dir;
    const std::wstring path = dir.path() + L"\\Pic.vmp";
    {
        // The share mode 0 keeps everyone else from opening the file until the handle is closed,
        // so CloseHandle has to come before the loads.
        HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end{};
        // One byte over the limit of 67108864. The end is set without writing any data, so the
        // test needs no buffer of that size.
        end.QuadPart = 64 * 1024 * 1024 + 1;
        EXPECT_TRUE(SetFilePointerEx(h, end, nullptr, FILE_BEGIN) && SetEndOfFile(h));
        CloseHandle(h);
    }
    platform::PictureFile kept(path);
    // Both ways of reading a file have to refuse it with the same message, which is compared
    // whole.
    const std::function<void()> loads[] = {[&] { platform::loadPicture(path); }, [&] { kept.load(); }};
    for (const auto& load : loads) {
        try {
            load();
            ADD_FAILURE() << "read a file larger than the program reads";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), L"Не удалось прочитать файл рисунка.\n" + path +
                                       L"\n\nФайл слишком велик: он занимает 67108865 байт, а программа читает файлы "
                                       L"не больше 64 МБ (67108864 байт).");
        }
    }
}

TEST(Picture, BitmapMadeInMemoryCanBeDrawnAndSaved) {
    platform::Surface surface(3, 2, RGB(0x10, 0x20, 0x30));
    // The marked pixel is in the last column and the bottom row, so a picture turned upside down
    // or mirrored would not have it at (2, 1).
    SetPixel(surface.dc(), 2, 1, RGB(0xFF, 0, 0));
    const auto picture = platform::Picture::fromBitmap(surface.copyBitmap());
    EXPECT_EQ(pixelOf(*picture, 2, 1), RGB(0xFF, 0, 0));
    EXPECT_EQ(pixelOf(*picture, 0, 0), RGB(0x10, 0x20, 0x30));
    TempFolder dir;
    picture->save(dir.path() + L"\\mem.bmp");
    EXPECT_EQ(pixelOf(*platform::loadPicture(dir.path() + L"\\mem.bmp"), 2, 1), RGB(0xFF, 0, 0));
}

// A picture file kept between loads must still give what the file holds at every load.
class PictureFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The picture lies in a folder of its own below the temporary one, so that a test can
        // delete that folder and make it again.
        folder = dir.path() + L"\\Data";
        CreateDirectoryW(folder.c_str(), nullptr);
        path = folder + L"\\Pic.vmp";
    }
    // Every picture is 8 x 6, so files of different colours have the same length and a change
    // cannot be told by size.
    void put(uint32_t rgb) { writeFileBytes(path, testing_support::solidBmp(8, 6, rgb)); }
    // A change made while the file is kept: the system reports it a moment later.
    void change(const std::function<void()>& make) {
        // A failed assertion here leaves only this function; the test that called it is marked as
        // failed but goes on.
        ASSERT_TRUE(testing_support::changeReported(folder, make)) << "the system reported no change";
    }
    COLORREF shown(platform::PictureFile& file) { return pixelOf(*file.load(), 4, 3); }

    TempFolder dir;
    std::wstring folder;
    std::wstring path;
};

TEST_F(PictureFileTest, EveryKindOfReplacementShowsAtTheNextLoad) {
    put(0x00FF0000);
    platform::PictureFile file(path);
    const auto first = file.load();
    // The results of the two loads are compared themselves, not their pixels: a picture decoded
    // again from the same bytes would look alike but not be equal to the first.
    EXPECT_EQ(file.load(), first) << "an untouched file is not decoded again";
    change([&] { put(0x00FF0000); });
    EXPECT_EQ(file.load(), first) << "the same bytes written again are not decoded again";

    struct Change {
        const char* name;
        uint32_t rgb;
        std::function<void(uint32_t)> make;
    };
    // The order matters: each colour differs from the one before it, so a stale picture is noticed
    // every time. The last step returns to the first colour, which would expose a picture kept
    // from the start only if the steps between had shown their own.
    const std::vector<Change> changes{
        {"the same size, other pixels", 0x0000FF00, [&](uint32_t rgb) { put(rgb); }},
        {"deleted, then written anew", 0x000000FF,
         [&](uint32_t rgb) {
             // Deletion and rewriting make up one change, and no load comes between them.
             DeleteFileW(path.c_str());
             put(rgb);
         }},
        {"another file renamed over it", 0x00FFFF00,
         [&](uint32_t rgb) {
             // The new file is written in the same folder, so the rename takes place wholly within
             // the folder that change() waits on.
             const std::wstring other = folder + L"\\new.tmp";
             writeFileBytes(other, testing_support::solidBmp(8, 6, rgb));
             MoveFileExW(other.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
         }},
        {"written back as it first was", 0x00FF0000, [&](uint32_t rgb) { put(rgb); }},
    };
    for (const Change& c : changes) {
        change([&] { c.make(c.rgb); });
        // Splits 0x00RRGGBB into its parts: 0x00FFFF00 gives RGB(0xFF, 0xFF, 0).
        EXPECT_EQ(shown(file), RGB(c.rgb >> 16, (c.rgb >> 8) & 0xFF, c.rgb & 0xFF)) << c.name;
    }
}

TEST_F(PictureFileTest, MissingFileFailsNamingItAtEveryLoadUntilItIsBack) {
    put(0x00FF0000);
    platform::PictureFile file(path);
    file.load();
    change([&] { DeleteFileW(path.c_str()); });
    // The second attempt shows that a failed load does not make the next one fall back on the
    // picture decoded earlier.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            file.load();
            ADD_FAILURE() << "load " << attempt << " gave a picture of a file that is gone";
        } catch (const platform::Error& e) {
            EXPECT_NE(e.message().find(path), std::wstring::npos);
        }
    }
    // Written without change(), so there is no wait for a report: after a failed load the next one
    // has to look at the file itself.
    put(0x000000FF);
    EXPECT_EQ(shown(file), RGB(0, 0, 0xFF));
    change([&] { put(0x0000FF00); });
    EXPECT_EQ(shown(file), RGB(0, 0xFF, 0)) << "changes are seen again after the file came back";
}

TEST_F(PictureFileTest, FolderDeletedAndMadeAgainIsFollowed) {
    put(0x00FF0000);
    platform::PictureFile file(path);
    file.load();
    change([&] { testing_support::removeTree(folder); });
    EXPECT_THROW(file.load(), platform::Error);
    // The folder's deletion completes once nothing holds it open any more.
    EXPECT_EQ(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES) << "the failed load let the folder go";
    // Windows refuses a new folder under the name while the old one is still waiting for its last
    // handle to close. Without the folder the writes below could not work, hence the assertion.
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    put(0x0000FF00);
    EXPECT_EQ(shown(file), RGB(0, 0xFF, 0));
    // The load above has already found the new folder; this one shows that later changes there are
    // noticed too.
    change([&] { put(0x000000FF); });
    EXPECT_EQ(shown(file), RGB(0, 0, 0xFF)) << "a change in the new folder";
}

}  // namespace
