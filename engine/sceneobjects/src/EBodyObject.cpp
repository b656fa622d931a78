#include "engine/sceneobjects/EBodyObject.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/propcontainer/ObjectVectorProperty.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/sceneobjects/IEEntityObject.h"

#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>

namespace Ogre
{
namespace
{
constexpr std::uint32_t EBDO = makeIdentifier("EBDO");
// useIndex, two string lengths, index, operation, layer, alphaTest, passIndex.
constexpr std::size_t SMALLEST_LAYER = 1 + 4 + 4 + 4 + 4 + 4 + 1 + 2;

TOgreName nameOf(const std::string& text)
{
    return text.empty() ? TOgreName() : TOgreName(text);
}

// The composer the layers go to; null (with a line) when the object hangs where no
// entity is: file data must not end the process.
EBodyComposerObject* composerFor(EObject* object, const char* step)
{
    IEEntityObject* parent = IEEntityObject::castFrom(object->getParent());
    EBodyComposerObject* composer = parent ? parent->getBodyComposer() : nullptr;
    if (!composer)
        engineLog(ENGINE_LOG_ERROR,
                  std::string("EBodyObject::") + step + ": [" + object->getName().toString() + "] " +
                      (parent ? "has no body composer above it" : "is not under an entity") +
                      ": its layers are skipped");
    return composer;
}
} // namespace

EBodyObject::EBodyObject(const TOgreName& name) : EObject(name) {}

EBodyObject::~EBodyObject()
{
    clearLayers();
}

void EBodyObject::clearLayers()
{
    for (EBodyLayer* layer : mLayers)
        delete layer;
    mLayers.clear();
}

void EBodyObject::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    const TOgreName className("EBodyObject");
    if (!system || system->getPropertySet(className))
        return;
    using B = NodePropertySetBuilder;
    auto* set = new PropertySet(className, TOgreName("EObject"));
    set->addProperty(new ObjectVectorProperty<LayerList>(
        EBodyLayer::getStaticClassInfo(), B::offsetOf(&EBodyObject::mLayers), sizeof(LayerList), 0,
        TOgreName("Layers"), "层次", TOgreName(), nullptr));
    system->registerPropertySet(set);
}

void EBodyObject::undefinePropertySet()
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        system->unregisterPropertySet(TOgreName("EBodyObject"));
}

void EBodyObject::saveData(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeChunkBegin(EBDO, CHUNK_VERSION);
    const std::string key = mExclusiveKey.toString();
    serialiser.write(&key);
    serialiser.write(&mExclusivePriority);
    const auto count = static_cast<std::uint32_t>(mLayers.size());
    serialiser.write(&count);
    for (const EBodyLayer* layer : mLayers)
    {
        serialiser.write(&layer->useIndex);
        serialiser.writeName(layer->subEntityName);
        serialiser.write(&layer->subEntityIndex);
        serialiser.write(&layer->operation);
        serialiser.write(&layer->layer);
        serialiser.writeName(layer->resourceName);
        serialiser.write(&layer->alphaTest);
        serialiser.write(&layer->passIndex);
        serialiser.write(&layer->textureUnitIndex);
    }
    serialiser.writeChunkEnd(EBDO);
}

void EBodyObject::loadData(Ext::StreamSerialiser& serialiser)
{
    const Ext::StreamSerialiser::Chunk* chunk =
        serialiser.readChunkBegin(EBDO, CHUNK_VERSION, "EBodyObject::loadData");
    if (!chunk)
    {
        engineLog(ENGINE_LOG_ERROR, "EBodyObject::loadData: no \"EBDO\" chunk of a known version in " +
                                        serialiser.getStreamName());
        return;
    }
    const std::uint16_t version = chunk->version;
    std::string key = mExclusiveKey.toString();
    std::int32_t priority = mExclusivePriority;
    // Read into a list of its own: a damaged chunk leaves the object as it was.
    std::vector<std::unique_ptr<EBodyLayer>> layers;
    try
    {
        if (version >= 2)
        {
            serialiser.read(&key);
            serialiser.read(&priority);
        }
        std::uint32_t count = 0;
        serialiser.read(&count);
        serialiser.checkCount(count, SMALLEST_LAYER + (version >= 3 ? 2 : 0));
        for (std::uint32_t i = 0; i < count; ++i)
        {
            auto layer = std::make_unique<EBodyLayer>();
            std::string text;
            serialiser.read(&layer->useIndex);
            serialiser.read(&text);
            layer->subEntityName = nameOf(text);
            serialiser.read(&layer->subEntityIndex);
            serialiser.read(&layer->operation);
            serialiser.read(&layer->layer);
            serialiser.read(&text);
            layer->resourceName = nameOf(text);
            serialiser.read(&layer->alphaTest);
            serialiser.read(&layer->passIndex);
            if (version >= 3)
                serialiser.read(&layer->textureUnitIndex);
            layers.push_back(std::move(layer));
        }
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "EBodyObject::loadData: damaged \"EBDO\" chunk in " +
                                        serialiser.getStreamName() + ": " + e.getDescription());
        serialiser.readChunkEnd(EBDO);
        return;
    }
    serialiser.readChunkEnd(EBDO);
    mExclusiveKey = nameOf(key);
    mExclusivePriority = priority;
    clearLayers();
    for (auto& layer : layers)
        mLayers.push_back(layer.release());
}

void EBodyObject::collectRequestResources(std::vector<TOgreName>& names)
{
    for (const EBodyLayer* layer : mLayers)
    {
        switch (layer->operation)
        {
        case EBodyLayer::ETO_SetSubEntityTexture:
        case EBodyLayer::ETO_SetAllSubEntitiesTexture:
            if (layer->resourceName != TOgreName())
                names.push_back(layer->resourceName);
            break;
        case EBodyLayer::ETO_SetSubEntityMaterial:
        case EBodyLayer::ETO_SetAllSubEntitiesMaterial:
        {
            MaterialManager* materials = MaterialManager::getSingletonPtr();
            MaterialPtr material = materials && layer->resourceName != TOgreName()
                                       ? materials->getByName(layer->resourceName.toString(), RGN_DEFAULT)
                                       : MaterialPtr();
            if (!material)
                break;
            // The textures its passes read.
            for (Technique* technique : material->getTechniques())
                for (Pass* pass : technique->getPasses())
                    for (TextureUnitState* unit : pass->getTextureUnitStates())
                        if (!unit->getTextureName().empty())
                            names.push_back(TOgreName(unit->getTextureName()));
            break;
        }
        default:
            break;
        }
    }
}

void EBodyObject::prepare()
{
    if (mApplied)
        return;
    mApplied = true;
    if (mLayers.empty())
        return;
    EBodyComposerObject* composer = composerFor(this, "prepare");
    if (!composer)
        return;
    for (EBodyLayer* layer : mLayers)
    {
        layer->owner = this;
        composer->getRequest().layers.push_back(*layer);
    }
}

void EBodyObject::destroyInstance()
{
    if (!mApplied)
        return;
    mApplied = false;
    if (mLayers.empty())
        return;
    EBodyComposerObject* composer = composerFor(this, "destroyInstance");
    if (!composer)
        return;
    std::vector<EBodyLayer>& lent = composer->getRequest().layers;
    for (EBodyLayer* layer : mLayers)
    {
        layer->owner = this;
        auto it = std::find(lent.begin(), lent.end(), *layer);
        if (it != lent.end())
            lent.erase(it);
    }
}

void EBodyObject::unload()
{
    destroyInstance();
    setInstanceState(0);
}
} // namespace Ogre
