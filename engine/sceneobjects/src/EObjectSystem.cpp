#include "engine/sceneobjects/EObjectSystem.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/ObjectBag.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/EObject.h"
#include "engine/sceneobjects/EObjectResource.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreString.h>

#include <atomic>
#include <vector>

namespace Ogre
{
EObjectSystem* EObjectSystem::msSingleton = nullptr;

namespace
{
String baseNameOf(const String& name)
{
    String base, path;
    StringUtil::splitFilename(name, base, path);
    return base;
}

std::atomic<std::int32_t>& copyCounter()
{
    static std::atomic<std::int32_t> counter{0};
    return counter;
}

void clearTemplate(EObject* root)
{
    root->setFlagInTree(EObject::Template, false);
}
} // namespace

EObjectSystem::EObjectSystem()
{
    msSingleton = this;
    setResourceType(TOgreName("EObject"));
    mLoadOrder = 500.0f;
    mScriptPatterns.push_back("*.eqs");
    mScriptPatterns.push_back("*.eqs.bin");
    setCreateOnLoad(false);
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
    {
        groups->_registerScriptLoader(this);
        registerWithGroupManager();
    }
    OgreObject::registerOgreFactory(EObjectResource::getStaticClassInfo(), static_cast<ObjectFactory*>(this));
}

EObjectSystem::~EObjectSystem()
{
    OgreObject::unregisterOgreFactory(EObjectResource::getStaticClassInfo());
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
        groups->_unregisterScriptLoader(this);
    removeAll();
    mDisabled.clear();
    if (msSingleton == this)
        msSingleton = nullptr;
}

Ext::Resource* EObjectSystem::createImpl(const TOgreName& name, ResourceHandle handle, bool, ManualResourceLoader*,
                                         const NameValuePairList*)
{
    return new EObjectResource(this, name, handle);
}

OgreObject* EObjectSystem::createInstance(const TOgreName& name)
{
    return new EObjectResource(this, name, getNextHandle());
}

void EObjectSystem::parseScript(DataStreamPtr& data, const String&)
{
    if (!data)
        return;
    const String streamName = data->getName();
    std::vector<EObjectResource*> resources;
    {
        Ext::StreamSerialiser serialiser(data, Ext::StreamSerialiser::ENDIAN_AUTO, true,
                                         Ext::StreamSerialiser::REAL_FLOAT);
        Stream graph(serialiser);
        // Model files make scene objects and their resources only.
        graph.setAllowedClasses({EObjectResource::getStaticClassInfo(), EObject::getStaticClassInfo()});
        bool loaded = false;
        try
        {
            loaded = graph.loadAll();
        }
        catch (const Exception& e)
        {
            engineLog(ENGINE_LOG_ERROR, "EObject文件无法读取：[" + streamName + "] " + e.getDescription());
            graph.destroyLoadedObjects();
            return;
        }
        if (!loaded)
        {
            engineLog(ENGINE_LOG_ERROR, "EObject文件无法读取：[" + streamName + "]");
            graph.destroyLoadedObjects();
            return;
        }
        bool first = true;
        for (const ObjectBag& entry : graph.getBag())
        {
            if (!entry.object || graph.isHandleOwned(entry.object))
                continue;
            const bool taken = first || entry.include;
            first = false;
            if (!taken)
                continue;
            if (auto* resource = EObjectResource::castFrom(entry.object))
            {
                resource->setRoot(resource->getRoot());
                resources.push_back(resource);
            }
            else if (auto* root = EObject::castFrom(entry.object))
            {
                if (root->getParent())
                    continue;
                auto* resource = new EObjectResource(this, root->getName(), getNextHandle());
                resource->setRoot(root);
                resources.push_back(resource);
            }
        }
    }
    if (resources.size() == 1)
        resources.front()->setName(TOgreName(baseNameOf(streamName)));
    for (EObjectResource* resource : resources)
    {
        resource->setOrigin(streamName);
        ResourcePtr owned{std::shared_ptr<Ext::Resource>(resource)};
        if (resourceExists(resource->getName()))
        {
            engineLog(ENGINE_LOG_ERROR, "EObject资源重名：" + resource->getName().toString());
            continue;
        }
        addImpl(owned);
    }
}

EObject* EObjectSystem::loadEntityObject(const std::string& name)
{
    const TOgreName base(baseNameOf(name));
    ResourcePtr found = getByName(base);
    auto* resource = found ? dynamic_cast<EObjectResource*>(found.get()) : nullptr;
    if (!resource || !resource->getRoot())
    {
        if (name == DEFAULT_MODEL)
            return nullptr;
        engineLog(ENGINE_LOG_ERROR, "找不到模型EQS[" + name + "]，现使用default.eqs代替。");
        return loadEntityObject(DEFAULT_MODEL);
    }
    EObject* copy = EObject::castFrom(resource->getRoot()->clone());
    if (!copy)
        return nullptr;
    clearTemplate(copy);
    copy->setName(TOgreName(resource->getName().toString() + "_", copyCounter()++));
    return copy;
}

EObject* EObjectSystem::createEntityObjectTree(const std::string& name)
{
    EObject* copy = loadEntityObject(name);
    if (!copy)
        return nullptr;
    if (EEntityObject::castFrom(copy))
        return copy;
    EObjectResource::destroyTree(copy);
    if (name == DEFAULT_MODEL)
        return nullptr;
    engineLog(ENGINE_LOG_ERROR, "模型不是EEntityObject[" + name + "]，现使用default.eqs代替。");
    return createEntityObjectTree(DEFAULT_MODEL);
}

IEObject* EObjectSystem::createEntityObject(const std::string& resourceName)
{
    EObject* root = createEntityObjectTree(resourceName);
    if (root)
        trackRoot(root);
    return root;
}

void EObjectSystem::queueLoad(IEObject* object, int priority)
{
    if (auto* e = dynamic_cast<EObject*>(object))
        e->requestLoad(true, static_cast<std::uint16_t>(priority));
}

void EObjectSystem::loadNow(IEObject* object)
{
    if (auto* e = dynamic_cast<EObject*>(object))
        e->requestLoad(false, 0);
}

void EObjectSystem::release(IEObject* object, int priority)
{
    if (auto* e = dynamic_cast<EObject*>(object))
    {
        untrackRoot(e);
        e->releaseTree(static_cast<std::uint16_t>(priority));
    }
}

void EObjectSystem::disableClass(const ClassInfo* info, bool disabled)
{
    if (!info)
        return;
    if (disabled)
        mDisabled.insert(info);
    else
        mDisabled.erase(info);
}

bool EObjectSystem::isClassDisabled(const ClassInfo* info) const
{
    if (mDisabled.empty())
        return false;
    for (const ClassInfo* record = info; record; record = record->getParent())
        if (mDisabled.count(record))
            return true;
    return false;
}

std::set<std::string> EObjectSystem::getDisabledClassNames() const
{
    std::set<std::string> names;
    for (const ClassInfo* info : mDisabled)
        names.insert(info->getName().toString());
    return names;
}

std::uint32_t EObjectSystem::getBatchCacheCount() const
{
    return EBodyComposerObject::getCacheCount();
}

std::uint32_t EObjectSystem::getBatchCacheHits() const
{
    return EBodyComposerObject::getCacheHits();
}

std::uint32_t EObjectSystem::getBatchCacheMisses() const
{
    return EBodyComposerObject::getCacheMisses();
}

void EObjectSystem::trackRoot(EObject* root)
{
    mRoots.insert(root);
}

void EObjectSystem::untrackRoot(EObject* root)
{
    mRoots.erase(root);
}

void EObjectSystem::refreshDisabledObjects()
{
    for (EObject* root : mRoots)
        if (!root->testFlag(EObject::Loading) && !root->testFlag(EObject::Released))
            root->requestLoad(true, 60);
}
} // namespace Ogre
