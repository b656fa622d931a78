#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include "../EngineTestSupport.h"

#include <OgreAxisAlignedBox.h>
#include <OgreException.h>
#include <OgreVector.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Ogre::TOgreName;
using Ogre::Ext::DataStreamPtr;
using Ogre::Ext::StreamSerialiser;
using Bytes = std::vector<std::uint8_t>;

namespace
{
const std::uint32_t OBJS = Ogre::makeIdentifier("OBJS");
const std::uint32_t ABCD = Ogre::makeIdentifier("ABCD");
const std::uint32_t INNR = Ogre::makeIdentifier("INNR");

// The stream header of a float stream: chunk id 1, version 1, length 1, checksum, one 0.
const Bytes FLOAT_HEADER = {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0xBF, 0x27, 0x71, 0x91, 0x00};

DataStreamPtr emptyStream(const char* name = "test.bin")
{
    DataStreamPtr stream(new Ogre::DynamicMemoryDataStream(64));
    stream->setName(TOgreName(name));
    return stream;
}

Bytes contents(const DataStreamPtr& stream)
{
    return Bytes(stream->getMemoryPtr(), stream->getMemoryPtr() + stream->size());
}

DataStreamPtr streamOf(const Bytes& bytes, const char* name = "input.bin")
{
    DataStreamPtr stream(new Ogre::Ext::MemoryDataStream(TOgreName(name), bytes.size()));
    if (!bytes.empty())
        std::memcpy(stream->getMemoryPtr(), bytes.data(), bytes.size());
    return stream;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(StreamSerialiser, HeaderAndEmptyChunkBytes)
{
    DataStreamPtr stream = emptyStream();
    {
        StreamSerialiser writer(stream);
        writer.writeChunkBegin(OBJS, 4);
        writer.writeChunkEnd(OBJS);
    }
    const Bytes expected = concat(
        {FLOAT_HEADER, {0x4F, 0x42, 0x4A, 0x53, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7D, 0xA3, 0x0C, 0x25}});
    EXPECT_EQ(contents(stream), expected);
    EXPECT_EQ(expected.size(), 29u);
}

TEST(StreamSerialiser, FlippedChecksumByteIsRefused)
{
    Bytes bytes = concat(
        {FLOAT_HEADER, {0x4F, 0x42, 0x4A, 0x53, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7D, 0xA3, 0x0C, 0x25}});
    bytes[26] ^= 0x01;
    StreamSerialiser reader(streamOf(bytes, "broken.bin"));
    try
    {
        reader.readChunkBegin();
        FAIL() << "no exception";
    }
    catch (const Ogre::InvalidStateException& e)
    {
        EXPECT_EQ(e.getDescription(), "Corrupt chunk detected in stream broken.bin at byte 15");
    }
}

TEST(StreamSerialiser, DamagedHeadersAndStreamsAreRefused)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        const char* description;
    };
    const Case cases[] = {
        {"no header", {0x02, 0, 0, 0, 0, 0}, "Cannot determine endian mode because header is missing:input.bin"},
        {"empty stream", {}, "Cannot determine endian mode because header is missing:input.bin"},
        {"cut in a chunk header", concat({FLOAT_HEADER, {0x4F, 0x42, 0x4A}}),
         "Invalid operation, end of file on stream:input.bin"},
    };
    for (const Case& c : cases)
    {
        StreamSerialiser reader(streamOf(c.bytes));
        try
        {
            reader.readChunkBegin();
            ADD_FAILURE() << c.what;
        }
        catch (const Ogre::InvalidStateException& e)
        {
            EXPECT_EQ(e.getDescription(), c.description) << c.what;
        }
    }
}

// Writes a chunk "ABCD" holding `length` and then `length` bytes of data, with a valid
// checksum for whatever length it claims.
Bytes chunkClaiming(std::uint32_t claimedLength, const Bytes& data)
{
    DataStreamPtr stream = emptyStream();
    {
        StreamSerialiser writer(stream);
        writer.writeChunkBegin(ABCD, 1);
        writer.writeData(data.data(), 1, data.size());
        writer.writeChunkEnd(ABCD);
    }
    Bytes bytes = contents(stream);
    StreamSerialiser::Chunk chunk;
    chunk.id = ABCD;
    chunk.length = claimedLength;
    std::uint32_t checksum = StreamSerialiser::calculateChecksum(chunk);
    std::memcpy(&bytes[15 + 6], &claimedLength, 4);
    std::memcpy(&bytes[15 + 10], &checksum, 4);
    return bytes;
}

TEST(StreamSerialiser, LengthsBeyondTheDataAreRefused)
{
    // A chunk longer than the stream.
    {
        StreamSerialiser reader(streamOf(chunkClaiming(1000, {1, 2, 3, 4})));
        EXPECT_THROW(reader.readChunkBegin(), Ogre::InvalidStateException);
    }
    // A string longer than its chunk.
    {
        Bytes data = {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'};
        StreamSerialiser reader(streamOf(chunkClaiming(6, data), "strings.bin"));
        reader.readChunkBegin();
        std::string text;
        try
        {
            reader.read(&text);
            FAIL() << "no exception";
        }
        catch (const Ogre::InvalidStateException& e)
        {
            EXPECT_EQ(e.getDescription(), "Corrupt chunk detected in stream strings.bin at byte 15");
        }
    }
    // A count of names larger than the bytes left.
    {
        Bytes data = {0x00, 0x00, 0x01, 0x00, 0, 0, 0, 0};
        StreamSerialiser reader(streamOf(chunkClaiming(8, data)));
        reader.readChunkBegin();
        StreamSerialiser::NameVector names;
        EXPECT_THROW(reader.readVector(names), Ogre::InvalidStateException);
        EXPECT_TRUE(names.empty());
    }
    // Raw data read past its chunk's end.
    {
        StreamSerialiser reader(streamOf(concat({chunkClaiming(2, {1, 2}), {3, 4, 5, 6}})));
        reader.readChunkBegin();
        std::uint32_t value = 0;
        EXPECT_THROW(reader.read(&value), Ogre::InvalidStateException);
    }
}

TEST(StreamSerialiser, NestedChunkMustFitItsParent)
{
    DataStreamPtr stream = emptyStream();
    {
        StreamSerialiser writer(stream);
        writer.writeChunkBegin(ABCD);
        writer.writeChunkBegin(INNR);
        std::uint32_t value = 7;
        writer.write(&value);
        writer.writeChunkEnd(INNR);
        writer.writeChunkEnd(ABCD);
    }
    Bytes bytes = contents(stream);
    // Shrink the parent so the inner chunk overhangs it, keeping its checksum valid.
    StreamSerialiser::Chunk parent;
    parent.id = ABCD;
    parent.length = 10;
    std::uint32_t checksum = StreamSerialiser::calculateChecksum(parent);
    std::memcpy(&bytes[15 + 6], &parent.length, 4);
    std::memcpy(&bytes[15 + 10], &checksum, 4);
    StreamSerialiser reader(streamOf(bytes));
    reader.readChunkBegin();
    EXPECT_THROW(reader.readChunkBegin(), Ogre::InvalidStateException);
}

TEST(StreamSerialiser, ChunksAreLeftEarlyOrPutBack)
{
    DataStreamPtr stream = emptyStream();
    {
        StreamSerialiser writer(stream);
        writer.writeChunkBegin(ABCD, 3);
        std::uint32_t values[3] = {1, 2, 3};
        writer.write(values, 3);
        writer.writeChunkEnd(ABCD);
        writer.writeChunkBegin(INNR, 1);
        writer.write(values, 1);
        writer.writeChunkEnd(INNR);
    }
    stream->seek(0);
    EngineTest::CapturedEngineLog log;
    StreamSerialiser reader(stream);
    EXPECT_EQ(reader.peekNextChunkID(), ABCD);
    EXPECT_EQ(reader.peekNextChunkSize(), 14u + 12u);

    // Another id: put back, position unchanged.
    std::size_t before = stream->tell();
    EXPECT_EQ(reader.readChunkBegin(INNR, 1, "inner"), nullptr);
    EXPECT_EQ(stream->tell(), before);
    EXPECT_EQ(reader.getCurrentChunkDepth(), 0u);

    // A newer version: one line, skipped whole.
    EXPECT_EQ(reader.readChunkBegin(ABCD, 2, "test data"), nullptr);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Error: test data : File test.bin Data version is 3 but this software can only read up "
                             "to version 2");
    EXPECT_EQ(reader.peekNextChunkID(), INNR);

    // Leaving a chunk early continues at the next one.
    stream->seek(15);
    const StreamSerialiser::Chunk* chunk = reader.readChunkBegin(ABCD, 3, "");
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(reader.getCurrentChunkID(), ABCD);
    std::uint32_t first = 0;
    reader.read(&first);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(reader.getOffsetFromChunkStart(), 4u);
    EXPECT_FALSE(reader.isEndOfChunk(ABCD));
    reader.readChunkEnd(ABCD);
    EXPECT_EQ(reader.readChunkBegin()->id, INNR);
    reader.readChunkEnd(INNR);

    // At the end nothing is read.
    EXPECT_EQ(reader.peekNextChunkID(), 0u);
    EXPECT_EQ(reader.peekNextChunkSize(), 0u);
    EXPECT_TRUE(reader.eof());
}

TEST(StreamSerialiser, WholeChunksCopy)
{
    DataStreamPtr stream = emptyStream();
    {
        StreamSerialiser writer(stream);
        writer.writeChunkBegin(ABCD, 1);
        std::uint32_t value = 0xAABBCCDD;
        writer.write(&value);
        writer.writeChunkEnd(ABCD);
    }
    stream->seek(0);
    StreamSerialiser reader(stream);
    std::uint8_t buffer[32];
    EXPECT_EQ(reader.readNextWholeChunk(buffer, sizeof(buffer), INNR), 0u);
    try
    {
        reader.readNextWholeChunk(buffer, 17, ABCD);
        FAIL() << "no exception";
    }
    catch (const Ogre::InvalidStateException& e)
    {
        EXPECT_EQ(e.getDescription(), "buf的大小小于需要读取的数据大小:test.bin");
    }
    EXPECT_EQ(reader.readNextWholeChunk(buffer, sizeof(buffer), ABCD), 18u);
    EXPECT_EQ(std::memcmp(buffer, "ABCD\x01\x00\x04\x00\x00\x00", 10), 0);
    EXPECT_TRUE(reader.eof());
}

TEST(StreamSerialiser, ValueEncodings)
{
    DataStreamPtr stream = emptyStream();
    {
        StreamSerialiser writer(stream);
        writer.writeChunkBegin(ABCD);
        std::string empty;
        writer.write(&empty);
        writer.writeName(TOgreName());
        std::uint8_t two = 2;
        writer.write(&two);
        bool flags[2] = {true, false};
        writer.write(flags, 2);
        std::u16string wide = u"界a";
        writer.write(&wide);
        writer.writeVector(StreamSerialiser::NameVector{TOgreName("Node12"), TOgreName("x")});
        writer.writeMap(StreamSerialiser::StringMap{{"k", "v"}});
        writer.writeChunkEnd(ABCD);
    }
    const Bytes expectedData = {0, 0, 0, 0,                                          // empty String
                                0, 0, 0, 0,                                          // empty name
                                2,                                                   // a byte of 2
                                1, 0,                                                // bools
                                2, 0, 0, 0, 0x4C, 0x75, 'a', 0,                      // wide string
                                2, 0, 0, 0, 6, 0, 0, 0, 'N', 'o', 'd', 'e', '1', '2', // names
                                1, 0, 0, 0, 'x',
                                1, 0, 0, 0, 1, 0, 0, 0, 'k', 1, 0, 0, 0, 'v'}; // map
    Bytes all = contents(stream);
    EXPECT_EQ(Bytes(all.begin() + 29, all.end()), expectedData);

    stream->seek(0);
    StreamSerialiser reader(stream);
    reader.readChunkBegin();
    std::string text = "x";
    reader.read(&text);
    EXPECT_EQ(text, "");
    TOgreName name("before");
    reader.readName(name);
    EXPECT_TRUE(name.isNone());
    bool flag = true;
    reader.read(&flag); // the byte 2
    EXPECT_FALSE(flag);
    bool flags[2];
    reader.read(flags, 2);
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    std::u16string wide;
    reader.read(&wide);
    EXPECT_EQ(wide, u"界a");
    StreamSerialiser::NameVector names;
    reader.readVector(names);
    EXPECT_EQ(names, (StreamSerialiser::NameVector{TOgreName("Node", 12), TOgreName("x")}));
    StreamSerialiser::StringMap map;
    reader.readMap(map);
    EXPECT_EQ(map.at("k"), "v");
    EXPECT_TRUE(reader.isEndOfChunk(ABCD));
    reader.readChunkEnd(ABCD);
}

TEST(StreamSerialiser, DoubleRealsAndOtherByteOrder)
{
    struct Case
    {
        StreamSerialiser::Endian endian;
        StreamSerialiser::RealStorageFormat format;
        std::size_t vectorBytes;
    };
    const Case cases[] = {
        {StreamSerialiser::ENDIAN_AUTO, StreamSerialiser::REAL_DOUBLE, 24},
        {StreamSerialiser::ENDIAN_BIG, StreamSerialiser::REAL_FLOAT, 12},
    };
    for (const Case& c : cases)
    {
        DataStreamPtr stream = emptyStream();
        Ogre::Vector3 vector(1.5f, -2.0f, 3.25f);
        Ogre::AxisAlignedBox box(Ogre::Vector3(-1, -2, -3), Ogre::Vector3(1, 2, 3));
        std::uint32_t word = 0x01020304;
        {
            StreamSerialiser writer(stream, c.endian, true, c.format);
            writer.writeChunkBegin(ABCD);
            writer.write(&vector);
            writer.write(&box);
            writer.write(&word);
            writer.writeChunkEnd(ABCD);
        }
        Bytes bytes = contents(stream);
        std::size_t boxBytes = 1 + 2 * c.vectorBytes;
        EXPECT_EQ(bytes.size(), 15u + 14u + c.vectorBytes + boxBytes + 4u);
        if (c.endian == StreamSerialiser::ENDIAN_BIG)
        {
            EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{1, 2, 3, 4}));
        }

        stream->seek(0);
        StreamSerialiser reader(stream);
        reader.readChunkBegin();
        Ogre::Vector3 readVector;
        Ogre::AxisAlignedBox readBox;
        std::uint32_t readWord = 0;
        reader.read(&readVector);
        reader.read(&readBox);
        reader.read(&readWord);
        EXPECT_EQ(readVector, vector);
        EXPECT_EQ(readBox, box);
        EXPECT_EQ(readWord, word);
        EXPECT_EQ(reader.getRealFormat(), c.format);
        reader.readChunkEnd(ABCD);
    }
}

TEST(StreamSerialiser, InfiniteBoxAndRefusedWrites)
{
    DataStreamPtr stream = emptyStream();
    {
        StreamSerialiser writer(stream);
        writer.writeChunkBegin(ABCD);
        Ogre::AxisAlignedBox infinite(Ogre::AxisAlignedBox::EXTENT_INFINITE);
        writer.write(&infinite);
        writer.writeChunkEnd(ABCD);
    }
    stream->seek(0);
    StreamSerialiser reader(stream);
    reader.readChunkBegin();
    Ogre::AxisAlignedBox box;
    reader.read(&box);
    EXPECT_TRUE(box.isInfinite());

    char text[] = "read only";
    DataStreamPtr readOnly(new Ogre::Ext::MemoryDataStream(TOgreName("ro.bin"), text, 9, false, true));
    StreamSerialiser writer(readOnly);
    try
    {
        writer.writeChunkBegin(ABCD);
        FAIL() << "no exception";
    }
    catch (const Ogre::InvalidStateException& e)
    {
        EXPECT_EQ(e.getDescription(), "Invalid operation, file is not writeable:ro.bin");
    }
    StreamSerialiser noHeader(emptyStream("raw.bin"), StreamSerialiser::ENDIAN_AUTO, false);
    EXPECT_THROW(noHeader.writeChunkBegin(ABCD), Ogre::InvalidStateException);
    EXPECT_THROW(noHeader.readChunkEnd(ABCD), Ogre::InvalidStateException);
    EXPECT_THROW(StreamSerialiser{Ogre::DataStreamPtr()}, Ogre::InvalidStateException);
}

TEST(StreamSerialiser, OpenChunksAreReportedWhenItGoes)
{
    EngineTest::CapturedEngineLog log;
    {
        StreamSerialiser writer(emptyStream("open.bin"));
        writer.writeChunkBegin(ABCD);
        writer.writeChunkBegin(INNR);
        EXPECT_THROW(writer.writeChunkEnd(ABCD), Ogre::InvalidStateException);
    }
    auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "Warning: stream open.bin was not fully read / written; 2 chunks remain unterminated.");
}
} // namespace
