// Fuzz target of the UI animation readers and the node-track and emitter stored forms:
// the first byte picks the reader, the rest is read as given and (for the binary forms)
// with the chunk checksums made valid. Whatever loads is evaluated or played: reading
// either refuses cleanly or yields objects whose lookups stay inside their keys.
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/animation/reflect/ParticleEmitterAdapter.h"
#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/animation/uianim/UIAnimationArchive.h"
#include "engine/animation/uianim/UIAnimationRegistry.h"
#include "engine/animation/uianim/XMLAnimationSerializer.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"

#include <OgreException.h>
#include <OgreKeyFrame.h>
#include <OgreLogManager.h>
#include <OgreParticleEmitter.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <cstdint>
#include <cstdlib>
#include <string>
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
        scene = root->createSceneManager();
    }
    // The factories go before their registry does at exit; the rest stays with the process.
    ~Setup() { AnimationTracks::unregisterFactories(); }
    LogManager* logs;
    Root* root;
    PropertySystem* properties;
    SceneManager* scene;
};

class FuzzEmitter : public ParticleEmitter
{
public:
    FuzzEmitter() : ParticleEmitter(nullptr) {}
    unsigned short _getEmissionCount(Real) override { return 0; }
};

Ext::DataStreamPtr memory(const std::uint8_t* data, std::size_t size, const char* name)
{
    return Ext::DataStreamPtr(
        new Ext::MemoryDataStream(TOgreName(name), const_cast<std::uint8_t*>(data), size, false, true));
}

void evaluate(const Ext::NodeAnimationTrack& track)
{
    TransformKeyFrame out(nullptr, 0.0f);
    for (float time : {-1.0f, 0.0f, 0.5f, 3.0f})
        track.getInterpolatedKeyFrame(Ext::TrackTimeIndex(time), out);
}

void nodeTrack(const std::uint8_t* data, std::size_t size)
{
    Ext::NodeAnimationTrack track;
    Ext::StreamSerialiser serialiser(memory(data, size, "track.bin"), Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    Stream stream(serialiser);
    bool loaded = false;
    try
    {
        loaded = track.load(stream, new Linker(&track));
    }
    catch (const Ogre::Exception&)
    {
    }
    if (!loaded)
        return;
    // Every key time has its values, and the track reads back as it was.
    for (std::uint16_t i = 0; i < track.getNumKeyFrames(); ++i)
        if (!track.getNodeKeyFrame(i) || track.getNodeKeyFrame(i)->getTime() != track.getKeyTime(i))
            std::abort();
    Ext::DataStreamPtr copy(new DynamicMemoryDataStream(256));
    {
        Ext::StreamSerialiser writer(copy, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Stream saving(writer);
        track.save(saving);
    }
    copy->seek(0);
    Ext::StreamSerialiser reader(copy, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    Stream reading(reader);
    Ext::NodeAnimationTrack again;
    if (!again.load(reading, new Linker(&again)) || again.getNumKeyFrames() != track.getNumKeyFrames())
        std::abort();
    for (std::uint32_t mode : {0u, 1u, 2u})
    {
        track.setInterpolationMode(mode, true);
        evaluate(track);
    }
}

void archive(Setup& setup, const std::uint8_t* data, std::size_t size)
{
    UIAnimationArchive::load(memory(data, size, "all.uiani"), setup.scene);
    UIAnimationRegistry::getSingleton().destroyAllAnimations(setup.scene);
}

void xml(Setup& setup, const std::uint8_t* data, std::size_t size)
{
    XMLAnimationSerializer().importAnimations(memory(data, size, "fuzz.uiAnimXml"), setup.scene);
    UIAnimationRegistry::getSingleton().destroyAllAnimations(setup.scene);
}

void emitter(const std::uint8_t* data, std::size_t size)
{
    FuzzEmitter target;
    Ext::ParticleEmitterAdapter adapter(&target);
    Ext::StreamSerialiser serialiser(memory(data, size, "emitter.bin"), Ext::StreamSerialiser::ENDIAN_LITTLE, false);
    Stream stream(serialiser);
    try
    {
        adapter.load(stream, new Linker(&adapter));
    }
    catch (const Ogre::Exception&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    if (size == 0)
        return 0;
    const std::uint8_t kind = data[0] % 4;
    ++data;
    --size;
    if (kind == 2)
    {
        xml(setup, data, size);
        return 0;
    }
    const std::vector<std::uint8_t> repaired = EngineFuzz::withValidChecksums(
        data, size,
        {ChunkId::BKOS, ChunkId::OBJS, ChunkId::ANIM, ChunkId::TRAC, ChunkId::TNOD, ChunkId::PEID});
    for (const std::vector<std::uint8_t>& bytes : {std::vector<std::uint8_t>(data, data + size), repaired})
    {
        switch (kind)
        {
        case 0: nodeTrack(bytes.data(), bytes.size()); break;
        case 1: archive(setup, bytes.data(), bytes.size()); break;
        default: emitter(bytes.data(), bytes.size()); break;
        }
    }
    return 0;
}
