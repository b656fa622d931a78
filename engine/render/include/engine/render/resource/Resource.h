#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreResource.h>

#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Ogre
{
class ReferanceResourceVisitor;

namespace Ext
{
class ResourceManager;

// The base of the engine's own resource kinds: OGRE's Resource (so OGRE's code can hold
// and load it) that is also a reflected object named after the resource. Engine
// resources belong to no resource group, log every load and unload, and load through
// one compare-exchange on OGRE's loading state (0 unloaded, 1 loading, 2 loaded,
// 3 unloading) under a recursive lock of their own.
class Resource : public Ogre::Resource, public OgreObject, public std::enable_shared_from_this<Resource>
{
    OGRE_DECLARE_CLASS(Resource)

public:
    // Engine listeners; OGRE's own listeners are told too.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void backgroundLoadingComplete(Resource*) {}
        virtual void loadingComplete(Resource*) {}
        virtual void unloadingComplete(Resource*) {}
    };

    using NameSet = std::set<TOgreName>;

    Resource();
    Resource(ResourceManager* creator, const TOgreName& name, ResourceHandle handle, bool isManual = false,
             ManualResourceLoader* loader = nullptr);
    // Does not unload: a derived resource unloads itself in its own destructor.
    ~Resource() override;

    // Both bases bring allocation operators; engine resources use the engine allocator.
    static void* operator new(std::size_t size) { return OgreObject::operator new(size); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block) noexcept { OgreObject::operator delete(block); }
    static void operator delete(void*, void*) noexcept {}

    // The reflected name; OGRE's text name (Ogre::Resource::getName) follows it.
    const TOgreName& getName() const { return OgreObject::getName(); }
    void setName(const TOgreName& name) override;

    using OgreObject::load;
    void load(bool backgroundThread = false) override;
    // Unloads and loads again when loaded; the flags are OGRE's and not used.
    void reload(LoadingFlags flags = LF_DEFAULT) override;
    void unload() override;
    // A foreground load.
    void touch() override;
    void escalateLoading() override;

    using Ogre::Resource::addListener;
    using Ogre::Resource::removeListener;
    void addListener(Listener* listener);
    // Removes every occurrence.
    void removeListener(Listener* listener);

    // Engine listeners in order (background first when it was a background load),
    // then OGRE's.
    virtual void _fireLoadingComplete(bool wasBackground);
    virtual void _fireUnloadingComplete();

    // The visitor sees this resource; resources that use others visit them with this
    // one as parent and depth + 1.
    virtual void visitReferences(ReferanceResourceVisitor* visitor, Resource* parent, int depth);
    // Files this resource refers to; none by default.
    virtual void collectReferencedFiles(NameSet& names);

    ResourceManager* getEngineCreator() const { return mEngineCreator; }
    // A shared pointer to this resource; empty when no manager's pointer owns it.
    ResourcePtr getSharedPtr();

    // Kept in its manager when the unreferenced walks unload it.
    bool isKeepRegistered() const { return mKeepRegistered; }
    void setKeepRegistered(bool keep) { mKeepRegistered = keep; }

    // The file the resource was declared in; OGRE's origin text follows it.
    const TOgreName& getOriginName() const { return mOriginName; }
    void setOrigin(const TOgreName& origin);

    std::recursive_mutex& getLock() { return mLock; }

protected:
    std::recursive_mutex mLock;
    ResourceManager* mEngineCreator = nullptr;
    bool mKeepRegistered = false;
    TOgreName mOriginName;

private:
    // Waits out another thread's load; throws when it failed.
    void waitForOtherLoad();

    std::mutex mListenerLock;
    std::vector<Listener*> mListeners;
};
} // namespace Ext
} // namespace Ogre
