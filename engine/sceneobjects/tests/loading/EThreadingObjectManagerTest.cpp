#include "EngineTestSupport.h"
#include "SceneObjectTestSupport.h"

#include "engine/render/workqueue/DefaultWorkQueue.h"
#include "engine/sceneobjects/EThreadingObjectManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestLeaf, "TestLeaf", &Ogre::EObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestGroup, "TestGroup", &SceneObjectTest::TestLeaf::msClassInfo);

using namespace SceneObjectTest;
using Ogre::EObject;
using Ogre::EThreadingObjectManager;

namespace
{
struct Responses : EObject::Listener
{
    int processed = 0;
    int destroyed = 0;
    void onProcessResponse(Ogre::IEObject*) override { ++processed; }
    void onObjectDestroyed(Ogre::IEObject*) override { ++destroyed; }
};

class EThreadingObjectManagerTest : public ::testing::Test
{
protected:
    EThreadingObjectManagerTest()
    {
        stepLog().clear();
        deletedResults() = 0;
        mQueue.setWorkerThreadCount(1);
        mQueue.startup();
        mManager = std::make_unique<EThreadingObjectManager>(mQueue);
    }
    ~EThreadingObjectManagerTest() override
    {
        pump();
        for (EObject* object : mOwned)
            delete object;
        mManager.reset();
        mQueue.shutdown();
    }

    // A live tree: root {a, b}.
    void build()
    {
        mRoot = make<TestGroup>("R");
        mA = make<TestLeaf>("A");
        mB = make<TestLeaf>("B");
        mRoot->addChild(mA);
        mRoot->addChild(mB);
        mRoot->setFlagInTree(EObject::Template, false);
        mRoot->addListener(&mResponses);
        mOwned = {mA, mB, mRoot};
    }
    void frame() { mManager->frameStarted(Ogre::FrameEvent()); }
    void pump()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (mQueue.getRequestCount() > 0 && std::chrono::steady_clock::now() < until)
        {
            mQueue.processResponses();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        mQueue.processResponses();
    }
    std::vector<Step> stepsOf(const std::string& prefix)
    {
        std::vector<Step> out;
        for (const Step& step : stepLog().steps())
            if (step.text.rfind(prefix, 0) == 0)
                out.push_back(step);
        return out;
    }

    EngineTest::CapturedEngineLog mLog;
    TestFactories mFactories;
    Ogre::Ext::DefaultWorkQueue mQueue;
    std::unique_ptr<EThreadingObjectManager> mManager;
    Responses mResponses;
    TestGroup* mRoot = nullptr;
    TestLeaf* mA = nullptr;
    TestLeaf* mB = nullptr;
    std::vector<EObject*> mOwned;
};

TEST_F(EThreadingObjectManagerTest, RequestsOfOneFrameLoadTheTreeOnceWithStepsOnTheirThreads)
{
    build();
    mA->requestLoad(true, 5);
    mB->requestLoad(true, 9);
    ASSERT_EQ(mManager->getPending().size(), 1u);
    EXPECT_EQ(mManager->getPending().front().priority, 5);
    EXPECT_TRUE(mRoot->isQueued());
    frame();
    EXPECT_TRUE(mManager->getPending().empty());
    EXPECT_FALSE(mRoot->isQueued());
    pump();
    EXPECT_EQ(mResponses.processed, 1);
    const auto main = std::this_thread::get_id();
    for (const char* name : {"R", "A", "B"})
    {
        SCOPED_TRACE(name);
        for (const char* step : {"prepare ", "background ", "finish "})
            EXPECT_EQ(stepLog().count(std::string(step) + name), 1u) << step;
        EXPECT_NE(stepsOf(std::string("background ") + name).at(0).thread, main);
        EXPECT_EQ(stepsOf(std::string("finish ") + name).at(0).thread, main);
    }
    EXPECT_EQ(mA->finishedWith, "A loaded");
    EXPECT_TRUE(mA->isInstanceCreated());
    EXPECT_FALSE(mRoot->hasFlagInTree(EObject::Loading, true));
    EXPECT_TRUE(mRoot->getLoadingSet().empty());
}

TEST_F(EThreadingObjectManagerTest, SyncRequestDropsThePendingEntryAndLoadsAtOnce)
{
    build();
    mA->requestLoad(true, 5);
    mB->requestLoad(false, 0);
    EXPECT_TRUE(mManager->getPending().empty());
    EXPECT_FALSE(mRoot->isQueued());
    EXPECT_EQ(mResponses.processed, 1);
    EXPECT_EQ(stepLog().count("finish B"), 1u);
    EXPECT_EQ(stepsOf("background B").at(0).thread, std::this_thread::get_id());
}

TEST_F(EThreadingObjectManagerTest, TemplateAndReleasedTreesAndTreesWithNothingToLoad)
{
    build();
    mRoot->setFlagInTree(EObject::Template, true);
    mA->requestLoad(true, 5);
    mRoot->requestLoad(false, 5);
    EXPECT_TRUE(mManager->getPending().empty());
    EXPECT_TRUE(stepLog().steps().empty());

    mRoot->setFlagInTree(EObject::Template, false);
    mRoot->setFlagInTree(EObject::Enabled, false);
    mRoot->requestLoad(true, 5);
    frame();
    pump();
    EXPECT_EQ(mResponses.processed, 0);
    EXPECT_EQ(stepLog().count("background A"), 0u);

    mRoot->releaseTree(3);
    mOwned.clear();
    mRoot->releaseTree(3);
    mA->requestLoad(true, 5);
    ASSERT_EQ(mManager->getPending().size(), 1u);
    EXPECT_EQ(mManager->getPending().front().operation, EThreadingObjectManager::OP_DESTROY);
    frame();
    pump();
    EXPECT_EQ(stepLog().count("delete R"), 1u);
}

TEST_F(EThreadingObjectManagerTest, RemovingTheLastUnfinishedObjectFinishesTheTree)
{
    build();
    mQueue.setPaused(true);
    mRoot->requestLoad(true, 5);
    frame();
    mQueue.processResponses();
    for (EObject* object : {static_cast<EObject*>(mRoot), static_cast<EObject*>(mA)})
        mQueue.completeRequestNow(object->getRequestId());
    mQueue.processResponses();
    EXPECT_EQ(mResponses.processed, 0);
    mRoot->removeChild(mB);
    EXPECT_EQ(mResponses.processed, 1);
    EXPECT_EQ(stepLog().count("finish A"), 1u);
    EXPECT_EQ(stepLog().count("finish B"), 0u);
    mQueue.setPaused(false);
    pump();
    EXPECT_EQ(mResponses.processed, 1);
}

TEST_F(EThreadingObjectManagerTest, ExcludedObjectIsUnloadedAndItsChildrenQueuedAgain)
{
    build();
    auto* loser = make<TestGroup>("X", "K", 1);
    auto* below = make<TestLeaf>("Y");
    auto* winner = make<TestLeaf>("Z", "K", 2);
    mOwned.insert(mOwned.end(), {loser, below, winner});
    loser->addChild(below);
    mRoot->addChild(loser);
    mRoot->setFlagInTree(EObject::Template, false);
    mRoot->requestLoad(false, 0);
    ASSERT_TRUE(loser->isInstanceCreated());
    ASSERT_TRUE(below->isInstanceCreated());

    mRoot->addChild(winner);
    winner->setFlag(EObject::Template, false);
    stepLog().clear();
    mRoot->requestLoad(true, 5);
    frame();
    pump();
    EXPECT_TRUE(loser->testFlag(EObject::Excluded));
    EXPECT_FALSE(loser->isInstanceCreated());
    EXPECT_EQ(stepLog().count("unload X"), 1u);
    EXPECT_EQ(stepLog().count("unload Y"), 1u);
    EXPECT_EQ(stepLog().count("background Y"), 1u);
    EXPECT_EQ(stepLog().count("finish Y"), 1u);
    EXPECT_EQ(stepLog().count("finish Z"), 1u);
    EXPECT_EQ(stepLog().count("finish X"), 0u);
    // The earlier synchronous pass left nothing behind that holds this one back.
    EXPECT_EQ(mResponses.processed, 2);
}

TEST_F(EThreadingObjectManagerTest, ReleaseWithRequestsInFlightDeletesChildrenFirstOnTheMainThread)
{
    build();
    mQueue.setPaused(true);
    mRoot->requestLoad(true, 5);
    frame();
    mRoot->releaseTree(1);
    mOwned.clear();
    EXPECT_EQ(mResponses.destroyed, 1);
    frame();
    mQueue.setPaused(false);
    pump();
    EXPECT_EQ(deletedResults(), 3);
    EXPECT_EQ(stepLog().count("finish A"), 0u);
    const std::vector<Step> deletes = stepsOf("delete ");
    ASSERT_EQ(deletes.size(), 3u);
    EXPECT_EQ(deletes.back().text, "delete R");
    for (const Step& step : deletes)
        EXPECT_EQ(step.thread, std::this_thread::get_id());
    for (const Step& step : stepsOf("destroy "))
        EXPECT_EQ(step.thread, std::this_thread::get_id());
}

TEST_F(EThreadingObjectManagerTest, ThrowingBackgroundStepStillFinishesTheTree)
{
    build();
    mA->throwInBackground = true;
    const std::size_t before = mLog.lines().size();
    mRoot->requestLoad(true, 5);
    frame();
    pump();
    EXPECT_EQ(mResponses.processed, 1);
    EXPECT_EQ(mA->finishedWith, "");
    EXPECT_EQ(mB->finishedWith, "B loaded");
    EXPECT_FALSE(mA->testFlag(EObject::Loading));
    int errors = 0;
    const auto lines = mLog.lines();
    for (std::size_t i = before; i < lines.size(); ++i)
        errors += lines[i].text.find("no such file") != std::string::npos && lines[i].text.find("\"A\"") != std::string::npos;
    EXPECT_EQ(errors, 1);
}
} // namespace
