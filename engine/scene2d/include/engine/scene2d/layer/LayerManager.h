#pragma once
#include "engine/scene2d/layer/ILayerManager.h"

#include <OgreDataStream.h>

#include <map>
#include <mutex>

namespace Ogre
{
class LayerManager : public ILayerManager
{
public:
    static const std::uint32_t CHUNK_ID; // "S2LM"
    static const std::uint16_t CHUNK_VERSION = 3;

    explicit LayerManager(IScene2D* scene) : mScene(scene) {}
    ~LayerManager() override;
    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;

    // A name in use (create) or unknown (delete) throws InvalidParametersException.
    void CreateLayer(const TOgreName& name) override;
    // A layer that still holds objects stays.
    void DeleteLayer(const TOgreName& name) override;
    const LayerList& getLayers() const override { return mLayers; }
    std::size_t getNumLayers() const override { return mNameIndex.size(); }
    ILayer* getLayer(std::size_t index) const override;
    ILayer* getLayer(const TOgreName& name) const override;
    // 0 for an unknown name, as for the first layer.
    std::uint32_t getLayerIndex(const TOgreName& name) const override;
    void moveLayerUp(const TOgreName& name) override;
    void moveLayerDown(const TOgreName& name) override;
    // False and a log line for an index outside the list.
    bool moveLayer(std::size_t from, std::size_t to) override;
    void updateLayerViews(const Vector2& position, const Vector2& viewSize, IScene2D* scene) override;
    std::int32_t setCanvasRenderer(ICanvasRenderer* renderer, bool flag) override;
    void writeLayerManager(Ext::StreamSerialiser& serialiser) override;
    void readLayerManager(Ext::StreamSerialiser& serialiser) override;
    void setFileName(const TOgreName& name) override { mFileName = name; }
    const TOgreName& getFileName() const override { return mFileName; }
    void loadLayers(const Vector2& position, const Vector2& keepSize, const Vector2& loadSize, bool asynchronous,
                    IScene2DProgress* progress) override;
    IScene2D* getScene() const override { return mScene; }
    void setObjectLayer(ILayer* layer) override { mObjectLayer = layer; }
    ILayer* getObjectLayer() const override { return mObjectLayer; }
    ILayer* getTopLayer() const override { return mLayers.empty() ? nullptr : mLayers.back(); }
    void renameLayer(const TOgreName& oldName, const TOgreName& newName) override;
    void setLayerMerged(ILayer* layer, bool merged) override;
    bool isLayerMerged(ILayer* layer) const override { return mMergedLayers.count(layer) != 0; }
    void getMergedLayers(LayerSet& out) const override { out = mMergedLayers; }
    void postLoad() override;
    void prepare() override;
    void unloadLayers() override;

    const LoadOrder& getLoadOrder() const { return mLoadOrder; }
    bool isPrepared() const { return mPrepared; }
    ICanvasRenderer* getCanvasRenderer() const { return mCanvasRenderer; }

    // Half away from zero.
    static Real roundPixel(Real value);

private:
    void renumber();
    void buildLoadOrder();

    std::map<TOgreName, std::uint32_t> mNameIndex;
    LayerList mLayers;
    LoadOrder mLoadOrder;
    LayerSet mMergedLayers;
    ICanvasRenderer* mCanvasRenderer = nullptr;
    bool mRendererFlag = false;
    IScene2D* mScene;
    TOgreName mFileName;
    ILayer* mObjectLayer = nullptr;
    bool mPrepared = false;
    std::mutex mLock;
};

// Reads and writes one layer or layer manager chunk file.
class Scene2DLayerSerializer
{
public:
    virtual ~Scene2DLayerSerializer() = default;
    // False and a log line for a damaged file.
    bool importLayer(ILayer& layer, const DataStreamPtr& stream);
    bool exportLayer(ILayer& layer, const std::string& fileName);
    bool importLayerManager(ILayerManager& manager, const DataStreamPtr& stream);
    bool exportLayerManager(ILayerManager& manager, const std::string& fileName);
};
} // namespace Ogre
