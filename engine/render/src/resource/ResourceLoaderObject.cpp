#include "engine/render/resource/ResourceLoaderObject.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/resource/Resource.h"
#include "engine/render/resource/ResourceManager.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreResourceGroupManager.h>

namespace Ogre
{
namespace
{
// The resource of an entry through its manager's own policy: engine managers by their
// tables, OGRE's through their helper (create-on-load when they have none).
ResourcePtr findOrCreate(const String& type, const String& name)
{
    Ogre::ResourceManager* manager = ResourceGroupManager::getSingleton()._getResourceManager(type);
    if (auto* engineManager = dynamic_cast<Ext::ResourceManager*>(manager))
    {
        const TOgreName key(name);
        return engineManager->getCreateOnLoad() ? engineManager->createOrRetrieve(key).first
                                                : engineManager->getByName(key);
    }
    if (Ext::ResourceManagerHelper* helper = Ext::ResourceManagerHelper::find(manager))
        return helper->getCreateOnLoad() ? helper->createOrRetrieve(name).first : helper->getByName(name);
    const String pooled = Ext::ResourceManagerHelper::poolName(name);
    return manager->createOrRetrieve(pooled, Ext::ResourceManagerHelper::getGroup()).first;
}
} // namespace

const TOgreName ResourceLoaderObject::TYPE_NAME_LIST("ResourceTypeNameList");
const TOgreName ResourceLoaderObject::PTR_LIST("ResourcePtrList");

ResourceLoaderObject::ResourceLoaderObject(const TOgreName& name) : OgreObject(name) {}

ResourceLoaderObject::ResourceLoaderObject(const ResourcePtr& resource) : mResource(resource) {}

ResourceLoaderObject::~ResourceLoaderObject() = default;

bool ResourceLoaderObject::load(Stream& stream, Linker*)
{
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    std::string type;
    std::string name;
    std::string group;
    serialiser.read(&type);
    serialiser.read(&name);
    serialiser.read(&group);

    auto* typeNames = static_cast<ResourceTypeNameList*>(stream.getUserObject(TYPE_NAME_LIST));
    if (typeNames)
        typeNames->emplace_back(TOgreName(type), TOgreName(name));

    ResourcePtr resource = findOrCreate(type, name);
    if (!resource)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, "找不到资源：" + name,
                      "ResourceLoaderObject::load");
    if (!typeNames)
        resource->load(false);
    if (auto* pointers = static_cast<ResourcePtrList*>(stream.getUserObject(PTR_LIST)))
        pointers->push_back(resource);
    mResource = resource;
    return true;
}

bool ResourceLoaderObject::save(Stream& stream)
{
    if (!mResource)
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    Ogre::ResourceManager* creator = mResource->getCreator();
    const std::string type = creator ? creator->getResourceType() : std::string();
    const std::string name = mResource->getName();
    const std::string group;
    serialiser.write(&type);
    serialiser.write(&name);
    serialiser.write(&group);
    return true;
}

bool ResourceLoaderObject::addToStream(Stream& stream, std::uint8_t include)
{
    stream.addObject(this, true, include);
    return true;
}

bool ResourceLoaderObject::postLoad(Stream&, Linker*)
{
    return true;
}

void ResourceLoaderObject::releaseLoaders(Stream& stream)
{
    std::vector<OgreObject*> loaders;
    for (const ObjectBag& entry : stream.getBag())
        if (castFrom(entry.object))
            loaders.push_back(entry.object);
    for (OgreObject* loader : loaders)
    {
        stream.removeObject(loader, true);
        if (!OgreObject::destroyObject(loader))
            delete loader;
    }
}
} // namespace Ogre
