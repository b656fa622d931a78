#include "engine/sceneobjects/EEffectObject.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/propcontainer/ObjectRefVectorProperty.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/ObjectRefProperty.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/effect/GeneralEffect.h"
#include "engine/effect/IEffectDefine.h"
#include "engine/effect/IEffectDefineManager.h"
#include "engine/effect/IEffectManager.h"
#include "engine/sceneobjects/IEEntityObject.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTagPoint.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace Ogre
{
namespace
{
constexpr std::uint32_t EEFO = makeIdentifier("EEFO");
// Two string lengths and two shorts.
constexpr std::size_t SMALLEST_LAYER = 4 + 4 + 2 + 2;

TOgreName nameOf(const std::string& text)
{
    return text.empty() ? TOgreName() : TOgreName(text);
}

// A private copy of the define, written to and read back from an object-graph stream;
// null (with a line) when it does not come back as a define.
EEffectObject::DefinePtr copyOf(IEffectDefine& define)
{
    OgreObject* original = define.asObject();
    if (!original)
        return nullptr;
    Ext::DataStreamPtr data(new DynamicMemoryDataStream(1024));
    try
    {
        {
            Stream out(data);
            original->addToStream(out, 1);
            if (!out.save())
                throw std::runtime_error("not saved");
        }
        data->seek(0);
        Stream in(data);
        if (in.loadAll())
            for (const ObjectBag& entry : in.getBag())
                if (auto* copy = dynamic_cast<IEffectDefine*>(entry.object))
                {
                    OgreObject* object = entry.object;
                    return EEffectObject::DefinePtr(copy, [object](IEffectDefine*) { delete object; });
                }
        in.destroyLoadedObjects();
    }
    catch (const std::exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "EEffectObject: the define [" + define.getDefineName().toString() +
                                        "] cannot be copied: " + e.what());
        return nullptr;
    }
    engineLog(ENGINE_LOG_ERROR, "EEffectObject: the define [" + define.getDefineName().toString() +
                                    "] does not read back as a define");
    return nullptr;
}

void retexture(IEffectDefine& define, const EEffectObject::LayerList& layers)
{
    for (const EEffectLayer& layer : layers)
    {
        MaterialPtr material = define.getElementMaterial(layer.effectElementName);
        if (!material)
            continue;
        const unsigned short passIndex =
            layer.passIndex < 0 ? 0 : static_cast<unsigned short>(layer.passIndex);
        const unsigned short unitIndex =
            layer.textureUnitIndex < 0 ? 0 : static_cast<unsigned short>(layer.textureUnitIndex);
        for (Technique* technique : material->getTechniques())
        {
            if (passIndex >= technique->getNumPasses())
                continue;
            Pass* pass = technique->getPass(passIndex);
            if (unitIndex >= pass->getNumTextureUnitStates())
                continue;
            pass->getTextureUnitState(unitIndex)->setTextureName(layer.textureName.toString(), TEX_TYPE_2D);
        }
    }
}
} // namespace

bool EEffectObject::ResponseData::sameAs(const ResponseData& other) const
{
    return effectName == other.effectName && attachBoneName == other.attachBoneName &&
           offset == other.offset && layers == other.layers;
}

EEffectObject::EEffectObject(const TOgreName& name) : EObject(name) {}

EEffectObject::~EEffectObject()
{
    releaseEffect();
    mLoadedData = ResponseData();
}

void EEffectObject::definePropertySet()
{
    EEffectLayer::definePropertySet();
    PropertySystem* system = PropertySystem::getSingletonPtr();
    const TOgreName className("EEffectObject");
    if (!system || system->getPropertySet(className))
        return;
    using B = NodePropertySetBuilder;
    using E = EEffectObject;
    auto* set = new PropertySet(className, TOgreName("EObject"));
    set->addProperty(new NameProperty(B::offsetOf(&E::mEffectName), sizeof(TOgreName), 0,
                                      TOgreName("EffectName"), "模型名称", TOgreName()));
    set->addProperty(new NameProperty(B::offsetOf(&E::mAttachBoneName), sizeof(TOgreName), 0,
                                      TOgreName("AttachBoneName"), "绑定骨骼名称", TOgreName()));
    set->addProperty(new ObjectRefProperty<OffsetInfo>(B::offsetOf(&E::mOffset), sizeof(OffsetInfo), 0,
                                                       TOgreName("Offset"), "偏移", TOgreName()));
    set->addProperty(new ObjectRefVectorProperty<LayerList>(B::offsetOf(&E::mLayers), sizeof(LayerList), 0,
                                                            TOgreName("Layers"), "层次", TOgreName()));
    system->registerPropertySet(set);
}

void EEffectObject::undefinePropertySet()
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        system->unregisterPropertySet(TOgreName("EEffectObject"));
    EEffectLayer::undefinePropertySet();
}

void EEffectObject::saveData(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeChunkBegin(EEFO, CHUNK_VERSION);
    const std::string key = mExclusiveKey.toString();
    serialiser.write(&key);
    serialiser.write(&mExclusivePriority);
    serialiser.writeName(mEffectName);
    serialiser.writeName(mAttachBoneName);
    serialiser.write(&mOffset.position);
    serialiser.write(&mOffset.scale);
    serialiser.write(&mOffset.rotation);
    const auto count = static_cast<std::uint32_t>(mLayers.size());
    serialiser.write(&count);
    for (const EEffectLayer& layer : mLayers)
    {
        serialiser.writeName(layer.effectElementName);
        serialiser.writeName(layer.textureName);
        serialiser.write(&layer.passIndex);
        serialiser.write(&layer.textureUnitIndex);
    }
    serialiser.writeChunkEnd(EEFO);
}

void EEffectObject::loadData(Ext::StreamSerialiser& serialiser)
{
    const Ext::StreamSerialiser::Chunk* chunk =
        serialiser.readChunkBegin(EEFO, CHUNK_VERSION, "EEffectObject::loadData");
    if (!chunk)
    {
        engineLog(ENGINE_LOG_ERROR, "EEffectObject::loadData: no \"EEFO\" chunk of a known version in " +
                                        serialiser.getStreamName());
        return;
    }
    const std::uint16_t version = chunk->version;
    // Read into locals: a damaged chunk leaves the object as it was.
    std::string key = mExclusiveKey.toString(), effect = mEffectName.toString(),
                bone = mAttachBoneName.toString();
    std::int32_t priority = mExclusivePriority;
    Vector3 position = mOffset.position, scale = mOffset.scale, rotation = mOffset.rotation;
    LayerList layers = mLayers;
    try
    {
        if (version >= 4)
        {
            serialiser.read(&key);
            serialiser.read(&priority);
        }
        if (version >= 2)
        {
            serialiser.read(&effect);
            serialiser.read(&bone);
            serialiser.read(&position);
            serialiser.read(&scale);
            if (version >= 3)
                serialiser.read(&rotation);
            else
            {
                float q[4];
                serialiser.read(q, 4);
                rotation = OffsetInfo::degreesOf(q);
            }
        }
        if (version >= 5)
        {
            std::uint32_t count = 0;
            serialiser.read(&count);
            serialiser.checkCount(count, SMALLEST_LAYER);
            layers.assign(count, EEffectLayer());
            for (EEffectLayer& layer : layers)
            {
                std::string text;
                serialiser.read(&text);
                layer.effectElementName = nameOf(text);
                serialiser.read(&text);
                layer.textureName = nameOf(text);
                serialiser.read(&layer.passIndex);
                serialiser.read(&layer.textureUnitIndex);
            }
        }
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "EEffectObject::loadData: damaged \"EEFO\" chunk in " +
                                        serialiser.getStreamName() + ": " + e.getDescription());
        serialiser.readChunkEnd(EEFO);
        return;
    }
    serialiser.readChunkEnd(EEFO);
    mExclusiveKey = nameOf(key);
    mExclusivePriority = priority;
    mEffectName = nameOf(effect);
    mAttachBoneName = nameOf(bone);
    mOffset.position = position;
    mOffset.scale = scale;
    mOffset.rotation = rotation;
    mLayers = std::move(layers);
}

void EEffectObject::collectRequestResources(std::vector<TOgreName>& names)
{
    IEffectDefineManager* defines = IEffectDefineManager::getSingletonPtr();
    ResourcePtr resource =
        defines && mEffectName != TOgreName() ? defines->getByName(mEffectName) : ResourcePtr();
    if (auto* define = dynamic_cast<IEffectDefine*>(resource.get()))
        define->collectRequestResources(names);
    for (const EEffectLayer& layer : mLayers)
        if (layer.textureName != TOgreName())
            names.push_back(layer.textureName);
}

Any EEffectObject::createRequestData()
{
    RequestData request;
    request.effectName = mEffectName;
    request.attachBoneName = mAttachBoneName;
    request.offset = mOffset;
    request.layers = mLayers;
    return Any(request);
}

void EEffectObject::loadInBackground(const Any& request, Any& result)
{
    // The define manager and OGRE's materials are the main thread's: the worker only
    // carries the request over; finishLoad resolves it.
    const RequestData data = any_cast<RequestData>(request);
    ResponseData response;
    response.effectName = data.effectName;
    response.attachBoneName = data.attachBoneName;
    response.offset = data.offset;
    response.layers = data.layers;
    result = Any(response);
}

EEffectObject::DefinePtr EEffectObject::resolveDefine(const TOgreName& effectName, const LayerList& layers)
{
    IEffectDefineManager* defines = IEffectDefineManager::getSingletonPtr();
    if (!defines)
    {
        engineLog(ENGINE_LOG_ERROR,
                  "EEffectObject: no effect library: [" + effectName.toString() + "] shows no effect");
        return nullptr;
    }
    ResourcePtr resource;
    if (effectName != TOgreName() && defines->resourceExists(effectName))
        resource = defines->load(effectName);
    else
    {
        engineLog(ENGINE_LOG_ERROR,
                  "找不到光效资源[" + effectName.toString() + "]，现使用DefaultEffect.effbin代替。");
        resource = defines->load(TOgreName("DefaultEffect"));
    }
    auto* shared = dynamic_cast<IEffectDefine*>(resource.get());
    if (!shared)
        return nullptr;
    // The manager's define, held as long as the response is.
    DefinePtr define(shared, [resource](IEffectDefine*) mutable { resource.reset(); });
    if (layers.empty())
        return define;
    DefinePtr copy = copyOf(*shared);
    if (!copy)
        return define;
    retexture(*copy, layers);
    copy->load();
    return copy;
}

void EEffectObject::finishLoad(const Any&, Any& result)
{
    ResponseData* response = any_cast<ResponseData>(&result);
    if (!response)
        return;
    if (mEffect && response->sameAs(mLoadedData) && mEffect->getParentNode())
        return;
    destroyInstance();
    // A changed response: the effect of the old one goes, rather than staying attached.
    releaseEffect();
    ResponseData loaded = *response;
    if (!loaded.define)
        loaded.define = resolveDefine(loaded.effectName, loaded.layers);
    mLoadedData = loaded;
    if (!mLoadedData.define)
        return;
    IEffectManager* effects = IEffectManager::getSingletonPtr();
    if (!effects)
    {
        engineLog(ENGINE_LOG_ERROR, "EEffectObject: no effect manager: [" +
                                        mLoadedData.effectName.toString() + "] shows no effect");
        return;
    }
    mEffect = effects->createGeneralEffect(mLoadedData.define.get());
    IEEntityObject* parent = IEEntityObject::castFrom(getParent());
    Entity* entity = parent ? parent->getEntity() : nullptr;
    if (!mEffect || !entity)
        return;
    TagPoint* tag = EntityHelper::getEntityHelper(entity)->attachObjectToBone(
        mEffect, mLoadedData.attachBoneName.toString(), Quaternion::IDENTITY, Vector3::ZERO);
    if (tag)
        mLoadedData.offset.applyTo(tag);
}

void EEffectObject::releaseEffect()
{
    if (!mEffect)
        return;
    if (mEffect->isAttached() && mEffect->isParentTagPoint())
    {
        auto* tag = static_cast<TagPoint*>(mEffect->getParentNode());
        if (Entity* owner = tag->getParentEntity())
            EntityHelper::getEntityHelper(owner)->detachObjectFromBone(mEffect);
    }
    GeneralEffect* effect = mEffect;
    mEffect = nullptr;
    effect->release(true);
}

void EEffectObject::unload()
{
    mLoadedData = ResponseData();
    releaseEffect();
}

void EEffectObject::discardEffectResponse(Any* result)
{
    ResponseData* response = result ? any_cast<ResponseData>(result) : nullptr;
    if (!response || !response->define)
        return;
    const TOgreName name = response->define->getDefineName();
    response->define.reset();
    // Dropping the copy frees it; the manager's define goes only when nobody holds it.
    if (IEffectDefineManager* defines = IEffectDefineManager::getSingletonPtr())
        defines->unloadIfUnreferenced(name, true);
}
} // namespace Ogre
