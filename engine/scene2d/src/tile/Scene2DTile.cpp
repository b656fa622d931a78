#include "engine/scene2d/tile/Scene2DTile.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/scene2d/instance/IObjectInstance.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "engine/scene2d/tile/ReadSceneNodeInfo.h"

#include <OgreException.h>

namespace Ogre
{
const std::uint32_t Scene2DTile::CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("S2TC");
const std::uint32_t Scene2DTile::TILE_CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("S2TL");

namespace
{
// Files the objects of one "S2TL" chunk in the scene's layers.
void placeObjects(IScene2D& scene, Stream& stream, std::set<TOgreName>& loadedNames)
{
    ILayerManager* layers = scene.getLayerManager();
    for (const ObjectBag& entry : stream.getBag())
    {
        OgreObject* object = entry.object;
        if (!object || entry.shared || stream.isHandleOwned(object))
            continue;
        if (auto* instance = IObjectInstance::castFrom(object))
        {
            if (!loadedNames.insert(instance->getName()).second)
            {
                Scene2DObjectNode::destroyObject(&scene, instance);
                continue;
            }
            ILayer* layer = layers ? layers->getLayer(instance->getLayerName()) : nullptr;
            auto* node = new Scene2DObjectNode(&scene, instance);
            if (layer)
                layer->addObject(node);
            else
            {
                engineLog(ENGINE_LOG_CRITICAL, "[2D] no layer \"" + instance->getLayerName().toString() +
                                                  "\" for the object \"" + instance->getName().toString() + "\"");
                node->unloadObject(true);
                delete node;
            }
        }
        else if (auto* adapter = Ext::MovableObjectAdapter::castFrom(object))
        {
            ILayer* layer = layers ? layers->getObjectLayer() : nullptr;
            auto* node = new Scene2DObjectNode(&scene, &adapter->get());
            if (layer)
                layer->addObject(node);
            else
            {
                engineLog(ENGINE_LOG_CRITICAL, "[2D] no object layer for a tile's movable object");
                node->unloadObject(true);
                delete node;
            }
        }
    }
}
} // namespace

bool Scene2DTile::load(std::set<TOgreName>& loadedNames)
{
    if (!mScene)
        return false;
    const std::string fileName = mFileName.toString();
    DataStreamPtr data = mScene->openFile(fileName);
    if (!data)
        return false;
    bool ok = true;
    try
    {
        data->seek(0);
        Ext::StreamSerialiser serialiser(data);
        if (serialiser.readChunkBegin(CHUNK_ID, 1, "Scene2DTile::load"))
        {
            while (!serialiser.isEndOfChunk(CHUNK_ID))
            {
                if (serialiser.peekNextChunkID() != TILE_CHUNK_ID)
                {
                    // Another chunk: skipped whole.
                    const std::uint32_t other = serialiser.readChunkBegin()->id;
                    serialiser.readChunkEnd(other);
                    continue;
                }
                // A newer version is skipped by the serialiser.
                if (!serialiser.readChunkBegin(TILE_CHUNK_ID, 1, "Scene2DTile::load"))
                    continue;
                std::string name;
                serialiser.read(&name);
                Stream stream(serialiser);
                stream.setUserObject(TOgreName("SceneManager"), mScene->getSceneManager());
                ReadSceneNodeInfo listener(mScene, &stream);
                stream.setListener(&listener);
                try
                {
                    stream.loadAll();
                }
                catch (...)
                {
                    stream.destroyLoadedObjects();
                    throw;
                }
                placeObjects(*mScene, stream, loadedNames);
                serialiser.readChunkEnd(TILE_CHUNK_ID);
            }
            serialiser.readChunkEnd(CHUNK_ID);
        }
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] damaged tile file \"" + fileName + "\": " + error.getDescription());
        ok = false;
    }
    mScene->closeFile(fileName);
    return ok;
}
} // namespace Ogre
