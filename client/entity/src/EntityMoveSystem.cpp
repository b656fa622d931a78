#include "client/entities/EntityMoveSystem.h"

#include "client/battle/IEntityBattleSceneSystem.h"
#include "client/chat/ITipMsg.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IEntityMountSystem.h"
#include "client/entity/IEntityTeamSystem.h"
#include "client/entity/IGameLiving.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/entity/IModelCfg.h"
#include "client/scene/GridDirection.h"
#include "client/scene/IAutoPathFinding.h"
#include "client/scene/IGameScene.h"
#include "client/scene/IRegionData.h"
#include "client/scene/IRegionManager.h"
#include "client/scene/ISceneGird.h"
#include "client/ui/IMainPlayerWorldMap.h"
#include "platform/time/Clock.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"
#include "tessel/stream/iStreambuffer.h"
#include "tessel/stream/oStreambuffer.h"
#include "tessel/timer/ITimeAxis.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#define MOVE_LOG(level, ...) TESSEL_LOG(::Client::instance(), level, __VA_ARGS__)

namespace
{
const std::int32_t kPropTeamId = 153;
const std::int32_t kPropEncounterCount = 290;
const std::int32_t kTipTeamMember = 2634;
const std::int32_t kTipRegion = 2635;
const std::size_t kFirstChunkPoints = 8;
const float kChunkSquaredLength = 400.0f;
const std::size_t kMaxSentPoints = 255;
const std::int32_t kEncounterLeash = 10;

EntityMoveSystem::Sources& sources()
{
    static EntityMoveSystem::Sources s;
    return s;
}

std::uint32_t nowMs()
{
    const auto& s = sources();
    return s.milliseconds ? s.milliseconds() : static_cast<std::uint32_t>(Platform::Clock::tickMs());
}

std::int32_t nowSeconds()
{
    const auto& s = sources();
    return s.seconds ? s.seconds() : static_cast<std::int32_t>(std::time(nullptr));
}

std::uint32_t draw()
{
    const auto& s = sources();
    return s.random ? s.random() : static_cast<std::uint32_t>(std::rand());
}

float angleOf(std::int32_t direction)
{
    return static_cast<float>((direction - 3) * 3.14 * 0.25);
}

std::int32_t cellOf(float coordinate)
{
    // Truncation toward zero; held inside the int range.
    if (!(coordinate > -2147483648.0f))
        return coordinate != coordinate ? 0 : INT32_MIN;
    if (coordinate >= 2147483647.0f)
        return INT32_MAX;
    return static_cast<std::int32_t>(coordinate);
}

bool sameCell(const PathPoint& a, const PathPoint& b)
{
    return cellOf(a.x) == cellOf(b.x) && cellOf(a.y) == cellOf(b.y);
}

float pathLength(const std::vector<PathPoint>& path)
{
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
        total += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    return total;
}

std::int16_t toRouteCell(float coordinate)
{
    const std::int32_t cell = cellOf(coordinate);
    return static_cast<std::int16_t>(cell < INT16_MIN ? INT16_MIN : cell > INT16_MAX ? INT16_MAX : cell);
}

// The grid of the current scene, also handed to the blocked-cell test the line table calls.
ISceneGird* sceneGrid(IGlobalProvider& provider)
{
    IGameScene* scene = provider.getGameScene();
    ISceneGird* grid = scene ? scene->getGrid() : nullptr;
    setBlockedTestGrid(grid);
    return grid;
}

template <class T> T readAt(const std::uint8_t* data, std::size_t offset)
{
    T value;
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

template <class T>
void subscribeMsg(Tessel::ClientMsgServer& server, std::uint32_t id, T* target,
                  std::int32_t (T::*method)(std::uint32_t, const void*, std::int32_t), bool on)
{
    Tessel::ClientMsgServerDelegatePtr holder(new Tessel::ClientMsgServerDelegateTemplate<T>(method, target));
    if (on)
        server.subscribe(id, &holder);
    else
        server.unsubscribe(id, &holder);
}

template <class T>
void subscribeEvent(Tessel::EventServer& server, std::uint32_t id, T* target,
                    std::int32_t (T::*method)(const Tessel::EventData*), bool on)
{
    Tessel::EventServerDelegatePtr holder(new Tessel::EventServerDelegateTemplate<T>(method, target));
    if (on)
        server.subscribe(id, &holder);
    else
        server.unsubscribe(id, &holder);
}

// {handle, cell x, cell y} of the view's movement events.
bool readMoveEvent(const Tessel::EventData* args, std::int32_t& handle, std::int32_t& x, std::int32_t& y)
{
    if (!args || !args->data || args->size < 12)
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(args->data);
    handle = readAt<std::int32_t>(bytes, 0);
    x = readAt<std::int32_t>(bytes, 4);
    y = readAt<std::int32_t>(bytes, 8);
    return true;
}
} // namespace

void EntityMoveSystem::setSources(Sources s)
{
    sources() = std::move(s);
}

std::int32_t& EntityMoveSystem::tracedEntityId()
{
    static std::int32_t id = 0;
    return id;
}

std::uint16_t EntityMoveSystem::toWire(float coordinate)
{
    const double value = static_cast<double>(coordinate) * 100.0;
    if (!(value > 0.0))
        return 0;
    if (value >= 65535.0)
        return 65535;
    return static_cast<std::uint16_t>(value);
}

void EntityMoveSystem::splitRoute(const std::vector<PathPoint>& path, std::vector<PathPoint>& first,
                                  std::vector<PathPoint>& rest)
{
    first.clear();
    rest.clear();
    if (path.empty())
        return;
    first.push_back(path[0]);
    float sum = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        first.push_back(path[i]);
        const float dx = path[i].x - path[i - 1].x;
        const float dy = path[i].y - path[i - 1].y;
        sum += dx * dx + dy * dy;
        if (sum >= kChunkSquaredLength || i == kFirstChunkPoints - 1)
        {
            rest.assign(path.begin() + static_cast<std::ptrdiff_t>(i), path.end());
            return;
        }
    }
}

EntityMoveSystem::EntityMoveSystem(IGlobalProvider& provider)
    : m_provider(provider), m_timerSink(*this), m_lastStopTime(nowSeconds())
{
}

EntityMoveSystem::~EntityMoveSystem() = default;

IEntity* EntityMoveSystem::entity() const
{
    return m_entityHandle ? findEntityByHandle(static_cast<std::uint32_t>(m_entityHandle)) : nullptr;
}

bool EntityMoveSystem::isMainPlayer(IEntity& e) const
{
    return m_provider.getMainPlayer() == &e || (m_provider.getMainPlayerId() != 0 && m_provider.getMainPlayerId() == e.getId());
}

bool EntityMoveSystem::mainPlayerBattleHolds(std::int32_t handle) const
{
    auto* battle = entitySystemOf<IEntityBattleSceneSystem>(m_provider.getMainPlayer(), SystemKindBattleScene);
    return battle && (battle->isInFirstIdSet(handle) || battle->isInSecondIdSet(handle));
}

bool EntityMoveSystem::moveAllowed(IEntity& e) const
{
    if (m_moveLimit != 0)
    {
        MOVE_LOG(Tessel::LOG_N, "EntityMoveSystem::moveToPosition 移动限制:%d", static_cast<int>(m_moveLimit));
        return false;
    }
    if (e.getPropInt(kPropTeamId, 0) != 0)
    {
        auto* team = entitySystemOf<IEntityTeamSystem>(&e, SystemKindTeam);
        if (team && team->getMemberState(e.getId()) == 1)
        {
            MOVE_LOG(Tessel::LOG_N, "EntityMoveSystem::moveToPosition 队友在战斗中不能移动:%d",
                     static_cast<int>(m_moveLimit));
            return false;
        }
    }
    return true;
}

void EntityMoveSystem::subscribe(IEntity& e, bool withMoveStart)
{
    if (m_subscribed)
        return;
    m_subscribed = true;
    Tessel::ClientMsgServer& messages = *e.getMsgServer();
    Tessel::EventServer& events = *e.getEventServer();
    subscribeMsg(messages, 1, this, &EntityMoveSystem::onServerMsg, true);
    subscribeMsg(messages, 79, this, &EntityMoveSystem::onServerMsgStateMask, true);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_ENTER_BATTLE_SCENE, this, &EntityMoveSystem::onEnterBattleScene, true);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE, this, &EntityMoveSystem::onLeaveBattleScene, true);
    if (withMoveStart)
        subscribeEvent(events, CLIENT_EVENTID_ENTITY_MOVE_START, this, &EntityMoveSystem::onEntityMoveStart, true);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_MOVE_END, this, &EntityMoveSystem::onEntityMoveEnd, true);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_ON_MOVE, this, &EntityMoveSystem::onEntityMove, true);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_TRANS_BEGIN, this, &EntityMoveSystem::onTransBegin, true);
}

void EntityMoveSystem::unsubscribe(IEntity& e)
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    Tessel::ClientMsgServer& messages = *e.getMsgServer();
    Tessel::EventServer& events = *e.getEventServer();
    subscribeMsg(messages, 1, this, &EntityMoveSystem::onServerMsg, false);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_ENTER_BATTLE_SCENE, this, &EntityMoveSystem::onEnterBattleScene, false);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE, this, &EntityMoveSystem::onLeaveBattleScene, false);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_MOVE_START, this, &EntityMoveSystem::onEntityMoveStart, false);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_MOVE_END, this, &EntityMoveSystem::onEntityMoveEnd, false);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_ON_MOVE, this, &EntityMoveSystem::onEntityMove, false);
    subscribeEvent(events, CLIENT_EVENTID_ENTITY_TRANS_BEGIN, this, &EntityMoveSystem::onTransBegin, false);
    subscribeMsg(messages, 79, this, &EntityMoveSystem::onServerMsgStateMask, false);
}

void EntityMoveSystem::release()
{
    if (IEntity* e = entity())
    {
        if (m_timerStarted && m_provider.getMainPlayerId() == m_entityHandle)
            if (Tessel::ITimeAxis* axis = m_provider.getTimeAxisProxy())
                axis->killTimer(EncounterTimer, &m_timerSink);
        unsubscribe(*e);
    }
    delete this;
}

bool EntityMoveSystem::create(std::int32_t handle, const void* data, std::int32_t length)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (!bytes)
        length = 0;
    m_entityHandle = handle;
    if (length >= 4)
        m_serverTimeOffset = static_cast<std::int32_t>(readAt<std::uint32_t>(bytes, 0) - nowMs());
    if (length >= 8)
        m_moveLimit = readAt<std::uint32_t>(bytes, 4);
    IEntity* e = entity();
    if (!e)
        return false;
    m_encounterCentreX = e->getPropInt(EntityPropMapX, 0);
    m_encounterCentreY = e->getPropInt(EntityPropMapY, 0);
    if (Tessel::ITimeAxis* axis = m_provider.getTimeAxisProxy())
        m_timerStarted = axis->setTimer(EncounterTimer, &m_timerSink, 500, "EntityMoveSystem", Tessel::ITimeAxis::Forever);
    else
        CLIENT_LOG_E("[EntityMoveSystem::create]no time axis: automatic encounter will not tick");
    subscribe(*e, true);
    if (length < 12)
        return false;
    m_moveSpeed = readAt<float>(bytes, 8);
    parseCreationPath(bytes + 12, length - 12);
    return true;
}

bool EntityMoveSystem::createObserver(std::int32_t handle, const void* data, std::int32_t length)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (!bytes)
        length = 0;
    m_moveLimit = 0;
    m_entityHandle = handle;
    IEntity* e = entity();
    if (!e)
        return false;
    subscribe(*e, false);
    if (length >= 4)
    {
        m_moveSpeed = readAt<float>(bytes, 0);
        parseCreationPath(bytes + 4, length - 4);
    }
    return true;
}

void EntityMoveSystem::parseCreationPath(const std::uint8_t* data, std::int32_t length)
{
    const std::int32_t n = length / 4;
    if (n < 1)
        return;
    m_pendingPath.clear();
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    for (std::int32_t i = 0; i < n; ++i)
    {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        in >> x >> y;
        if (!in.good())
            break;
        m_pendingPath.push_back({fromWire(x), fromWire(y)});
    }
}

void EntityMoveSystem::onCreated()
{
    IEntity* e = entity();
    if (!e)
        return;
    IGameLiving* view = e->getView();
    if (!m_pendingPath.empty() && view)
        view->setPosition(cellOf(m_pendingPath[0].x), cellOf(m_pendingPath[0].y));
    if (m_pendingPath.size() >= 2)
    {
        walk(*e, m_pendingPath, m_moveSpeed);
        m_currentPath = m_pendingPath;
        m_reachedIndex = 0;
    }
    m_pendingPath.clear();
}

void EntityMoveSystem::walk(IEntity& e, const std::vector<PathPoint>& path, float speed)
{
    std::vector<EntityGroundPoint> points(path.size());
    for (std::size_t i = 0; i < path.size(); ++i)
        points[i] = {path[i].x, path[i].y};
    e.walkPath(points.data(), static_cast<std::int32_t>(points.size()), speed, WalkAction, m_walkMode != 0);
}

bool EntityMoveSystem::send(const void* data, std::uint32_t length) const
{
    IClientSocketClient* socket = m_provider.getClientSocket();
    if (!socket)
    {
        CLIENT_LOG_E("[EntityMoveSystem::send]no game connection");
        return false;
    }
    socket->send(data, static_cast<std::int32_t>(length));
    return true;
}

std::int32_t EntityMoveSystem::onServerMsg(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 1)
        return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    switch (bytes[0])
    {
    case 1:
    case 8: onServerMsgEntityStartPath(bytes + 1, length - 1); break;
    case 2: onServerMsgEntityStand(bytes, length); break;
    case 3: onServerMsgMoveLimit(bytes, length); break;
    case 10: onServerMsgTurn(bytes, length); break;
    case 11: onServerMsgSpeed(bytes, length); break;
    case 13:
        // Routes are planned here, never by the server: only the path worker's count.
        CLIENT_LOG_E("[EntityMoveSystem::onServerMsg]route result from the network dropped (entity %d, %d bytes)",
                     m_entityHandle, length);
        break;
    case 15: onServerMsgTimeQuery(); break;
    case 25: onServerMsgWalkEffect(bytes, length); break;
    case 27: onServerEntityResetPosition(bytes, length); break;
    case 29: onServerMsgAutoEncounterEnd(); break;
    case 30: onServerMsgAutoEncounterCount(bytes, length); break;
    default: break; // 7 and unknown codes: nothing
    }
    return 0;
}

std::int32_t EntityMoveSystem::onServerMsgStateMask(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 1)
        return 0;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::uint8_t code = 0;
    std::uint32_t mask = 0;
    in >> code;
    if (code != 1)
        return 0;
    in >> mask;
    if (!in.good())
        return 0;
    if (IEntity* e = entity())
        e->setStateMask(mask);
    return 0;
}

void EntityMoveSystem::onServerMsgEntityStartPath(const std::uint8_t* data, std::int32_t length)
{
    IEntity* e = entity();
    if (e && isMainPlayer(*e) && mainPlayerBattleHolds(m_entityHandle))
        return;

    // [f32 speed][u8 n][n x (u16, u16)], read within the payload.
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length < 0 ? 0 : length));
    float serverSpeed = 0.0f;
    std::uint8_t n = 0;
    in >> serverSpeed >> n;
    std::vector<PathPoint> path;
    for (std::uint32_t i = 0; in.good() && i < n; ++i)
    {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        in >> x >> y;
        if (!in.good())
            break;
        path.push_back({fromWire(x), fromWire(y)});
    }
    if (path.size() < 2)
    {
        stopMoving(false, 100, true);
        return;
    }
    if (!e)
        return;
    IGameLiving* view = e->getView();
    if (!view)
        return;

    const float serverDistance = pathLength(path);
    const float serverTime = serverSpeed > 0.0f ? serverDistance / serverSpeed : 0.0f;
    float height = 0.0f;
    PathPoint current{0.0f, 0.0f};
    view->getPosition(current.x, height, current.y);

    const bool traced = m_entityHandle == tracedEntityId();
    const Tessel::String name = traced ? e->getPropString(EntityPropName, "") : Tessel::String();
    if (traced)
    {
        float px = 0.0f;
        float py = 0.0f;
        if (IEntity* player = m_provider.getMainPlayer())
            player->getViewPosition(px, py);
        MOVE_LOG(Tessel::LOG_E,
                 "Entity[%d %s] onServerMsgEntityStartPath fCurX[%.2f %.2f] posMainPlayer[%.2f %.2f] "
                 "fDistToMainPlayer[%.2f] tick[%d]",
                 m_entityHandle, name.c_str(), current.x, current.y, px, py,
                 std::hypot(current.x - px, current.y - py), static_cast<int>(nowMs()));
        MOVE_LOG(Tessel::LOG_E,
                 "Entity[%d %s] onServerMsgEntityStartPath fCurX[%.2f %.2f] serverpath[0][%.2f %.2f] fDist[%.2f] "
                 "tick[%d]",
                 m_entityHandle, name.c_str(), current.x, current.y, path[0].x, path[0].y,
                 std::hypot(current.x - path[0].x, current.y - path[0].y), static_cast<int>(nowMs()));
        for (std::size_t i = 0; i < path.size(); ++i)
            MOVE_LOG(Tessel::LOG_E, "Entity[%d %s] onServerMsgEntityStartPath path i[%d] [%.2f %.2f]", m_entityHandle,
                     name.c_str(), static_cast<int>(i), path[i].x, path[i].y);
    }

    if (path[0].x == current.x && path[0].y == current.y)
    {
        path[0] = current;
    }
    else
    {
        std::size_t k = 1;
        if (path.size() >= 3 && sameCell(path[0], path[1]) && std::abs(cellOf(path[2].x) - cellOf(path[0].x)) <= 1 &&
            std::abs(cellOf(path[2].y) - cellOf(path[0].y)) <= 1)
            k = 2;
        ISceneGird* grid = sceneGrid(m_provider);
        const std::int32_t cx = cellOf(current.x);
        const std::int32_t cy = cellOf(current.y);
        const std::int32_t tx = cellOf(path[k].x);
        const std::int32_t ty = cellOf(path[k].y);
        const PathPointLineHelper& lines = PathPointLineHelper::instance();
        if (grid && lines.isLinePassable(cx, cy, tx, ty, grid->getWidth(), &isSceneCellBlocked, 0))
        {
            if (k == 2)
                path.erase(path.begin());
            path[0] = current;
        }
        else if (IGameScene* scene = grid ? m_provider.getGameScene() : nullptr)
        {
            std::vector<RoutePoint> route;
            std::uint8_t cut = 0;
            if (scene->findTilePath(cx, cy, tx, ty, route, 1000, 1, 1, &cut))
            {
                lines.straightenPath(route, grid->getWidth(), &isSceneCellBlocked, 0);
                std::vector<PathPoint> rebuilt{current};
                for (std::size_t i = 1; i < route.size(); ++i)
                    rebuilt.push_back({static_cast<float>(route[i].x), static_cast<float>(route[i].y)});
                rebuilt.insert(rebuilt.end(), path.begin() + static_cast<std::ptrdiff_t>(k + 1), path.end());
                path.swap(rebuilt);
            }
        }
    }
    for (std::size_t i = 1; i < path.size(); ++i)
        path[i] = {static_cast<float>(cellOf(path[i].x)), static_cast<float>(cellOf(path[i].y))};
    if (path.size() > 2 && sameCell(path[0], path[1]))
        path.erase(path.begin());
    PathPointLineHelper::instance().insertCornerPoint(path);

    const float clientDistance = pathLength(path);
    const float clientSpeed = serverTime > 0.0f ? clientDistance / serverTime : 0.0f;
    if (traced)
        MOVE_LOG(Tessel::LOG_E,
                 "Entity[%d %s] onServerMsgEntityStartPath fServerMoveDistAll[%.2f] fServerMoveTimeAll[%.2f] "
                 "fServerMoveSpeed[%.2f] fClientMoveSpeed[%.2f] fClientMoveDistAll[%.2f]",
                 m_entityHandle, name.c_str(), serverDistance, serverTime, serverSpeed, clientSpeed, clientDistance);

    e->addState(MoveStateBit, false);
    walk(*e, path, clientSpeed);
    m_currentPath = path;
    m_reachedIndex = 0;
}

void EntityMoveSystem::onServerMsgEntityStand(const std::uint8_t* data, std::int32_t length)
{
    if (!checkMsgLength(7, length))
        return;
    m_pendingPath.clear();
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return;
    m_currentPath.clear();
    m_nextChunk.clear();
    m_reachedIndex = 0;
    IEntity* e = entity();
    if (e && isMainPlayer(*e) && mainPlayerBattleHolds(m_entityHandle))
        return;
    if (e)
    {
        const std::int8_t direction = readAt<std::int8_t>(data, 1);
        const std::uint16_t rawX = readAt<std::uint16_t>(data, 2);
        const std::uint16_t rawY = readAt<std::uint16_t>(data, 4);
        const bool turn = data[6] != 0;
        const std::int32_t x = cellOf(fromWire(rawX));
        const std::int32_t y = cellOf(fromWire(rawY));
        MOVE_LOG(Tessel::LOG_I, "EntityMoveSystem onServerMsgEntityStand[%s] :%.2f,%.2f",
                 e->getPropString(EntityPropName, "").c_str(), static_cast<double>(x), static_cast<double>(y));
        const std::int32_t battle = player->getPropInt(EntityPropBattleSceneId, 0);
        if (battle != 0 && battle == e->getPropInt(EntityPropBattleSceneId, 0))
            return;
        e->removeState(MoveStateBit, false);
        IGameLiving* view = e->getView();
        if (e->getPropInt(EntityPropKind, 0) == 2)
        {
            // An NPC stops where it is and faces the main player.
            if (view)
                view->stopMove();
            GridDirection d = 0;
            calcGridDirection(e->getPropInt(EntityPropMapX, 0), e->getPropInt(EntityPropMapY, 0),
                              player->getPropInt(EntityPropMapX, 0), player->getPropInt(EntityPropMapY, 0), d);
            if (view)
                view->setDirection(angleOf(d));
            e->setPropInt(EntityPropDirection, d);
            e->setPropInt(EntityPropMapX, x);
            e->setPropInt(EntityPropMapY, y);
            m_lastStopTime = nowSeconds();
            return;
        }
        if (view)
        {
            view->snapToCell(x, y);
            if (turn)
                view->setDirection(angleOf(direction));
            view->stopMove();
        }
        if (turn)
            e->setPropInt(EntityPropDirection, direction);
        e->setPropInt(EntityPropMapX, x);
        e->setPropInt(EntityPropMapY, y);
        ISceneGird* grid = sceneGrid(m_provider);
        if (!grid)
            return;
        if (grid->isBlocked(x, y))
        {
            CLIENT_LOG_E("ST_MSG_LC_ENTITY_MOVESYSTEM_STAND 进阻碍了,[map:%d],[%d,%d]", e->getPropInt(EntityPropMapId, 0),
                         x, y);
            CLIENT_LOG_E("========>[%d,%d]", static_cast<int>(rawX), static_cast<int>(rawY));
        }
    }
    m_lastStopTime = nowSeconds();
}

void EntityMoveSystem::onServerMsgMoveLimit(const std::uint8_t* data, std::int32_t length)
{
    if (!checkMsgLength(5, length))
        return;
    m_moveLimit = readAt<std::uint32_t>(data, 1);
    if (IEntity* e = entity())
        MOVE_LOG(Tessel::LOG_I, "EntityMoveSystem onServerMsgMoveLimit[%s] :%d",
                 e->getPropString(EntityPropName, "").c_str(), static_cast<int>(m_moveLimit));
}

IGameLiving* EntityMoveSystem::viewFor(std::int32_t required, std::int32_t length, IEntity*& e) const
{
    if (!checkMsgLength(required, length))
        return nullptr;
    e = entity();
    return e ? e->getView() : nullptr;
}

void EntityMoveSystem::onServerMsgTurn(const std::uint8_t* data, std::int32_t length)
{
    IEntity* e = nullptr;
    if (IGameLiving* view = viewFor(2, length, e))
        view->setDirection(angleOf(readAt<std::int8_t>(data, 1)));
}

void EntityMoveSystem::onServerMsgSpeed(const std::uint8_t* data, std::int32_t length)
{
    IEntity* e = nullptr;
    IGameLiving* view = viewFor(5, length, e);
    if (!view)
        return;
    m_moveSpeed = readAt<float>(data, 1);
    auto* mount = entitySystemOf<IEntityMountSystem>(e, SystemKindMount);
    IGameLiving* mountView = mount ? mount->getMountLiving() : nullptr;
    (mountView ? mountView : view)->setMoveSpeed(m_moveSpeed);
}

void EntityMoveSystem::onServerMsgWalkEffect(const std::uint8_t* data, std::int32_t length)
{
    IEntity* e = nullptr;
    IGameLiving* view = viewFor(5, length, e);
    if (!view)
        return;
    const std::uint32_t mode = readAt<std::uint32_t>(data, 1);
    if (mode != 1 && mode != 2)
        return;
    IModelCfg* models = m_provider.getModelCfg();
    if (!models)
    {
        CLIENT_LOG_E("[EntityMoveSystem::onServerMsgWalkEffect]no model table");
        return;
    }
    const ModelCfgRecord row = models->query(e->getPropInt(EntityPropModelId, 0));
    view->playAutoGroup(row.texts[mode == 1 ? 1 : 3].c_str());
    m_walkMode = mode == 1 ? 0 : 1;
}

void EntityMoveSystem::stopMoving(bool asMainPlayer, std::int32_t direction, bool turnView)
{
    IEntity* e = entity();
    IGameLiving* view = e ? e->getView() : nullptr;
    if (e && view)
    {
        const bool mainPlayer = isMainPlayer(*e);
        if (!asMainPlayer || !mainPlayer)
        {
            e->removeState(MoveStateBit, false);
            view->stopMove();
            if (direction == 100)
                direction = e->getPropInt(EntityPropDirection, 0);
            else
                view->setDirection(angleOf(direction));
        }
        if (m_moveLimit & (0x02u | 0x04u | 0x10u))
            return;
        if (mainPlayer && asMainPlayer && !(m_moveLimit != 0 && e->hasState(MoveStateBit)))
        {
            if (direction == 100)
                direction = e->getPropInt(EntityPropDirection, 0);
            float x = 0.0f;
            float y = 0.0f;
            e->getViewPosition(x, y);
            std::uint8_t buffer[4096];
            Tessel::oStreambuffer out(buffer, sizeof buffer);
            out << std::uint8_t(2) << std::uint8_t(0) << std::uint8_t(12)
                << static_cast<std::uint32_t>(e->getPropInt(EntityPropSceneId, 0)) << static_cast<std::int8_t>(direction)
                << toWire(x) << toWire(y);
            if (out.good())
                send(buffer, out.pos());
            if (turnView)
                view->setDirection(angleOf(direction));
            view->stopMove();
            e->setPropInt(EntityPropDirection, direction);
            e->setPropInt(EntityPropMapX, cellOf(x));
            e->setPropInt(EntityPropMapY, cellOf(y));
        }
    }
    m_nextChunk.clear();
    m_currentPath.clear();
    m_reachedIndex = 0;
    m_lastStopTime = nowSeconds();
}

void EntityMoveSystem::resumeWalk()
{
    IEntity* e = entity();
    IGameLiving* view = e ? e->getView() : nullptr;
    if (!view)
        return;
    if (m_currentPath.empty() && !m_nextChunk.empty())
    {
        m_currentPath.swap(m_nextChunk);
        m_nextChunk.clear();
    }
    if (m_currentPath.empty() || m_reachedIndex >= m_currentPath.size())
        return;
    PathPoint here{0.0f, 0.0f};
    float height = 0.0f;
    view->getPosition(here.x, height, here.y);
    std::vector<PathPoint> path{here};
    path.insert(path.end(), m_currentPath.begin() + static_cast<std::ptrdiff_t>(m_reachedIndex) + 1,
                m_currentPath.end());
    walk(*e, path, m_moveSpeed);
    m_currentPath.swap(path);
    m_reachedIndex = 0;
}

std::int32_t EntityMoveSystem::onEnterBattleScene(const Tessel::EventData*)
{
    if (IEntity* e = entity())
    {
        e->removeState(MoveStateBit, false);
        if (IGameLiving* view = e->getView())
            view->stopMove();
    }
    return 0;
}

std::int32_t EntityMoveSystem::onLeaveBattleScene(const Tessel::EventData*)
{
    entity();
    return 0;
}

std::int32_t EntityMoveSystem::onEntityMoveStart(const Tessel::EventData*)
{
    return 0;
}

std::int32_t EntityMoveSystem::onEntityMoveEnd(const Tessel::EventData* args)
{
    std::int32_t handle = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (readMoveEvent(args, handle, x, y))
        if (IEntity* moved = findEntityByHandle(static_cast<std::uint32_t>(handle)))
            moved->removeState(MoveStateBit, false);
    m_lastStopTime = nowSeconds();
    m_nextChunk = m_pendingPath;
    m_pendingPath.clear();
    if (m_autoEncounter)
        pickEncounterTarget();
    return 0;
}

std::int32_t EntityMoveSystem::onEntityMove(const Tessel::EventData* args)
{
    std::int32_t handle = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!readMoveEvent(args, handle, x, y))
        return 0;
    if (!m_currentPath.empty() && m_reachedIndex + 1 < m_currentPath.size())
    {
        const PathPoint& next = m_currentPath[m_reachedIndex + 1];
        if (std::fabs(next.x - static_cast<float>(x)) < 1.0f && std::fabs(next.y - static_cast<float>(y)) < 1.0f)
            ++m_reachedIndex;
    }
    IEntity* e = entity();
    if (!e || !isMainPlayer(*e) || handle != m_entityHandle)
        return 0;
    if (!m_pendingPath.empty() && cellOf(m_pendingPath[0].x) == x && cellOf(m_pendingPath[0].y) == y)
    {
        // The next chunk, as a route result of the pending points (goal first).
        std::vector<std::uint8_t> payload(8 + 4 * m_pendingPath.size());
        Tessel::oStreambuffer out(payload.data(), static_cast<std::uint32_t>(payload.size()));
        out << std::uint8_t(13) << static_cast<std::uint32_t>(e->getPropInt(EntityPropSceneId, 0)) << std::uint8_t(0)
            << static_cast<std::uint16_t>(m_pendingPath.size());
        for (auto it = m_pendingPath.rbegin(); it != m_pendingPath.rend(); ++it)
            out << toRouteCell(it->x) << toRouteCell(it->y);
        if (out.good())
            onPathFindingResult(payload.data(), static_cast<std::int32_t>(out.pos()));
    }
    if (m_autoEncounter)
        if (IEntity* still = entity())
            if (std::abs(still->getPropInt(EntityPropMapX, 0) - m_encounterCentreX) > kEncounterLeash ||
                std::abs(still->getPropInt(EntityPropMapY, 0) - m_encounterCentreY) > kEncounterLeash)
                moveToPosition(m_encounterCentreX, m_encounterCentreY);
    return 0;
}

std::int32_t EntityMoveSystem::onTransBegin(const Tessel::EventData*)
{
    m_reachedIndex = 0;
    m_currentPath.clear();
    m_nextChunk.clear();
    return 0;
}

std::int32_t EntityMoveSystem::onTimer(std::uint32_t id)
{
    if (id != EncounterTimer || !m_autoEncounter)
        return 0;
    IEntity* e = entity();
    if (e && !isWalking() && e->getPropInt(EntityPropBattleSceneId, 0) == 0)
        pickEncounterTarget();
    return 0;
}

IEntity* EntityMoveSystem::prepareMove()
{
    if (!checkActorIsInBlockTile())
        return nullptr;
    IMainPlayerProvider* windows = m_provider.getMainPlayerProvider();
    if (IMainPlayerWorldMap* map = windows ? windows->getMainPlayerWorldMap() : nullptr)
        map->hidePath();
    IEntity* e = entity();
    if (!e || !isMainPlayer(*e) || !moveAllowed(*e))
        return nullptr;
    if (IAutoPathFinding* automatic = m_provider.getAutoPathFinding())
        automatic->stop();
    return e;
}

bool EntityMoveSystem::moveToPosition(std::int32_t x, std::int32_t y)
{
    IEntity* e = prepareMove();
    if (!e)
        return false;
    m_provider.publishPathPlayer(m_entityHandle, static_cast<std::uint32_t>(e->getPropInt(EntityPropSceneId, 0)));
    // True only when a request went to the path worker (nothing for the own cell).
    return e->requestMoveTo({static_cast<float>(x), static_cast<float>(y)}, 0, 0);
}

bool EntityMoveSystem::moveToPosition(std::int32_t x, std::int32_t y, std::int32_t stopCount)
{
    if (stopCount < 0)
        return false;
    IEntity* e = prepareMove();
    if (!e)
        return false;
    PathRequest request;
    request.sceneId = static_cast<std::uint32_t>(e->getPropInt(EntityPropSceneId, 0));
    request.fromX = e->getPropInt(EntityPropMapX, 0);
    request.fromY = e->getPropInt(EntityPropMapY, 0);
    request.toX = x;
    request.toY = y;
    request.flag = 0;
    request.firstPoint = stopCount;
    m_provider.publishPathPlayer(m_entityHandle, request.sceneId);
    m_provider.pushPathRequest(request);
    return true;
}

void EntityMoveSystem::onRouteResult(const void* payload, std::int32_t length)
{
    if (!payload || length < 1 || static_cast<const std::uint8_t*>(payload)[0] != 13)
    {
        CLIENT_LOG_E("[EntityMoveSystem::onRouteResult]not a route result (%d bytes)", length);
        return;
    }
    onPathFindingResult(static_cast<const std::uint8_t*>(payload), length);
}

void EntityMoveSystem::onPathFindingResult(const std::uint8_t* data, std::int32_t length)
{
    IEntity* e = entity();
    if (!e || !isMainPlayer(*e) || !moveAllowed(*e))
        return;
    if (length < 8)
    {
        logMsgLength(8, length);
        return;
    }
    const std::uint32_t sceneId = readAt<std::uint32_t>(data, 1);
    const std::uint8_t showOnMap = data[5];
    const std::uint16_t n = readAt<std::uint16_t>(data, 6);
    if (!checkMsgLength(8 + 4 * static_cast<std::int64_t>(n), length))
        return;
    if (sceneId != static_cast<std::uint32_t>(e->getPropInt(EntityPropSceneId, 0)))
        return;
    if (n < 2)
        return;
    ISceneGird* grid = sceneGrid(m_provider);
    if (!grid)
    {
        CLIENT_LOG_E("[EntityMoveSystem::onPathFindingResult]no scene grid");
        return;
    }
    std::vector<RoutePoint> route(n);
    for (std::uint16_t i = 0; i < n; ++i)
        route[i] = {readAt<std::int16_t>(data, 8 + 4 * i), readAt<std::int16_t>(data, 10 + 4 * i)};
    const PathPointLineHelper& lines = PathPointLineHelper::instance();
    lines.straightenPath(route, grid->getWidth(), &isSceneCellBlocked, 0);
    std::vector<PathPoint> path;
    for (const RoutePoint& cell : route)
        path.push_back({static_cast<float>(cell.x), static_cast<float>(cell.y)});
    if (path.size() < 2)
        return;

    PathPoint current{0.0f, 0.0f};
    e->getViewPosition(current.x, current.y);
    const std::int32_t cx = cellOf(current.x);
    const std::int32_t cy = cellOf(current.y);
    if (sameCell(current, path[0]))
    {
        path[0] = current;
    }
    else if (lines.isLinePassable(cx, cy, cellOf(path[1].x), cellOf(path[1].y), grid->getWidth(), &isSceneCellBlocked,
                                  0))
    {
        if (sameCell(path[1], current) && path.size() > 2)
            path.erase(path.begin());
        path[0] = current;
    }
    else if (IGameScene* scene = m_provider.getGameScene())
    {
        std::vector<RoutePoint> detour;
        std::uint8_t cut = 0;
        if (scene->findTilePath(cx, cy, cellOf(path[1].x), cellOf(path[1].y), detour, 1000, 1, 1, &cut))
        {
            lines.straightenPath(detour, grid->getWidth(), &isSceneCellBlocked, 0);
            std::vector<PathPoint> rebuilt{current};
            for (std::size_t i = 1; i < detour.size(); ++i)
                rebuilt.push_back({static_cast<float>(detour[i].x), static_cast<float>(detour[i].y)});
            rebuilt.insert(rebuilt.end(), path.begin() + 2, path.end());
            path.swap(rebuilt);
        }
    }
    lines.insertCornerPoint(path);
    if (path.size() >= 2 && path[0].x == path[1].x && path[0].y == path[1].y)
        path.erase(path.begin());

    IMainPlayerProvider* windows = m_provider.getMainPlayerProvider();
    if (showOnMap)
        if (IMainPlayerWorldMap* map = windows ? windows->getMainPlayerWorldMap() : nullptr)
        {
            std::vector<WorldMapPathPoint> dots;
            for (const PathPoint& p : path)
                dots.push_back({p.x, p.y});
            map->showPath(dots, m_moveSpeed);
        }
    std::vector<PathPoint> first;
    if (path.size() > kFirstChunkPoints)
        splitRoute(path, first, m_pendingPath);
    else
    {
        first = path;
        m_pendingPath.clear();
    }
    if (first.empty())
        return;
    if (showOnMap)
        if (IAutoPathFinding* automatic = m_provider.getAutoPathFinding())
            automatic->setNextPoint(first.back().x, first.back().y);
    const Tessel::String name = e->getPropString(EntityPropName, "");
    MOVE_LOG(Tessel::LOG_I, "EntityMoveSystem moveToPosition[%s] 移动到目标点:%.2f,%.2f", name.c_str(), first.back().x,
             first.back().y);
    if (m_entityHandle == tracedEntityId())
    {
        MOVE_LOG(Tessel::LOG_E, "Entity[%d %s] onPathFindingResult curpos[%.2f %.2f] speed[%.2f] ", m_entityHandle,
                 name.c_str(), current.x, current.y, m_moveSpeed);
        for (std::size_t i = 0; i < first.size(); ++i)
            MOVE_LOG(Tessel::LOG_E, "Entity[%d %s] onPathFindingResult path i[%d] [%.2f %.2f]", m_entityHandle,
                     name.c_str(), static_cast<int>(i), first[i].x, first[i].y);
    }
    if (entity() && sendPath(first, showOnMap))
        walk(*e, first, m_moveSpeed);
}

bool EntityMoveSystem::sendPath(const std::vector<PathPoint>& path, std::uint8_t showOnMap)
{
    m_nextChunk.clear();
    m_currentPath.clear();
    m_reachedIndex = 0;
    if (path.size() < 2 || path.size() > kMaxSentPoints)
        return false;
    IEntity* e = entity();
    if (!e)
        return false;
    m_currentPath = path;
    std::uint8_t buffer[4096];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << std::uint8_t(2) << std::uint8_t(0) << std::uint8_t(0)
        << static_cast<std::uint32_t>(e->getPropInt(EntityPropSceneId, 0)) << showOnMap
        << static_cast<std::uint8_t>(path.size());
    for (const PathPoint& p : path)
        out << toWire(p.x) << toWire(p.y);
    if (!out.good())
        return false;
    send(buffer, out.pos());
    return true;
}

bool EntityMoveSystem::checkActorIsInBlockTile()
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return false;
    ISceneGird* grid = sceneGrid(m_provider);
    if (!grid)
        return false;
    const std::int32_t x = player->getPropInt(EntityPropMapX, 0);
    const std::int32_t y = player->getPropInt(EntityPropMapY, 0);
    if (!grid->isBlocked(x, y))
        return true;
    MOVE_LOG(Tessel::LOG_W, "EntityMoveSystem::checkActorIsInBlockTile 玩家在阻碍块上:x[%d],y[%d]", x, y);
    std::uint8_t buffer[256];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << std::uint8_t(2) << std::uint8_t(0) << std::uint8_t(26)
        << static_cast<std::uint32_t>(player->getPropInt(EntityPropMapId, 0));
    send(buffer, out.pos());
    return false;
}

void EntityMoveSystem::onServerEntityResetPosition(const std::uint8_t* data, std::int32_t length)
{
    if (!checkMsgLength(13, length))
        return;
    IEntity* player = m_provider.getMainPlayer();
    ISceneGird* grid = player ? sceneGrid(m_provider) : nullptr;
    if (!grid || !grid->isBlocked(player->getPropInt(EntityPropMapX, 0), player->getPropInt(EntityPropMapY, 0)))
        return;
    if (player->getPropInt(EntityPropBattleSceneId, 0) != 0 ||
        player->getPropInt(EntityPropMapId, 0) != readAt<std::int32_t>(data, 1) || isWalking() ||
        mainPlayerBattleHolds(m_entityHandle))
        return;
    const std::int32_t x = readAt<std::int32_t>(data, 5);
    const std::int32_t y = readAt<std::int32_t>(data, 9);
    player->setPropInt(EntityPropMapX, x);
    player->setPropInt(EntityPropMapY, y);
    if (IGameLiving* view = player->getView())
        view->snapToCell(x, y);
    MOVE_LOG(Tessel::LOG_W, "EntityMoveSystem::onServerEntityResetPosition 玩家位置重置到:x[%d],y[%d]", x, y);
}

void EntityMoveSystem::onServerMsgTimeQuery()
{
    std::uint8_t buffer[64];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << std::uint8_t(2) << std::uint8_t(0) << std::uint8_t(16)
        << static_cast<std::uint32_t>(nowMs() + static_cast<std::uint32_t>(m_serverTimeOffset));
    if (out.good())
        send(buffer, out.pos());
    if (TimeSyncRecord* record = m_provider.getTimeSyncRecord())
        *record = {m_provider.getOnlineSeconds(), 0};
}

int EntityMoveSystem::sendMoveOption(std::uint8_t value)
{
    std::uint8_t buffer[4096];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << std::uint8_t(2) << std::uint8_t(0) << std::uint8_t(9) << value;
    if (!out.good())
        return static_cast<int>(out.state());
    IClientSocketClient* socket = m_provider.getClientSocket();
    if (!socket)
    {
        CLIENT_LOG_E("[EntityMoveSystem::sendMoveOption]no game connection");
        return 0;
    }
    return socket->send(buffer, static_cast<std::int32_t>(out.pos()));
}

void EntityMoveSystem::toggleAutoEncounter()
{
    IEntity* e = entity();
    if (!e)
    {
        m_autoEncounter = false;
        return;
    }
    if (!m_autoEncounter)
    {
        if (e->getPropInt(kPropEncounterCount, 0) < 1)
            return;
        auto* team = entitySystemOf<IEntityTeamSystem>(e, SystemKindTeam);
        if (team && team->getMemberState(e->getId()) == 2)
        {
            if (ITipMsg* tips = m_provider.getTipMsg())
                tips->show(m_entityHandle, kTipTeamMember);
            else
                CLIENT_LOG_E("[EntityMoveSystem::toggleAutoEncounter]no tip messages for tip %d", kTipTeamMember);
            return;
        }
        IRegionManager* regions = m_provider.getRegionManager();
        IRegionData* region = regions ? regions->getRegion(e->getPropInt(EntityPropRegion, 0)) : nullptr;
        if (!region || region->getAreaType() != 1)
        {
            if (ITipMsg* tips = m_provider.getTipMsg())
                tips->show(m_entityHandle, kTipRegion);
            else
                CLIENT_LOG_E("[EntityMoveSystem::toggleAutoEncounter]no tip messages for tip %d", kTipRegion);
            return;
        }
        if (e->getPropInt(EntityPropLifeState, 0) == 1)
            return;
    }
    m_autoEncounter = !m_autoEncounter;
    m_encounterCentreX = e->getPropInt(EntityPropMapX, 0);
    m_encounterCentreY = e->getPropInt(EntityPropMapY, 0);
    stopMoving(true, 100, true);
    std::uint8_t buffer[64];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << std::uint8_t(2) << std::uint8_t(0) << std::uint8_t(28) << std::uint8_t(m_autoEncounter ? 1 : 0);
    if (out.good())
        send(buffer, out.pos());
    if (IAutoPathFinding* automatic = m_provider.getAutoPathFinding())
        automatic->stop();
}

void EntityMoveSystem::pickEncounterTarget()
{
    IEntity* e = entity();
    if (!e || e->getPropInt(EntityPropLifeState, 0) == 1 || e->getPropInt(EntityPropBattleSceneId, 0) != 0)
        return;
    const std::uint32_t sx = draw();
    const std::uint32_t sy = draw();
    const std::uint32_t ox = draw();
    const std::uint32_t oy = draw();
    const auto offset = [](std::uint32_t side, std::uint32_t amount)
    { return (side & 1u) ? 3 + static_cast<std::int32_t>(amount % 3u) : -3 - static_cast<std::int32_t>(amount % 3u); };
    std::int32_t x = m_encounterCentreX + offset(sx, ox);
    std::int32_t y = m_encounterCentreY + offset(sy, oy);
    if (x < 1)
        x = 1;
    if (y < 1)
        y = 1;
    moveToPosition(x, y);
}

void EntityMoveSystem::onServerMsgAutoEncounterEnd()
{
    m_autoEncounter = false;
    stopMoving(true, 100, true);
}

void EntityMoveSystem::onServerMsgAutoEncounterCount(const std::uint8_t* data, std::int32_t length)
{
    if (!checkMsgLength(5, length))
        return;
    if (IEntity* e = entity())
        e->setPropInt(kPropEncounterCount, readAt<std::int32_t>(data, 1));
}
