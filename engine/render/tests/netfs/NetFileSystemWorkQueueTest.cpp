#include "EngineTestSupport.h"
#include "netfs/FakeLoader.h"

#include "engine/core/netfs/FileRequestHandler.h"
#include "engine/core/netfs/NetFileCallback.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/render/netfs/NetFileSystemWorkQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Ogre::TOgreName;
using Ogre::WorkQueue;

// What a test request carries: the files it needs (or gives up) and a label.
struct Job
{
    std::vector<TOgreName> files;
    bool release = false;
    int label = 0;
};

class JobHandler : public Ogre::FileRequestHandler, public WorkQueue::ResponseHandler
{
public:
    void collectFiles(const WorkQueue::Request* request, std::vector<TOgreName>& files, WorkQueue*,
                      bool& release) override
    {
        const Job& job = Ogre::any_cast<Job>(request->getData());
        files = job.files;
        release = job.release;
    }
    WorkQueue::Response* handleRequest(const WorkQueue::Request* request, const WorkQueue*) override
    {
        handled.push_back(Ogre::any_cast<Job>(request->getData()).label);
        return OGRE_NEW WorkQueue::Response(request, true, Ogre::Any());
    }
    void handleResponse(const WorkQueue::Response*, const WorkQueue*) override {}

    std::vector<int> handled;
};

class WorkQueueTest : public ::testing::Test
{
protected:
    WorkQueueTest()
    {
        netFiles.setAsyncFileSystem(loader);
        queue.addRequestHandler(channel, &handler);
        queue.addResponseHandler(channel, &handler);
    }
    ~WorkQueueTest() override
    {
        queue.removeRequestHandler(channel, &handler);
        queue.removeResponseHandler(channel, &handler);
    }

    WorkQueue::RequestID add(std::uint32_t group, int label, std::vector<TOgreName> files = {}, bool release = false)
    {
        return queue.addRequest(channel, 1, group, Ogre::Any(Job{std::move(files), release, label}), 3, 0, false, 0);
    }

    // One frame: the held requests are released, then the test thread works as the
    // queue's worker (no threads are started).
    void frame()
    {
        queue.processResponses();
        for (int i = 0; i < 10; ++i)
            queue._processNextRequest();
        queue.processResponses();
    }

    void report(std::size_t touch, int how)
    {
        const Ogre::AsyncOpenFileRequest request = loader->touches.at(touch);
        if (how == 0)
            request.callback->onSuccess(request.name, request.userData);
        else if (how == 1)
            request.callback->onFailed(request.name, request.userData);
        else
            request.callback->onCanceled(request.name, request.userData);
    }

    EngineTest::CapturedEngineLog log;
    Ogre::NetFileSystem netFiles;
    NetTest::FakeLoader* loader = new NetTest::FakeLoader;
    Ogre::NetFileSystemWorkQueue queue{"Root"};
    JobHandler handler;
    const Ogre::uint16 channel = queue.getChannel("Test");
};

TEST_F(WorkQueueTest, ARequestWithoutFilesWaitsExactlyOneFrame)
{
    const WorkQueue::RequestID id = add(1, 10);
    EXPECT_NE(id, 0u);
    queue._processNextRequest();
    EXPECT_TRUE(handler.handled.empty());
    frame();
    EXPECT_EQ(handler.handled, std::vector<int>{10});
    EXPECT_EQ(queue.getHeldCount(), 0u);
}

TEST_F(WorkQueueTest, NoRequestOvertakesAnEarlierOneOfItsGroup)
{
    add(1, 1, {TOgreName("f")});
    add(1, 2);
    add(2, 3);
    ASSERT_EQ(loader->touches.size(), 1u);
    EXPECT_EQ(queue.getTouchCount(TOgreName("f")), 1);
    frame();
    EXPECT_EQ(handler.handled, std::vector<int>{3});
    report(0, 0);
    EXPECT_EQ(queue.getTouchCount(TOgreName("f")), 0);
    frame();
    EXPECT_EQ(handler.handled, (std::vector<int>{3, 1, 2}));
}

TEST_F(WorkQueueTest, EveryReportCountsAndEmptyNamesNeedNone)
{
    add(1, 1, {TOgreName("a"), TOgreName(), TOgreName("b"), TOgreName("c")});
    ASSERT_EQ(loader->touches.size(), 3u);
    report(0, 1); // failed
    report(1, 2); // canceled
    frame();
    EXPECT_TRUE(handler.handled.empty());
    report(2, 0);
    frame();
    EXPECT_EQ(handler.handled, std::vector<int>{1});
}

TEST_F(WorkQueueTest, AbortAndCompleteNow)
{
    const WorkQueue::RequestID held = add(1, 1, {TOgreName("f")});
    const WorkQueue::RequestID waiting = add(2, 2, {TOgreName("g")});
    queue.abortRequest(held);
    EXPECT_EQ(queue.getHeldCount(), 1u);
    queue.completeRequestNow(waiting);
    EXPECT_EQ(handler.handled, std::vector<int>{2});
    EXPECT_EQ(queue.getHeldCount(), 0u);

    // Handed to OGRE's queue, then aborted there.
    const WorkQueue::RequestID released = add(3, 3);
    queue.processResponses();
    queue.abortRequest(released);
    frame();
    EXPECT_EQ(handler.handled, std::vector<int>{2});
    // Still the touched files' reports arrive and are taken.
    report(0, 0);
    report(1, 0);
}

TEST_F(WorkQueueTest, GivingUpAFileUntouchesItOnlyWhileItsTouchIsOutstanding)
{
    add(1, 1, {TOgreName("f")});
    add(2, 2, {TOgreName("f")}, true);
    EXPECT_EQ(loader->untouches, std::vector<TOgreName>{TOgreName("f")});
    EXPECT_EQ(queue.getTouchCount(TOgreName("f")), 0);

    add(3, 3, {TOgreName("g")});
    report(1, 0);
    add(4, 4, {TOgreName("g")}, true);
    EXPECT_EQ(loader->untouches.size(), 1u);
    report(0, 2);
    frame();
    EXPECT_EQ(handler.handled, (std::vector<int>{1, 2, 3, 4}));
}
} // namespace
