#include "engine/render/workqueue/DefaultWorkQueue.h"
#include "engine/render/workqueue/WorkQueueRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
using Ogre::Any;
using Ogre::WorkQueue;
using Ogre::Ext::DefaultWorkQueue;
using Ogre::Ext::WorkQueueChannelPtr;

// Records what it handles (the request's data is an int label); fails while told to.
class Recorder : public WorkQueue::RequestHandler, public WorkQueue::ResponseHandler
{
public:
    WorkQueue::Response* handleRequest(const WorkQueue::Request* request, const WorkQueue*) override
    {
        const int label = Ogre::any_cast<int>(request->getData());
        {
            std::lock_guard<std::mutex> guard(lock);
            requests.push_back(label);
            threads.push_back(std::this_thread::get_id());
        }
        if (delay.count())
            std::this_thread::sleep_for(delay);
        return OGRE_NEW WorkQueue::Response(request, failures.load() <= 0 || failures-- <= 0, Any(label));
    }
    void handleResponse(const WorkQueue::Response* response, const WorkQueue*) override
    {
        std::lock_guard<std::mutex> guard(lock);
        responses.push_back(Ogre::any_cast<int>(response->getData()));
    }
    std::vector<int> handled()
    {
        std::lock_guard<std::mutex> guard(lock);
        return requests;
    }
    std::vector<int> answered()
    {
        std::lock_guard<std::mutex> guard(lock);
        return responses;
    }

    std::mutex lock;
    std::vector<int> requests;
    std::vector<int> responses;
    std::vector<std::thread::id> threads;
    std::atomic<int> failures{0};
    std::chrono::milliseconds delay{0};
};

// The queue without worker threads: the test thread works for it.
class ManualQueue : public Ogre::Ext::DefaultWorkQueueBase
{
public:
    ManualQueue() : DefaultWorkQueueBase("Test") {}
    void startup(bool) override {}
    void shutdown() override {}
    using DefaultWorkQueueBase::setRequestIdCounter;

    // One frame: take requests in, work through them, hand out the responses.
    void frame()
    {
        processResponses();
        while (hasWork())
            _processNextRequest();
        processResponses();
    }

protected:
    void notifyWorkers() override {}

private:
    bool hasWork()
    {
        std::lock_guard<std::mutex> guard(mWaitingLock);
        return hasWaitingRequests();
    }
};

class WorkQueueChannels : public ::testing::Test
{
protected:
    WorkQueueChannels()
    {
        channel->setRequestHandler(&recorder);
        channel->setResponseHandler(&recorder);
    }
    WorkQueue::RequestID add(int label, Ogre::uint16 priority, Ogre::uint8 retries = 0, WorkQueue::RequestID id = 0)
    {
        return queue.addRequest(channel, 1, nullptr, Any(label), retries, priority, false, id);
    }

    ManualQueue queue;
    WorkQueueChannelPtr channel = queue.createChannel();
    Recorder recorder;
};

TEST_F(WorkQueueChannels, WaitingRequestsAreServedByPriorityThenOrder)
{
    add(1, 90);
    add(2, 20);
    add(3, 90);
    queue.frame();
    EXPECT_EQ(recorder.handled(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(recorder.answered(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(queue.getRequestCount(), 0u);
}

TEST_F(WorkQueueChannels, RequestIdsCountInTwoWords)
{
    const WorkQueue::RequestID first = add(1, 0);
    EXPECT_EQ(add(2, 0), first + 1);
    EXPECT_EQ(add(3, 0, 0, 777), 777u);
    queue.setRequestIdCounter(0xFFFFFFFEull);
    EXPECT_EQ(queue.nextRequestId(), 0xFFFFFFFFull);
    EXPECT_EQ(queue.nextRequestId(), 0x100000000ull);
    EXPECT_EQ(queue.nextRequestId(), 0x100000001ull);
    queue.frame();
    EXPECT_EQ(recorder.handled().size(), 3u);
}

TEST_F(WorkQueueChannels, ANonAcceptingQueueQueuesNothing)
{
    queue.setRequestsAccepted(false);
    EXPECT_EQ(add(1, 0), 0u);
    EXPECT_EQ(queue.addRequest(channel, 1, nullptr, Any(2), 0, 0, true, 0), 0u);
    queue.frame();
    EXPECT_TRUE(recorder.handled().empty());
    EXPECT_EQ(queue.getRequestCount(), 0u);
}

TEST_F(WorkQueueChannels, AFailedRequestRunsAgainWhileRetriesLast)
{
    struct Case
    {
        int failures;
        std::size_t runs;
        std::size_t answers;
    };
    // Retry count 2: three runs at most; a response is handed out once it succeeds or
    // no retry is left.
    const Case cases[] = {{0, 1, 1}, {1, 2, 1}, {5, 3, 1}};
    for (const Case& c : cases)
    {
        Recorder fresh;
        fresh.failures = c.failures;
        channel->setRequestHandler(&fresh);
        channel->setResponseHandler(&fresh);
        add(7, 0, 2);
        for (int frame = 0; frame < 5; ++frame)
            queue.frame();
        EXPECT_EQ(fresh.handled().size(), c.runs) << c.failures;
        EXPECT_EQ(fresh.answered().size(), c.answers) << c.failures;
        EXPECT_EQ(queue.getRequestCount(), 0u);
    }
}

TEST_F(WorkQueueChannels, ASynchronousRequestIsAnsweredOnTheCallingThread)
{
    const WorkQueue::RequestID id = queue.addRequest(channel, 1, nullptr, Any(5), 0, 0, true, 0);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(recorder.handled(), std::vector<int>{5});
    EXPECT_EQ(recorder.answered(), std::vector<int>{5});
    EXPECT_EQ(recorder.threads.at(0), std::this_thread::get_id());
    EXPECT_EQ(queue.getRequestCount(), 0u);
}

TEST_F(WorkQueueChannels, AbortedRequestsReachNoHandler)
{
    const WorkQueue::RequestID incoming = add(1, 0);
    queue.abortRequest(incoming);
    EXPECT_EQ(queue.getRequestCount(), 0u);

    const WorkQueue::RequestID waiting = add(2, 0);
    queue.processResponses();
    queue.abortRequest(waiting);
    queue.frame();
    EXPECT_TRUE(recorder.handled().empty());

    // Answered but aborted before the main thread took the response.
    const WorkQueue::RequestID answered = add(3, 0);
    queue.processResponses();
    queue._processNextRequest();
    queue.abortRequestsByChannel(channel);
    queue.processResponses();
    EXPECT_EQ(recorder.handled(), std::vector<int>{3});
    EXPECT_TRUE(recorder.answered().empty());
    (void)answered;

    // Finished now on the calling thread.
    const WorkQueue::RequestID now = add(4, 0);
    queue.completeRequestNow(now);
    EXPECT_EQ(recorder.answered(), std::vector<int>{4});
    EXPECT_EQ(queue.getRequestCount(), 0u);
}

TEST_F(WorkQueueChannels, OgreNumberedChannelsMapOntoChannelObjects)
{
    struct Picky : Recorder
    {
        int wanted = 0;
        bool canHandleRequest(const WorkQueue::Request* request, const WorkQueue* queue) override
        {
            return Recorder::canHandleRequest(request, queue) && Ogre::any_cast<int>(request->getData()) == wanted;
        }
    } odd, even;
    odd.wanted = 1;
    even.wanted = 2;
    const Ogre::uint16 number = queue.getChannel("Numbered");
    queue.addRequestHandler(number, &odd);
    queue.addRequestHandler(number, &even);
    queue.addResponseHandler(number, &even);
    EXPECT_NE(queue.addRequest(number, 1, Any(1)), 0u);
    EXPECT_NE(queue.addRequest(number, 1, Any(2)), 0u);
    queue.frame();
    EXPECT_EQ(odd.handled(), std::vector<int>{1});
    EXPECT_EQ(even.handled(), std::vector<int>{2});
    EXPECT_EQ(even.answered(), (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.getNumberedChannel(number)->getNumber(), number);
    queue.removeRequestHandler(number, &odd);
    queue.removeRequestHandler(number, &even);
    queue.removeResponseHandler(number, &even);
}

TEST(DefaultWorkQueue, RemoveChannelWaitsForEveryChannel)
{
    DefaultWorkQueue queue("Threads");
    queue.setWorkerThreadCount(2);
    queue.startup();
    Recorder slow, other;
    slow.delay = std::chrono::milliseconds(5);
    WorkQueueChannelPtr mine = queue.createChannel();
    WorkQueueChannelPtr theirs = queue.createChannel();
    mine->setRequestHandler(&slow);
    mine->setResponseHandler(&slow);
    theirs->setRequestHandler(&other);
    theirs->setResponseHandler(&other);
    for (int i = 0; i < 10; ++i)
    {
        queue.addRequest(mine, 1, nullptr, Any(i), 0, static_cast<Ogre::uint16>(i), false, 0);
        queue.addRequest(theirs, 1, nullptr, Any(100 + i), 0, 0, false, 0);
    }
    queue.removeChannel(mine);
    EXPECT_EQ(queue.getRequestCount(), 0u);
    EXPECT_EQ(slow.answered().size(), 10u);
    EXPECT_EQ(other.answered().size(), 10u);
    for (std::thread::id thread : slow.threads)
        EXPECT_NE(thread, std::this_thread::get_id());
    queue.shutdown();
    EXPECT_EQ(queue.addRequest(mine, 1, nullptr, Any(1), 0, 0, false, 0), 0u);
}
} // namespace
