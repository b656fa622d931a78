#include "../RenderTestSupport.h"
#include "TestResources.h"

#include "engine/render/resource/GetReferanceResourcesTreeVisitor.h"
#include "engine/render/resource/GetReferanceResourcesVisitor.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace
{
using namespace RenderTest;
using Ogre::ResourcePtr;
using Ogre::TOgreName;

class EngineResource : public ::testing::Test
{
protected:
    OgreSetup ogre;
    TestResourceManager manager;

    TestResource& declare(const char* name) { return testResource(manager.create(TOgreName(name))); }
};

TEST_F(EngineResource, TwoThreadsLoadItOnce)
{
    TestResource& resource = declare("twice");
    resource.onLoad = [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };
    std::thread other([&] { resource.load(); });
    resource.load();
    other.join();
    EXPECT_EQ(resource.loads.load(), 1);
    EXPECT_TRUE(resource.isLoaded());
    EXPECT_EQ(resource.getSize(), 100u);
    EXPECT_EQ(ogre.linesWith("载入Ogre资源: 'twice'").size(), 1u);
}

TEST_F(EngineResource, TwoThreadsLoadingOneNewNameGetOneResource)
{
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    auto loadNew = [&] {
        start.wait();
        return manager.load(TOgreName("fresh"));
    };
    std::future<ResourcePtr> first = std::async(std::launch::async, loadNew);
    std::future<ResourcePtr> second = std::async(std::launch::async, loadNew);
    go.set_value();
    const ResourcePtr a = first.get();
    const ResourcePtr b = second.get();
    EXPECT_EQ(a, b);
    EXPECT_EQ(manager.getResourceCount(), 1u);
    EXPECT_TRUE(a->isLoaded());
}

TEST_F(EngineResource, AFailedLoadReachesTheWaiterAndLeavesItUnloaded)
{
    TestResource& resource = declare("failing");
    std::promise<void> entered;
    resource.onLoad = [&] {
        entered.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        throw std::runtime_error("disk gone");
    };
    std::future<void> loader = std::async(std::launch::async, [&] { resource.load(); });
    entered.get_future().wait();
    ASSERT_EQ(resource.getLoadingState(), Ogre::Resource::LOADSTATE_LOADING);
    try
    {
        resource.load();
        ADD_FAILURE() << "the waiter must fail";
    }
    catch (const Ogre::InvalidParametersException& error)
    {
        EXPECT_EQ(error.getDescription(), "Another thread failed in resource operation");
        EXPECT_EQ(error.getSource(), "Resource::load");
    }
    EXPECT_THROW(loader.get(), std::runtime_error);
    EXPECT_EQ(resource.getLoadingState(), Ogre::Resource::LOADSTATE_UNLOADED);

    // A later load tries again.
    resource.onLoad = nullptr;
    resource.load();
    EXPECT_TRUE(resource.isLoaded());
}

TEST_F(EngineResource, UnloadLogsOnlyWhatItUnloads)
{
    TestResource& resource = declare("unloaded");
    resource.unload();
    EXPECT_TRUE(ogre.linesStarting("卸载Ogre资源").empty());
    resource.load();
    resource.unload();
    resource.unload();
    EXPECT_EQ(ogre.linesWith("卸载Ogre资源: 'unloaded'").size(), 1u);
    EXPECT_EQ(resource.unloads.load(), 1);
    EXPECT_FALSE(resource.isLoaded());

    resource.load();
    resource.reload();
    EXPECT_EQ(resource.loads.load(), 3);
    EXPECT_TRUE(resource.isLoaded());
}

struct RecordingListener : Ogre::Ext::Resource::Listener
{
    std::vector<std::string> calls;
    void backgroundLoadingComplete(Ogre::Ext::Resource*) override { calls.push_back("background"); }
    void loadingComplete(Ogre::Ext::Resource*) override { calls.push_back("loaded"); }
    void unloadingComplete(Ogre::Ext::Resource*) override { calls.push_back("unloaded"); }
};

TEST_F(EngineResource, ABackgroundLoadedResourceLoadsOnlyInTheBackground)
{
    TestResource& resource = declare("background");
    RecordingListener listener;
    resource.addListener(&listener);
    resource.setBackgroundLoaded(true);
    resource.touch();
    resource.load(false);
    EXPECT_FALSE(resource.isLoaded());
    EXPECT_EQ(resource.loads.load(), 0);
    resource.load(true);
    EXPECT_TRUE(resource.isLoaded());
    EXPECT_EQ(listener.calls, std::vector<std::string>{"loaded"});

    resource.unload();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"loaded", "unloaded"}));
    // Escalating tells of a background load.
    listener.calls.clear();
    resource.escalateLoading();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"loaded", "background", "loaded"}));

    // Removing takes every occurrence.
    resource.addListener(&listener);
    resource.removeListener(&listener);
    listener.calls.clear();
    resource.unload();
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(EngineResource, AManualResourceWithoutLoaderLoadsWithAWarning)
{
    TestResource& resource = testResource(manager.create(TOgreName("manual"), true));
    resource.load();
    EXPECT_TRUE(resource.isLoaded());
    EXPECT_EQ(resource.loads.load(), 0);
    EXPECT_EQ(ogre.linesWith("WARNING: T instance 'manual' was defined as manually loaded, but no manual loader was "
                             "provided. This Resource will be lost if it has to be reloaded.")
                  .size(),
              1u);
    EXPECT_FALSE(resource.isReloadable());
}

TEST_F(EngineResource, ReferencedResourcesByDepth)
{
    TestResource& top = declare("top");
    TestResource& used = declare("used");
    TestResource& deeper = declare("deeper");
    top.uses = {&used};
    used.uses = {&deeper};
    for (int depth = 0; depth < 3; ++depth)
    {
        Ogre::GetReferanceResourcesVisitor::ResourceList found;
        Ogre::GetReferanceResourcesVisitor visitor(found, depth);
        top.visitReferences(&visitor, nullptr, 0);
        ASSERT_EQ(found.size(), static_cast<std::size_t>(depth + 1)) << depth;
        EXPECT_EQ(found.back().get(), depth == 0 ? &top : depth == 1 ? static_cast<Ogre::Resource*>(&used) : &deeper);
    }
    Ogre::GetReferanceResourcesTreeVisitor tree;
    top.visitReferences(&tree, nullptr, 0);
    EXPECT_EQ(tree.getChildren().at(&top), std::vector<Ogre::Ext::Resource*>{&used});
    EXPECT_EQ(tree.getChildren().at(&used), std::vector<Ogre::Ext::Resource*>{&deeper});
}

TEST_F(EngineResource, NamesAreCaseInsensitiveAndReachOgreAsPooledText)
{
    const ResourcePtr first = manager.create(TOgreName("Mixed.Case"));
    EXPECT_EQ(manager.getByName(TOgreName("mixed.case")), first);
    EXPECT_EQ(manager.getResourceByName("MIXED.CASE"), first);
    EXPECT_EQ(first->getName(), TOgreName("Mixed.Case").toString());
    EXPECT_EQ(Ogre::ResourceGroupManager::getSingleton()._getResourceManager("T"), &manager);
    const auto again = manager.createOrRetrieve(TOgreName("MIXED.case"));
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first, first);
    EXPECT_EQ(manager.getByHandle(first->getHandle()), first);
    first->load();
    EXPECT_EQ(manager.calculateMemoryUsage(), 100u);
}
} // namespace
