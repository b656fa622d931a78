#pragma once
// Layer and layer-manager chunks written by hand, field by field, as each version stores them.
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"

#include <functional>
#include <string>
#include <vector>

namespace LayerFiles
{
using Serialiser = Ogre::Ext::StreamSerialiser;

inline Ogre::DataStreamPtr file(const std::function<void(Serialiser&)>& body)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(256));
    {
        Serialiser serialiser(out);
        body(serialiser);
    }
    out->seek(0);
    return out;
}

inline void text(Serialiser& s, const std::string& value) { s.write(&value); }

// A layer chunk of one version up to 4 (no objects).
inline void layerChunk(Serialiser& s, std::uint16_t version, const std::string& name)
{
    s.writeChunkBegin(Ogre::Layer::CHUNK_ID, version);
    const bool visible = true, flag = false;
    s.write(&visible);
    s.write(&flag);
    text(s, name);
    const Ogre::Vector2 factor(1, 1);
    s.write(&factor);
    if (version >= 2)
        s.write(&Ogre::Vector2::ZERO);
    if (version >= 3)
        text(s, "");
    if (version >= 4)
    {
        const std::uint32_t user = 0;
        s.write(&user);
    }
    s.writeChunkEnd(Ogre::Layer::CHUNK_ID);
}

// A layer-manager chunk: layers by name, an object layer name and merged names as the
// version stores them.
inline Ogre::DataStreamPtr managerFile(std::uint16_t version, const std::vector<std::string>& layers,
                                       const std::string& objectLayer, const std::vector<std::string>& merged)
{
    return file([&](Serialiser& s) {
        s.writeChunkBegin(Ogre::LayerManager::CHUNK_ID, version);
        const std::uint32_t count = static_cast<std::uint32_t>(layers.size());
        s.write(&count);
        for (const std::string& name : layers)
            layerChunk(s, 4, name);
        if (version != 1)
            text(s, objectLayer);
        if (version >= 3)
        {
            const std::uint32_t mergedCount = static_cast<std::uint32_t>(merged.size());
            s.write(&mergedCount);
            for (const std::string& name : merged)
                text(s, name);
        }
        s.writeChunkEnd(Ogre::LayerManager::CHUNK_ID);
    });
}
} // namespace LayerFiles
