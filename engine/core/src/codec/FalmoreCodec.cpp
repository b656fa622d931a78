#include "engine/core/codec/FalmoreCodec.h"

#include "engine/core/log/EngineLog.h"

#include "codec/DataStreamSink.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/StreamKey.h"

#include <lzma.h>
#include <snappy.h>

#include <cassert>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace Ogre
{
namespace
{
constexpr std::size_t TABLE_SIZE = 4096;
constexpr std::size_t LZMA_BLOCK = 64 * 1024;
constexpr std::size_t COPY_BLOCK = 16384;
constexpr std::size_t LZMA_HEADER_SIZE = 13;
constexpr std::uint32_t LZMA_PRESET = 5;

FalmoreCodec* s_singleton = nullptr;
std::uint8_t s_key = 0;
std::uint8_t s_magic[2] = {0, 0};

// The derivation's generator: the classic linear congruential one with 15-bit draws,
// written out so that the reader and the packer draw the same sequence everywhere.
class KeyGenerator
{
public:
    explicit KeyGenerator(std::uint32_t seed) : mState(seed) {}
    std::uint32_t next()
    {
        mState = mState * 214013u + 2531011u;
        return (mState >> 16) & 0x7FFFu;
    }

private:
    std::uint32_t mState;
};

void* lzmaAlloc(void*, size_t count, size_t size)
{
    if (size != 0 && count > std::numeric_limits<size_t>::max() / size)
        return nullptr;
    return engineMalloc(count * size);
}

void lzmaFree(void*, void* block)
{
    if (block)
        engineFree(block);
}

const lzma_allocator s_lzmaAllocator = {lzmaAlloc, lzmaFree, nullptr};

// The stream's bytes from its position on, in memory: the stream itself when it holds
// them, otherwise a copy.
Ext::DataStreamPtr inMemory(const Ext::DataStreamPtr& source)
{
    if (source->isInMemory() && source->getMemoryPtr())
        return source;
    const std::size_t size = source->size();
    const std::size_t position = source->tell();
    const std::size_t rest = size > position ? size - position : 0;
    Ext::DataStreamPtr copy(new Ext::MemoryDataStream(source->getName(), rest));
    if (rest != 0 && (!copy->getMemoryPtr() || source->read(copy->getMemoryPtr(), rest) != rest))
        return Ext::DataStreamPtr();
    return copy;
}

// The bytes of the source from its position on, as one block in memory (kept alive by
// holder); false when they cannot be had.
bool restInMemory(const Ext::DataStreamPtr& source, Ext::DataStreamPtr& holder, const char*& data,
                  std::size_t& length)
{
    holder = inMemory(source);
    if (!holder)
        return false;
    const std::size_t position = holder->tell();
    length = holder->size() > position ? holder->size() - position : 0;
    static const char empty = 0;
    data = length ? reinterpret_cast<const char*>(holder->getMemoryPtr()) + position : &empty;
    return true;
}

bool writeAll(const Ext::DataStreamPtr& destination, const void* bytes, std::size_t count)
{
    return count == 0 || destination->write(bytes, count) == count;
}

// Runs a coder over the whole source in 64 KiB blocks each way until its stream ends;
// false when the coder fails or the destination takes fewer bytes than offered.
bool pump(lzma_stream& stream, const Ext::DataStreamPtr& source, const Ext::DataStreamPtr& destination,
          std::uint64_t* consumed, lzma_ret* last = nullptr)
{
    std::vector<std::uint8_t> input(LZMA_BLOCK);
    std::vector<std::uint8_t> output(LZMA_BLOCK);
    stream.next_in = nullptr;
    stream.avail_in = 0;
    stream.next_out = output.data();
    stream.avail_out = output.size();
    lzma_action action = LZMA_RUN;
    for (;;)
    {
        if (stream.avail_in == 0 && action == LZMA_RUN)
        {
            const std::size_t got = source->read(input.data(), input.size());
            if (consumed)
                *consumed += got;
            stream.next_in = input.data();
            stream.avail_in = got;
            if (got == 0)
                action = LZMA_FINISH;
        }
        const lzma_ret result = lzma_code(&stream, action);
        if (last)
            *last = result;
        if (stream.avail_out == 0 || result == LZMA_STREAM_END)
        {
            if (!writeAll(destination, output.data(), output.size() - stream.avail_out))
                return false;
            stream.next_out = output.data();
            stream.avail_out = output.size();
        }
        if (result == LZMA_STREAM_END)
            return true;
        if (result != LZMA_OK)
            return false;
    }
}
} // namespace

// One thread's LZMA encoder, kept between compressions.
struct FalmoreCodec::LzmaEncoder
{
    LzmaEncoder() { stream.allocator = &s_lzmaAllocator; }
    ~LzmaEncoder() { lzma_end(&stream); }
    LzmaEncoder(const LzmaEncoder&) = delete;
    LzmaEncoder& operator=(const LzmaEncoder&) = delete;

    lzma_stream stream = LZMA_STREAM_INIT;
};

FalmoreCodec::FalmoreCodec(const PackageCodecSettings& settings)
    : mLzmaMemoryLimit(static_cast<std::uint64_t>(settings.lzmaMemoryLimitMb) * 1024 * 1024)
{
    assert(!s_singleton);
    s_singleton = this;
    deriveKey(settings, s_key, s_magic);
    StreamKey::set(s_key);
}

FalmoreCodec::~FalmoreCodec()
{
    if (s_singleton == this)
        s_singleton = nullptr;
}

FalmoreCodec& FalmoreCodec::getSingleton()
{
    assert(s_singleton);
    return *s_singleton;
}

FalmoreCodec* FalmoreCodec::getSingletonPtr()
{
    return s_singleton;
}

void FalmoreCodec::deriveKey(const PackageCodecSettings& settings, std::uint8_t& key, std::uint8_t magic[2])
{
    KeyGenerator generator(settings.seed);
    std::uint8_t table[TABLE_SIZE];
    for (std::uint8_t& entry : table)
        entry = static_cast<std::uint8_t>(generator.next() & 0xFFu);
    key = table[generator.next() % TABLE_SIZE];
    magic[0] = static_cast<std::uint8_t>(key ^ settings.magicXor0);
    magic[1] = static_cast<std::uint8_t>(key ^ settings.magicXor1);
}

std::uint8_t FalmoreCodec::getKeyByte()
{
    return s_key;
}

const std::uint8_t* FalmoreCodec::getMagic()
{
    return s_magic;
}

bool FalmoreCodec::isPackageMagic(const void* twoBytes)
{
    const auto* bytes = static_cast<const std::uint8_t*>(twoBytes);
    return bytes[0] == s_magic[0] && bytes[1] == s_magic[1];
}

void FalmoreCodec::unscramble(void* buffer, std::size_t length)
{
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] ^= s_key;
}

Ext::DataStreamPtr FalmoreCodec::lzmaUncompressDataStream(const Ext::DataStreamPtr& source,
                                                          const Ext::DataStreamPtr& destination)
{
    if (!source || !destination)
        return Ext::DataStreamPtr();
    lzma_stream stream = LZMA_STREAM_INIT;
    stream.allocator = &s_lzmaAllocator;
    // The alone decoder reads the 13-byte header itself and refuses unsupported
    // properties; with a stored size it stops there, without one at the end marker.
    if (lzma_alone_decoder(&stream, mLzmaMemoryLimit) != LZMA_OK)
        return Ext::DataStreamPtr();

    lzma_ret last = LZMA_OK;
    const bool succeeded = pump(stream, source, destination, nullptr, &last);
    if (last == LZMA_MEMLIMIT_ERROR)
        engineLog(ENGINE_LOG_ERROR, "FalmoreCodec: an LZMA entry needs " + std::to_string(lzma_memusage(&stream)) +
                                        " bytes to decode, more than the limit of " +
                                        std::to_string(mLzmaMemoryLimit) + ": refused");
    lzma_end(&stream);
    return succeeded ? destination : Ext::DataStreamPtr();
}

Ext::DataStreamPtr FalmoreCodec::lzmaCompressDataStream(const Ext::DataStreamPtr& source,
                                                        const Ext::DataStreamPtr& destination)
{
    if (!source || !destination)
        return Ext::DataStreamPtr();
    std::shared_ptr<LzmaEncoder>& encoder = mEncoders.get();
    if (!encoder)
        encoder = std::make_shared<LzmaEncoder>();

    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, LZMA_PRESET))
        return Ext::DataStreamPtr();
    options.ext_flags = 0; // the size is stored, so no end marker
    options.ext_size_low = 0;
    options.ext_size_high = 0;

    const std::size_t total = source->size();
    const std::size_t position = source->tell();
    const std::uint64_t size = total > position ? total - position : 0;
    std::uint8_t header[LZMA_HEADER_SIZE];
    header[0] = static_cast<std::uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc);
    for (int i = 0; i < 4; ++i)
        header[1 + i] = static_cast<std::uint8_t>(options.dict_size >> (8 * i));
    for (int i = 0; i < 8; ++i)
        header[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    if (!writeAll(destination, header, sizeof(header)))
        return Ext::DataStreamPtr();

    const lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream& stream = encoder->stream;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK)
        return Ext::DataStreamPtr();

    std::uint64_t consumed = 0;
    if (!pump(stream, source, destination, &consumed))
        return Ext::DataStreamPtr();
    // The header promised the size measured before reading.
    return consumed == size ? destination : Ext::DataStreamPtr();
}

Ext::DataStreamPtr FalmoreCodec::snappyUncompressDataStream(const Ext::DataStreamPtr& source,
                                                            const Ext::DataStreamPtr& destination)
{
    if (!source || !destination)
        return Ext::DataStreamPtr();
    Ext::DataStreamPtr memory;
    const char* data = nullptr;
    std::size_t length = 0;
    std::size_t declared = 0;
    if (!restInMemory(source, memory, data, length) || !snappy::GetUncompressedLength(data, length, &declared))
        return Ext::DataStreamPtr();
    std::uint8_t* target = destination->getMemoryPtr();
    if (!target || declared > destination->size())
        return Ext::DataStreamPtr();
    if (!snappy::RawUncompress(data, length, reinterpret_cast<char*>(target)))
        return Ext::DataStreamPtr();
    destination->seek(declared);
    return destination;
}

Ext::DataStreamPtr FalmoreCodec::snappyCompressDataStream(const Ext::DataStreamPtr& source,
                                                          const Ext::DataStreamPtr& destination)
{
    if (!source || !destination)
        return Ext::DataStreamPtr();
    Ext::DataStreamPtr memory;
    const char* data = nullptr;
    std::size_t length = 0;
    if (!restInMemory(source, memory, data, length))
        return Ext::DataStreamPtr();
    snappy::ByteArraySource input(data, length);
    DataStreamSink sink(destination);
    snappy::Compress(&input, &sink);
    return sink.failed() ? Ext::DataStreamPtr() : destination;
}

Ext::DataStreamPtr FalmoreCodec::copyDataStream(const Ext::DataStreamPtr& source, const Ext::DataStreamPtr& destination)
{
    if (!source || !destination)
        return Ext::DataStreamPtr();
    std::uint8_t block[COPY_BLOCK];
    for (;;)
    {
        const std::size_t got = source->read(block, sizeof(block));
        if (got == 0)
            break;
        if (!writeAll(destination, block, got))
            return Ext::DataStreamPtr();
    }
    return destination;
}
} // namespace Ogre
