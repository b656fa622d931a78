// 500 mixed creation records (players, NPCs, other players' pets, logic objects)
// through the entity factory and released again, and a frame of 200 entities
// each taking a 10-property batch message (21), beside bare CPropertySet writes
// of the same properties.
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "tessel/property/CPropertySet.h"
#include "tessel/timer/CTimeAxisProxy.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
const int kRecords = 500;
const int kEntities = 200;
const int kBatch = 10;

std::vector<std::uint8_t> recordOf(std::uint8_t kind, std::int32_t handle)
{
    static const std::size_t sizes[] = {0, 112, 132, 151, 76};
    std::vector<std::uint8_t> r(sizes[kind], 0);
    r[0] = kind;
    std::memcpy(&r[1], &handle, sizeof handle);
    std::memcpy(&r[5], "bench", 5);
    const float cell = 20.5f;
    std::memcpy(&r[kind == 3 ? 35 : 32], &cell, sizeof cell);
    return r;
}

struct World
{
    World()
    {
        provider.services().timeAxis = &timers;
        IGlobalProvider* registry = &provider;
        provider.entityCreator().setEntityMaker([registry]() -> IEntity* { return new Entity(*registry); });
        for (int i = 0; i < kRecords; ++i)
            records.push_back(recordOf(static_cast<std::uint8_t>(1 + i % 4), 0x00100100 + i));
    }
    // Pets leave through their own removal; the others through the common one.
    void clear()
    {
        for (int i = 0; i < kRecords; ++i)
        {
            const std::uint32_t handle = 0x00100100 + i;
            if (records[i][0] == 3)
                provider.entityFactory().removePetEntity(handle);
            else
                provider.entityFactory().removeEntity(handle, true);
        }
    }
    // The time axis outlives the registry that hands it out.
    Tessel::CTimeAxisProxy<720000> timers;
    GlobalProvider provider;
    std::vector<std::vector<std::uint8_t>> records;
};

void BM_EntityFactoryCreate(benchmark::State& state)
{
    World world;
    for (auto _ : state)
    {
        for (const auto& r : world.records)
            world.provider.entityFactory().createEntity(r.data(), static_cast<std::int32_t>(r.size()), false);
        world.clear();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_BarePropertySetFill(benchmark::State& state)
{
    // The peer: the properties a record carries, written into fresh sets.
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<Tessel::CPropertySet>> sets;
        for (int i = 0; i < kRecords; ++i)
        {
            sets.emplace_back(new Tessel::CPropertySet);
            for (unsigned key = 0; key < 30; ++key)
                sets.back()->setInt(key, i);
            sets.back()->setString(1, "bench");
        }
        benchmark::DoNotOptimize(sets.back().get());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

std::vector<std::uint8_t> batchMessage(int frame)
{
    std::vector<std::uint8_t> m{static_cast<std::uint8_t>(kBatch)};
    for (int k = 0; k < kBatch; ++k)
    {
        const std::uint16_t key = static_cast<std::uint16_t>(160 + k);
        const std::int32_t value = frame + k;
        m.insert(m.end(), reinterpret_cast<const std::uint8_t*>(&key), reinterpret_cast<const std::uint8_t*>(&key) + 2);
        m.push_back(1);
        m.insert(m.end(), reinterpret_cast<const std::uint8_t*>(&value),
                 reinterpret_cast<const std::uint8_t*>(&value) + 4);
    }
    return m;
}

void BM_EntityBatchFrame(benchmark::State& state)
{
    World world;
    std::vector<IEntity*> entities;
    for (int i = 0; i < kEntities; ++i)
    {
        const auto r = recordOf(2, 0x00100100 + i);
        entities.push_back(
            world.provider.entityFactory().createEntity(r.data(), static_cast<std::int32_t>(r.size()), false));
    }
    int frame = 0;
    for (auto _ : state)
    {
        const std::vector<std::uint8_t> m = batchMessage(++frame);
        for (IEntity* e : entities)
            e->getMsgServer()->fire(21, m.data(), static_cast<std::int32_t>(m.size()));
    }
    for (int i = 0; i < kEntities; ++i)
        world.provider.entityFactory().removeEntity(0x00100100 + i, true);
    state.SetItemsProcessed(state.iterations() * kEntities * kBatch);
}

void BM_BarePropertySetBatch(benchmark::State& state)
{
    std::vector<Tessel::CPropertySet> sets(kEntities);
    int frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (Tessel::CPropertySet& s : sets)
            for (int k = 0; k < kBatch; ++k)
                s.setInt(static_cast<unsigned>(160 + k), frame + k);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntities * kBatch);
}
} // namespace

BENCHMARK(BM_EntityFactoryCreate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePropertySetFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntityBatchFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePropertySetBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
