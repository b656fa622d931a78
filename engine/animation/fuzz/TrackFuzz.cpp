// Fuzz target of the stored form of simple tracks: the first byte picks the value type,
// the rest is read by that track's load, once as given and once with the checksums of
// everything that looks like one of the track's chunk headers made valid. A track that
// loads is then evaluated in each mode at a few times: loading either fails cleanly or
// yields a track whose lookups stay inside its lists.
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/animation/track/SimpleAnimationTrack.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"

#include <OgreException.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace
{
using namespace Ogre;

template <class T> void loadAndEvaluate(const std::uint8_t* data, std::size_t size)
{
    SimpleAnimationTrack<T> track;
    bool loaded = false;
    {
        Ext::DataStreamPtr memory(new Ext::MemoryDataStream(TOgreName("track.bin"), const_cast<std::uint8_t*>(data), size, false, true));
        Ext::StreamSerialiser serialiser(memory, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Stream stream(serialiser);
        try
        {
            loaded = track.load(stream, new Linker(&track));
        }
        catch (const Ogre::Exception&)
        {
        }
    }
    if (!loaded)
        return;
    for (std::uint32_t mode : {0u, 1u, 2u})
    {
        track.setInterpolationMode(mode, true);
        for (float time : {-1.0f, 0.0f, 0.5f, 3.0f})
        {
            T out = SimpleTrackValue<T>::newValue();
            try
            {
                track.getValue(Ext::TrackTimeIndex(time), out);
            }
            catch (const std::out_of_range&)
            {
                // Lists of other lengths than the keys are refused by the lookups.
            }
        }
    }
}

template <class T> void run(const std::uint8_t* data, std::size_t size)
{
    loadAndEvaluate<T>(data, size);
    const std::vector<std::uint8_t> repaired =
        EngineFuzz::withValidChecksums(data, size, {ChunkId::TRAC, ChunkId::SATC, SimpleTrackStorage<T>::kChunk});
    loadAndEvaluate<T>(repaired.data(), repaired.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t kind = data[0] % 11;
    ++data;
    --size;
    switch (kind)
    {
    case 0: run<std::uint8_t>(data, size); break;
    case 1: run<Radian>(data, size); break;
    case 2: run<Real>(data, size); break;
    case 3: run<int>(data, size); break;
    case 4: run<long>(data, size); break;
    case 5: run<String>(data, size); break;
    case 6: run<Vector2>(data, size); break;
    case 7: run<Vector3>(data, size); break;
    case 8: run<Vector4>(data, size); break;
    case 9: run<ColourValue>(data, size); break;
    default: run<Quaternion>(data, size); break;
    }
    return 0;
}
