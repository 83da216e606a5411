/*
 * Checks digests of text against published values, and digests of files against those of the same
 * bytes in memory.
 */
#include "engine/io/Md5.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/TempDir.h"

namespace Quenvar {
namespace {

TEST(Md5, MatchesTheStandardVectors) {
    struct Case {
        std::string_view text;
        std::string_view digest;
    };
    // The last text is 80 bytes, more than MD5's 64-byte block, so it also covers carrying state
    // from one block to the next.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& test : cases) EXPECT_EQ(Md5::Of(test.text), test.digest) << '"' << test.text << '"';
}

TEST(Md5, DigestsAFileLargerThanOneReadAsItsBytes) {
    TempDir folder;
    std::string bytes;
    // The i / 251 term shifts the pattern as it goes, so a chunk read twice or out of place would
    // change the digest.
    for (int i = 0; i < 300'000; ++i) bytes += char(i * 7 + i / 251);
    ASSERT_TRUE(Files::ReplaceWhole(folder / "levels" / "7", bytes));

    EXPECT_EQ(Md5::OfFile(folder / "levels" / "7"), Md5::Of(bytes));
    EXPECT_EQ(Md5::OfFile(folder / "missing"), std::nullopt);
    // A folder has no bytes to digest and gives the same empty result as a missing file.
    EXPECT_EQ(Md5::OfFile(folder / "levels"), std::nullopt);
}

}  // namespace
}  // namespace Quenvar
