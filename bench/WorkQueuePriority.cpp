// The engine's work queue (channel objects, priorities sorted on the main thread)
// beside OGRE's DefaultWorkQueue on the same 10,000 requests of mixed priorities, both
// worked on the calling thread: the whole way of the requests (add, take in, process,
// respond) and the response processing alone, with 10,000 responses waiting.
#include "engine/render/workqueue/DefaultWorkQueue.h"

#include <Threading/OgreDefaultWorkQueueStandard.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
const int kRequests = 10000;

std::vector<Ogre::uint16> priorities()
{
    std::vector<Ogre::uint16> values(kRequests);
    std::uint32_t seed = 12345;
    for (Ogre::uint16& value : values)
    {
        seed = seed * 1103515245u + 12345u;
        value = static_cast<Ogre::uint16>((seed >> 16) % 200);
    }
    return values;
}

struct Handler : Ogre::WorkQueue::RequestHandler, Ogre::WorkQueue::ResponseHandler
{
    std::int64_t handled = 0;
    Ogre::WorkQueue::Response* handleRequest(const Ogre::WorkQueue::Request* request,
                                             const Ogre::WorkQueue*) override
    {
        return OGRE_NEW Ogre::WorkQueue::Response(request, true, request->getData());
    }
    void handleResponse(const Ogre::WorkQueue::Response*, const Ogre::WorkQueue*) override { ++handled; }
};

// OGRE's queue reads its frame time from the root; its log stays quiet.
struct OgreRuntime
{
    OgreRuntime()
    {
        logs.createLog("bench.log", true, false, true);
        root.reset(new Ogre::Root("", "", ""));
    }
    Ogre::LogManager logs;
    std::unique_ptr<Ogre::Root> root;
};

OgreRuntime& runtime()
{
    static OgreRuntime* made = new OgreRuntime;
    return *made;
}

struct EngineQueue
{
    Ogre::Ext::DefaultWorkQueue queue{"Engine"};
    Ogre::Ext::WorkQueueChannelPtr channel = queue.createChannel();
    Handler handler;
    EngineQueue()
    {
        queue.setResponseProcessingTimeLimit(0);
        channel->setRequestHandler(&handler);
        channel->setResponseHandler(&handler);
    }
    void add(const std::vector<Ogre::uint16>& values)
    {
        for (int i = 0; i < kRequests; ++i)
            queue.addRequest(channel, 1, nullptr, Ogre::Any(i), 0, values[i], false, 0);
    }
    void work()
    {
        for (int i = 0; i < kRequests; ++i)
            queue._processNextRequest();
    }
};

struct OgreQueue
{
    Ogre::DefaultWorkQueue queue{"Ogre"};
    Ogre::uint16 channel = queue.getChannel("Bench");
    Handler handler;
    OgreQueue()
    {
        queue.setResponseProcessingTimeLimit(0);
        queue.addRequestHandler(channel, &handler);
        queue.addResponseHandler(channel, &handler);
    }
    ~OgreQueue()
    {
        queue.removeRequestHandler(channel, &handler);
        queue.removeResponseHandler(channel, &handler);
    }
    void add(const std::vector<Ogre::uint16>&)
    {
        for (int i = 0; i < kRequests; ++i)
            queue.addRequest(channel, 1, Ogre::Any(i));
    }
    void work()
    {
        for (int i = 0; i < kRequests; ++i)
            queue._processNextRequest();
    }
};

template <class Queue>
void BM_WholeWay(benchmark::State& state)
{
    runtime();
    const std::vector<Ogre::uint16> values = priorities();
    Queue q;
    for (auto _ : state)
    {
        q.add(values);
        q.queue.processResponses(); // the engine's queue takes its requests in here
        q.work();
        q.queue.processResponses();
    }
    if (q.handler.handled != state.iterations() * kRequests)
        state.SkipWithError("responses lost");
    state.SetItemsProcessed(state.iterations() * kRequests);
}

template <class Queue>
void BM_ProcessResponses(benchmark::State& state)
{
    runtime();
    const std::vector<Ogre::uint16> values = priorities();
    Queue q;
    for (auto _ : state)
    {
        state.PauseTiming();
        q.add(values);
        q.queue.processResponses();
        q.work();
        state.ResumeTiming();
        q.queue.processResponses();
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

BENCHMARK_TEMPLATE(BM_WholeWay, EngineQueue)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WholeWay, OgreQueue)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProcessResponses, EngineQueue)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ProcessResponses, OgreQueue)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
