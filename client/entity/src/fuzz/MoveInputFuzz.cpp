// Arbitrary bytes as the movement messages of a live entity and as route results
// of the main player, on a small grid with a wall. The first byte chooses: 0 a
// movement message (sub id 1) to an NPC, 1 the same to the main player, 2 a state
// mask (sub id 79), 3 a route result handed to the main player's movement system,
// 4 a movement event record; the rest is the payload. Every request the system
// sends must have its shape, and the walking state must stay consistent.
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemCreatorBase.h"
#include "client/core/entity/EntitySystemMakers.h"
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/entities/Entity.h"
#include "client/entities/EntityMoveSystem.h"
#include "MoveFakes.h"
#include "client/scene/PathPointLineHelper.h"
#include "tessel/event/EventServer.h"
#include "tessel/msgserver/ClientMsgServer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
void check(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "movement input: %s\n", what);
        std::abort();
    }
}

const std::int32_t kSide = 48;
const std::int32_t kMain = 0x00100001;
const std::int32_t kNpc = 0x00100002;

// Walkable but for column 20 (rows 0..39); the tile planner answers a route around the
// wall's end, goal first, and fails now and then.
FakeGrid& grid()
{
    static FakeGrid g(kSide, kSide);
    static bool walled = false;
    if (!walled)
    {
        walled = true;
        for (std::int32_t y = 0; y < 40; ++y)
            g.block(20, y);
    }
    return g;
}

bool planAround(std::int32_t sx, std::int32_t sy, std::int32_t gx, std::int32_t gy, std::vector<RoutePoint>& route,
                std::int32_t)
{
    route = {{gx, gy}, {20, 41}, {sx, sy}};
    return (sx + gy) % 3 != 0;
}

// Checks the shape of every movement request.
class Socket : public IClientSocketClient
{
public:
    int connect(const char*, std::int32_t, const ProxySettings&) override { return 0; }
    void close() override {}
    bool isConnected() override { return true; }
    int send(const void* data, std::int32_t length) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        check(length >= 3 && b[0] == 2 && b[1] == 0, "a request without its head");
        switch (b[2])
        {
        case 0:
            check(length >= 9 && b[8] >= 2 && length == 9 + 4 * b[8], "a path request of a wrong shape");
            break;
        case 12: check(length == 12, "a stop request of a wrong size"); break;
        case 16: check(length == 7, "a time answer of a wrong size"); break;
        case 26: check(length == 7, "a blocked-cell request of a wrong size"); break;
        case 9:
        case 28: check(length == 4, "an option request of a wrong size"); break;
        default: check(false, "a request of an unknown code");
        }
        return 1;
    }
};

GlobalProvider& registry()
{
    static GlobalProvider provider;
    static FakeScene scene(grid(), &planAround);
    static Socket socket;
    static bool ready = false;
    if (!ready)
    {
        ready = true;
        provider.services().gameScene = &scene;
        provider.services().clientSocket = &socket;
        provider.entityCreator().setEntityMaker([]() -> IEntity* { return new Entity(registry()); });
        EntitySystemMakers::set(1, []() -> IEntitySystem* { return new EntityMoveSystem(registry()); });
        provider.entityCreator().registerSystemCreator(1, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
        provider.entityCreator().registerSystemCreator(2, new EntitySystemCreatorBase("EntityMoveSystemCreator", 1));
        PathPointLineHelper::instance().init(16);
    }
    return provider;
}

Entity* announce(std::uint8_t kind, std::int32_t handle, std::size_t size, bool main)
{
    const std::vector<std::uint8_t> r = movingRecord(kind, handle, size, main);
    return static_cast<Entity*>(
        registry().entityFactory().createEntity(r.data(), static_cast<std::int32_t>(r.size()), main));
}

void checkState(Entity& e)
{
    auto* move = dynamic_cast<EntityMoveSystem*>(e.getSystem(1));
    check(move != nullptr, "the movement system went");
    check(move->currentPath().empty() || move->reachedIndex() < move->currentPath().size(),
          "the reached index left the path");
    check(move->currentPath().size() <= 255 + 2 || e.getPropInt(2, 0) != 1, "the main player walks an unsent path");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    GlobalProvider& provider = registry();
    Entity* hero = announce(1, kMain, Entity::MainPlayerRecordSize, true);
    Entity* wolf = announce(2, kNpc, Entity::NpcRecordSize, false);
    check(hero && wolf, "well-formed records refused");
    const std::uint8_t* rest = data + 1;
    const auto length = static_cast<std::int32_t>(size - 1);
    switch (data[0] % 5)
    {
    case 0: wolf->getMsgServer()->fire(1, rest, length); break;
    case 1: hero->getMsgServer()->fire(1, rest, length); break;
    case 2: wolf->getMsgServer()->fire(79, rest, length); break;
    case 3: dynamic_cast<EntityMoveSystem*>(hero->getSystem(1))->onRouteResult(rest, length); break;
    default:
    {
        std::int32_t record[3] = {kMain, 0, 0};
        std::memcpy(record + 1, rest, std::min<std::size_t>(size - 1, 8));
        Tessel::EventData event;
        event.data = record;
        event.size = sizeof record;
        hero->getEventServer()->fire(7, &event);
        hero->getEventServer()->fire(8, &event);
    }
    }
    checkState(*hero);
    checkState(*wolf);
    check(hero->getId() == kMain && wolf->getId() == kNpc, "a message changed a handle");
    provider.entityFactory().removeEntity(kNpc, false);
    provider.entityFactory().removeEntity(kMain, false);
    provider.setMainPlayer(nullptr);
    check(findEntityByHandle(kMain) == nullptr, "the main player outlived its removal");
    return 0;
}
