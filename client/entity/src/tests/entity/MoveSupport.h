#pragma once
#include "EntitySupport.h"
#include "../../fuzz/MoveFakes.h"
#include "client/core/entity/EntitySystemCreatorBase.h"
#include "client/core/entity/EntitySystemMakers.h"
#include "client/entities/EntityMoveSystem.h"
#include "client/scene/PathPointLineHelper.h"

#include <string>

// Real entities with real movement systems on a fake grid; clocks and draws fixed by the test.
struct MoveFixture : EntityFixture
{
    static constexpr std::int32_t Main = 0x00100001;
    static constexpr std::int32_t Npc = 0x00100009;
    static constexpr std::uint32_t Scene = 42;

    MoveFixture() : grid(64, 64)
    {
        static IGlobalProvider* provider = nullptr;
        provider = &registry.provider;
        EntitySystemMakers::set(1, []() -> IEntitySystem* { return new EntityMoveSystem(*provider); });
        registry.provider.entityCreator().registerSystemCreator(1, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
        registry.provider.entityCreator().registerSystemCreator(2, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
        PathPointLineHelper::instance().init(16);
        ON_CALL(registry.scene, getGrid()).WillByDefault(::testing::Return(&grid));
        EntityMoveSystem::Sources s;
        s.milliseconds = [this] { return milliseconds; };
        s.seconds = [this] { return seconds; };
        s.random = [this] { return draws.empty() ? 0u : takeDraw(); };
        EntityMoveSystem::setSources(s);
    }
    ~MoveFixture()
    {
        // What the test announced goes as a server's clearing would take it.
        EntityHandleTable& table = getEntityHandleTable();
        for (std::uint32_t index = 0; index < table.getCapacity(); ++index)
        {
            const std::uint32_t handle = table.handleWord(index);
            if (table.get(handle))
                registry.provider.entityFactory().removeEntity(handle, true);
        }
        EntityMoveSystem::setSources({});
        EntitySystemMakers::clear();
        setBlockedTestGrid(nullptr);
    }
    std::uint32_t takeDraw()
    {
        const std::uint32_t v = draws.front();
        draws.erase(draws.begin());
        return v;
    }

    // The main player at a cell with its view standing at the cell's centre; block is its move section.
    Entity* mainPlayer(std::int32_t x, std::int32_t y, const Bytes& block = Bytes(12, 0))
    {
        RecordBuilder r = record(Entity::MainPlayerRecordSize, 1, Main, "hero");
        r.section(1, block);
        Entity* e = announce(r, true);
        place(*e, x, y);
        e->getPropertySet()->setInt(3, static_cast<std::int32_t>(Scene));
        return e;
    }
    Entity* npc(std::int32_t x, std::int32_t y, float speed = 2.0f)
    {
        RecordBuilder r = record(Entity::NpcRecordSize, 2, Npc, "wolf");
        Bytes block;
        put(block, speed);
        r.section(1, block);
        Entity* e = announce(r);
        place(*e, x, y);
        return e;
    }
    void place(Entity& e, std::int32_t x, std::int32_t y)
    {
        e.getPropertySet()->setInt(5, x);
        e.getPropertySet()->setInt(6, y);
        setViewAt(e, x + 0.5f, y + 0.5f);
    }
    static void setViewAt(Entity& e, float x, float y)
    {
        auto* view = static_cast<::testing::NiceMock<MockGameLiving>*>(e.getView());
        ON_CALL(*view, getPosition(::testing::_, ::testing::_, ::testing::_))
            .WillByDefault(
                [x, y](float& ox, float& oy, float& oz)
                {
                    ox = x;
                    oy = 0.0f;
                    oz = y;
                });
    }
    static MockGameLiving& viewOf(Entity& e) { return *static_cast<MockGameLiving*>(e.getView()); }
    static EntityMoveSystem& moveOf(Entity& e) { return *static_cast<EntityMoveSystem*>(e.getSystem(1)); }
    // Sends a module-2 message of sub id 1 (or another) to the entity.
    static void deliver(Entity& e, const Bytes& payload, std::uint32_t subId = 1)
    {
        e.getMsgServer()->fire(subId, payload.data(), static_cast<std::int32_t>(payload.size()));
    }
    // The walks handed to the view: each its points and speed.
    struct Walk
    {
        std::vector<PathPoint> points;
        float speed;
    };
    static void recordWalks(Entity& e, std::vector<Walk>& walks)
    {
        ON_CALL(viewOf(e), movePath(::testing::_, ::testing::_, ::testing::_, ::testing::_, ::testing::_))
            .WillByDefault(
                [&walks](const EntityGroundPoint* p, std::int32_t n, float speed, std::int32_t, bool)
                {
                    Walk w{{}, speed};
                    for (std::int32_t i = 0; i < n; ++i)
                        w.points.push_back({p[i].x, p[i].y});
                    walks.push_back(w);
                    return true;
                });
    }
    static void fireMoveEvent(Entity& e, std::uint32_t id, std::int32_t x, std::int32_t y)
    {
        std::int32_t record[3] = {e.getId(), x, y};
        Tessel::EventData data;
        data.data = record;
        data.size = sizeof record;
        e.getEventServer()->fire(id, &data);
    }

    FakeGrid grid;
    std::uint32_t milliseconds = 5000;
    std::int32_t seconds = 1700000000;
    std::vector<std::uint32_t> draws;
};

// A server path message: code, speed, points in cells.
inline Bytes serverPath(float speed, const std::vector<PathPoint>& points, std::uint8_t code = 1)
{
    Bytes b{code};
    put(b, speed);
    put(b, static_cast<std::uint8_t>(points.size()));
    for (const PathPoint& p : points)
    {
        put(b, EntityMoveSystem::toWire(p.x));
        put(b, EntityMoveSystem::toWire(p.y));
    }
    return b;
}

// A route result as the path worker posts it (payload from the code byte), cells goal first.
inline Bytes routeResult(std::uint32_t scene, const std::vector<RoutePoint>& goalFirst, std::uint8_t showOnMap = 0)
{
    Bytes b{13};
    put(b, scene);
    put(b, showOnMap);
    put(b, static_cast<std::uint16_t>(goalFirst.size()));
    for (const RoutePoint& p : goalFirst)
    {
        put(b, static_cast<std::int16_t>(p.x));
        put(b, static_cast<std::int16_t>(p.y));
    }
    return b;
}
