#pragma once
#include "engine/core/object/TObjectFactory.h"
#include "engine/sceneobjects/EBodyLayer.h"
#include "engine/sceneobjects/EObject.h"

#include <vector>

namespace Ogre
{
// A list of body layers that, while loaded, is lent to the body composer of the entity
// the object hangs under (directly or through containers). It has no instance of its own.
class EBodyObject : public EObject
{
    OGRE_DECLARE_CLASS(EBodyObject)

public:
    static constexpr std::uint16_t CHUNK_VERSION = 3;
    using LayerList = std::vector<EBodyLayer*>;

    explicit EBodyObject(const TOgreName& name);
    ~EBodyObject() override;

    static void definePropertySet();
    static void undefinePropertySet();

    void saveData(Ext::StreamSerialiser& serialiser) override;
    void loadData(Ext::StreamSerialiser& serialiser) override;
    bool acceptsChildren() const override { return false; }
    bool isExclusiveEnabled() override { return true; }
    void collectRequestResources(std::vector<TOgreName>& names) override;
    Any createRequestData() override { return Any(); }
    void prepare() override;
    void loadInBackground(const Any&, Any&) override {}
    void finishLoad(const Any&, Any&) override {}
    void destroyInstance() override;
    void unload() override;

    // Takes ownership of the layer.
    void addLayer(EBodyLayer* layer) { mLayers.push_back(layer); }
    const LayerList& getLayers() const { return mLayers; }
    bool isApplied() const { return mApplied; }

private:
    void clearLayers();

    LayerList mLayers;
    bool mApplied = false;
};

using EBodyObjectFactory = TObjectFactory<EBodyObject>;
} // namespace Ogre
