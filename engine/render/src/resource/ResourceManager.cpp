#include "engine/render/resource/ResourceManager.h"

#include "engine/core/exception/EngineException.h"
#include "engine/render/resource/Resource.h"

#include <OgreResourceGroupManager.h>

#include <vector>

namespace Ogre
{
namespace Ext
{
ResourceManager::ResourceManager()
{
    mLoadOrder = 0.0f;
}

ResourceManager::~ResourceManager()
{
    removeAll();
    if (mRegistered)
    {
        if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
            groups->_unregisterResourceManager(mResourceType);
    }
}

void ResourceManager::setResourceType(const TOgreName& type)
{
    mResourceTypeName = type;
    mResourceType = type.toString();
}

void ResourceManager::registerWithGroupManager()
{
    ResourceGroupManager::getSingleton()._registerResourceManager(mResourceType, this);
    mRegistered = true;
}

Ogre::Resource* ResourceManager::createImpl(const String& name, ResourceHandle handle, const String&, bool isManual,
                                            ManualResourceLoader* loader, const NameValuePairList* params)
{
    return createImpl(TOgreName(name), handle, isManual, loader, params);
}

ResourcePtr ResourceManager::create(const TOgreName& name, bool isManual, ManualResourceLoader* loader,
                                    const NameValuePairList* params)
{
    Resource* made = createImpl(name, getNextHandle(), isManual, loader, params);
    // Built from the engine type, so the resource can hand out pointers to itself.
    ResourcePtr resource{std::shared_ptr<Resource>(made)};
    if (params)
        resource->setParameterList(*params);
    addImpl(resource);
    return resource;
}

ResourceManager::CreateOrRetrieveResult ResourceManager::createOrRetrieve(const TOgreName& name, bool isManual,
                                                                          ManualResourceLoader* loader,
                                                                          const NameValuePairList* params)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    ResourcePtr found = getByName(name);
    if (found)
        return {found, false};
    return {create(name, isManual, loader, params), true};
}

ResourcePtr ResourceManager::retrieve(const TOgreName& name)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    ResourcePtr resource = getByName(name);
    if (resource)
        return resource;
    if (!mCreateOnLoad)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "找不到资源：[" + name.toString() + "]，资源类型：[" + mResourceType + "]",
                      "ResourceManager::retrieve");
    return create(name);
}

ResourcePtr ResourceManager::load(const TOgreName& name, bool isManual, ManualResourceLoader* loader,
                                  const NameValuePairList* params)
{
    ResourcePtr resource;
    {
        // Two first loads of one name meet here and get one resource.
        std::lock_guard<std::recursive_mutex> guard(mLock);
        resource = getByName(name);
        if (!resource)
        {
            if (!mCreateOnLoad)
                ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                              "找不到资源：[" + name.toString() + "]，资源类型：[" + mResourceType + "]",
                              "ResourceManager::load");
            resource = create(name, isManual, loader, params);
        }
    }
    resource->load(true);
    return resource;
}

void ResourceManager::addImpl(ResourcePtr& resource)
{
    auto* engineResource = dynamic_cast<Resource*>(resource.get());
    const TOgreName name = engineResource ? engineResource->getName() : TOgreName(resource->getName());
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mResourcesByName.count(name))
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM,
                      mResourceType + " Resource with the name " + name.toString() + " already exists.",
                      "ResourceManager::add");
    if (mResourcesByHandle.count(resource->getHandle()))
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_DUPLICATE_ITEM,
                      "Resource with the handle " + std::to_string(resource->getHandle()) + " already exists.",
                      "ResourceManager::add");
    mResourcesByName.emplace(name, resource);
    mResourcesByHandle.emplace(resource->getHandle(), resource);
}

void ResourceManager::removeImpl(const ResourcePtr& resource)
{
    // A copy: the caller's reference may be one of the table entries erased here.
    const ResourcePtr keep = resource;
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (auto it = mResourcesByName.begin(); it != mResourcesByName.end(); ++it)
    {
        if (it->second == keep)
        {
            mResourcesByName.erase(it);
            break;
        }
    }
    const auto byHandle = mResourcesByHandle.find(keep->getHandle());
    if (byHandle != mResourcesByHandle.end() && byHandle->second == keep)
        mResourcesByHandle.erase(byHandle);
}

ResourcePtr ResourceManager::getByName(const TOgreName& name)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    const auto found = mResourcesByName.find(name);
    return found == mResourcesByName.end() ? ResourcePtr() : found->second;
}

ResourcePtr ResourceManager::getResourceByName(const String& name, const String&)
{
    return getByName(TOgreName(name));
}

ResourcePtr ResourceManager::getByHandle(ResourceHandle handle)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    const auto found = mResourcesByHandle.find(handle);
    return found == mResourcesByHandle.end() ? ResourcePtr() : found->second;
}

void ResourceManager::unload(ResourceHandle handle)
{
    if (ResourcePtr resource = getByHandle(handle))
        resource->unload();
}

void ResourceManager::unload(const TOgreName& name)
{
    if (ResourcePtr resource = getByName(name))
        resource->unload();
}

bool ResourceManager::passes(const ResourcePtr& resource, bool reloadableOnly)
{
    return !reloadableOnly || resource->isReloadable();
}

void ResourceManager::unloadAll(Ogre::Resource::LoadingFlags flags)
{
    const bool reloadableOnly = (flags & Ogre::Resource::LF_INCLUDE_NON_RELOADABLE) == 0;
    if (flags & Ogre::Resource::LF_ONLY_UNREFERENCED)
        unloadUnreferencedResources(reloadableOnly);
    else
        unloadAll(reloadableOnly);
}

void ResourceManager::reloadAll(Ogre::Resource::LoadingFlags flags)
{
    const bool reloadableOnly = (flags & Ogre::Resource::LF_INCLUDE_NON_RELOADABLE) == 0;
    if (flags & Ogre::Resource::LF_ONLY_UNREFERENCED)
        reloadUnreferencedResources(reloadableOnly);
    else
        reloadAll(reloadableOnly);
}

void ResourceManager::unloadAll(bool reloadableOnly)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (auto& entry : mResourcesByName)
        if (passes(entry.second, reloadableOnly))
            entry.second->unload();
}

void ResourceManager::reloadAll(bool reloadableOnly)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (auto& entry : mResourcesByName)
        if (passes(entry.second, reloadableOnly))
            entry.second->reload();
}

ResourceManager::NameMap::iterator ResourceManager::unloadUnreferenced(NameMap::iterator it)
{
    Ogre::Resource* resource = it->second.get();
    resource->unload();
    auto* engineResource = dynamic_cast<Resource*>(resource);
    if (!mRemoveWhenUnreferenced || (engineResource && engineResource->isKeepRegistered()))
        return std::next(it);
    mResourcesByHandle.erase(resource->getHandle());
    return mResourcesByName.erase(it);
}

void ResourceManager::unloadUnreferencedResources(bool reloadableOnly)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (auto it = mResourcesByName.begin(); it != mResourcesByName.end();)
    {
        if (it->second.use_count() == MANAGER_REFERENCE_COUNT && passes(it->second, reloadableOnly))
            it = unloadUnreferenced(it);
        else
            ++it;
    }
}

bool ResourceManager::releaseIfUnreferenced(const TOgreName& name, bool reloadableOnly)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    const auto found = mResourcesByName.find(name);
    // The tables and no one else (the walk holds no copy).
    if (found == mResourcesByName.end() || found->second.use_count() != MANAGER_REFERENCE_COUNT ||
        !passes(found->second, reloadableOnly))
        return false;
    unloadUnreferenced(found);
    return true;
}

void ResourceManager::reloadUnreferencedResources(bool reloadableOnly)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    for (auto& entry : mResourcesByName)
        if (entry.second.use_count() == MANAGER_REFERENCE_COUNT && passes(entry.second, reloadableOnly))
            entry.second->reload();
}

void ResourceManager::remove(ResourceHandle handle)
{
    if (ResourcePtr resource = getByHandle(handle))
        removeImpl(resource);
}

void ResourceManager::remove(const TOgreName& name)
{
    if (ResourcePtr resource = getByName(name))
        removeImpl(resource);
}

void ResourceManager::remove(const ResourcePtr& resource)
{
    if (resource)
        removeImpl(resource);
}

void ResourceManager::removeAll()
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    mResourcesByName.clear();
    mResourcesByHandle.clear();
}

std::size_t ResourceManager::calculateMemoryUsage()
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    std::size_t total = 0;
    for (const auto& entry : mResourcesByName)
        if (entry.second->isLoaded())
            total += entry.second->getSize();
    return total;
}

std::size_t ResourceManager::getResourceCount()
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    return mResourcesByName.size();
}
} // namespace Ext
} // namespace Ogre
