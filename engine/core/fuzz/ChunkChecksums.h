#pragma once
// Makes the header checksum right wherever a chunk of one of the given ids seems to
// start, so that mutated inputs get past the serialiser's header checks. Shared by the
// fuzz targets of every reader built on the stream serialiser.
#include "engine/core/stream/StreamSerialiser.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

// The fix-up's own comparisons are left out of libFuzzer's comparison tracing: at
// every offset against every chunk id, they would crowd out the parser's.
#if defined(__clang__)
#define KORV_FUZZ_UNTRACED __attribute__((no_sanitize("coverage")))
#else
#define KORV_FUZZ_UNTRACED
#endif

namespace EngineFuzz
{
KORV_FUZZ_UNTRACED inline std::vector<std::uint8_t> withValidChecksums(const std::uint8_t* data, std::size_t size,
                                                    std::initializer_list<std::uint32_t> ids)
{
    using Ogre::Ext::StreamSerialiser;
    std::vector<std::uint8_t> bytes(data, data + size);
    for (std::size_t at = 0; at + StreamSerialiser::CHUNK_HEADER_SIZE <= bytes.size(); ++at)
    {
        StreamSerialiser::Chunk chunk;
        std::memcpy(&chunk.id, &bytes[at], 4);
        bool known = chunk.id == StreamSerialiser::HEADER_ID;
        for (std::uint32_t id : ids)
            known = known || chunk.id == id;
        if (!known)
            continue;
        std::memcpy(&chunk.version, &bytes[at + 4], 2);
        std::memcpy(&chunk.length, &bytes[at + 6], 4);
        const std::uint32_t checksum = StreamSerialiser::calculateChecksum(chunk);
        std::memcpy(&bytes[at + 10], &checksum, 4);
    }
    return bytes;
}
} // namespace EngineFuzz
