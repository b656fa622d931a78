#include "engine/core/stream/BigFileHandleDataStream.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/EncodeDataStream.h"
#include "engine/core/stream/FileHandleDataStream.h"
#include "engine/core/stream/FileStreamDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/StreamKey.h"

#include "../EngineTestSupport.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using Ogre::TOgreName;
using Ogre::Ext::DataStreamPtr;

namespace
{
// Sets the package key for one test.
struct ScopedKey
{
    std::uint8_t saved = Ogre::StreamKey::get();
    explicit ScopedKey(std::uint8_t key) { Ogre::StreamKey::set(key); }
    ~ScopedKey() { Ogre::StreamKey::set(saved); }
};

std::vector<std::uint8_t> pattern(std::size_t count, std::uint8_t seed)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

TEST(DynamicMemoryDataStream, GrowsByHalfAgainKeepingItsBytes)
{
    Ogre::DynamicMemoryDataStream stream(1024);
    EXPECT_EQ(stream.size(), 0u);
    EXPECT_TRUE(stream.isInMemory());
    EXPECT_TRUE(stream.getName().isNone());
    std::vector<std::uint8_t> first = pattern(1000, 1);
    std::vector<std::uint8_t> second = pattern(100, 200);
    EXPECT_EQ(stream.write(first.data(), first.size()), 1000u);
    EXPECT_EQ(stream.getCapacity(), 1024u);
    EXPECT_EQ(stream.write(second.data(), second.size()), 100u);
    EXPECT_EQ(stream.getCapacity(), 1650u);
    EXPECT_EQ(stream.size(), 1100u);
    EXPECT_EQ(stream.tell(), 1100u);
    EXPECT_EQ(std::memcmp(stream.getMemoryPtr(), first.data(), 1000), 0);
    EXPECT_EQ(std::memcmp(stream.getMemoryPtr() + 1000, second.data(), 100), 0);
    EXPECT_EQ(stream.write(second.data(), 0), 0u);
}

TEST(DynamicMemoryDataStream, SeekingPastTheEndGrowsAndShrinkKeepsThePosition)
{
    Ogre::DynamicMemoryDataStream stream(1024);
    stream.seek(2000);
    EXPECT_EQ(stream.size(), 2000u);
    EXPECT_EQ(stream.getCapacity(), 3000u);
    EXPECT_EQ(stream.tell(), 2000u);

    stream.seek(10);
    std::uint8_t marker[4] = {1, 2, 3, 4};
    stream.write(marker, sizeof(marker));
    stream.shrinkToSize();
    EXPECT_EQ(stream.getCapacity(), 2000u);
    EXPECT_EQ(stream.tell(), 14u);
    std::uint8_t more[2] = {5, 6};
    stream.write(more, sizeof(more));
    EXPECT_EQ(std::memcmp(stream.getMemoryPtr() + 10, "\x01\x02\x03\x04\x05\x06", 6), 0);
    EXPECT_EQ(stream.size(), 2000u);
}

TEST(MemoryDataStream, PositionsStayInsideTheBuffer)
{
    char text[] = "line one\r\nline two\nend";
    Ogre::Ext::MemoryDataStream stream(TOgreName("text.txt"), text, std::strlen(text), false, true);
    EXPECT_EQ(stream.getName().toString(), "text.txt");
    EXPECT_EQ(static_cast<Ogre::DataStream&>(stream).getName(), "text.txt");
    EXPECT_FALSE(stream.isWriteable());
    EXPECT_EQ(stream.write("x", 1), 0u);

    char line[32];
    EXPECT_EQ(stream.readLine(line, sizeof(line) - 1), 8u);
    EXPECT_STREQ(line, "line one");
    EXPECT_EQ(stream.skipLine(), 9u);
    EXPECT_EQ(stream.getLine(), "end");
    EXPECT_TRUE(stream.eof());

    stream.skip(-1000);
    EXPECT_EQ(stream.tell(), 0u);
    stream.skip(1000);
    EXPECT_EQ(stream.tell(), stream.size());
    char byte = 0;
    EXPECT_EQ(stream.read(&byte, 1), 0u);
    stream.seek(5000);
    EXPECT_EQ(stream.tell(), stream.size());
    EXPECT_EQ(stream.getAsString(), text);
}

TEST(MemoryDataStream, FixedBuffersNeverGrow)
{
    Ogre::Ext::MemoryDataStream stream(4);
    EXPECT_TRUE(stream.isWriteable());
    EXPECT_EQ(stream.write("abcdef", 6), 4u);
    EXPECT_EQ(stream.write("g", 1), 0u);

    stream.seek(0);
    Ogre::Ext::MemoryDataStream copy(TOgreName("copy"), stream);
    EXPECT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy.getAsString(), "abcd");

    Ogre::Ext::MemoryDataStream empty(0);
    EXPECT_EQ(empty.getAsString(), "");
}

TEST(StreamNames, OgreTextFollowsTheEngineName)
{
    Ogre::Ext::MemoryDataStream stream(8);
    stream.setName(TOgreName("Renamed7"));
    EXPECT_EQ(stream.getName(), TOgreName("Renamed", 7));
    EXPECT_EQ(static_cast<Ogre::DataStream&>(stream).getName(), "Renamed7");
    EXPECT_EQ(stream.getClassInfo(), Ogre::Ext::MemoryDataStream::getStaticClassInfo());
    EXPECT_EQ(Ogre::Ext::DataStream::castFrom(static_cast<Ogre::OgreObject*>(&stream)), &stream);
}

TEST(EncodeDataStream, ScramblesWritesAndUnscramblesReads)
{
    ScopedKey key(0x5A);
    DataStreamPtr storage(new Ogre::Ext::MemoryDataStream(TOgreName("store.bin"), std::size_t(5)));
    Ogre::EncodeDataStream writer(storage);
    EXPECT_EQ(writer.getName().toString(), "store.bin");
    EXPECT_EQ(writer.size(), 5u);
    EXPECT_EQ(writer.write("hello", 5), 5u);
    const std::uint8_t* stored = storage->getMemoryPtr();
    EXPECT_EQ(stored[0], 'h' ^ 0x5A);
    EXPECT_EQ(stored[4], 'o' ^ 0x5A);

    writer.seek(1);
    char read[4] = {};
    EXPECT_EQ(writer.read(read, 4), 4u);
    EXPECT_EQ(std::string(read, 4), "ello");
    EXPECT_TRUE(writer.eof());
    writer.close();
    EXPECT_EQ(writer.read(read, 1), 0u);
    EXPECT_TRUE(writer.eof());
}

// A package file with a region beyond 4 GiB, made sparse so it takes no space.
class RegionStream : public ::testing::Test
{
protected:
    static constexpr std::uint64_t START = (5ull << 30) + 3;

    void SetUp() override
    {
        path = dir.path() + "/package.pk";
        int fd = open(path.c_str(), O_CREAT | O_RDWR, 0600);
        ASSERT_GE(fd, 0);
        std::vector<std::uint8_t> region = pattern(64, 9);
        plain = region;
        for (std::uint8_t& b : region)
            b ^= 0x3C;
        ASSERT_EQ(pwrite(fd, region.data(), region.size(), static_cast<off_t>(START)), 64);
        // The next region's bytes follow directly.
        ASSERT_EQ(pwrite(fd, "NEXTREGION", 10, static_cast<off_t>(START + 64)), 10);
        close(fd);
    }

    std::unique_ptr<Ogre::BigFileHandleDataStream> open64()
    {
        std::FILE* handle = std::fopen(path.c_str(), "rb");
        EXPECT_NE(handle, nullptr);
        fseeko(handle, static_cast<off_t>(START), SEEK_SET);
        return std::make_unique<Ogre::BigFileHandleDataStream>(TOgreName("entry.dat"), handle, START, 64, 0);
    }

    EngineTest::ScopedWorkDir dir;
    std::string path;
    std::vector<std::uint8_t> plain;
    ScopedKey key{0x3C};
};

TEST_F(RegionStream, ReadsItsRegionUnscrambled)
{
    auto stream = open64();
    EXPECT_EQ(stream->tell(), 0u);
    EXPECT_EQ(stream->size(), 64u);
    EXPECT_FALSE(stream->isWriteable());
    EXPECT_FALSE(stream->isInMemory());
    std::vector<std::uint8_t> got(100);
    EXPECT_EQ(stream->read(got.data(), got.size()), 64u);
    got.resize(64);
    EXPECT_EQ(got, plain);
    // The region ends the stream: nothing of the next region is read.
    EXPECT_TRUE(stream->eof());
    EXPECT_EQ(stream->read(got.data(), 1), 0u);
}

TEST_F(RegionStream, SeeksAndSkipsWithinTheRegion)
{
    auto stream = open64();
    stream->seek(60);
    std::uint8_t byte = 0;
    EXPECT_EQ(stream->read(&byte, 1), 1u);
    EXPECT_EQ(byte, plain[60]);
    stream->skip(-11);
    EXPECT_EQ(stream->tell(), 50u);
    EXPECT_EQ(stream->read(&byte, 1), 1u);
    EXPECT_EQ(byte, plain[50]);
    stream->skip(-1000);
    EXPECT_EQ(stream->tell(), 0u);
    stream->seek(1000);
    EXPECT_EQ(stream->tell(), 64u);
    EXPECT_TRUE(stream->eof());
    stream->close();
    EXPECT_EQ(stream->read(&byte, 1), 0u);
}

TEST(FileStreams, OgreOperationsOverFiles)
{
    EngineTest::ScopedWorkDir dir;
    {
        std::ofstream out("lines.txt", std::ios::binary);
        out << "alpha\nbeta\n";
    }
    Ogre::Ext::FileStreamDataStream stream(TOgreName("lines.txt"), new std::ifstream("lines.txt", std::ios::binary));
    EXPECT_EQ(stream.size(), 11u);
    EXPECT_FALSE(stream.isWriteable());
    EXPECT_EQ(stream.getLine(), "alpha");
    char buffer[16];
    EXPECT_THROW(stream.readLine(buffer, 15, ""), Ogre::InvalidParametersException);
    EXPECT_EQ(stream.getAsString(), "alpha\nbeta\n");

    Ogre::Ext::FileHandleDataStream handle(TOgreName("lines.txt"), std::fopen("lines.txt", "rb"));
    EXPECT_EQ(handle.size(), 11u);
    handle.seek(6);
    EXPECT_EQ(handle.getLine(), "beta");
    EXPECT_EQ(handle.getClassInfo()->getName().toString(), "FileHandleDataStream");
}
} // namespace
