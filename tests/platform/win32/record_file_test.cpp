/*
 * Works a file of fixed-length records on the real disk: opening it, reading past its end, writing
 * in place and refusing bad arguments. TempFolder gives a test its own place, RecordFile does the
 * work, and the raw bytes or the file's presence are then looked at from outside.
 */
#include "platform/win32/record_file.h"

#include "platform/win32/errors.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

namespace {

using testing_support::readFileBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

TEST(RecordFile, MissingFileIsCreatedEmptyAndReadsAsZeros) {
    TempFolder dir;
    const std::wstring path = dir.path() + L"\\records.dat";
    {
        // The inner block closes the file before its bytes are looked at.
        platform::RecordFile file(path, 4);
        EXPECT_EQ(file.read(1), (std::vector<uint8_t>{0, 0, 0, 0}));
    }
    ASSERT_TRUE(testing_support::fileExists(path));
    EXPECT_TRUE(readFileBytes(path).empty()) << "reading must not lengthen the file";
}

TEST(RecordFile, MissingFolderIsNotCreatedAndTheFailureNamesTheFile) {
    TempFolder dir;
    const std::wstring path = dir.path() + L"\\absent\\records.dat";
    try {
        platform::RecordFile file(path, 4);
        FAIL() << "opened a file in a missing folder";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.message().find(path), std::wstring::npos);
    }
    EXPECT_FALSE(testing_support::fileExists(dir.path() + L"\\absent"));
}

TEST(RecordFile, RecordsAreAddressedFromOneAndWritesTouchOnlyTheirBytes) {
    TempFolder dir;
    const std::wstring path = dir.path() + L"\\records.dat";
    writeFileBytes(path, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    platform::RecordFile file(path, 4);
    // Record n starts at byte (n - 1) * 4, so record 2 is bytes 4 to 7.
    EXPECT_EQ(file.read(2), (std::vector<uint8_t>{5, 6, 7, 8}));
    EXPECT_EQ(file.read(3), (std::vector<uint8_t>{9, 10, 0, 0})) << "a partial record is padded with zeros";
    file.write(1, {0xAA, 0xBB, 0xCC, 0xDD});
    EXPECT_EQ(readFileBytes(path), (std::vector<uint8_t>{0xAA, 0xBB, 0xCC, 0xDD, 5, 6, 7, 8, 9, 10}));
    // Record 4 starts at byte 12, two past the end of the ten, so the file grows to 16.
    file.write(4, {1, 1, 1, 1});
    EXPECT_EQ(readFileBytes(path).size(), 16u);
}

TEST(RecordFile, RecordOfTheWrongLengthOrNumberIsRefused) {
    TempFolder dir;
    platform::RecordFile file(dir.path() + L"\\records.dat", 4);
    // Three bytes do not fill a record of four, and numbers start at 1.
    EXPECT_THROW(file.write(1, {1, 2, 3}), platform::Error);
    EXPECT_THROW(file.read(0), platform::Error);
}

}  // namespace
