#include "engine/scene2d/layer/LayerManager.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/instance/IObjectInstance.h"
#include "engine/scene2d/layer/IScene2DProgress.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "file/ChunkFileIO.h"
#include "file/NameIO.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <cmath>

namespace Ogre
{
const std::uint32_t LayerManager::CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("S2LM");

using Scene2DFiles::readName;
using Scene2DFiles::writeName;

namespace
{
Vector2 layerPosition(ILayer& layer, const Vector2& position)
{
    const Vector2& offset = layer.getOffset();
    return (position - offset) * layer.getParallaxFactor() + offset;
}
} // namespace

LayerManager::~LayerManager()
{
    if (mPrepared)
        unloadLayers();
    for (ILayer* layer : mLayers)
        delete layer;
    mLayers.clear();
    mNameIndex.clear();
    mLoadOrder.clear();
    mMergedLayers.clear();
}

Real LayerManager::roundPixel(Real value)
{
    return value > 0 ? std::trunc(value + 0.5f) : std::trunc(value - 0.5f);
}

void LayerManager::CreateLayer(const TOgreName& name)
{
    if (mNameIndex.count(name))
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS, "层" + name.toString() + "已存在",
                      "LayerManager::CreateLayer");
    Layer* layer = new Layer(name, this);
    mLayers.push_back(layer);
    mNameIndex[name] = static_cast<std::uint32_t>(mLayers.size() - 1);
    layer->createCanvas();
    layer->setMask(layer->getMaskTexture());
    layer->setReady(true);
    if (ICanvas* canvas = layer->getCanvas())
        canvas->setRenderer(mCanvasRenderer, mRendererFlag);
}

void LayerManager::DeleteLayer(const TOgreName& name)
{
    auto it = mNameIndex.find(name);
    if (it == mNameIndex.end())
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "层" + name.toString() + "不存在，无法删除", "LayerManager::DeleteLayer");
    const std::uint32_t index = it->second;
    if (index >= mLayers.size())
        return;
    ILayer* layer = mLayers[index];
    if (!layer->getObjects().empty())
        return;
    mMergedLayers.erase(layer);
    if (mObjectLayer == layer)
        mObjectLayer = nullptr;
    delete layer;
    mLayers.erase(mLayers.begin() + index);
    mNameIndex.erase(it);
    renumber();
}

void LayerManager::renumber()
{
    for (std::size_t i = 0; i < mLayers.size(); ++i)
        mNameIndex[mLayers[i]->getName()] = static_cast<std::uint32_t>(i);
}

ILayer* LayerManager::getLayer(std::size_t index) const
{
    return index < mLayers.size() ? mLayers[index] : nullptr;
}

ILayer* LayerManager::getLayer(const TOgreName& name) const
{
    auto it = mNameIndex.find(name);
    return it != mNameIndex.end() ? getLayer(it->second) : nullptr;
}

std::uint32_t LayerManager::getLayerIndex(const TOgreName& name) const
{
    auto it = mNameIndex.find(name);
    return it != mNameIndex.end() ? it->second : 0;
}

void LayerManager::moveLayerUp(const TOgreName& name)
{
    auto it = mNameIndex.find(name);
    if (it == mNameIndex.end() || it->second + 1 >= mLayers.size())
        return;
    moveLayer(it->second, it->second + 1);
}

void LayerManager::moveLayerDown(const TOgreName& name)
{
    auto it = mNameIndex.find(name);
    if (it == mNameIndex.end() || it->second == 0)
        return;
    moveLayer(it->second, it->second - 1);
}

bool LayerManager::moveLayer(std::size_t from, std::size_t to)
{
    if (from >= mLayers.size())
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] LayerManager::moveLayer: 源索引超出层列表范围");
        return false;
    }
    if (to >= mLayers.size())
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] LayerManager::moveLayer: 目的索引超出层列表范围");
        return false;
    }
    ILayer* layer = mLayers[from];
    mLayers.erase(mLayers.begin() + from);
    mLayers.insert(mLayers.begin() + to, layer);
    renumber();
    return true;
}

void LayerManager::renameLayer(const TOgreName& oldName, const TOgreName& newName)
{
    auto it = mNameIndex.find(oldName);
    if (it == mNameIndex.end())
        return;
    const std::uint32_t index = it->second;
    mNameIndex.erase(it);
    mNameIndex[newName] = index;
    ILayer* layer = getLayer(index);
    if (!layer)
        return;
    layer->setName(newName);
    for (Scene2DObjectNode* node : layer->getObjects())
        if (auto* instance = IObjectInstance::castFrom(node->getObject()))
            instance->setLayerName(newName);
}

void LayerManager::setLayerMerged(ILayer* layer, bool merged)
{
    if (merged)
        mMergedLayers.insert(layer);
    else
        mMergedLayers.erase(layer);
}

std::int32_t LayerManager::setCanvasRenderer(ICanvasRenderer* renderer, bool flag)
{
    mCanvasRenderer = renderer;
    mRendererFlag = flag;
    std::int32_t handed = 0;
    for (ILayer* layer : mLayers)
    {
        if (ICanvas* canvas = layer->getCanvas())
        {
            canvas->setRenderer(renderer, flag);
            ++handed;
        }
    }
    return handed;
}

void LayerManager::updateLayerViews(const Vector2& position, const Vector2& viewSize, IScene2D* scene)
{
    Coordinate2D* coordinate = scene ? scene->getCoordinate() : nullptr;
    for (ILayer* layer : mLayers)
    {
        Vector2 q = layerPosition(*layer, position);
        q.x = roundPixel(q.x);
        q.y = roundPixel(q.y);
        if (ICanvas* canvas = layer->getCanvas())
        {
            canvas->setPosition(q);
            canvas->setSize(viewSize);
        }
        if (coordinate && layer->getCamera())
            coordinate->setupCamera(layer->getCamera(), q, viewSize);
    }
}

void LayerManager::loadLayers(const Vector2& position, const Vector2& keepSize, const Vector2& loadSize,
                              bool asynchronous, IScene2DProgress* progress)
{
    if (mLayers.empty())
        return;
    const std::size_t count = mLayers.size();
    float value = progress ? progress->getStart() : 0.0f;
    float step = progress ? (progress->getEnd() - progress->getStart()) / float(count) : 0.0f;
    if (!asynchronous)
        step *= 0.5f;
    const std::string total = std::to_string(count);
    for (auto it = mLoadOrder.rbegin(); it != mLoadOrder.rend(); ++it)
    {
        if (*it >= mLayers.size())
            continue;
        ILayer* layer = mLayers[*it];
        layer->updateRange(layerPosition(*layer, position), keepSize, loadSize, asynchronous, progress);
        if (progress)
        {
            value += step;
            progress->notify(value, "预处理场景层" + std::to_string(*it) + "/" + total);
        }
    }
    if (asynchronous)
        return;
    for (auto it = mLoadOrder.rbegin(); it != mLoadOrder.rend(); ++it)
    {
        if (*it >= mLayers.size())
            continue;
        mLayers[*it]->finishLoading(progress);
        if (progress)
        {
            value += step;
            progress->notify(value, "加载场景层" + std::to_string(*it) + "/" + total);
        }
    }
}

void LayerManager::readLayerManager(Ext::StreamSerialiser& serialiser)
{
    const Ext::StreamSerialiser::Chunk* chunk =
        serialiser.readChunkBegin(CHUNK_ID, CHUNK_VERSION, "Scene2DSerializer::readLayerManager");
    if (!chunk)
        return;
    const std::uint16_t version = chunk->version;
    std::uint32_t count = 0;
    serialiser.read(&count);
    serialiser.checkCount(count, Ext::StreamSerialiser::CHUNK_HEADER_SIZE);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<Layer> layer(new Layer(TOgreName("TempName"), this));
        layer->readLayer(serialiser);
        mLayers.push_back(layer.release());
        mNameIndex[mLayers.back()->getName()] = static_cast<std::uint32_t>(mLayers.size() - 1);
    }
    if (version != 1)
    {
        const TOgreName objectLayer = readName(serialiser);
        mObjectLayer = objectLayer.isNone() ? nullptr : getLayer(objectLayer);
    }
    if (version >= 3)
    {
        std::uint32_t merged = 0;
        serialiser.read(&merged);
        serialiser.checkCount(merged, sizeof(std::uint32_t));
        for (std::uint32_t i = 0; i < merged; ++i)
            if (ILayer* layer = getLayer(readName(serialiser)))
                mMergedLayers.insert(layer);
    }
    serialiser.readChunkEnd(CHUNK_ID);
    buildLoadOrder();
}

void LayerManager::buildLoadOrder()
{
    // The object layer, the layers behind it and the merged layers first, each pass from
    // the front layer back; the layers in front of the object layer last.
    bool objectLayerMet = false;
    for (std::size_t i = mLayers.size(); i-- > 0;)
    {
        if (mLayers[i] == mObjectLayer && mObjectLayer)
            objectLayerMet = true;
        if (objectLayerMet || isLayerMerged(mLayers[i]))
            mLoadOrder.push_back(static_cast<std::uint32_t>(i));
    }
    objectLayerMet = false;
    for (std::size_t i = mLayers.size(); i-- > 0;)
    {
        if (mLayers[i] == mObjectLayer && mObjectLayer)
            objectLayerMet = true;
        if (!objectLayerMet && !isLayerMerged(mLayers[i]))
            mLoadOrder.push_back(static_cast<std::uint32_t>(i));
    }
}

void LayerManager::writeLayerManager(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeChunkBegin(CHUNK_ID, CHUNK_VERSION);
    const std::uint32_t count = static_cast<std::uint32_t>(mLayers.size());
    serialiser.write(&count);
    for (ILayer* layer : mLayers)
        layer->writeLayer(serialiser);
    writeName(serialiser, mObjectLayer ? mObjectLayer->getName() : TOgreName());
    const std::uint32_t merged = static_cast<std::uint32_t>(mMergedLayers.size());
    serialiser.write(&merged);
    for (ILayer* layer : mMergedLayers)
        writeName(serialiser, layer->getName());
    serialiser.writeChunkEnd(CHUNK_ID);
}

void LayerManager::postLoad()
{
    for (ILayer* layer : mLayers)
        if (auto* concrete = dynamic_cast<Layer*>(layer))
            concrete->createCanvas();
}

void LayerManager::prepare()
{
    for (ILayer* layer : mLayers)
    {
        layer->setMask(layer->getMaskTexture());
        if (auto* concrete = dynamic_cast<Layer*>(layer))
            concrete->setReady(true);
    }
    mPrepared = true;
}

void LayerManager::unloadLayers()
{
    for (ILayer* layer : mLayers)
        if (auto* concrete = dynamic_cast<Layer*>(layer))
            concrete->unload();
    mPrepared = false;
}

namespace
{
// The serialiser file helpers call read and write on their target.
struct LayerFile
{
    ILayer& layer;
    void read(Ext::StreamSerialiser& s) { layer.readLayer(s); }
    void write(Ext::StreamSerialiser& s) const { layer.writeLayer(s); }
};

struct ManagerFile
{
    ILayerManager& manager;
    void read(Ext::StreamSerialiser& s) { manager.readLayerManager(s); }
    void write(Ext::StreamSerialiser& s) const { manager.writeLayerManager(s); }
};
} // namespace

bool Scene2DLayerSerializer::importLayer(ILayer& layer, const DataStreamPtr& stream)
{
    LayerFile target{layer};
    return Scene2DFiles::importChunkFile(target, stream, "Scene2DLayerSerializer");
}

bool Scene2DLayerSerializer::exportLayer(ILayer& layer, const std::string& fileName)
{
    return Scene2DFiles::exportChunkFile(LayerFile{layer}, fileName, "Scene2DLayerSerializer");
}

bool Scene2DLayerSerializer::importLayerManager(ILayerManager& manager, const DataStreamPtr& stream)
{
    ManagerFile target{manager};
    return Scene2DFiles::importChunkFile(target, stream, "Scene2DLayerSerializer");
}

bool Scene2DLayerSerializer::exportLayerManager(ILayerManager& manager, const std::string& fileName)
{
    return Scene2DFiles::exportChunkFile(ManagerFile{manager}, fileName, "Scene2DLayerSerializer");
}
} // namespace Ogre
