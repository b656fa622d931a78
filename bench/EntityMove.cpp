// Server paths whose straight line is blocked, so that each one plans a detour
// with the tile planner (limit 1000), on a 512 x 512 grid of walls with gaps,
// beside a plain A* over the same cells and points; and a 200-point route result
// of the main player corrected, smoothed, split and sent.
#include "client/core/entity/EntitySystemCreatorBase.h"
#include "client/core/entity/EntitySystemMakers.h"
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "client/entities/EntityMoveSystem.h"
#include "client/entity/IGameLiving.h"
#include "client/scene/CMap.h"
#include "client/scene/CRoutePlanerT.h"
#include "../client/entity/src/fuzz/MoveFakes.h"
#include "client/scene/PathPointLineHelper.h"
#include "client/scene/SceneGird.h"
#include "tessel/msgserver/ClientMsgServer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <queue>
#include <vector>

namespace
{
const std::int32_t kSide = 512;
const std::int32_t kMain = 0x00100001;
const std::int32_t kNpc = 0x00100002;

// Walls every 16 columns, each with a gap of 3 rows at a place that moves along.
bool wallAt(std::int32_t x, std::int32_t y)
{
    if (x % 16 != 8)
        return false;
    const std::int32_t gap = (x * 37) % (kSide - 8);
    return y < gap || y > gap + 2;
}

class View : public IGameLiving
{
public:
    void create(std::int32_t, const char*, bool, std::int32_t, std::int32_t) override {}
    void release() override {}
    bool loadEquip(const char*, const char*) override { return true; }
    bool unloadEquip(const char*) override { return true; }
    void moveTo(const EntityWorldPoint&, float, std::int32_t, bool) override {}
    bool movePath(const EntityGroundPoint*, std::int32_t, float, std::int32_t, bool) override { return true; }
    void moveToInTime(const EntityWorldPoint&, float, std::int32_t, bool) override {}
    void setDirection(float) override {}
    void setScale(float, float, float) override {}
    void getPosition(float& x, float& y, float& z) override
    {
        x = px;
        y = 0.0f;
        z = py;
    }
    void setPosition(std::int32_t, std::int32_t) override {}
    bool showHeadUpText(bool) override { return true; }
    bool playAction(const char*) override { return true; }
    void setSelected(bool) override {}
    void setVisible(bool) override {}
    bool isVisible() override { return true; }
    void setModelLoadValue(float) override {}
    void setModelReady(bool) override {}
    bool changeModel(const char*) override { return true; }
    bool playAutoGroup(const char*) override { return true; }
    bool hasAutoGroup(const char*) override { return false; }
    void stopMove() override {}
    bool snapToCell(std::int32_t, std::int32_t) override { return true; }
    void setMoveSpeed(float) override {}
    float px = 0.0f;
    float py = 0.0f;
};

class Socket : public IClientSocketClient
{
public:
    int connect(const char*, std::int32_t, const ProxySettings&) override { return 0; }
    void close() override {}
    bool isConnected() override { return true; }
    int send(const void*, std::int32_t) override
    {
        ++sent;
        return 1;
    }
    int sent = 0;
};

struct World
{
    World()
    {
        CMap* map = CMap::create();
        MapHeader header{static_cast<std::uint32_t>(12 + 4 * kSide * kSide), kSide, kSide};
        map->resize(header);
        for (std::int32_t y = 0; y < kSide; ++y)
            for (std::int32_t x = 0; x < kSide; ++x)
            {
                const std::int32_t cell = wallAt(x, y) ? 0 : 1;
                map->setCellAt(x, y, &cell);
            }
        grid.loadFromMap(map);
        map->release();
        planner.attach(&grid);
        scene.reset(new FakeScene(grid, [this](std::int32_t sx, std::int32_t sy, std::int32_t gx, std::int32_t gy,
                                               std::vector<RoutePoint>& route, std::int32_t limit) {
            std::uint8_t cut = 0;
            return planner.findPath(sx, sy, gx, gy, route, static_cast<std::uint32_t>(limit), 1, 1, &cut);
        }));
        provider.services().gameScene = scene.get();
        provider.services().clientSocket = &socket;
        PathPointLineHelper::instance().init(16);
        static GlobalProvider* registry = nullptr;
        registry = &provider;
        provider.entityCreator().setEntityMaker([]() -> IEntity* { return new Entity(*registry); });
        Entity::setViewMaker([this](IEntity&) -> IGameLiving* { return &views[viewCount++ % 2]; });
        EntitySystemMakers::set(1, []() -> IEntitySystem* { return new EntityMoveSystem(*registry); });
        provider.entityCreator().registerSystemCreator(1, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
        provider.entityCreator().registerSystemCreator(2, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
        hero = announce(1, kMain, Entity::MainPlayerRecordSize, true);
        wolf = announce(2, kNpc, Entity::NpcRecordSize, false);
    }
    ~World()
    {
        provider.entityFactory().removeEntity(kNpc, false);
        provider.entityFactory().removeEntity(kMain, false);
        provider.setMainPlayer(nullptr);
        Entity::setViewMaker(nullptr);
        EntitySystemMakers::clear();
    }
    Entity* announce(std::uint8_t kind, std::int32_t handle, std::size_t size, bool main)
    {
        const std::vector<std::uint8_t> r = movingRecord(kind, handle, size, main);
        return static_cast<Entity*>(provider.entityFactory().createEntity(r.data(), static_cast<std::int32_t>(r.size()), main));
    }

    GlobalProvider provider;
    SceneGird grid;
    CRoutePlanerT planner;
    std::unique_ptr<FakeScene> scene;
    Socket socket;
    View views[2];
    int viewCount = 0;
    Entity* hero = nullptr;
    Entity* wolf = nullptr;
};

// Start and target across one wall, 6 cells either side of it.
struct Trip
{
    std::int32_t sx, sy, gx, gy;
};

std::vector<Trip> trips(const SceneGird& grid)
{
    std::vector<Trip> out;
    for (std::int32_t wall = 8; wall < kSide - 16 && out.size() < 64; wall += 16)
        for (std::int32_t y = 20; y < kSide - 20 && out.size() < 64; y += 97)
            if (!grid.isBlocked(wall - 6, y) && !grid.isBlocked(wall + 6, y) && wallAt(wall, y))
                out.push_back({wall - 6, y, wall + 6, y});
    return out;
}

// A plain 8-neighbour A* (octile distance), the reference.
bool plainAStar(const SceneGird& grid, const Trip& t, std::vector<RoutePoint>& route)
{
    const std::int32_t n = kSide * kSide;
    static std::vector<float> g;
    static std::vector<std::int32_t> from;
    g.assign(n, 1e30f);
    from.assign(n, -1);
    using Node = std::pair<float, std::int32_t>;
    std::priority_queue<Node, std::vector<Node>, std::greater<Node>> open;
    const auto h = [&](std::int32_t x, std::int32_t y) {
        const float dx = std::fabs(float(x - t.gx)), dy = std::fabs(float(y - t.gy));
        return std::max(dx, dy) + 0.41421f * std::min(dx, dy);
    };
    const std::int32_t start = t.sy * kSide + t.sx, goal = t.gy * kSide + t.gx;
    g[start] = 0;
    open.push({h(t.sx, t.sy), start});
    while (!open.empty())
    {
        const std::int32_t c = open.top().second;
        open.pop();
        if (c == goal)
        {
            route.clear();
            for (std::int32_t i = goal; i != -1; i = from[i])
                route.push_back({i % kSide, i / kSide});
            return true;
        }
        const std::int32_t cx = c % kSide, cy = c / kSide;
        for (std::int32_t dy = -1; dy <= 1; ++dy)
            for (std::int32_t dx = -1; dx <= 1; ++dx)
            {
                const std::int32_t x = cx + dx, y = cy + dy;
                if ((dx == 0 && dy == 0) || grid.isBlocked(x, y))
                    continue;
                const float step = (dx != 0 && dy != 0) ? 1.41421f : 1.0f;
                const std::int32_t i = y * kSide + x;
                if (g[c] + step < g[i])
                {
                    g[i] = g[c] + step;
                    from[i] = c;
                    open.push({g[i] + h(x, y), i});
                }
            }
    }
    return false;
}

std::vector<std::uint8_t> serverPath(const Trip& t)
{
    std::vector<std::uint8_t> m{1};
    const float speed = 3.0f;
    m.insert(m.end(), reinterpret_cast<const std::uint8_t*>(&speed), reinterpret_cast<const std::uint8_t*>(&speed) + 4);
    m.push_back(2);
    for (std::int32_t v : {t.sx * 100 + 50, t.sy * 100 + 50, t.gx * 100 + 50, t.gy * 100 + 50})
    {
        const std::uint16_t w = static_cast<std::uint16_t>(v);
        m.insert(m.end(), reinterpret_cast<const std::uint8_t*>(&w), reinterpret_cast<const std::uint8_t*>(&w) + 2);
    }
    return m;
}

void BM_ServerPathAroundAWall(benchmark::State& state)
{
    World world;
    const std::vector<Trip> all = trips(world.grid);
    std::vector<std::vector<std::uint8_t>> messages;
    for (const Trip& t : all)
        messages.push_back(serverPath(t));
    View& view = *static_cast<View*>(world.wolf->getView());
    std::size_t i = 0;
    for (auto _ : state)
    {
        const Trip& t = all[i % all.size()];
        // The model stands half a cell off the path's first point: the line to the target is tested.
        view.px = t.sx + 0.2f;
        view.py = t.sy + 0.2f;
        const auto& m = messages[i % messages.size()];
        world.wolf->getMsgServer()->fire(1, m.data(), static_cast<std::int32_t>(m.size()));
        ++i;
    }
    state.counters["paths/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ServerPathAroundAWall)->Unit(benchmark::kMicrosecond);

void BM_PlainAStarSameTrips(benchmark::State& state)
{
    World world;
    const std::vector<Trip> all = trips(world.grid);
    std::vector<RoutePoint> route;
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(plainAStar(world.grid, all[i % all.size()], route));
        ++i;
    }
    state.counters["paths/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainAStarSameTrips)->Unit(benchmark::kMicrosecond);

// A 200-point zig-zag route result for the main player: corrected, smoothed, split and sent.
void BM_RouteResultOf200Points(benchmark::State& state)
{
    World world;
    std::vector<std::uint8_t> m{13, 0, 0, 0, 0, 0};
    const std::uint16_t n = 200;
    m.insert(m.end(), reinterpret_cast<const std::uint8_t*>(&n), reinterpret_cast<const std::uint8_t*>(&n) + 2);
    for (int i = 199; i >= 0; --i)
    {
        const std::int16_t x = static_cast<std::int16_t>(20 + i * 2), y = static_cast<std::int16_t>(100 + (i % 5) * 3);
        m.insert(m.end(), reinterpret_cast<const std::uint8_t*>(&x), reinterpret_cast<const std::uint8_t*>(&x) + 2);
        m.insert(m.end(), reinterpret_cast<const std::uint8_t*>(&y), reinterpret_cast<const std::uint8_t*>(&y) + 2);
    }
    View& view = *static_cast<View*>(world.hero->getView());
    view.px = 20.5f;
    view.py = 100.5f;
    auto* move = static_cast<EntityMoveSystem*>(world.hero->getSystem(1));
    for (auto _ : state)
        move->onRouteResult(m.data(), static_cast<std::int32_t>(m.size()));
    state.counters["sent"] = world.socket.sent;
}
BENCHMARK(BM_RouteResultOf200Points)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
