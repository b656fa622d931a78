#include "engine/scene2d/resource/ObjectResourceManager.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/ObjectBag.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/instance/ObjectInstanceFactory.h"
#include "engine/scene2d/instance/ThreeDObjectInstanceKinds.h"
#include "engine/scene2d/resource/AniTextureRecord.h"
#include "engine/scene2d/resource/EffectObjectResource.h"
#include "engine/scene2d/resource/IObjectResourceFactory.h"
#include "engine/scene2d/resource/MaterialObjectResource.h"
#include "engine/scene2d/resource/MeshObjectResource.h"
#include "engine/scene2d/resource/SequenceImageObjectResource.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreString.h>

namespace Ogre
{
const std::uint32_t ObjectResourceManager::ORBF_CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("ORBF");

namespace
{
// The part of a file name after its last folder separator, either slash.
String baseNameOf(const String& streamName)
{
    String base;
    String path;
    StringUtil::splitFilename(streamName, base, path);
    return base;
}

// The text before the first '.', or the whole name.
String classPartOf(const String& name)
{
    const std::size_t dot = name.find('.');
    return dot == String::npos ? name : name.substr(0, dot);
}

ResourcePtr own(IObjectResource* resource)
{
    return ResourcePtr(std::shared_ptr<Ext::Resource>(resource));
}

template <class T>
void addFactory(std::map<const ClassInfo*, ObjectFactory*>& factories, ObjectFactory* factory)
{
    OgreObject::registerOgreFactory(T::getStaticClassInfo(), factory);
    factories[T::getStaticClassInfo()] = factory;
}
} // namespace

ObjectResourceManager::ObjectResourceManager()
{
    addFactory<StaticImageObjectResource>(mFactories, new StaticImageObjectResourceFactory());
    addFactory<MaterialObjectResource>(mFactories, new MaterialObjectResourceFactory());
    addFactory<MeshObjectResource>(mFactories, new MeshObjectResourceFactory());
    addFactory<EffectObjectResource>(mFactories, new EffectObjectResourceFactory());
    addFactory<SequenceImageObjectResource>(mFactories, new SequenceImageObjectResourceFactory());
    addFactory<StaticImageObjectInstance>(mFactories, new ObjectInstanceFactory<StaticImageObjectInstance>());
    addFactory<MaterialObjectInstance>(mFactories, new ObjectInstanceFactory<MaterialObjectInstance>());
    addFactory<MeshObjectInstance>(mFactories, new ObjectInstanceFactory<MeshObjectInstance>());
    addFactory<EffectObjectInstance>(mFactories, new ObjectInstanceFactory<EffectObjectInstance>());
    addFactory<SequenceImageObjectInstance>(mFactories, new ObjectInstanceFactory<SequenceImageObjectInstance>());
    addFactory<AniTextureRecord>(mFactories, new AniTextureRecordFactory());
    ObjectResource::definePropertySets();

    setResourceType(TOgreName("ObjectResource"));
    mLoadOrder = 500.0f;
    mScriptPatterns.push_back("*.orb");
    setCreateOnLoad(true);
    setRemoveWhenUnreferenced(false);
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
    {
        groups->_registerScriptLoader(this);
        registerWithGroupManager();
    }
}

ObjectResourceManager::~ObjectResourceManager()
{
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
        groups->_unregisterScriptLoader(this);
    // Resources first: they may still reach their frame factory while they go.
    removeAll();
    ObjectResource::undefinePropertySets();
    for (const auto& entry : mFactories)
    {
        OgreObject::unregisterOgreFactory(entry.first);
        delete entry.second;
    }
    mFactories.clear();
}

ResourceHandle ObjectResourceManager::getNextHandle()
{
    return Ogre::ResourceManager::getNextHandle();
}

void ObjectResourceManager::addResource(ResourcePtr resource)
{
    addImpl(resource);
}

IObjectResourceFactory* ObjectResourceManager::resourceFactoryOf(const TOgreName& className)
{
    // Throws the registry's ItemIdentityException for a class that is not registered.
    return dynamic_cast<IObjectResourceFactory*>(OgreObject::getFactory(className));
}

Ext::Resource* ObjectResourceManager::createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                                                 ManualResourceLoader* loader, const NameValuePairList* params)
{
    if (params)
    {
        const auto type = params->find("type");
        if (type != params->end())
        {
            IObjectResourceFactory* factory = resourceFactoryOf(TOgreName(type->second));
            if (!factory)
                ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                              name.toString() + "不认识这个类型的对象:" + type->second,
                              "ObjectResourceManager::createManual");
            return factory->createResource(this, name, handle, isManual, loader);
        }
    }
    else
    {
        IObjectResourceFactory* factory = resourceFactoryOf(TOgreName(classPartOf(name.toString())));
        if (factory)
        {
            if (IObjectResource* resource = factory->createResource(this, name, handle, isManual, loader))
            {
                engineLog(ENGINE_LOG_CRITICAL,
                          "没有找到资源[" + name.toString() + "]，创建了临时默认资源代替。");
                return resource;
            }
        }
    }
    ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                  "没有指定对象类型，创建失败，资源名：" + name.toString(), "ObjectResourceManager::createImpl");
}

ResourcePtr ObjectResourceManager::retrieve(const TOgreName& name)
{
    std::lock_guard<std::mutex> guard(mManagerLock);
    ResourcePtr resource = getByName(name);
    if (!resource)
    {
        const NameValuePairList params{{"type", classPartOf(name.toString())}};
        resource = create(name, false, nullptr, &params);
    }
    return resource;
}

ResourcePtr ObjectResourceManager::load(const TOgreName& name, bool, ManualResourceLoader*, const NameValuePairList*)
{
    ResourcePtr resource = retrieve(name);
    resource->load(false);
    return resource;
}

ResourcePtr ObjectResourceManager::createManual(const TOgreName& name, const TOgreName& className)
{
    IObjectResourceFactory* factory = resourceFactoryOf(className);
    if (!factory)
        ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                      name.toString() + "不认识这个类型的对象:" + className.toString(),
                      "ObjectResourceManager::createManual");
    ResourcePtr resource = own(factory->createResource(this, name, getNextHandle(), false, nullptr));
    addImpl(resource);
    return resource;
}

void ObjectResourceManager::parseScript(DataStreamPtr& stream, const String&)
{
    if (!stream)
        return;
    ResourceList resources;
    try
    {
        resources = readObjectResourceFile(stream);
    }
    catch (const Exception& error)
    {
        // One damaged file must not stop the other scripts of the group.
        engineLog(ENGINE_LOG_ERROR,
                  "[2D] ObjectResource文件无法读取：[" + stream->getName() + "] " + error.getDescription());
        return;
    }
    if (resources.size() == 1)
        dynamic_cast<Ext::Resource&>(*resources.front()).setName(TOgreName(baseNameOf(stream->getName())));
    for (ResourcePtr& resource : resources)
    {
        const TOgreName name = dynamic_cast<Ext::Resource&>(*resource).getName();
        if (resourceExists(name))
        {
            engineLog(ENGINE_LOG_ERROR, "ObjectResource资源重名：" + name.toString());
            continue;
        }
        addImpl(resource);
    }
}

ObjectResourceManager::ResourceList ObjectResourceManager::readObjectResourceFile(const DataStreamPtr& stream)
{
    Ext::StreamSerialiser serialiser(stream, Ext::StreamSerialiser::ENDIAN_AUTO, true,
                                     Ext::StreamSerialiser::REAL_FLOAT);
    if (serialiser.peekNextChunkID() == 0)
        return {};
    if (serialiser.peekNextChunkID() == ORBF_CHUNK_ID)
        return readOrbfChunk(serialiser, baseNameOf(stream->getName()));
    return readObjectGraph(serialiser);
}

ObjectResourceManager::ResourceList ObjectResourceManager::readOrbfChunk(Ext::StreamSerialiser& serialiser,
                                                                         const String& baseName)
{
    // A newer version is logged and skipped by the serialiser: no resource.
    const Ext::StreamSerialiser::Chunk* chunk =
        serialiser.readChunkBegin(ORBF_CHUNK_ID, ORBF_VERSION, "ObjectResourceManager::readObjectResourceFile");
    if (!chunk)
        return {};
    const std::uint16_t version = chunk->version;
    const String type = classPartOf(baseName);
    if (type.empty())
    {
        serialiser.readChunkEnd(ORBF_CHUNK_ID);
        return {};
    }
    const NameValuePairList params{{"type", type}};
    ResourcePtr resource{std::shared_ptr<Ext::Resource>(
        createImpl(TOgreName(baseName), getNextHandle(), false, nullptr, &params))};
    auto& object = dynamic_cast<IObjectResource&>(*resource);
    std::string storedClass;
    serialiser.read(&storedClass);
    if (storedClass == object.getClassInfo()->getName().toString())
        object.loadContent(serialiser, version);
    object.setOrigin(TOgreName(serialiser.getStreamName()));
    serialiser.readChunkEnd(ORBF_CHUNK_ID);
    return {resource};
}

ObjectResourceManager::ResourceList ObjectResourceManager::readObjectGraph(Ext::StreamSerialiser& serialiser)
{
    ResourceList resources;
    Stream graph(serialiser);
    // Downloaded files make object resources only.
    graph.setAllowedClass(IObjectResource::getStaticClassInfo());
    bool loaded = false;
    try
    {
        loaded = graph.loadAll();
    }
    catch (const Exception&)
    {
        graph.destroyLoadedObjects();
        throw;
    }
    if (!loaded)
    {
        engineLog(ENGINE_LOG_ERROR, "[2D] ObjectResource文件无法读取：[" + serialiser.getStreamName() + "]");
        graph.destroyLoadedObjects();
        return {};
    }
    const TOgreName origin(serialiser.getStreamName());
    // The resources are taken over here; other objects of the stream go.
    for (const ObjectBag& entry : graph.getBag())
    {
        if (!entry.object || graph.isHandleOwned(entry.object))
            continue;
        auto* resource = IObjectResource::castFrom(entry.object);
        if (resource && entry.include)
        {
            resource->setOrigin(origin);
            resources.push_back(own(resource));
        }
        else
        {
            OgreObject::destroyObject(entry.object);
        }
    }
    return resources;
}
} // namespace Ogre
