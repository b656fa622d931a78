#include "engine/sceneobjects/EEntityObject.h"

#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/helper/EntityHelper.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/batch/BatchEntity.h"
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/render/mesh/MeshCodec.h"
#include "engine/render/mesh/MeshLoading.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMatrix3.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <OgreTagPoint.h>

#include <map>

namespace Ogre
{
namespace
{
constexpr std::uint32_t ENTO = makeIdentifier("ENTO");
const char* const DEFAULT_MESH = "default.mesh";

std::int32_t& entityCounter()
{
    static std::int32_t counter = 0;
    return counter;
}

TOgreName nameOf(const std::string& text)
{
    return text.empty() ? TOgreName() : TOgreName(text);
}

std::string readString(Ext::StreamSerialiser& serialiser)
{
    std::string text;
    serialiser.read(&text);
    return text;
}

// The mesh of that name, made and loaded from the bytes a worker read when the mesh
// manager does not hold it loaded yet (main thread).
MeshPtr meshFromBytes(const std::string& name, const std::shared_ptr<std::string>& bytes)
{
    MeshManager& meshes = MeshManager::getSingleton();
    const String& group = Ext::ResourceManagerHelper::getGroup();
    MeshPtr mesh = meshes.getByName(name, group);
    if (mesh && mesh->isLoaded())
        return mesh;
    try
    {
        if (!mesh && bytes && !bytes->empty())
        {
            mesh = meshes.createManual(name, group);
            DataStreamPtr data(new MemoryDataStream(name, &(*bytes)[0], bytes->size(), false, true));
            Ext::MeshCodec().decode(data, Any(mesh.get()));
        }
        else if (!mesh)
            mesh = meshes.create(name, group);
        mesh->load();
        return mesh;
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "EEntityObject: mesh [" + name + "] not loaded: " + e.getDescription());
        if (mesh)
            meshes.remove(mesh);
        return MeshPtr();
    }
}
} // namespace

bool EEntityObject::ResponseData::sameAs(const ResponseData& other) const
{
    return meshName == other.meshName && attachBoneName == other.attachBoneName &&
           animTreeName == other.animTreeName && offset == other.offset;
}

EEntityObject::EEntityObject(const TOgreName& name) : IEEntityObject(name)
{
    // Filed under the reserved key: never saved nor streamed; deleted with the tree.
    mBodyComposer = new EBodyComposerObject(TOgreName("BodyComposer"));
    mBodyComposer->setExclusiveKey(groupKey());
    addChild(mBodyComposer);
    mValueSet = std::make_shared<AnyValueSet>();
}

EEntityObject::~EEntityObject()
{
    mValueSet.reset();
    mLoadedData = ResponseData();
}

std::int32_t EEntityObject::nextEntityNumber()
{
    return entityCounter();
}

bool EEntityObject::isReady()
{
    if (mMeshName == TOgreName())
        return true;
    MeshPtr mesh = MeshManager::getSingleton().getByName(mMeshName.toString(), Ext::ResourceManagerHelper::getGroup());
    return mesh && mesh->isLoaded();
}

void EEntityObject::saveData(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeChunkBegin(ENTO, CHUNK_VERSION);
    const std::string key = mExclusiveKey.toString();
    serialiser.write(&key);
    serialiser.write(&mExclusivePriority);
    const auto count = static_cast<std::uint32_t>(mExclusiveConditions.size());
    serialiser.write(&count);
    for (const auto& condition : mExclusiveConditions)
    {
        serialiser.writeName(condition.first);
        serialiser.writeName(condition.second);
    }
    serialiser.writeName(mMeshName);
    serialiser.writeName(mAttachBoneName);
    serialiser.writeName(mAnimTreeName);
    serialiser.write(&mOffset.position);
    serialiser.write(&mOffset.scale);
    serialiser.write(&mOffset.rotation);
    serialiser.writeChunkEnd(ENTO);
}

void EEntityObject::loadData(Ext::StreamSerialiser& serialiser)
{
    const Ext::StreamSerialiser::Chunk* chunk = serialiser.readChunkBegin(ENTO, CHUNK_VERSION, "EEntityObject::loadData");
    if (!chunk)
    {
        engineLog(ENGINE_LOG_ERROR, "EEntityObject::loadData: no \"ENTO\" chunk of a known version in " +
                                        serialiser.getStreamName());
        return;
    }
    const std::uint16_t version = chunk->version;
    // Read into locals: a damaged chunk leaves the object at what it was.
    std::string key = mExclusiveKey.toString();
    std::int32_t priority = mExclusivePriority;
    ConditionMap conditions = mExclusiveConditions;
    std::string mesh, bone, tree = mAnimTreeName.toString();
    OffsetInfo offset = mOffset;
    try
    {
        if (version >= 4)
        {
            key = readString(serialiser);
            serialiser.read(&priority);
        }
        if (version >= 5)
        {
            std::uint32_t count = 0;
            serialiser.read(&count);
            serialiser.checkCount(count, 8);
            conditions.clear();
            for (std::uint32_t i = 0; i < count; ++i)
            {
                const std::string k = readString(serialiser);
                const std::string v = readString(serialiser);
                conditions[nameOf(k)] = nameOf(v);
            }
        }
        mesh = readString(serialiser);
        bone = readString(serialiser);
        if (version <= 6)
            readString(serialiser);
        if (version >= 2)
            tree = readString(serialiser);
        if (version <= 6)
        {
            float discarded[2];
            serialiser.read(discarded, 2);
        }
        serialiser.read(&offset.position);
        serialiser.read(&offset.scale);
        if (version >= 3)
            serialiser.read(&offset.rotation);
        else
        {
            float q[4];
            serialiser.read(q, 4);
            offset.rotation = OffsetInfo::degreesOf(q);
        }
        if (version <= 6)
        {
            std::uint32_t count = 0;
            serialiser.read(&count);
            serialiser.checkCount(count, 14);
            for (std::uint32_t i = 0; i < count; ++i)
            {
                bool flag;
                std::uint32_t value;
                serialiser.read(&flag);
                serialiser.read(&value);
                readString(serialiser);
                readString(serialiser);
                serialiser.read(&flag);
            }
        }
        if (version == 6)
        {
            std::uint32_t discarded;
            serialiser.read(&discarded);
        }
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "EEntityObject::loadData: damaged \"ENTO\" chunk in " +
                                        serialiser.getStreamName() + ": " + e.getDescription());
        serialiser.readChunkEnd(ENTO);
        return;
    }
    serialiser.readChunkEnd(ENTO);
    mExclusiveKey = nameOf(key);
    mExclusivePriority = priority;
    mExclusiveConditions = conditions;
    mMeshName = nameOf(mesh);
    mAttachBoneName = nameOf(bone);
    mAnimTreeName = nameOf(tree);
    mOffset.position = offset.position;
    mOffset.scale = offset.scale;
    mOffset.rotation = offset.rotation;
}

bool EEntityObject::isExclusiveEnabled()
{
    if (mExclusiveConditions.empty())
        return true;
    auto it = mExclusiveConditions.find(TOgreName("AttachBoneName"));
    return it != mExclusiveConditions.end() && it->second == mAttachBoneName;
}

void EEntityObject::collectRequestResources(std::vector<TOgreName>& names)
{
    if (mMeshName != TOgreName())
        names.push_back(mMeshName);
}

Any EEntityObject::createRequestData()
{
    RequestData request;
    request.meshName = mMeshName;
    request.attachBoneName = mAttachBoneName;
    request.animTreeName = mAnimTreeName;
    request.offset = mOffset;
    return Any(request);
}

void EEntityObject::loadInBackground(const Any& request, Any& result)
{
    const RequestData data = any_cast<RequestData>(request);
    ResponseData response;
    response.meshName = data.meshName;
    response.attachBoneName = data.attachBoneName;
    response.animTreeName = data.animTreeName;
    response.offset = data.offset;
    if (data.meshName != TOgreName())
    {
        // Only the file is read here; the mesh manager is the main thread's.
        BaseResourceGroupManager* files = BaseResourceGroupManager::getSingletonPtr();
        std::string name = data.meshName.toString();
        if (!files || !files->resourceExists(name))
        {
            engineLog(ENGINE_LOG_ERROR, "找不到Mesh模型[" + name + "]，现使用default.mesh代替。");
            name = DEFAULT_MESH;
        }
        response.resolvedMeshName = TOgreName(name);
        if (files && files->resourceExists(name))
        {
            try
            {
                Ext::DataStreamPtr stream = files->openResource(name);
                response.meshBytes = std::make_shared<std::string>(stream->getAsString());
            }
            catch (const Exception& e)
            {
                engineLog(ENGINE_LOG_ERROR, "EEntityObject: cannot read [" + name + "]: " + e.getDescription());
            }
        }
    }
    result = Any(response);
}

void EEntityObject::finishLoad(const Any&, Any& result)
{
    const ResponseData* response = any_cast<ResponseData>(&result);
    if (!response)
        return;
    if (mEntity && response->sameAs(mLoadedData) && mEntity->getParentNode())
        return;
    destroyInstance();
    mLoadedData = *response;
    mLoadedData.meshBytes.reset();
    if (mLoadedData.resolvedMeshName == TOgreName())
        return;
    mLoadedData.mesh = meshFromBytes(mLoadedData.resolvedMeshName.toString(), response->meshBytes);
    if (!mLoadedData.mesh)
        return;
    mEntity = new Ext::BatchEntity(TOgreName("_mesh_model_", entityCounter()++).toString(), mLoadedData.mesh);
    mEntity->setQueryFlags(ENTITY_QUERY_FLAGS);
    attachToParent();
    if (mLoadedData.animTreeName != TOgreName())
    {
        auto anim = std::make_shared<AnimEntity>();
        if (anim->loadAnimTree(mLoadedData.animTreeName))
        {
            mLoadedData.animEntity = anim;
            EntityHelper* helper = EntityHelper::getEntityHelper(mEntity);
            helper->setAnimationTree(anim);
            if (helper->getAnimEntity())
            {
                helper->getAnimEntity()->setAutoUpdateAnimation(true);
                helper->getAnimEntity()->setAnimState(mValueSet);
            }
        }
    }
}

void EEntityObject::attachToParent()
{
    IEEntityObject* parent = IEEntityObject::castFrom(getParent());
    Entity* parentEntity = parent ? parent->getEntity() : nullptr;
    if (!parentEntity || !mEntity)
        return;
    mEntity->setRenderQueueGroup(parentEntity->getRenderQueueGroup());
    EntityHelper* helper = EntityHelper::getEntityHelper(parentEntity);
    if (mEntity->isAttached() && mEntity->isParentTagPoint())
        helper->detachObjectFromBone(mEntity);
    TagPoint* tag = helper->attachObjectToBone(mEntity, mLoadedData.attachBoneName.toString(), Quaternion::IDENTITY,
                                               Vector3::ZERO);
    if (tag)
    {
        mLoadedData.offset.updatePivot(mEntity);
        mLoadedData.offset.applyTo(tag);
    }
}

void EEntityObject::releaseMesh(MeshPtr& mesh)
{
    if (!mesh)
        return;
    const std::string name = mesh->getName();
    mesh.reset();
    if (name.empty())
        return;
    if (Ext::ResourceManagerHelper* helper = Ext::MeshLoading::meshManagerHelper())
        helper->releaseIfUnreferenced(name, false);
}

void EEntityObject::destroyInstance()
{
    if (!mEntity)
        return;
    MeshPtr mesh = mLoadedData.mesh;
    mLoadedData = ResponseData();
    delete mEntity;
    mEntity = nullptr;
    releaseMesh(mesh);
}

void EEntityObject::unload()
{
    if (!mEntity)
        return;
    if (const std::shared_ptr<AnimEntity> anim = getAnimTree(mEntity))
        anim->setAutoUpdateAnimation(false);
    if (!mEntity->isAttached())
        return;
    if (mEntity->isParentTagPoint())
    {
        auto* tag = static_cast<TagPoint*>(mEntity->getParentNode());
        if (Entity* owner = tag->getParentEntity())
            owner->detachObjectFromBone(mEntity);
    }
    else if (SceneNode* node = mEntity->getParentSceneNode())
        node->detachObject(mEntity);
}

std::shared_ptr<AnimEntity> EEntityObject::getAnimTree(Entity* entity)
{
    EntityHelper* helper = entity ? EntityHelper::findEntityHelper(entity) : nullptr;
    return helper ? helper->getAnimEntity() : std::shared_ptr<AnimEntity>();
}

void EEntityObject::discardEntityResponse(Any* result)
{
    ResponseData* response = result ? any_cast<ResponseData>(result) : nullptr;
    if (!response)
        return;
    releaseMesh(response->mesh);
    response->animEntity.reset();
    response->meshBytes.reset();
}

void EEntityObject::rebindToBone(const TOgreName& boneName, EEntityObject* object, const OffsetInfo& offset)
{
    if (!object || (object->mAttachBoneName == boneName && object->mOffset == offset))
        return;
    object->mAttachBoneName = boneName;
    object->mOffset = offset;
    if (object->getRootObject()->testFlag(Released) || object->testFlag(Released))
        return;
    IEEntityObject* parent = IEEntityObject::castFrom(object->getParent());
    if (!object->mEntity || !parent || !parent->getEntity())
        return;
    object->mLoadedData.attachBoneName = boneName;
    object->mLoadedData.offset = offset;
    object->attachToParent();
}
} // namespace Ogre
