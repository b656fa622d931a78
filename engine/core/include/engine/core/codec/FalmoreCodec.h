#pragma once
#include "engine/core/codec/PackageCodecSettings.h"
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/stream/DataStream.h"
#include "engine/core/thread/ThreadLocal.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Ogre
{
// The package codec: holds the package key byte and magic, unscrambles package bytes
// and converts whole streams between plain and LZMA-alone or snappy form. The stream
// operations report failure by a null result only.
class FalmoreCodec : public Ext::GeneralAllocatedObject
{
public:
    // Registers the singleton and derives the key byte and magic from the settings.
    explicit FalmoreCodec(const PackageCodecSettings& settings = PackageCodecSettings());
    ~FalmoreCodec();
    FalmoreCodec(const FalmoreCodec&) = delete;
    FalmoreCodec& operator=(const FalmoreCodec&) = delete;

    static FalmoreCodec& getSingleton();
    static FalmoreCodec* getSingletonPtr();

    // The key byte and magic of the settings: a derivation table of 4096 draws of the
    // generator seeded with the seed, one more draw picking the key from it.
    static void deriveKey(const PackageCodecSettings& settings, std::uint8_t& key, std::uint8_t magic[2]);

    // The values derived by the living codec.
    static std::uint8_t getKeyByte();
    static const std::uint8_t* getMagic();
    // True when both bytes equal the magic.
    static bool isPackageMagic(const void* twoBytes);
    // XORs every byte with the key byte; its own inverse.
    static void unscramble(void* buffer, std::size_t length);

    // Decodes one LZMA-alone stream (13-byte header, then the data) read from the
    // source into the destination. A header whose decoder needs more memory than the
    // settings' limit is refused with a log line.
    Ext::DataStreamPtr lzmaUncompressDataStream(const Ext::DataStreamPtr& source,
                                                const Ext::DataStreamPtr& destination);
    // Encodes the rest of the source as one LZMA-alone stream, level 5, with its size
    // stored and no end marker, using the calling thread's encoder.
    Ext::DataStreamPtr lzmaCompressDataStream(const Ext::DataStreamPtr& source,
                                              const Ext::DataStreamPtr& destination);
    // Decodes one snappy stream into the destination memory stream's buffer and places
    // the destination after the decoded bytes; a stream that declares more bytes than
    // the buffer holds is refused.
    Ext::DataStreamPtr snappyUncompressDataStream(const Ext::DataStreamPtr& source,
                                                  const Ext::DataStreamPtr& destination);
    Ext::DataStreamPtr snappyCompressDataStream(const Ext::DataStreamPtr& source,
                                                const Ext::DataStreamPtr& destination);
    // Copies the source from its position to its end in reads of 16384 bytes.
    Ext::DataStreamPtr copyDataStream(const Ext::DataStreamPtr& source, const Ext::DataStreamPtr& destination);

private:
    struct LzmaEncoder;
    ThreadLocal<std::shared_ptr<LzmaEncoder>> mEncoders;
    std::uint64_t mLzmaMemoryLimit;
};
} // namespace Ogre
