#include "../PackageTestSupport.h"

#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/settings/ConfigFile.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/StreamKey.h"
#include "engine/core/thread/Runnable.h"
#include "engine/core/thread/Thread.h"

#include <lzma.h>
#include <snappy.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
using Ogre::Ext::DataStreamPtr;
using Ogre::FalmoreCodec;
using PackageTest::sampleBytes;

DataStreamPtr memoryOf(const std::vector<std::uint8_t>& bytes)
{
    DataStreamPtr stream(new Ogre::Ext::MemoryDataStream(bytes.size()));
    if (!bytes.empty())
        std::memcpy(stream->getMemoryPtr(), bytes.data(), bytes.size());
    return stream;
}

DataStreamPtr growable()
{
    return DataStreamPtr(new Ogre::DynamicMemoryDataStream(1024));
}

std::vector<std::uint8_t> contents(const DataStreamPtr& stream)
{
    return std::vector<std::uint8_t>(stream->getMemoryPtr(), stream->getMemoryPtr() + stream->size());
}

std::vector<std::uint8_t> lzmaOf(FalmoreCodec& codec, const std::vector<std::uint8_t>& plain)
{
    const DataStreamPtr packed = growable();
    EXPECT_TRUE(codec.lzmaCompressDataStream(memoryOf(plain), packed));
    return contents(packed);
}

TEST(FalmoreCodec, KeyAndMagicComeFromTheSettings)
{
    std::uint8_t key = 0;
    std::uint8_t magic[2];
    Ogre::PackageCodecSettings settings;
    FalmoreCodec::deriveKey(settings, key, magic);
    EXPECT_EQ(magic[0], key ^ Ogre::PackageCodecSettings::DEFAULT_MAGIC_XOR0);
    EXPECT_EQ(magic[1], key ^ Ogre::PackageCodecSettings::DEFAULT_MAGIC_XOR1);

    // The same seed always gives the same key; another seed changes it for some seed.
    std::uint8_t again = 0;
    std::uint8_t magicAgain[2];
    FalmoreCodec::deriveKey(settings, again, magicAgain);
    EXPECT_EQ(again, key);
    bool differs = false;
    for (std::uint32_t seed = 1; seed < 20 && !differs; ++seed)
    {
        Ogre::PackageCodecSettings other;
        other.seed = seed;
        std::uint8_t otherKey = 0;
        FalmoreCodec::deriveKey(other, otherKey, magicAgain);
        differs = otherKey != key;
    }
    EXPECT_TRUE(differs);

    FalmoreCodec codec(settings);
    EXPECT_EQ(FalmoreCodec::getKeyByte(), key);
    EXPECT_EQ(Ogre::StreamKey::get(), key);
    EXPECT_EQ(&FalmoreCodec::getSingleton(), &codec);
}

TEST(FalmoreCodec, SettingsAreReadFromTheArchiveOptions)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    PackageTest::writeFile("vfs.cfg", "[VFS]\nuse_pack=1\npackage_seed = 0x1234\npackage_magic0 = 7\n"
                                      "package_magic1 = 300\nlzma_memory_limit_mb = 64\n");
    const Ogre::PackageCodecSettings settings = Ogre::PackageCodecSettings::fromFile("vfs.cfg");
    EXPECT_EQ(settings.seed, 0x1234u);
    EXPECT_EQ(settings.magicXor0, 7);
    // Out of range: logged, the default stays.
    EXPECT_EQ(settings.magicXor1, Ogre::PackageCodecSettings::DEFAULT_MAGIC_XOR1);
    EXPECT_TRUE(PackageTest::logged(log, "package_magic1 = 300"));
    EXPECT_EQ(settings.lzmaMemoryLimitMb, 64u);

    const Ogre::PackageCodecSettings absent = Ogre::PackageCodecSettings::fromFile("none.cfg");
    EXPECT_EQ(absent.seed, Ogre::PackageCodecSettings::DEFAULT_SEED);
    EXPECT_EQ(absent.lzmaMemoryLimitMb, 256u);
}

TEST(FalmoreCodec, UnscrambleIsItsOwnInverseAndMagicNeedsBothBytes)
{
    FalmoreCodec codec;
    std::vector<std::uint8_t> bytes = sampleBytes(100, 1);
    const std::vector<std::uint8_t> original = bytes;
    FalmoreCodec::unscramble(bytes.data(), bytes.size());
    if (FalmoreCodec::getKeyByte() != 0)
    {
        EXPECT_NE(bytes, original);
    }
    FalmoreCodec::unscramble(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, original);
    FalmoreCodec::unscramble(bytes.data(), 0);
    EXPECT_EQ(bytes, original);

    const std::uint8_t* magic = FalmoreCodec::getMagic();
    const std::uint8_t both[2] = {magic[0], magic[1]};
    const std::uint8_t first[2] = {magic[0], static_cast<std::uint8_t>(magic[1] ^ 1)};
    const std::uint8_t second[2] = {static_cast<std::uint8_t>(magic[0] ^ 1), magic[1]};
    EXPECT_TRUE(FalmoreCodec::isPackageMagic(both));
    EXPECT_FALSE(FalmoreCodec::isPackageMagic(first));
    EXPECT_FALSE(FalmoreCodec::isPackageMagic(second));
}

TEST(FalmoreCodec, LzmaStoresTheSizeAndRoundTrips)
{
    FalmoreCodec codec;
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(70000), std::size_t(140000)})
    {
        const std::vector<std::uint8_t> plain = sampleBytes(size, 3);
        const std::vector<std::uint8_t> packed = lzmaOf(codec, plain);
        ASSERT_GE(packed.size(), 13u);
        std::uint64_t stored = 0;
        for (int i = 0; i < 8; ++i)
            stored |= static_cast<std::uint64_t>(packed[5 + i]) << (8 * i);
        EXPECT_EQ(stored, size);

        const DataStreamPtr out = growable();
        ASSERT_TRUE(codec.lzmaUncompressDataStream(memoryOf(packed), out)) << size;
        EXPECT_EQ(contents(out), plain);
    }
}

TEST(FalmoreCodec, LzmaWithoutStoredSizeDecodesToItsEndMarker)
{
    FalmoreCodec codec;
    const std::vector<std::uint8_t> plain = sampleBytes(5000, 4);
    // liblzma's own .lzma writer stores no size and ends with the marker.
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 5);
    ASSERT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
    std::vector<std::uint8_t> packed(plain.size() + 1024);
    stream.next_in = plain.data();
    stream.avail_in = plain.size();
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    ASSERT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    packed.resize(stream.total_out);
    lzma_end(&stream);
    for (int i = 5; i < 13; ++i)
        ASSERT_EQ(packed[i], 0xFF);

    const DataStreamPtr out = growable();
    ASSERT_TRUE(codec.lzmaUncompressDataStream(memoryOf(packed), out));
    EXPECT_EQ(contents(out), plain);
}

TEST(FalmoreCodec, BrokenLzmaGivesNull)
{
    FalmoreCodec codec;
    const std::vector<std::uint8_t> packed = lzmaOf(codec, sampleBytes(20000, 5));
    const std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
    const std::vector<std::uint8_t> header(packed.begin(), packed.begin() + 12);
    EXPECT_FALSE(codec.lzmaUncompressDataStream(memoryOf(cut), growable()));
    EXPECT_FALSE(codec.lzmaUncompressDataStream(memoryOf(header), growable()));
    // A destination that takes fewer bytes than the data holds.
    const DataStreamPtr small(new Ogre::Ext::MemoryDataStream(100));
    EXPECT_FALSE(codec.lzmaUncompressDataStream(memoryOf(packed), small));
}

// The header chooses the dictionary: one that needs more than the limit is refused
// before the decoder takes the memory.
TEST(FalmoreCodec, LzmaHeaderAskingForTooMuchMemoryIsRefused)
{
    EngineTest::CapturedEngineLog log;
    // Properties 0x5D, a 1 GiB dictionary, unknown size, then a few data bytes.
    const std::vector<std::uint8_t> hostile = {0x5D, 0x00, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF, 0xFF,
                                               0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x11, 0x22, 0x33, 0x44};
    {
        FalmoreCodec codec;
        EXPECT_FALSE(codec.lzmaUncompressDataStream(memoryOf(hostile), growable()));
        EXPECT_TRUE(PackageTest::logged(log, "more than the limit of 268435456: refused"));
    }

    // A small limit from the settings refuses an entry an ordinary dictionary decodes.
    Ogre::PackageCodecSettings tight;
    tight.lzmaMemoryLimitMb = 1;
    FalmoreCodec small(tight);
    const std::vector<std::uint8_t> packed = lzmaOf(small, sampleBytes(1000, 6));
    EXPECT_FALSE(small.lzmaUncompressDataStream(memoryOf(packed), growable()));
    EXPECT_TRUE(PackageTest::logged(log, "more than the limit of 1048576: refused"));
}

TEST(FalmoreCodec, SnappyDecodesIntoTheBufferItWasGiven)
{
    FalmoreCodec codec;
    const std::vector<std::uint8_t> plain = sampleBytes(10000, 6);
    const DataStreamPtr packed = growable();
    ASSERT_TRUE(codec.snappyCompressDataStream(memoryOf(plain), packed));
    const std::vector<std::uint8_t> bytes = contents(packed);

    const DataStreamPtr out(new Ogre::Ext::MemoryDataStream(plain.size()));
    ASSERT_TRUE(codec.snappyUncompressDataStream(memoryOf(bytes), out));
    EXPECT_EQ(out->tell(), plain.size());
    EXPECT_EQ(contents(out), plain);

    // More than the buffer holds: refused, nothing written past its end.
    const DataStreamPtr small(new Ogre::Ext::MemoryDataStream(plain.size() - 1));
    EXPECT_FALSE(codec.snappyUncompressDataStream(memoryOf(bytes), small));

    // A prefix that promises more than the stream decodes to.
    std::string raw;
    snappy::Compress(reinterpret_cast<const char*>(plain.data()), 100, &raw);
    ASSERT_EQ(static_cast<std::uint8_t>(raw[0]), 100);
    raw[0] = 101;
    const DataStreamPtr target(new Ogre::Ext::MemoryDataStream(200));
    EXPECT_FALSE(codec.snappyUncompressDataStream(memoryOf(std::vector<std::uint8_t>(raw.begin(), raw.end())), target));
}

TEST(FalmoreCodec, CopyStartsAtTheSourcePosition)
{
    FalmoreCodec codec;
    const std::vector<std::uint8_t> plain = sampleBytes(40000, 7);
    const DataStreamPtr source = memoryOf(plain);
    source->seek(30000);
    const DataStreamPtr out = growable();
    ASSERT_TRUE(codec.copyDataStream(source, out));
    EXPECT_EQ(contents(out), std::vector<std::uint8_t>(plain.begin() + 30000, plain.end()));
}

// Compresses its own input on an engine thread.
class CompressJob : public Ogre::Runnable
{
public:
    CompressJob(FalmoreCodec& codec, std::uint32_t seed) : mCodec(codec), mPlain(sampleBytes(80000, seed)) {}

    void run() override
    {
        for (int round = 0; round < 2; ++round)
        {
            const DataStreamPtr packed = growable();
            const DataStreamPtr out = growable();
            ok = mCodec.lzmaCompressDataStream(memoryOf(mPlain), packed) && (packed->seek(0), true) &&
                 mCodec.lzmaUncompressDataStream(packed, out) && contents(out) == mPlain;
            if (!ok)
                return;
        }
    }

    bool ok = false;

private:
    FalmoreCodec& mCodec;
    std::vector<std::uint8_t> mPlain;
};

TEST(FalmoreCodec, ThreadsCompressWithTheirOwnEncoders)
{
    FalmoreCodec codec;
    CompressJob first(codec, 11);
    CompressJob second(codec, 12);
    Ogre::Thread one;
    Ogre::Thread two;
    one.start(first);
    two.start(second);
    one.join();
    two.join();
    EXPECT_TRUE(first.ok);
    EXPECT_TRUE(second.ok);
}
} // namespace
