#include "engine/scene2d/scene/Scene2DResource.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "file/NameIO.h"

#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreString.h>

namespace Ogre
{
const std::uint32_t Scene2DResource::CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("S2DF");

using Scene2DFiles::readName;
using Scene2DFiles::writeName;

namespace
{
void readSizes(Ext::StreamSerialiser& serialiser, Scene2DHeader& header)
{
    float sizes[4];
    serialiser.read(sizes, 4);
    header.tileWidth = sizes[0];
    header.tileHeight = sizes[1];
    header.cellWidth = sizes[2];
    header.cellHeight = sizes[3];
}
} // namespace

Scene2DResource::Scene2DResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                                 bool isManual, ManualResourceLoader* loader)
    : Ext::Resource(creator, name, handle, isManual, loader)
{
}

void Scene2DResource::read(Ext::StreamSerialiser& serialiser)
{
    const Ext::StreamSerialiser::Chunk* chunk =
        serialiser.readChunkBegin(CHUNK_ID, CHUNK_VERSION, "Scene2DResource::loadImpl");
    if (!chunk)
        return;
    const std::uint16_t version = chunk->version;
    setOrigin(TOgreName(serialiser.getStreamName()));

    // Everything is read aside and taken over only once the whole chunk was read.
    Scene2DHeader header;
    Scene2DParameters parameters;
    TileMap tiles = mTileMap;
    serialiser.read(&header.width);
    serialiser.read(&header.height);
    if (version == 1)
    {
        // Every name takes at least its 4-byte length.
        const std::uint64_t count = std::uint64_t(header.width) * header.height;
        serialiser.checkCount(count, sizeof(std::uint32_t));
        for (std::uint64_t i = 0; i < count; ++i)
            tiles[static_cast<std::uint32_t>(i)] = readName(serialiser);
    }
    else if (version <= 3)
    {
        std::uint32_t count = 0;
        serialiser.read(&count);
        serialiser.checkCount(count, 2 * sizeof(std::uint32_t));
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::uint32_t key = 0;
            serialiser.read(&key);
            tiles[key] = readName(serialiser);
        }
    }
    readSizes(serialiser, header);
    if (version >= 3)
        parameters.read(serialiser);
    TOgreName staticBlock = readName(serialiser);
    TOgreName layerManager = readName(serialiser);
    TOgreName cameraArea = readName(serialiser);
    serialiser.readChunkEnd(CHUNK_ID);

    mHeader = header;
    if (version >= 3)
    {
        mParameters.ambientLight = parameters.ambientLight;
        mParameters.fogMode = parameters.fogMode;
        mParameters.fogStart = parameters.fogStart;
        mParameters.fogEnd = parameters.fogEnd;
        mParameters.fogDensity = parameters.fogDensity;
        mParameters.fogColour = parameters.fogColour;
    }
    mTileMap.swap(tiles);
    mStaticBlockFileName = staticBlock;
    mLayerManagerFileName = layerManager;
    mCameraAreaFileName = cameraArea;
}

void Scene2DResource::write(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeChunkBegin(CHUNK_ID, CHUNK_VERSION);
    serialiser.write(&mHeader.width);
    serialiser.write(&mHeader.height);
    const float sizes[4] = {mHeader.tileWidth, mHeader.tileHeight, mHeader.cellWidth, mHeader.cellHeight};
    serialiser.write(sizes, 4);
    mParameters.write(serialiser);
    writeName(serialiser, mStaticBlockFileName);
    writeName(serialiser, mLayerManagerFileName);
    writeName(serialiser, mCameraAreaFileName);
    serialiser.writeChunkEnd(CHUNK_ID);
}

void Scene2DResource::loadImpl()
{
    DataStreamPtr stream =
        ResourceGroupManager::getSingleton().openResource(getName().toString(), RGN_AUTODETECT, true, this);
    try
    {
        Ext::StreamSerialiser serialiser(stream);
        read(serialiser);
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] Scene2DResource: damaged scene file \"" + getName().toString() +
                                        "\": " + error.getDescription());
        stream->close();
        throw;
    }
    stream->close();
}

void Scene2DResource::unloadImpl()
{
    mHeader = Scene2DHeader();
    mParameters.ambientLight = ColourValue::White;
    mParameters.fogMode = 0;
    mParameters.fogStart = mParameters.fogEnd = mParameters.fogDensity = 0;
    mParameters.fogColour = ColourValue::White;
}

void Scene2DResource::collectReferencedFiles(NameSet& names) { names.insert(getName()); }

void Scene2DResource::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    Ext::Resource::visitReferences(visitor, parent, depth);
    Scene2DSystem* system = Scene2DSystem::getSingletonPtr();
    Scene2D* scene = nullptr;
    try
    {
        if (system)
            scene = system->loadScene(getName(), TOgreName("VisitRefRes_" + getName().toString()));
    }
    catch (const Exception&)
    {
        scene = nullptr;
    }
    if (!scene)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] 没法列举场景的引用资源，载入场景失败:" + getName().toString());
        return;
    }
    SceneManager* manager = Root::getSingleton().createSceneManager();
    scene->postInitialise(nullptr, manager, Scene2D::RENDERER_SCENE);
    auto report = [&](const std::string& name) {
        visitor->visitFile(this, name.empty() ? TOgreName() : TOgreName(name), depth + 1);
    };
    auto baseName = [](const TOgreName& name) {
        std::string base, path;
        StringUtil::splitFilename(name.isNone() ? std::string() : name.toString(), base, path);
        return base;
    };
    report(baseName(mStaticBlockFileName));
    report(baseName(mLayerManagerFileName));
    report(baseName(mCameraAreaFileName));
    std::string stem, extension;
    StringUtil::splitBaseFilename(getName().toString(), stem, extension);
    report(stem + ".sm");
    for (ILayer* layer : scene->getLayerManager()->getLayers())
        if (auto* concrete = dynamic_cast<Layer*>(layer))
            concrete->visitReferences(visitor, this, depth);
    system->destroyScene(scene);
    Root::getSingleton().destroySceneManager(manager);
}
} // namespace Ogre
