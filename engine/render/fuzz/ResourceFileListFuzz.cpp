// The ".rfm" reader against arbitrary bytes, as given and with the chunk checksums made
// valid. Whatever it read must save and read back as the same table.
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resfile/ResourceFileManager.h"

#include <OgreDataStream.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
const std::uint32_t CRFM = Ogre::Ext::StreamSerialiser::makeIdentifier("CRFM");

Ogre::DataStreamPtr memory(const std::uint8_t* data, std::size_t size)
{
    return Ogre::DataStreamPtr(new Ogre::MemoryDataStream("fuzz.rfm", const_cast<std::uint8_t*>(data), size, false,
                                                          true));
}

std::string saved(const Ogre::ResourceFileManager& manager)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(1024));
    manager.saveResourceFiles(out);
    out->seek(0);
    return out->getAsString();
}

void readOnce(const std::uint8_t* data, std::size_t size)
{
    std::string first;
    {
        Ogre::ResourceFileManager manager;
        Ogre::DataStreamPtr input = memory(data, size);
        manager.parseScript(input, "");
        first = saved(manager);
    }
    Ogre::ResourceFileManager again;
    Ogre::DataStreamPtr input = memory(reinterpret_cast<const std::uint8_t*>(first.data()), first.size());
    again.parseScript(input, "");
    if (saved(again) != first)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readOnce(data, size);
    const std::vector<std::uint8_t> repaired = EngineFuzz::withValidChecksums(data, size, {CRFM});
    readOnce(repaired.data(), repaired.size());
    return 0;
}
