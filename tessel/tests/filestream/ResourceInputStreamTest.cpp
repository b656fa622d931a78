#include "../support/TableTestSupport.h"
#include "tessel/filestream/ResourceInputStream.h"

#include <gtest/gtest.h>

#include <memory>

using Tessel::IResourceInputStream;
using Tessel::ResourceInputStream;

namespace
{
std::unique_ptr<IResourceInputStream> openStream(const std::string& path, const char* group)
{
    return std::unique_ptr<IResourceInputStream>(ResourceInputStream::open(path.c_str(), group));
}
} // namespace

TEST(ResourceInputStreamTest, ReadLineInPiecesAndEmptyLines)
{
    TempDir dir;
    std::string path = writeFile(dir.path / "a.txt", "abcdef\n\r\nxy\r\nabcd\nz");
    auto s = openStream(path, nullptr);
    ASSERT_TRUE(s);
    EXPECT_EQ(19u, s->size());
    char buf[8];
    EXPECT_EQ(4u, s->readLine(buf, 4, "\n"));
    EXPECT_STREQ("abcd", buf);
    EXPECT_EQ(2u, s->readLine(buf, 4, "\n"));
    EXPECT_STREQ("ef", buf);
    EXPECT_EQ(0u, s->readLine(buf, 4, "\n")) << "an empty line (its carriage return dropped) is consumed";
    EXPECT_EQ(2u, s->readLine(buf, 4, "\n"));
    EXPECT_STREQ("xy", buf);
    EXPECT_EQ(4u, s->readLine(buf, 4, "\n"));
    EXPECT_STREQ("abcd", buf);
    EXPECT_EQ(1u, s->readLine(buf, 4, "\n")) << "a line that fills the buffer still consumes its delimiter";
    EXPECT_STREQ("z", buf);
    EXPECT_TRUE(s->eof());
    EXPECT_EQ(0u, s->read(buf, 4));
}

TEST(ResourceInputStreamTest, ReadSeekTellAndOtherDelimiters)
{
    TempDir dir;
    std::string path = writeFile(dir.path / "b.bin", "one;two,three");
    auto s = openStream(path, nullptr);
    ASSERT_TRUE(s);
    char buf[16];
    EXPECT_EQ(3u, s->readLine(buf, 15, ";,"));
    EXPECT_EQ(3u, s->readLine(buf, 15, ";,"));
    EXPECT_STREQ("two", buf);
    EXPECT_EQ(8u, s->tell());
    s->seek(4);
    EXPECT_EQ(5u, s->read(buf, 5));
    EXPECT_EQ(0, std::memcmp(buf, "two,t", 5));
    EXPECT_FALSE(s->eof());
    s->close();
    EXPECT_TRUE(s->eof());
}

TEST(ResourceInputStreamTest, MissingFileIsNull)
{
    TempDir dir;
    EXPECT_FALSE(openStream((dir.path / "missing").string(), nullptr));
    EXPECT_FALSE(openStream((dir.path / "missing").string(), "Config"));
    EXPECT_FALSE(openStream(dir.path.string(), nullptr)) << "a folder is not a file";
}

TEST(ResourceInputStreamTest, GroupAsksTheResourceLocationsFirst)
{
    TempDir dir;
    std::string path = writeFile(dir.path / "c.txt", "disk");
    std::string packedOnly = (dir.path / "packed.txt").string();
    MemoryResourceGroups groups;
    groups.files[path] = "package";
    groups.files[packedOnly] = "only in the package";

    char buf[32];
    auto viaGroup = openStream(path, "Config");
    ASSERT_TRUE(viaGroup);
    EXPECT_EQ(7u, viaGroup->readLine(buf, 31, "\n")) << "the location wins over the disk";
    EXPECT_STREQ("package", buf);

    auto plain = openStream(path, nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(4u, plain->readLine(buf, 31, "\n")) << "no group: straight from disk";

    EXPECT_FALSE(openStream(packedOnly, nullptr)) << "without a group the package is not asked";
    EXPECT_TRUE(openStream(packedOnly, "Config"));
}
