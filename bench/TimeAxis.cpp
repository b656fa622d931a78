// One update of the time axis per simulated millisecond with 10,000 live
// repeating timers (intervals 10 ms to 20 s, both wheels), beside a binary-heap
// timer queue serving the same timers on the same clock.
#include "tessel/timer/CTimeAxisProxy.h"
#include "tessel/timer/ITimerSink.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <queue>
#include <random>
#include <vector>

namespace
{
const int TimerCount = 10000;

struct Counter : Tessel::ITimerSink
{
    std::int64_t fired = 0;
    std::int32_t onTimer(std::uint32_t) override
    {
        ++fired;
        return 0;
    }
};

std::vector<std::uint32_t> intervals()
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<std::uint32_t> pick(10, 20000);
    std::vector<std::uint32_t> out(TimerCount);
    for (auto& i : out)
        i = pick(random);
    return out;
}

void BM_TimeAxisUpdate(benchmark::State& state)
{
    std::uint32_t now = 1000;
    Tessel::CTimeAxisProxy<720000> axis([&now] { return now; });
    std::vector<Counter> sinks(100);
    const auto periods = intervals();
    for (int i = 0; i < TimerCount; ++i)
        axis.setTimer(std::uint32_t(i), &sinks[i % 100], periods[i], "bench", Tessel::ITimeAxis::Forever);
    for (auto _ : state)
    {
        ++now;
        axis.update();
    }
    std::int64_t fired = 0;
    for (auto& s : sinks)
        fired += s.fired;
    state.counters["fired"] = benchmark::Counter(double(fired), benchmark::Counter::kAvgIterations);
}

// The comparison: a min-heap of due ticks; due timers are popped, called and
// pushed back with their next due tick.
void BM_BinaryHeapUpdate(benchmark::State& state)
{
    struct Item
    {
        std::uint32_t due;
        std::uint32_t id;
        bool operator>(const Item& o) const { return due > o.due; }
    };
    std::uint32_t now = 1000;
    std::vector<Counter> sinks(100);
    const auto periods = intervals();
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
    for (int i = 0; i < TimerCount; ++i)
        heap.push(Item{now + periods[i], std::uint32_t(i)});
    for (auto _ : state)
    {
        ++now;
        while (!heap.empty() && heap.top().due <= now)
        {
            Item item = heap.top();
            heap.pop();
            Tessel::ITimerSink* sink = &sinks[item.id % 100];
            sink->onTimer(item.id);
            item.due = now + periods[item.id];
            heap.push(item);
        }
    }
    std::int64_t fired = 0;
    for (auto& s : sinks)
        fired += s.fired;
    state.counters["fired"] = benchmark::Counter(double(fired), benchmark::Counter::kAvgIterations);
}
} // namespace

BENCHMARK(BM_TimeAxisUpdate);
BENCHMARK(BM_BinaryHeapUpdate);

BENCHMARK_MAIN();
