#include "engine/core/digest/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
std::string digestOf(const std::string& text)
{
    Ogre::MD5 md5;
    md5.update(text.data(), text.size());
    md5.finalize();
    return md5.hexdigest();
}

TEST(MD5, Rfc1321TestSuite)
{
    EXPECT_EQ(digestOf(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(digestOf("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(digestOf("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digestOf("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(digestOf("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
    EXPECT_EQ(digestOf("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(digestOf("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(MD5, PiecesGiveTheSameDigestAsTheWhole)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>(i * 31);
    for (std::size_t cut : {1u, 55u, 56u, 63u, 64u, 65u, 128u, 299u})
    {
        Ogre::MD5 md5;
        md5.update(text.data(), cut);
        md5.update(text.data() + cut, text.size() - cut);
        md5.finalize();
        EXPECT_EQ(md5.hexdigest(), digestOf(text)) << cut;
    }
}

TEST(MD5, NothingBeforeFinalisingNothingChangesAfter)
{
    Ogre::MD5 md5;
    md5.update("abc", 3);
    EXPECT_EQ(md5.hexdigest(), "");
    EXPECT_EQ(md5.rawDigest(), nullptr);
    md5.finalize();
    md5.update("more", 4);
    md5.finalize();
    EXPECT_EQ(md5.hexdigest(), "900150983cd24fb0d6963f7d28e17f72");
    ASSERT_NE(md5.rawDigest(), nullptr);
    EXPECT_EQ(md5.rawDigest()[0], 0x90);
}

TEST(MD5, DigestsAnOpenFile)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const std::string text(5000, 'k');
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    Ogre::MD5 md5(file); // reads it all and closes it
    EXPECT_EQ(md5.hexdigest(), digestOf(text));
}
} // namespace
