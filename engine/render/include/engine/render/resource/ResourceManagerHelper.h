#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreResourceGroupManager.h>
#include <OgreResourceManager.h>

#include <set>
#include <utility>
#include <vector>

namespace Ogre
{
namespace Ext
{
// The engine's policies over one of OGRE's own managers (texture, mesh, skeleton,
// material, GPU program), kept beside it in a side table keyed by the manager: names
// reach OGRE as their pooled text (so letter-case variants meet one resource),
// create-on-load, remove-when-unreferenced with the keep-registered flag, the
// unreferenced walks, releaseIfUnreferenced, and the load and unload log lines through
// OGRE's resource listeners.
//
// OGRE gives no hook before a single load starts: the load line is written when the
// load completes, and a failed load writes none. OGRE's resources have no lock here, so
// they load on the main thread only.
class ResourceManagerHelper : public ResourceGroupListener
{
public:
    // OGRE holds a resource in its two tables and in its group's list
    // (ResourceGroupManager::RESOURCE_SYSTEM_NUM_REFERENCE_COUNTS).
    static long managerReferenceCount();
    using CreateOrRetrieveResult = std::pair<ResourcePtr, bool>;

    // Joins the side table and listens for the manager's resources (those it holds
    // already included). The resource group manager must exist.
    ResourceManagerHelper(Ogre::ResourceManager& manager, bool createOnLoad, bool removeWhenUnreferenced);
    ~ResourceManagerHelper() override;
    ResourceManagerHelper(const ResourceManagerHelper&) = delete;
    ResourceManagerHelper& operator=(const ResourceManagerHelper&) = delete;

    // The helper of a manager; null when it has none.
    static ResourceManagerHelper* find(const Ogre::ResourceManager* manager);
    // The name as OGRE sees it: the pooled text.
    static String poolName(const String& name);
    // The group OGRE's resources of the engine are declared in.
    static const String& getGroup();

    Ogre::ResourceManager& getManager() const { return mManager; }
    bool getCreateOnLoad() const { return mCreateOnLoad; }
    void setCreateOnLoad(bool create) { mCreateOnLoad = create; }
    bool getRemoveWhenUnreferenced() const { return mRemoveWhenUnreferenced; }
    void setRemoveWhenUnreferenced(bool remove) { mRemoveWhenUnreferenced = remove; }

    ResourcePtr getByName(const String& name) const;
    ResourcePtr create(const String& name, bool isManual = false, ManualResourceLoader* loader = nullptr,
                       const NameValuePairList* params = nullptr);
    CreateOrRetrieveResult createOrRetrieve(const String& name, bool isManual = false,
                                            ManualResourceLoader* loader = nullptr,
                                            const NameValuePairList* params = nullptr);
    // Finds or (when allowed) creates, then loads; an unknown name without
    // create-on-load raises ItemIdentityException.
    ResourcePtr load(const String& name);

    void setKeepRegistered(const Ogre::Resource& resource, bool keep);
    bool isKeepRegistered(const Ogre::Resource& resource) const;

    void unloadUnreferencedResources(bool reloadableOnly = true);
    bool releaseIfUnreferenced(const String& name, bool reloadableOnly = true);
    void reloadUnreferencedResources(bool reloadableOnly = true);

    void resourceCreated(const ResourcePtr& resource) override;
    void resourceRemove(const ResourcePtr& resource) override;

private:
    // The resources that OGRE's tables alone hold.
    std::vector<ResourcePtr> collectUnreferenced(bool reloadableOnly) const;
    // Unloads a resource nobody else holds and forgets it when due.
    void release(const ResourcePtr& resource);
    void watch(Ogre::Resource& resource);

    Ogre::ResourceManager& mManager;
    bool mCreateOnLoad;
    bool mRemoveWhenUnreferenced;
    std::set<ResourceHandle> mKeepRegistered;
};
} // namespace Ext
} // namespace Ogre
