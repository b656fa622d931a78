#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreVector.h>

#include <cstdint>
#include <list>
#include <set>
#include <vector>

namespace Ogre
{
namespace Ext
{
class StreamSerialiser;
}
class ICanvasRenderer;
class ILayer;
class IScene2D;
class IScene2DProgress;

// The layers of a 2D scene in drawing order (index 0 furthest back).
class ILayerManager
{
public:
    using LayerList = std::vector<ILayer*>;
    using LayerSet = std::set<ILayer*>;
    using LoadOrder = std::list<std::uint32_t>;

    virtual ~ILayerManager() = default;
    virtual void CreateLayer(const TOgreName& name) = 0;
    virtual void DeleteLayer(const TOgreName& name) = 0;
    virtual const LayerList& getLayers() const = 0;
    virtual std::size_t getNumLayers() const = 0;
    virtual ILayer* getLayer(std::size_t index) const = 0;
    virtual ILayer* getLayer(const TOgreName& name) const = 0;
    virtual std::uint32_t getLayerIndex(const TOgreName& name) const = 0;
    virtual void moveLayerUp(const TOgreName& name) = 0;
    virtual void moveLayerDown(const TOgreName& name) = 0;
    virtual bool moveLayer(std::size_t from, std::size_t to) = 0;
    virtual void updateLayerViews(const Vector2& position, const Vector2& viewSize, IScene2D* scene) = 0;
    virtual std::int32_t setCanvasRenderer(ICanvasRenderer* renderer, bool flag) = 0;
    virtual void writeLayerManager(Ext::StreamSerialiser& serialiser) = 0;
    virtual void readLayerManager(Ext::StreamSerialiser& serialiser) = 0;
    virtual void setFileName(const TOgreName& name) = 0;
    virtual const TOgreName& getFileName() const = 0;
    virtual void loadLayers(const Vector2& position, const Vector2& keepSize, const Vector2& loadSize,
                            bool asynchronous, IScene2DProgress* progress) = 0;
    virtual IScene2D* getScene() const = 0;
    virtual void setObjectLayer(ILayer* layer) = 0;
    virtual ILayer* getObjectLayer() const = 0;
    virtual ILayer* getTopLayer() const = 0;
    virtual void renameLayer(const TOgreName& oldName, const TOgreName& newName) = 0;
    virtual void setLayerMerged(ILayer* layer, bool merged) = 0;
    virtual bool isLayerMerged(ILayer* layer) const = 0;
    virtual void getMergedLayers(LayerSet& out) const = 0;
    virtual void postLoad() = 0;
    virtual void prepare() = 0;
    virtual void unloadLayers() = 0;
};
} // namespace Ogre
