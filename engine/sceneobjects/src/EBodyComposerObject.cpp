#include "engine/sceneobjects/EBodyComposerObject.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/batch/BatchEntity.h"
#include "engine/render/batch/BatchOptimise.h"
#include "engine/render/mesh/MeshLoading.h"
#include "engine/render/pick/SelectorBinding.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/sceneobjects/ESelectorObject.h"
#include "engine/sceneobjects/IEEntityObject.h"
#include "engine/sceneobjects/SubMeshInstances.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Ogre
{
namespace
{
struct RequestHash
{
    std::size_t operator()(const EBodyComposerObject::RequestData& request) const { return request.hash(); }
};
struct RequestMatch
{
    bool operator()(const EBodyComposerObject::RequestData& a, const EBodyComposerObject::RequestData& b) const
    {
        return a.cacheMatches(b);
    }
};

// The process-wide composition cache: one lock, its two counters counted under it.
struct CompositionCache
{
    std::mutex lock;
    std::unordered_map<EBodyComposerObject::RequestData, EBodyComposerObject::BatchResultPtr, RequestHash,
                       RequestMatch>
        entries;
    std::uint32_t hits = 0;
    std::uint32_t misses = 0;
};

CompositionCache& cache()
{
    static CompositionCache instance;
    return instance;
}

// A batch built in system memory (its buffers move into GL ones when uploaded); the
// memory manager, whose declarations and bindings the batch still uses, goes after it.
BatchOptimiseResultPtr optimiseInSystemMemory(const BatchOptimise& batch)
{
    auto buffers = std::make_shared<DefaultHardwareBufferManagerBase>();
    BatchOptimiseResultPtr made = batch.optimise(*buffers);
    BatchOptimiseResult* result = made.get();
    return BatchOptimiseResultPtr(result, [made, buffers](BatchOptimiseResult*) mutable {
        made.reset();
        buffers.reset();
    });
}

bool materialExists(const TOgreName& name)
{
    return name != TOgreName() && MaterialManager::getSingleton().resourceExists(name.toString(), RGN_DEFAULT);
}

bool fileExists(const TOgreName& name)
{
    BaseResourceGroupManager* files = BaseResourceGroupManager::getSingletonPtr();
    return name != TOgreName() && files && files->resourceExists(name.toString());
}

} // namespace

bool EBodyComposerObject::RequestData::cacheMatches(const RequestData& other) const
{
    if (meshName != other.meshName || layers.size() != other.layers.size())
        return false;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (!layers[i].cacheEquals(other.layers[i]))
            return false;
    return true;
}

bool EBodyComposerObject::RequestData::sameAs(const RequestData& other) const
{
    return meshName == other.meshName && layers == other.layers;
}

std::uint32_t EBodyComposerObject::RequestData::hash() const
{
    std::uint32_t value = static_cast<std::uint32_t>(meshName.getIndex()) ^ static_cast<std::uint32_t>(meshName.getNumber());
    for (const EBodyLayer& layer : layers)
        value ^= layer.hash();
    return value;
}

EBodyComposerObject::BatchResult::~BatchResult()
{
    const std::string name = mesh ? mesh->getName() : std::string();
    mesh.reset();
    if (!name.empty())
        if (Ext::ResourceManagerHelper* helper = Ext::MeshLoading::meshManagerHelper())
            helper->releaseIfUnreferenced(name, false);
    batch.reset();
    for (SelectorResultObjectPtr& selector : selectorResults)
        releaseSelectorResult(selector);
}

EBodyComposerObject::ResponseData& EBodyComposerObject::ResponseData::operator=(const ResponseData& other)
{
    if (this == &other)
        return *this;
    reset();
    result = other.result;
    request = other.request;
    return *this;
}

void EBodyComposerObject::ResponseData::reset()
{
    // This holder and the cache: the last holder takes the entry with it.
    if (result && result.use_count() == 2)
    {
        CompositionCache& c = cache();
        std::lock_guard<std::mutex> hold(c.lock);
        auto it = c.entries.find(request);
        if (it != c.entries.end() && it->second == result)
            c.entries.erase(it);
    }
    request = RequestData();
    result.reset();
}

EBodyComposerObject::EBodyComposerObject(const TOgreName& name) : EObject(name) {}

EBodyComposerObject::~EBodyComposerObject()
{
    mLoadedData.reset();
}

std::uint32_t EBodyComposerObject::getCacheCount()
{
    return static_cast<std::uint32_t>(cache().entries.size());
}

std::uint32_t EBodyComposerObject::getCacheHits()
{
    return cache().hits;
}

std::uint32_t EBodyComposerObject::getCacheMisses()
{
    return cache().misses;
}

void EBodyComposerObject::clearCache()
{
    std::unordered_map<RequestData, BatchResultPtr, RequestHash, RequestMatch> entries;
    {
        CompositionCache& c = cache();
        std::lock_guard<std::mutex> hold(c.lock);
        entries.swap(c.entries);
    }
}

std::string EBodyComposerObject::getCacheStatistics()
{
    const std::uint32_t hits = getCacheHits(), misses = getCacheMisses();
    const std::uint32_t rate = hits + misses ? static_cast<std::uint32_t>(100.0 * hits / (hits + misses)) : 0;
    return "BatchOptimiseCache Cached[" + std::to_string(getCacheCount()) + "] Hit[" + std::to_string(hits) +
           "] Miss[" + std::to_string(misses) + "] HitRate[" + std::to_string(rate) + "%]";
}

Any EBodyComposerObject::createRequestData()
{
    if (IEEntityObject* parent = IEEntityObject::castFrom(getParent()))
        mRequest.meshName = parent->getMeshName();
    return Any(mRequest);
}

void EBodyComposerObject::loadInBackground(const Any& request, Any& result)
{
    RequestData sorted = any_cast<RequestData>(request);
    std::stable_sort(sorted.layers.begin(), sorted.layers.end(),
                     [](const EBodyLayer& a, const EBodyLayer& b) { return a.layer < b.layer; });
    ResponseData response;
    {
        CompositionCache& c = cache();
        std::lock_guard<std::mutex> hold(c.lock);
        auto it = c.entries.find(sorted);
        if (it != c.entries.end())
        {
            response.result = it->second;
            ++c.hits;
        }
        else
            ++c.misses;
    }
    // A miss is composed by the main thread: the mesh and its materials are its own.
    response.request = std::move(sorted);
    result = Any(response);
}

EBodyComposerObject::BatchResultPtr EBodyComposerObject::compose(const RequestData& request, const MeshPtr& mesh)
{
    SubMeshInstances instances;
    instances.build(mesh);
    auto result = std::make_shared<BatchResult>();
    for (const EBodyLayer& layer : request.layers)
    {
        const std::string subName = layer.subEntityName.toString();
        auto chosen = [&]() {
            return layer.useIndex ? instances.getSubEntity(static_cast<std::size_t>(layer.subEntityIndex))
                                  : instances.getSubEntity(subName);
        };
        switch (layer.operation)
        {
        case EBodyLayer::EBO_ShowSubEntity:
        case EBodyLayer::EBO_HideSubEntity:
            if (SubMeshInstances::SubMeshInstance* record = instances.getSubEntity(subName))
                record->visible = layer.operation == EBodyLayer::EBO_ShowSubEntity;
            break;
        case EBodyLayer::EBO_ShowAllSubEntities:
        case EBodyLayer::EBO_HideAllSubEntities:
            instances.setAllVisible(layer.operation == EBodyLayer::EBO_ShowAllSubEntities);
            break;
        case EBodyLayer::ETO_SetSubEntityTexture:
            if (fileExists(layer.resourceName))
            {
                if (layer.useIndex)
                    instances.setSubEntityTexture(static_cast<std::size_t>(layer.subEntityIndex),
                                                  layer.resourceName.toString(), layer.alphaTest, layer.passIndex,
                                                  layer.textureUnitIndex);
                else
                    instances.setSubEntityTexture(subName, layer.resourceName.toString(), layer.alphaTest,
                                                  layer.passIndex, layer.textureUnitIndex);
            }
            break;
        case EBodyLayer::ETO_SetAllSubEntitiesTexture:
            if (fileExists(layer.resourceName))
                for (std::size_t i = 0; i < instances.records().size(); ++i)
                    instances.setSubEntityTexture(i, layer.resourceName.toString(), layer.alphaTest, layer.passIndex,
                                                  layer.textureUnitIndex);
            break;
        case EBodyLayer::ETO_SetSubEntityMaterial:
            if (materialExists(layer.resourceName))
                if (SubMeshInstances::SubMeshInstance* record = chosen())
                    record->material = MaterialManager::getSingleton().getByName(layer.resourceName.toString(),
                                                                                RGN_DEFAULT);
            break;
        case EBodyLayer::ETO_SetAllSubEntitiesMaterial:
            if (materialExists(layer.resourceName))
                for (SubMeshInstances::SubMeshInstance& record : instances.records())
                    record.material = MaterialManager::getSingleton().getByName(layer.resourceName.toString(),
                                                                               RGN_DEFAULT);
            break;
        case EBodyLayer::ESO_SetSubEntitySelector:
            if (SubMeshInstances::SubMeshInstance* record = chosen())
            {
                // The composition holds what its geometries point at.
                result->selectorResults.push_back(acquireSelectorResult(layer.resourceName));
                record->selectorResult = result->selectorResults.back().get();
            }
            break;
        default:
            break;
        }
    }
    BatchOptimise batch;
    for (const SubMeshInstances::SubMeshInstance& record : instances.records())
    {
        if (!record.visible)
            continue;
        batch.addSubMesh(record.subMesh);
        BatchOptimise::Geometry& geometry = batch.geometries.back();
        geometry.material =
            record.material ? record.material : MaterialManager::getSingleton().getByName("BaseWhite", RGN_DEFAULT);
        geometry.owner = record.selectorResult;
    }
    result->mesh = mesh;
    result->batch = optimiseInSystemMemory(batch);
    {
        CompositionCache& c = cache();
        std::lock_guard<std::mutex> hold(c.lock);
        c.entries[request] = result;
    }
    return result;
}

void EBodyComposerObject::finishLoad(const Any&, Any& result)
{
    IEEntityObject* parent = IEEntityObject::castFrom(getParent());
    Entity* entity = parent ? parent->getEntity() : nullptr;
    if (!entity)
        return;
    ResponseData* response = any_cast<ResponseData>(&result);
    if (!response || (mLoadedData.result && response->request.sameAs(mLoadedData.request)))
        return;
    auto* batched = Ext::BatchEntity::of(entity);
    if (!response->result && batched && entity->getMesh())
        response->result = compose(response->request, entity->getMesh());
    if (batched)
        batched->clearBatchOptimiseResult();
    destroyInstance();
    mLoadedData = *response;
    if (batched && mLoadedData.result && mLoadedData.result->batch && !mLoadedData.result->batch->geometries.empty())
    {
        batched->setBatchOptimiseResult(mLoadedData.result->batch);
        // The parts a selector object claims report it where the entity's own would answer.
        for (const EBodyLayer& layer : mLoadedData.request.layers)
        {
            const auto* owner = layer.operation == EBodyLayer::ESO_SetSubEntitySelector
                                    ? ESelectorObject::castFrom(layer.owner)
                                    : nullptr;
            if (!owner || !owner->getResult())
                continue;
            for (std::size_t i = 0; i < entity->getNumSubEntities(); ++i)
            {
                SubEntity* sub = entity->getSubEntity(i);
                if (Ext::getRenderableSelector(*sub, entity) == owner->getResult().get())
                    Ext::setSelector(sub->getUserObjectBindings(), owner);
            }
        }
        return;
    }
    applyDirectly(entity, mLoadedData.request);
}

void EBodyComposerObject::applyDirectly(Entity* entity, const RequestData& request)
{
    EntityHelper* helper = EntityHelper::getEntityHelper(entity);
    for (const EBodyLayer& layer : request.layers)
    {
        const std::string subName = layer.subEntityName.toString();
        const std::string resource = layer.resourceName.toString();
        try
        {
            switch (layer.operation)
            {
            case EBodyLayer::EBO_ShowSubEntity:
            case EBodyLayer::EBO_HideSubEntity:
                helper->setSubEntityVisible(subName, layer.operation == EBodyLayer::EBO_ShowSubEntity);
                break;
            case EBodyLayer::EBO_ShowAllSubEntities:
            case EBodyLayer::EBO_HideAllSubEntities:
                helper->setShowAllSubEntity(layer.operation == EBodyLayer::EBO_ShowAllSubEntities);
                break;
            case EBodyLayer::ETO_SetSubEntityTexture:
                if (fileExists(layer.resourceName))
                {
                    if (layer.useIndex)
                        helper->setSubEntityTextureByIndex(static_cast<std::size_t>(layer.subEntityIndex), resource,
                                                           layer.alphaTest, layer.passIndex, layer.textureUnitIndex);
                    else
                        helper->setSubEntityTextureByName(subName, resource, layer.alphaTest, layer.passIndex,
                                                          layer.textureUnitIndex);
                }
                break;
            case EBodyLayer::ETO_SetAllSubEntitiesTexture:
                if (fileExists(layer.resourceName))
                    for (std::size_t i = 0; i < entity->getNumSubEntities(); ++i)
                        helper->setSubEntityTextureByIndex(i, resource, layer.alphaTest, layer.passIndex,
                                                           layer.textureUnitIndex);
                break;
            case EBodyLayer::ETO_SetSubEntityMaterial:
                if (materialExists(layer.resourceName))
                    (layer.useIndex ? entity->getSubEntity(static_cast<std::size_t>(layer.subEntityIndex))
                                    : entity->getSubEntity(subName))
                        ->setMaterialName(resource);
                break;
            case EBodyLayer::ETO_SetAllSubEntitiesMaterial:
                if (materialExists(layer.resourceName))
                    for (std::size_t i = 0; i < entity->getNumSubEntities(); ++i)
                        entity->getSubEntity(i)->setMaterialName(resource);
                break;
            case EBodyLayer::ESO_SetSubEntitySelector:
                if (layer.owner)
                {
                    SubEntity* sub = layer.useIndex ? entity->getSubEntity(static_cast<std::size_t>(layer.subEntityIndex))
                                                    : entity->getSubEntity(subName);
                    Ext::setSelector(sub->getUserObjectBindings(), layer.owner);
                }
                break;
            default:
                break;
            }
        }
        catch (const Exception&)
        {
            // No such sub-entity: the layer is skipped.
        }
    }
}

void EBodyComposerObject::destroyInstance()
{
    mLoadedData.reset();
}

void EBodyComposerObject::unload()
{
    IEEntityObject* parent = IEEntityObject::castFrom(getParent());
    if (Ext::BatchEntity* batched = parent ? Ext::BatchEntity::of(parent->getEntity()) : nullptr)
        batched->clearBatchOptimiseResult();
}
} // namespace Ogre
