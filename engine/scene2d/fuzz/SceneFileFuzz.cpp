// The scene-file, layer-manager (with its layers), dynamic-block, static-block and camera-area readers against
// arbitrary bytes, as given and with the chunk checksums made valid. Whatever a reader accepts must write and
// read back equal.
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/block/DynamicBlock.h"
#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/camera/CameraAreaManager.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/scene/Scene2DResource.h"

#include <OgreDataStream.h>
#include <OgreException.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
Ogre::DataStreamPtr memory(const std::uint8_t* data, std::size_t size)
{
    return Ogre::DataStreamPtr(
        new Ogre::MemoryDataStream("fuzz.block", const_cast<std::uint8_t*>(data), size, false, true));
}

template <class Target> bool readInto(Target& target, const Ogre::DataStreamPtr& stream)
{
    try
    {
        Ogre::Ext::StreamSerialiser serialiser(stream);
        target.read(serialiser);
        return true;
    }
    catch (const Ogre::Exception&)
    {
        return false;
    }
}

template <class Target> Ogre::DataStreamPtr written(const Target& target)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(256));
    {
        Ogre::Ext::StreamSerialiser serialiser(out);
        target.write(serialiser);
    }
    out->seek(0);
    return out;
}

Ogre::DataStreamPtr written(const Ogre::StaticBlock& block)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(256));
    {
        Ogre::Ext::StreamSerialiser serialiser(out);
        block.save(serialiser);
    }
    out->seek(0);
    return out;
}

void blocks(const std::uint8_t* data, std::size_t size)
{
    Ogre::DynamicBlock block;
    if (!readInto(block, memory(data, size)))
    {
        if (block.getCellCount() > size / sizeof(Ogre::DynamicBlockData))
            std::abort();
        return;
    }
    Ogre::DynamicBlock again;
    if (!readInto(again, written(block)) || again.getCellCount() != block.getCellCount())
        std::abort();
    if (block.getCellCount() &&
        std::memcmp(again.getCells().data(), block.getCells().data(),
                    block.getCellCount() * sizeof(Ogre::DynamicBlockData)) != 0)
        std::abort();
}

bool same(const Ogre::CameraArea& a, const Ogre::CameraArea& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void cameraAreas(const std::uint8_t* data, std::size_t size)
{
    Ogre::CameraAreaManager areas;
    if (!readInto(areas, memory(data, size)))
    {
        if (areas.getSlotCount() != 0)
            std::abort();
        return;
    }
    Ogre::CameraAreaManager again;
    if (!readInto(again, written(areas)) || again.getSlotCount() != areas.getSlotCount())
        std::abort();
    for (std::size_t i = 0; i < areas.getSlotCount(); ++i)
        if (!again.getArea(i) || !areas.getArea(i) || !same(*again.getArea(i), *areas.getArea(i)))
            std::abort();
}
void staticBlocks(const std::uint8_t* data, std::size_t size)
{
    Ogre::StaticBlock block;
    if (!Ogre::StaticBlockSerializer().importStaticBlock(block, memory(data, size)) || !block.isCreated())
        return;
    if (block.getDataSize() != std::size_t(block.getWidth()) * std::size_t(block.getHeight()) ||
        block.getDataSize() > size)
        std::abort();
    Ogre::StaticBlock again;
    if (!Ogre::StaticBlockSerializer().importStaticBlock(again, written(block)))
        std::abort();
    if (again.getWidth() != block.getWidth() || again.getHeight() != block.getHeight() ||
        (block.getDataSize() && std::memcmp(again.getData(), block.getData(), block.getDataSize()) != 0))
        std::abort();
}
// A scene built on an accepted header: its extent grid stays under the limit, or the scene is refused.
void sceneOf(const std::shared_ptr<Ogre::Scene2DResource>& resource)
{
    const std::uint64_t limit = 4u * 1024 * 1024;
    Ogre::Scene2D scene(Ogre::TOgreName("fuzz"));
    scene.setExtentMemoryLimit(limit);
    try
    {
        scene.initialise(resource);
    }
    catch (const Ogre::InvalidParametersException&)
    {
        if (scene.isInitialised() || Ogre::Scene2D::getExtentBytes(resource->getHeader()) <= limit)
            std::abort();
        return;
    }
    if (!scene.isInitialised() || scene.getExtentBlock()->getDataSize() > limit)
        std::abort();
}

void scenes(const std::uint8_t* data, std::size_t size)
{
    auto resource = std::make_shared<Ogre::Scene2DResource>(nullptr, Ogre::TOgreName("fuzz.s2d"), 1);
    Ogre::Scene2DResource& scene = *resource;
    try
    {
        Ogre::Ext::StreamSerialiser serialiser(memory(data, size));
        scene.read(serialiser);
    }
    catch (const Ogre::Exception&)
    {
        // Refused: nothing of it may have been taken over.
        if (scene.getHeader().width != 1 || !scene.getTileMap().empty())
            std::abort();
        return;
    }
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(256));
    {
        Ogre::Ext::StreamSerialiser serialiser(out);
        scene.write(serialiser);
    }
    out->seek(0);
    Ogre::Scene2DResource again(nullptr, Ogre::TOgreName("again.s2d"), 2);
    Ogre::Ext::StreamSerialiser serialiser(out);
    again.read(serialiser);
    const Ogre::Scene2DHeader& a = scene.getHeader();
    const Ogre::Scene2DHeader& b = again.getHeader();
    if (a.width != b.width || a.height != b.height || std::memcmp(&a.tileWidth, &b.tileWidth, 16) != 0 ||
        scene.getStaticBlockFileName() != again.getStaticBlockFileName() ||
        scene.getLayerManagerFileName() != again.getLayerManagerFileName() ||
        scene.getCameraAreaFileName() != again.getCameraAreaFileName() || !again.getTileMap().empty())
        std::abort();
    sceneOf(resource);
}
// Just enough scene for layers read from a file.
class FuzzScene : public Ogre::IScene2D
{
public:
    Ogre::SceneManager* getSceneManager() const override { return nullptr; }
    Ogre::Coordinate2D* getCoordinate() const override { return nullptr; }
    Ogre::Vector2 getPixelSize() const override { return Ogre::Vector2(1024, 1024); }
    Ogre::StaticBlock* getExtentBlock() const override { return nullptr; }
    Ogre::StaticBlock* getStaticBlock() const override { return nullptr; }
    Ogre::ICameraAreaManager* getCameraAreaManager() const override { return nullptr; }
    Ogre::ILayerManager* getLayerManager() const override { return nullptr; }
    Ogre::IScene2DNavigator* getNavigator() const override { return nullptr; }
    Ogre::ICanvasRenderer* getCanvasRenderer() const override { return nullptr; }
    void addStandAnimation(Ogre::MovableObject*) override {}
    void removeStandAnimation(Ogre::MovableObject*) override {}
    Ogre::DataStreamPtr openFile(const std::string&) override { return Ogre::DataStreamPtr(); }
    void closeFile(const std::string&) override {}
};

bool sameFactor(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.x, b.x) && same(a.y, b.y);
}

struct LayerManagerFile
{
    Ogre::LayerManager& manager;
    void read(Ogre::Ext::StreamSerialiser& s) { manager.readLayerManager(s); }
    void write(Ogre::Ext::StreamSerialiser& s) const { manager.writeLayerManager(s); }
};

void layerManagers(const std::uint8_t* data, std::size_t size)
{
    FuzzScene scene;
    Ogre::LayerManager manager(&scene);
    LayerManagerFile file{manager};
    const bool accepted = readInto(file, memory(data, size));
    // Every layer takes at least a chunk header of the file.
    if (manager.getLayers().size() > size / Ogre::Ext::StreamSerialiser::CHUNK_HEADER_SIZE)
        std::abort();
    std::size_t objects = 0;
    for (Ogre::ILayer* layer : manager.getLayers())
        objects += layer->getObjects().size();
    if (objects > size / 16)
        std::abort();
    if (!accepted)
        return;
    // Nodes whose objects were never made write no records; the layers themselves come back.
    Ogre::LayerManager again(&scene);
    LayerManagerFile copy{again};
    if (!readInto(copy, written(file)) || again.getLayers().size() != manager.getLayers().size())
        std::abort();
    for (std::size_t i = 0; i < manager.getLayers().size(); ++i)
    {
        Ogre::ILayer* a = manager.getLayers()[i];
        Ogre::ILayer* b = again.getLayers()[i];
        if (a->getName() != b->getName() || !sameFactor(a->getParallaxFactor(), b->getParallaxFactor()) ||
            a->getUserValue() != b->getUserValue() || a->getMaskTexture() != b->getMaskTexture())
            std::abort();
    }
    Ogre::ILayerManager::LayerSet merged, mergedAgain;
    manager.getMergedLayers(merged);
    again.getMergedLayers(mergedAgain);
    if ((manager.getObjectLayer() != nullptr) != (again.getObjectLayer() != nullptr) || merged.size() < mergedAgain.size())
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    blocks(data, size);
    cameraAreas(data, size);
    staticBlocks(data, size);
    scenes(data, size);
    layerManagers(data, size);
    const std::vector<std::uint8_t> fixed = EngineFuzz::withValidChecksums(
        data, size, {Ogre::DynamicBlock::CHUNK_ID, Ogre::CameraAreaManager::CHUNK_ID, Ogre::StaticBlock::CHUNK_ID,
                          Ogre::Scene2DResource::CHUNK_ID, Ogre::Scene2DParameters::CHUNK_ID,
                          Ogre::LayerManager::CHUNK_ID, Ogre::Layer::CHUNK_ID, Ogre::makeIdentifier("BKOS"),
                          Ogre::makeIdentifier("OBJS")});
    blocks(fixed.data(), fixed.size());
    cameraAreas(fixed.data(), fixed.size());
    staticBlocks(fixed.data(), fixed.size());
    scenes(fixed.data(), fixed.size());
    layerManagers(fixed.data(), fixed.size());
    return 0;
}
