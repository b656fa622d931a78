#pragma once
#include "engine/core/object/TObjectFactory.h"
#include "engine/sceneobjects/IEEntityObject.h"

namespace Ogre
{
// A grouping node that stands for its parent's entity: entity questions go up to the
// parent, entity-object questions down to its children, so its children attach to and
// compose the parent's entity while the container itself can be excluded or disabled.
class EContainerObject : public IEEntityObject
{
    OGRE_DECLARE_CLASS(EContainerObject)

public:
    static constexpr std::uint16_t CHUNK_VERSION = 2;

    explicit EContainerObject(const TOgreName& name) : IEEntityObject(name) {}

    void saveData(Ext::StreamSerialiser& serialiser) override;
    void loadData(Ext::StreamSerialiser& serialiser) override;
    bool acceptsChildren() const override { return true; }
    bool isExclusiveEnabled() override { return true; }
    Any createRequestData() override { return Any(); }
    void prepare() override {}
    void loadInBackground(const Any&, Any&) override {}
    void finishLoad(const Any&, Any&) override {}
    void destroyInstance() override {}
    void unload() override {}

    EBodyComposerObject* getBodyComposer() override;
    Entity* getEntity() const override;
    const TOgreName& getMeshName() const override;
    EEntityObject* getEntityObject() override;
    void collectEntityObjects(std::vector<EEntityObject*>& objects) override;
};

using EContainerObjectFactory = TObjectFactory<EContainerObject>;
} // namespace Ogre
