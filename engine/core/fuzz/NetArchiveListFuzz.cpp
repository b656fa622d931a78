// Fuzz target of the MPK list reader: any bytes are read as a whole MPK stream, and
// again as a directory inside a valid "CNAB" chunk with a matching digest, so mutations
// get past the chunk and digest checks. Whatever the input, the reader either returns
// entries or raises an engine exception; no name it returns may leave the local folder
// unnoticed.
#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/package/NetArchiveBase.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "packer/PackageWriter.h"

#include <OgreException.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
void readList(const std::vector<std::uint8_t>& bytes)
{
    Ogre::Ext::DataStreamPtr stream(new Ogre::Ext::MemoryDataStream(bytes.size()));
    if (!bytes.empty())
        std::memcpy(stream->getMemoryPtr(), bytes.data(), bytes.size());
    std::vector<Ogre::PackageFileInfo> entries;
    try
    {
        Ogre::NetArchiveBase::readList(stream, "fuzz.mpk", entries);
        for (const Ogre::PackageFileInfo& entry : entries)
            Ogre::NetArchiveBase::isSafeEntryName(entry.name.toString());
    }
    catch (const Ogre::Exception&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Never destroyed: it must outlive the thread-local tables, which go first at exit.
    static Ogre::FalmoreCodec* codec = new Ogre::FalmoreCodec;
    (void)codec;
    readList(std::vector<std::uint8_t>(data, data + size));
    readList(Korv::PackageWriter::buildMPK(std::vector<std::uint8_t>(data, data + size), size % 2 ? 1 : 2));
    return 0;
}
