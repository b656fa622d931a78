#pragma once
#include "engine/core/object/TObjectFactory.h"
#include "engine/sceneobjects/IEEntityObject.h"
#include "engine/sceneobjects/OffsetInfo.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <memory>
#include <string>

namespace Ogre
{
class AnimEntity;
class AnyValueSet;

// The node of a model's tree that shows one mesh as an entity, driven by an animation
// tree and hung on a bone of its parent's entity. The worker reads the mesh file into
// memory; the main thread makes the mesh, the entity and the animation from it.
class EEntityObject : public IEEntityObject
{
    OGRE_DECLARE_CLASS(EEntityObject)

public:
    static constexpr std::uint16_t CHUNK_VERSION = 7;
    static constexpr std::uint32_t ENTITY_QUERY_FLAGS = 0x800014;

    struct RequestData
    {
        TOgreName meshName;
        TOgreName attachBoneName;
        TOgreName animTreeName;
        OffsetInfo offset;
    };

    struct ResponseData
    {
        MeshPtr mesh;
        std::shared_ptr<AnimEntity> animEntity;
        // The mesh file as the worker read it (the main thread makes the mesh from it)
        // and the name it was read under ("default.mesh" in place of a missing one).
        std::shared_ptr<std::string> meshBytes;
        TOgreName resolvedMeshName;
        TOgreName meshName;
        TOgreName attachBoneName;
        TOgreName animTreeName;
        OffsetInfo offset;

        // Names and offsets; the pointers are not compared.
        bool sameAs(const ResponseData& other) const;
    };

    explicit EEntityObject(const TOgreName& name);
    ~EEntityObject() override;

    static void definePropertySet();
    static void undefinePropertySet();

    bool isReady() override;
    void saveData(Ext::StreamSerialiser& serialiser) override;
    void loadData(Ext::StreamSerialiser& serialiser) override;
    bool acceptsChildren() const override { return true; }
    bool isExclusiveEnabled() override;
    void collectRequestResources(std::vector<TOgreName>& names) override;
    Any createRequestData() override;
    void prepare() override {}
    void loadInBackground(const Any& request, Any& result) override;
    void finishLoad(const Any& request, Any& result) override;
    void destroyInstance() override;
    void unload() override;
    ResultDeleter getResultDeleter() const override { return &discardEntityResponse; }

    EBodyComposerObject* getBodyComposer() override { return mBodyComposer; }
    Entity* getEntity() const override { return mEntity; }
    const TOgreName& getMeshName() const override { return mMeshName; }
    EEntityObject* getEntityObject() override { return this; }
    void collectEntityObjects(std::vector<EEntityObject*>& objects) override { objects.push_back(this); }

    // Moves a loaded entity to another bone or offset without reloading (main thread).
    static void rebindToBone(const TOgreName& boneName, EEntityObject* object, const OffsetInfo& offset);
    static std::shared_ptr<AnimEntity> getAnimTree(Entity* entity);
    std::shared_ptr<AnyValueSet> getValueSet() const { return mValueSet; }
    // Frees a response whose object was released before it arrived.
    static void discardEntityResponse(Any* result);

    void setMeshName(const TOgreName& name) { mMeshName = name; }
    void setAttachBoneName(const TOgreName& name) { mAttachBoneName = name; }
    void setAnimTreeName(const TOgreName& name) { mAnimTreeName = name; }
    const TOgreName& getAttachBoneName() const { return mAttachBoneName; }
    const TOgreName& getAnimTreeName() const { return mAnimTreeName; }
    OffsetInfo& getOffset() { return mOffset; }
    const ResponseData& getLoadedData() const { return mLoadedData; }
    // The placement the display layer gives a root model.
    Vector3 getPosition() const override { return mOffset.position; }
    Vector3 getAngles() const override { return mOffset.rotation; }
    Vector3 getScale() const override { return mOffset.scale; }

    // The number the next "_mesh_model_" entity takes.
    static std::int32_t nextEntityNumber();

private:
    void attachToParent();
    static void releaseMesh(MeshPtr& mesh);

    TOgreName mMeshName;
    TOgreName mAttachBoneName;
    TOgreName mAnimTreeName;
    OffsetInfo mOffset;
    ResponseData mLoadedData;
    Entity* mEntity = nullptr;
    EBodyComposerObject* mBodyComposer = nullptr;
    std::shared_ptr<AnyValueSet> mValueSet;
};

using EEntityObjectFactory = TObjectFactory<EEntityObject>;
} // namespace Ogre
