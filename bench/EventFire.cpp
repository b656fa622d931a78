// Firing one event id with 1, 10 and 100 subscribers on the EventServer
// (hash-keyed delegates, handle-checked calls, no copy of the list per fire), beside a
// plain vector of std::function doing the same work.
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/handle/ObjectHandleBase.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace
{
struct Subscriber : Tessel::ObjectHandleBase<Subscriber>
{
    std::int64_t sum = 0;
    std::int32_t onEvent(const Tessel::EventData* args)
    {
        sum += args->size;
        return 0;
    }
};

void BM_EventServerFire(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<Subscriber> subscribers(count);
    Tessel::EventServer server;
    for (Subscriber& s : subscribers)
    {
        Tessel::EventServerDelegatePtr holder(
            new Tessel::EventServerDelegateTemplate<Subscriber>(&Subscriber::onEvent, &s));
        server.subscribe(42, &holder);
    }
    const int value = 1;
    const Tessel::EventData args{&value, 1};
    for (auto _ : state)
        server.fire(42, &args);
    benchmark::DoNotOptimize(subscribers.front().sum);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_StdFunctionVector(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<Subscriber> subscribers(count);
    std::vector<std::function<std::int32_t(const Tessel::EventData*)>> handlers;
    for (Subscriber& s : subscribers)
        handlers.emplace_back([&s](const Tessel::EventData* args) { return s.onEvent(args); });
    const int value = 1;
    const Tessel::EventData args{&value, 1};
    for (auto _ : state)
    {
        for (auto& h : handlers)
            h(&args);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(subscribers.front().sum);
    state.SetItemsProcessed(state.iterations() * count);
}
} // namespace

BENCHMARK(BM_EventServerFire)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_StdFunctionVector)->Arg(1)->Arg(10)->Arg(100);

BENCHMARK_MAIN();
