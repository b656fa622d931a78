// 500 walking entity views taking their position notification each frame (cells change
// every few frames, a listener on every entity's on-move event), beside a bare loop that
// truncates the same positions into cells.
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "client/entity/EntityEventId.h"
#include "client/living/CGameLiving.h"
#include "client/living/LivingInstall.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/timer/CTimeAxisProxy.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
const int kViews = 500;
// A third of a cell a frame: a new cell every third frame.
const float kStep = 0.34f;

class MoveCounter : public Tessel::ObjectHandleBase<MoveCounter>
{
public:
    std::int32_t onMove(const Tessel::EventData* args)
    {
        sum += static_cast<const std::int32_t*>(args->data)[1];
        return 0;
    }
    std::int64_t sum = 0;
};

struct World
{
    World()
    {
        provider.services().timeAxis = &timers;
        IGlobalProvider* registry = &provider;
        provider.entityCreator().setEntityMaker([registry]() -> IEntity* { return new Entity(*registry); });
        installLiving(provider);
        for (int i = 0; i < kViews; ++i)
        {
            std::vector<std::uint8_t> r(132, 0);
            r[0] = 2;
            const std::int32_t handle = 0x00100100 + i;
            std::memcpy(&r[1], &handle, sizeof handle);
            IEntity* e = provider.entityFactory().createEntity(r.data(), static_cast<std::int32_t>(r.size()), false);
            if (i == 0)
                provider.setMainPlayer(e);
            Tessel::EventServerDelegatePtr holder(
                new Tessel::EventServerDelegateTemplate<MoveCounter>(&MoveCounter::onMove, &counter));
            e->getEventServer()->subscribe(CLIENT_EVENTID_ENTITY_ON_MOVE, &holder);
            entities.push_back(e);
        }
        // Views made after the main player: build them now that it exists.
        for (IEntity* e : entities)
        {
            auto* view = new CGameLiving(provider);
            view->create(e->getId(), "", false, 1, 0);
            views.push_back(view);
        }
    }
    ~World()
    {
        for (CGameLiving* view : views)
            view->release();
        provider.setMainPlayer(nullptr);
        for (int i = 0; i < kViews; ++i)
            provider.entityFactory().removeEntity(0x00100100 + i, true);
    }
    Tessel::CTimeAxisProxy<720000> timers;
    GlobalProvider provider;
    MoveCounter counter;
    std::vector<IEntity*> entities;
    std::vector<CGameLiving*> views;
};

void BM_LivingPositionFrame(benchmark::State& state)
{
    World world;
    int frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (int i = 0; i < kViews; ++i)
            world.views[i]->notifyPosition(10.0f + static_cast<float>(i % 50) + frame * kStep,
                                           20.0f + static_cast<float>(i / 50));
    }
    benchmark::DoNotOptimize(world.counter.sum);
    state.SetItemsProcessed(state.iterations() * kViews);
}

void BM_BareTruncateFrame(benchmark::State& state)
{
    std::vector<std::int32_t> cells(2 * kViews);
    int frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (int i = 0; i < kViews; ++i)
        {
            cells[2 * i] = static_cast<std::int32_t>(10.0f + static_cast<float>(i % 50) + frame * kStep);
            cells[2 * i + 1] = static_cast<std::int32_t>(20.0f + static_cast<float>(i / 50));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kViews);
}
} // namespace

BENCHMARK(BM_LivingPositionFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTruncateFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
