#include "engine/render/resource/ResourceManagerHelper.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"

#include <map>
#include <mutex>
#include <vector>

namespace Ogre
{
namespace Ext
{
namespace
{
// Writes the engine's load and unload lines for OGRE's resources.
class LoadLineListener : public Ogre::Resource::Listener
{
public:
    void loadingComplete(Ogre::Resource* resource) override
    {
        engineLog(ENGINE_LOG_NORMAL, "载入Ogre资源: '" + resource->getName() + "'");
    }
    void unloadingComplete(Ogre::Resource* resource) override
    {
        engineLog(ENGINE_LOG_NORMAL, "卸载Ogre资源: '" + resource->getName() + "'");
    }
};

LoadLineListener s_loadLines;

std::mutex s_tableLock;
std::map<const Ogre::ResourceManager*, ResourceManagerHelper*>& helpers()
{
    static std::map<const Ogre::ResourceManager*, ResourceManagerHelper*> table;
    return table;
}
} // namespace

ResourceManagerHelper::ResourceManagerHelper(Ogre::ResourceManager& manager, bool createOnLoad,
                                             bool removeWhenUnreferenced)
    : mManager(manager), mCreateOnLoad(createOnLoad), mRemoveWhenUnreferenced(removeWhenUnreferenced)
{
    {
        std::lock_guard<std::mutex> guard(s_tableLock);
        helpers()[&manager] = this;
    }
    ResourceGroupManager::getSingleton().addResourceGroupListener(this);
    auto resources = mManager.getResourceIterator();
    while (resources.hasMoreElements())
        watch(*resources.getNext());
}

ResourceManagerHelper::~ResourceManagerHelper()
{
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
        groups->removeResourceGroupListener(this);
    std::lock_guard<std::mutex> guard(s_tableLock);
    helpers().erase(&mManager);
}

ResourceManagerHelper* ResourceManagerHelper::find(const Ogre::ResourceManager* manager)
{
    std::lock_guard<std::mutex> guard(s_tableLock);
    const auto found = helpers().find(manager);
    return found == helpers().end() ? nullptr : found->second;
}

long ResourceManagerHelper::managerReferenceCount()
{
    return ResourceGroupManager::RESOURCE_SYSTEM_NUM_REFERENCE_COUNTS;
}

String ResourceManagerHelper::poolName(const String& name)
{
    return TOgreName(name).toString();
}

const String& ResourceManagerHelper::getGroup()
{
    return ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
}

void ResourceManagerHelper::watch(Ogre::Resource& resource)
{
    resource.addListener(&s_loadLines);
}

void ResourceManagerHelper::resourceCreated(const ResourcePtr& resource)
{
    if (resource && resource->getCreator() == &mManager)
        watch(*resource);
}

void ResourceManagerHelper::resourceRemove(const ResourcePtr& resource)
{
    if (resource && resource->getCreator() == &mManager)
        mKeepRegistered.erase(resource->getHandle());
}

ResourcePtr ResourceManagerHelper::getByName(const String& name) const
{
    return mManager.getResourceByName(poolName(name), getGroup());
}

ResourcePtr ResourceManagerHelper::create(const String& name, bool isManual, ManualResourceLoader* loader,
                                          const NameValuePairList* params)
{
    return mManager.createResource(poolName(name), getGroup(), isManual, loader, params);
}

ResourceManagerHelper::CreateOrRetrieveResult ResourceManagerHelper::createOrRetrieve(const String& name,
                                                                                      bool isManual,
                                                                                      ManualResourceLoader* loader,
                                                                                      const NameValuePairList* params)
{
    return mManager.createOrRetrieve(poolName(name), getGroup(), isManual, loader, params);
}

ResourcePtr ResourceManagerHelper::load(const String& name)
{
    ResourcePtr resource = getByName(name);
    if (!resource)
    {
        if (!mCreateOnLoad)
            ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                          "找不到资源：[" + poolName(name) + "]，资源类型：[" + mManager.getResourceType() + "]",
                          "ResourceManager::load");
        resource = createOrRetrieve(name).first;
    }
    resource->load();
    return resource;
}

void ResourceManagerHelper::setKeepRegistered(const Ogre::Resource& resource, bool keep)
{
    if (keep)
        mKeepRegistered.insert(resource.getHandle());
    else
        mKeepRegistered.erase(resource.getHandle());
}

bool ResourceManagerHelper::isKeepRegistered(const Ogre::Resource& resource) const
{
    return mKeepRegistered.count(resource.getHandle()) != 0;
}

void ResourceManagerHelper::release(const ResourcePtr& resource)
{
    resource->unload();
    if (mRemoveWhenUnreferenced && !isKeepRegistered(*resource))
        mManager.remove(resource);
}

std::vector<ResourcePtr> ResourceManagerHelper::collectUnreferenced(bool reloadableOnly) const
{
    // The counts are read before any copy is taken.
    std::vector<ResourcePtr> unreferenced;
    auto resources = mManager.getResourceIterator();
    while (resources.hasMoreElements())
    {
        const ResourcePtr& resource = *resources.peekNextValuePtr();
        if (resource.use_count() == managerReferenceCount() && (!reloadableOnly || resource->isReloadable()))
            unreferenced.push_back(resource);
        resources.moveNext();
    }
    return unreferenced;
}

void ResourceManagerHelper::unloadUnreferencedResources(bool reloadableOnly)
{
    for (const ResourcePtr& resource : collectUnreferenced(reloadableOnly))
        release(resource);
}

bool ResourceManagerHelper::releaseIfUnreferenced(const String& name, bool reloadableOnly)
{
    const ResourcePtr resource = getByName(name);
    // OGRE's references and this copy.
    if (!resource || resource.use_count() != managerReferenceCount() + 1 ||
        (reloadableOnly && !resource->isReloadable()))
        return false;
    release(resource);
    return true;
}

void ResourceManagerHelper::reloadUnreferencedResources(bool reloadableOnly)
{
    for (const ResourcePtr& resource : collectUnreferenced(reloadableOnly))
        resource->reload();
}
} // namespace Ext
} // namespace Ogre
