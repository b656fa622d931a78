// Fuzz target of the skeleton file reader (classic chunks and the object-graph chunk):
// the bytes are imported as given and with the engine chunks' checksums made valid. A
// skeleton that loads is posed by each of its animations and goes through the loading
// listener's conversion, whose classic chunks OGRE's own reader must then take.
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/animation/skeleton/SkeletonSerializer.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/MemoryDataStream.h"

#include <OgreAnimation.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSkeleton.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
using namespace Ogre;

// Set up once for the life of the process.
struct Setup
{
    Setup()
    {
        logs = new LogManager;
        logs->createLog("fuzz.log", true, false, true);
        root = new Root("", "", "");
        properties = new PropertySystem;
        AnimationTracks::registerFactories();
    }
    // The factories go before their registry does at exit; the rest stays with the process.
    ~Setup() { AnimationTracks::unregisterFactories(); }
    LogManager* logs;
    Root* root;
    PropertySystem* properties;
};

// Made outside OGRE's manager, so never "loaded": it frees its bones itself.
class LooseSkeleton : public Skeleton
{
public:
    LooseSkeleton() : Skeleton(nullptr, "fuzz.skeleton", 0, RGN_DEFAULT, true) {}
    ~LooseSkeleton() override { unloadImpl(); }
};

DataStreamPtr memory(const std::uint8_t* data, std::size_t size)
{
    return Ext::DataStreamPtr(new Ext::MemoryDataStream(TOgreName("fuzz.skeleton"),
                                                        const_cast<std::uint8_t*>(data), size, false, true));
}

void importAndUse(const std::uint8_t* data, std::size_t size)
{
    {
        LooseSkeleton skeleton;
        DataStreamPtr stream = memory(data, size);
        try
        {
            Ext::SkeletonSerializer().importSkeleton(stream, &skeleton);
        }
        catch (const Ogre::Exception&)
        {
            return;
        }
        for (unsigned short i = 0; i < skeleton.getNumAnimations(); ++i)
        {
            skeleton.reset();
            skeleton.getAnimation(i)->apply(&skeleton, 0.5f);
        }
    }
    DataStreamPtr converted = memory(data, size);
    Ext::SkeletonSerializer::convertToClassic("fuzz.skeleton", converted);
    LooseSkeleton classic;
    // What the conversion hands on is the classic chunks of a skeleton that loaded.
    Ogre::SkeletonSerializer().importSkeleton(converted, &classic);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    importAndUse(data, size);
    const std::uint32_t SKLB = makeIdentifier("SKLB");
    const std::vector<std::uint8_t> repaired =
        EngineFuzz::withValidChecksums(data, size,
                                       {SKLB, ChunkId::BKOS, ChunkId::OBJS, ChunkId::RESR, ChunkId::PPTR,
                                        ChunkId::PPTP, ChunkId::ANIM, ChunkId::TRAC, ChunkId::TNOD});
    importAndUse(repaired.data(), repaired.size());
    return 0;
}
