#pragma once
// An engine resource kind of the tests: loads count, may wait or throw, and may use
// other resources.
#include "engine/render/resource/Resource.h"
#include "engine/render/resource/ResourceManager.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace RenderTest
{
class TestResource : public Ogre::Ext::Resource
{
public:
    TestResource(Ogre::Ext::ResourceManager* creator, const Ogre::TOgreName& name, Ogre::ResourceHandle handle,
                 bool isManual, Ogre::ManualResourceLoader* loader)
        : Ogre::Ext::Resource(creator, name, handle, isManual, loader)
    {
    }
    ~TestResource() override { unload(); }

    std::atomic<int> loads{0};
    std::atomic<int> unloads{0};
    // Run inside loadImpl before it counts (may wait or throw).
    std::function<void()> onLoad;
    std::vector<Ogre::Ext::Resource*> uses;

    void visitReferences(Ogre::ReferanceResourceVisitor* visitor, Ogre::Ext::Resource* parent, int depth) override
    {
        Ogre::Ext::Resource::visitReferences(visitor, parent, depth);
        for (Ogre::Ext::Resource* used : uses)
            used->visitReferences(visitor, this, depth + 1);
    }

protected:
    void loadImpl() override
    {
        if (onLoad)
            onLoad();
        ++loads;
    }
    void unloadImpl() override { ++unloads; }
    size_t calculateSize() const override { return 100; }
};

class TestResourceManager : public Ogre::Ext::ResourceManager
{
public:
    explicit TestResourceManager(const char* type = "T")
    {
        setResourceType(Ogre::TOgreName(type));
        registerWithGroupManager();
    }

protected:
    Ogre::Ext::Resource* createImpl(const Ogre::TOgreName& name, Ogre::ResourceHandle handle, bool isManual,
                                    Ogre::ManualResourceLoader* loader, const Ogre::NameValuePairList*) override
    {
        return new TestResource(this, name, handle, isManual, loader);
    }
};

inline TestResource& testResource(const Ogre::ResourcePtr& pointer)
{
    return static_cast<TestResource&>(*pointer);
}
} // namespace RenderTest
