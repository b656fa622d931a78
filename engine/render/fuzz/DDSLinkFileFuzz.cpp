// The ".ddsinfo" reader against arbitrary bytes, as given and with the chunk checksums
// made valid: an object graph that may hold DDS links only, and the bare link record.
// The links read must save and read back equal; every object made is destroyed.
#include "engine/core/object/ChunkId.h"
#include "engine/core/object/TObjectFactory.h"
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/ddslink/DDSLinkFile.h"

#include <OgreDataStream.h>
#include <OgreException.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
using Ogre::DDSLinkFile;

struct Setup
{
    Ogre::TObjectFactory<DDSLinkFile> links;
    Setup() { Ogre::OgreObject::registerOgreFactory(DDSLinkFile::getStaticClassInfo(), &links); }
    ~Setup() { Ogre::OgreObject::unregisterOgreFactory(DDSLinkFile::getStaticClassInfo()); }
};

Ogre::DataStreamPtr memory(const std::uint8_t* data, std::size_t size)
{
    return Ogre::DataStreamPtr(new Ogre::MemoryDataStream("fuzz.ddsinfo", const_cast<std::uint8_t*>(data), size,
                                                          false, true));
}

bool same(const DDSLinkFile& a, const DDSLinkFile& b)
{
    return a.getName() == b.getName() && a.getVersion() == b.getVersion() && a.getWidth() == b.getWidth() &&
           a.getHeight() == b.getHeight() && a.getPixelFormat() == b.getPixelFormat() &&
           a.getMipmaps() == b.getMipmaps() && a.getFileNames() == b.getFileNames() &&
           a.getPreviewOffset() == b.getPreviewOffset() && a.getPreviewSize() == b.getPreviewSize();
}

// The links of a graph, or none when it is refused.
std::vector<DDSLinkFile*> loadLinks(const Ogre::DataStreamPtr& input)
{
    std::vector<DDSLinkFile*> links;
    Ogre::Stream graph(input);
    graph.setAllowedClass(DDSLinkFile::getStaticClassInfo());
    try
    {
        if (graph.loadAll())
        {
            for (const Ogre::ObjectBag& entry : graph.getBag())
                links.push_back(DDSLinkFile::castFrom(entry.object));
            return links;
        }
    }
    catch (const Ogre::Exception&)
    {
    }
    graph.destroyLoadedObjects();
    return links;
}

void destroy(std::vector<DDSLinkFile*>& links)
{
    for (DDSLinkFile* link : links)
        Ogre::OgreObject::destroyObject(link);
    links.clear();
}

void readOnce(const std::uint8_t* data, std::size_t size)
{
    std::vector<DDSLinkFile*> links = loadLinks(memory(data, size));
    if (!links.empty())
    {
        Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(1024));
        {
            Ogre::Stream writer(out);
            for (DDSLinkFile* link : links)
                link->addToStream(writer, 1);
            writer.save();
        }
        out->seek(0);
        std::vector<DDSLinkFile*> again = loadLinks(out);
        if (again.size() != links.size())
            std::abort();
        for (std::size_t i = 0; i < links.size(); ++i)
            if (!again[i] || !links[i] || !same(*again[i], *links[i]))
                std::abort();
        destroy(again);
    }
    destroy(links);

    // The bare record.
    Ogre::Ext::StreamSerialiser serialiser(memory(data, size), Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    DDSLinkFile record;
    try
    {
        record.readRecord(serialiser);
    }
    catch (const Ogre::Exception&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    (void)setup;
    readOnce(data, size);
    const std::vector<std::uint8_t> repaired =
        EngineFuzz::withValidChecksums(data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS, Ogre::ChunkId::RESR});
    readOnce(repaired.data(), repaired.size());
    return 0;
}
