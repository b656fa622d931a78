#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreResourceManager.h>

#include <map>
#include <mutex>
#include <utility>

namespace Ogre
{
namespace Ext
{
class Resource;

// The base of the engine's own resource managers, on OGRE's manager so that OGRE's
// resource group manager finds it by type and reads its scripts. Resources belong to no
// group: one table by name (case-insensitive through the name pool) and OGRE's table
// by handle, both under one recursive lock. Two policies: whether loading an unknown
// name creates it, and whether the unreferenced walks also forget what they unload.
class ResourceManager : public Ogre::ResourceManager
{
public:
    using NameMap = std::map<TOgreName, ResourcePtr>;
    using CreateOrRetrieveResult = std::pair<ResourcePtr, bool>;

    // A resource held by both tables and nobody else.
    static constexpr long MANAGER_REFERENCE_COUNT = 2;

    ResourceManager();
    // Removes every resource; those held elsewhere live on with their holders. OGRE's
    // base tells the resource group manager, so a manager goes before OGRE's root.
    ~ResourceManager() override;

    const TOgreName& getResourceTypeName() const { return mResourceTypeName; }

    bool getCreateOnLoad() const { return mCreateOnLoad; }
    void setCreateOnLoad(bool create) { mCreateOnLoad = create; }
    bool getRemoveWhenUnreferenced() const { return mRemoveWhenUnreferenced; }
    void setRemoveWhenUnreferenced(bool remove) { mRemoveWhenUnreferenced = remove; }

    virtual ResourcePtr create(const TOgreName& name, bool isManual = false, ManualResourceLoader* loader = nullptr,
                               const NameValuePairList* params = nullptr);
    // Lookup and creation in one locked step.
    virtual CreateOrRetrieveResult createOrRetrieve(const TOgreName& name, bool isManual = false,
                                                    ManualResourceLoader* loader = nullptr,
                                                    const NameValuePairList* params = nullptr);
    // Finds or (when allowed) creates without loading; the engine's tables lock, so a loader
    // thread may ask. An unknown name without create-on-load raises ItemIdentityException.
    virtual ResourcePtr retrieve(const TOgreName& name);
    // Finds or (when allowed) creates, then loads with the background flag set. An
    // unknown name without create-on-load raises ItemIdentityException.
    virtual ResourcePtr load(const TOgreName& name, bool isManual = false, ManualResourceLoader* loader = nullptr,
                             const NameValuePairList* params = nullptr);

    virtual void unload(ResourceHandle handle);
    virtual void unload(const TOgreName& name);
    void unloadAll(Ogre::Resource::LoadingFlags flags) override;
    void reloadAll(Ogre::Resource::LoadingFlags flags) override;
    virtual void unloadAll(bool reloadableOnly = true);
    virtual void reloadAll(bool reloadableOnly = true);
    // Unloads every resource only the tables hold (forgetting it when the policy says
    // so and it is not flagged to stay).
    virtual void unloadUnreferencedResources(bool reloadableOnly = true);
    // The same for one resource by name; false when somebody else holds it.
    virtual bool releaseIfUnreferenced(const TOgreName& name, bool reloadableOnly = true);
    virtual void reloadUnreferencedResources(bool reloadableOnly = true);

    virtual void remove(ResourceHandle handle);
    virtual void remove(const TOgreName& name);
    virtual void remove(const ResourcePtr& resource);
    void removeAll() override;

    virtual ResourcePtr getByName(const TOgreName& name);
    ResourcePtr getResourceByName(const String& name, const String& group OGRE_RESOURCE_GROUP_INIT) override;
    ResourcePtr getByHandle(ResourceHandle handle) override;
    bool resourceExists(ResourceHandle handle) { return getByHandle(handle).get() != nullptr; }
    bool resourceExists(const TOgreName& name) { return getByName(name).get() != nullptr; }

    // The sizes of the loaded resources, summed on each call.
    std::size_t calculateMemoryUsage();
    std::size_t getResourceCount();

    std::recursive_mutex& getLock() { return mLock; }

protected:
    // Builds the manager's resource kind.
    virtual Resource* createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                                 ManualResourceLoader* loader, const NameValuePairList* params) = 0;
    Ogre::Resource* createImpl(const String& name, ResourceHandle handle, const String& group, bool isManual,
                               ManualResourceLoader* loader, const NameValuePairList* params) final;
    // Both tables are checked before either is written.
    void addImpl(ResourcePtr& resource) override;
    void removeImpl(const ResourcePtr& resource) override;

    void setResourceType(const TOgreName& type);
    // Registers with OGRE's resource group manager under the type (undone when the
    // manager goes).
    void registerWithGroupManager();

    std::recursive_mutex mLock;
    NameMap mResourcesByName;
    TOgreName mResourceTypeName;
    bool mCreateOnLoad = true;
    bool mRemoveWhenUnreferenced = false;

private:
    static bool passes(const ResourcePtr& resource, bool reloadableOnly);
    // Unloads one resource the tables alone hold and forgets it when due; the caller
    // holds the lock and the iterator moves on.
    NameMap::iterator unloadUnreferenced(NameMap::iterator it);

    bool mRegistered = false;
};
} // namespace Ext
} // namespace Ogre
