#include "client/scenesystems/navigation/AutoPathFinding.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IEntityMoveSystem.h"
#include "client/entity/IGameLiving.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/scene/GridDirection.h"
#include "client/scene/IGameScene.h"
#include "client/scene/ILogicObjSystem.h"
#include "client/scene/IMapUnitMgr.h"
#include "client/entity/IEntityTeamSystem.h"
#include "client/social/IMutualSystem.h"
#include "client/tables/IGlobalCfg.h"
#include "client/ui/IMainPlayerWorldMap.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/property/CPropertySet.h"
#include "tessel/timer/ITimeAxis.h"

#include <cmath>
#include <cstdlib>

namespace
{
const std::uint32_t kTimerId = 0;
const char* const kTimerName = "AutoPathFinding";
const std::int32_t kEntityNpc = 2;
const std::int32_t kEntityLogicObject = 4;
const std::int32_t kTargetNpc = 0;
const std::int32_t kTargetLogicObject = 1;
const std::int32_t kMemberStateMember = 2;
const std::int32_t kLifeStateDead = 1;
const std::uint8_t kAutoFlag = 1;
const std::uint8_t kKeepDirection = 100;

using Handler = std::int32_t (AutoPathFinding::*)(const Tessel::EventData*);

void subscribeOn(Tessel::EventServer* server, std::uint32_t eventId, Handler handler, AutoPathFinding* target,
                 bool subscribe)
{
    if (!server)
        return;
    Tessel::EventServerDelegatePtr holder(new Tessel::EventServerDelegateTemplate<AutoPathFinding>(handler, target));
    if (subscribe)
        server->subscribe(eventId, &holder);
    else
        server->unsubscribe(eventId, &holder);
}

bool isDead(IEntity& player)
{
    return player.getPropInt(EntityPropLifeState, 0) == kLifeStateDead;
}

bool isTarget(IEntity& entity, std::int32_t targetKind, std::int32_t targetId)
{
    const std::int32_t type = entity.getPropInt(EntityPropKind, 0);
    if (targetKind == kTargetNpc)
        return type == kEntityNpc && entity.getPropInt(EntityPropMonsterId, 0) == targetId;
    if (targetKind == kTargetLogicObject)
        return type == kEntityLogicObject && entity.getPropInt(EntityPropTableId, 0) == targetId;
    return false;
}

bool withinCells(IEntity& a, IEntity& b, std::int32_t range)
{
    return std::abs(a.getCellX() - b.getCellX()) <= range && std::abs(a.getCellY() - b.getCellY()) <= range;
}
} // namespace

AutoPathFinding::AutoPathFinding(IGlobalProvider& provider) : m_provider(provider) {}

AutoPathFinding::~AutoPathFinding()
{
    m_route.clear();
}

void AutoPathFinding::subscribeEvents()
{
    Tessel::EventServer* events = m_provider.getEventServer();
    subscribeOn(events, CLIENT_EVENTID_GLOBAL_MAINPLAYER_CREATE, &AutoPathFinding::onMainPlayerCreate, this, true);
    subscribeOn(events, CLIENT_EVENTID_GLOBAL_MAINPLAYER_DESTROY, &AutoPathFinding::onMainPlayerDestroy, this, true);
    subscribeOn(events, CLIENT_EVENTID_GLOBAL_GO_TO_OTHER_LINE, &AutoPathFinding::onGoToOtherLine, this, true);
}

void AutoPathFinding::unsubscribeEvents()
{
    Tessel::EventServer* events = m_provider.getEventServer();
    subscribeOn(events, CLIENT_EVENTID_GLOBAL_MAINPLAYER_CREATE, &AutoPathFinding::onMainPlayerCreate, this, false);
    subscribeOn(events, CLIENT_EVENTID_GLOBAL_MAINPLAYER_DESTROY, &AutoPathFinding::onMainPlayerDestroy, this, false);
    subscribeOn(events, CLIENT_EVENTID_GLOBAL_GO_TO_OTHER_LINE, &AutoPathFinding::onGoToOtherLine, this, false);
}

void AutoPathFinding::subscribePlayerEvents(IEntity* player, bool subscribe)
{
    Tessel::EventServer* events = player ? player->getEventServer() : nullptr;
    subscribeOn(events, CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE, &AutoPathFinding::onLeaveBattleScene, this,
                subscribe);
    subscribeOn(events, CLIENT_EVENTID_ENTITY_TRANS_END, &AutoPathFinding::onTransEnd, this, subscribe);
    subscribeOn(events, CLIENT_EVENTID_ENTITY_MOVE_END, &AutoPathFinding::onMoveEnd, this, subscribe);
}

void AutoPathFinding::stop()
{
    m_approachTarget = false;
    if (Tessel::ITimeAxis* timers = m_provider.getTimeAxisProxy())
        timers->killTimer(kTimerId, this);
    if (!m_running)
        return;
    m_running = false;
    m_route.clear();
    m_hasTarget = false;
    m_targetId = 0;
    m_nextPoint = Point();
    m_destination = Point();
}

bool AutoPathFinding::findPath(std::int32_t mapId, std::int32_t x, std::int32_t y, std::int32_t)
{
    return startWalk(mapId, x, y, false, 0, 0);
}

bool AutoPathFinding::findPathToTarget(std::int32_t mapId, std::int32_t x, std::int32_t y, std::int32_t targetKind,
                                       std::int32_t targetId, std::int32_t)
{
    return startWalk(mapId, x, y, true, targetKind, targetId);
}

void AutoPathFinding::setNextPoint(float x, float y)
{
    m_nextPoint.x = x;
    m_nextPoint.y = y;
}

bool AutoPathFinding::startWalk(std::int32_t mapId, std::int32_t x, std::int32_t y, bool toTarget,
                                std::int32_t targetKind, std::int32_t targetId)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return false;
    if (IEntityMoveSystem* move = entitySystemOf<IEntityMoveSystem>(player, SystemKindMove))
        if (!move->checkActorIsInBlockTile())
            return false;
    // From here on a refused walk leaves the earlier one cancelled.
    stop();
    if (player->getPropInt(EntityPropBattleSceneId, 0) != 0 || isDead(*player))
        return false;
    IEntityTeamSystem* team = entitySystemOf<IEntityTeamSystem>(player, SystemKindTeam);
    if (!team)
    {
        CLIENT_LOG_E("AutoPathFinding::findPath the main player has no team system");
        return false;
    }
    if (team->getMemberState(m_provider.getMainPlayerId()) == kMemberStateMember)
        return false;

    const std::int32_t currentMap = player->getPropInt(EntityPropMapId, 0);
    const std::int32_t cx = static_cast<std::int32_t>(player->getViewX());
    const std::int32_t cy = static_cast<std::int32_t>(player->getViewY());
    if (toTarget && targetId != 0 && mapId == currentMap && std::abs(x - cx) <= NearTargetWindow &&
        std::abs(y - cy) <= NearTargetWindow && meetTarget(targetKind, targetId, false))
        return true;

    IMapUnitMgr* units = m_provider.getMapUnitMgr();
    if (!units)
    {
        CLIENT_LOG_E("AutoPathFinding::findPath no map units");
        return false;
    }
    std::int32_t point[2] = {0, 0};
    std::int32_t medium = 0;
    if (!units->getPathFromMapUnit(currentMap, cx, cy, mapId, x, y, m_route, point, medium))
        return false;

    if (medium != 0)
    {
        // Another map unit: the walk ends at the medium NPC of this one.
        m_hasTarget = true;
        m_targetKind = kTargetNpc;
        m_targetId = medium;
    }
    else if (toTarget)
    {
        m_hasTarget = true;
        m_targetKind = targetKind;
        m_targetId = targetId;
    }
    else
        m_hasTarget = false;
    if (toTarget)
        m_approachTarget = true;
    m_destination.x = static_cast<float>(point[0]);
    m_destination.y = static_cast<float>(point[1]);
    m_running = true;

    if (mapId == currentMap && cx == point[0] && cy == point[1])
        checkArrival();
    else
        continueWalk();
    return true;
}

void AutoPathFinding::requestWalk(std::int32_t stopShort)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return;
    EntityGroundPoint target;
    target.x = m_nextPoint.x;
    target.y = m_nextPoint.y;
    player->requestMoveTo(target, kAutoFlag, stopShort);
}

void AutoPathFinding::continueWalk()
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player || m_route.empty())
        return;
    if (m_route.size() == 1)
    {
        m_nextPoint = m_destination;
        requestWalk(m_approachTarget ? StopShortCells : 0);
        return;
    }
    if (player->getPropInt(EntityPropMapId, 0) != m_route[0])
        return;
    IMapUnitMgr* units = m_provider.getMapUnitMgr();
    std::int32_t exit[2] = {0, 0};
    if (!units || !units->getExitPoint(m_route[0], m_route[1], exit))
    {
        stop();
        return;
    }
    m_nextPoint.x = static_cast<float>(exit[0]);
    m_nextPoint.y = static_cast<float>(exit[1]);
    requestWalk(0);
}

void AutoPathFinding::checkArrival()
{
    IEntity* player = m_provider.getMainPlayer();
    if (!m_running || !player)
        return;
    const float px = player->getViewX();
    const float py = player->getViewY();
    if (m_route.size() != 1 || m_route[0] != player->getPropInt(EntityPropMapId, 0))
        return;
    const bool sameCell = static_cast<std::int32_t>(px) == static_cast<std::int32_t>(m_destination.x) &&
                          static_cast<std::int32_t>(py) == static_cast<std::int32_t>(m_destination.y);
    const bool near = std::abs(px - m_destination.x) <= ArrivalTolerance &&
                      std::abs(py - m_destination.y) <= ArrivalTolerance;
    if (!sameCell && !near)
        return;
    if (m_hasTarget)
        meetTarget(m_targetKind, m_targetId, true);
    stop();
}

std::int32_t AutoPathFinding::interactionRange()
{
    IGlobalCfg* settings = m_provider.getGlobalCfg();
    return settings ? settings->getProperties().getInt(InteractionRangeKey, 0) : 0;
}

bool AutoPathFinding::meetTarget(std::int32_t targetKind, std::int32_t targetId, bool onArrival)
{
    IEntity* player = m_provider.getMainPlayer();
    IGameScene* scene = m_provider.getGameScene();
    if (!player || !scene)
    {
        if (!scene)
            CLIENT_LOG_E("AutoPathFinding::meetTarget no game scene");
        return false;
    }
    for (std::int32_t handle : scene->getEntityList())
    {
        IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(handle));
        if (!entity || !isTarget(*entity, targetKind, targetId))
            continue;
        // The first entity that matches decides, in range or not.
        if (targetKind == kTargetNpc)
        {
            if (!withinCells(*entity, *player, interactionRange()))
                return false;
            IMutualSystem* mutual = entitySystemOf<IMutualSystem>(player, SystemKindMutual);
            if (!mutual)
            {
                CLIENT_LOG_E("AutoPathFinding::meetTarget the main player has no NPC interaction system");
                return false;
            }
            mutual->requestInteraction(entity->getId(), 0);
            face(*player, *entity);
            return true;
        }
        ILogicObjSystem* object = entitySystemOf<ILogicObjSystem>(entity, SystemKindLogicObject);
        if (!object || !object->canOperate())
            return false;
        if (!withinCells(*entity, *player, static_cast<std::int32_t>(object->getOperatingRange())))
            return false;
        if (onArrival)
        {
            face(*player, *entity);
            object->operate();
        }
        else
        {
            object->operate();
            face(*player, *entity);
        }
        return true;
    }
    return false;
}

void AutoPathFinding::face(IEntity& player, IEntity& target)
{
    GridDirection code = 0;
    if (!calcGridDirection(player.getCellX(), player.getCellY(), target.getCellX(), target.getCellY(), code))
        return;
    if (IGameLiving* view = player.getView())
        view->setDirection((static_cast<float>(code) - 3.0f) * 3.14f * 0.25f);
    if (IEntityMoveSystem* move = entitySystemOf<IEntityMoveSystem>(&player, SystemKindMove))
        move->stopMoving(true, code, true);
}

std::int32_t AutoPathFinding::onTransEnd(const Tessel::EventData*)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!m_running || !player)
        return 0;
    const std::int32_t map = player->getPropInt(EntityPropMapId, 0);
    if (!m_route.empty() && m_route[0] == map)
    {
        checkArrival();
        continueWalk();
    }
    else if (m_route.size() >= 2 && m_route[1] == map)
    {
        m_route.erase(m_route.begin());
        continueWalk();
    }
    else
    {
        // A map the route does not expect: halt without telling the server.
        if (IEntityMoveSystem* move = entitySystemOf<IEntityMoveSystem>(player, SystemKindMove))
            move->stopMoving(false, kKeepDirection, true);
        stop();
    }
    return 0;
}

std::int32_t AutoPathFinding::onLeaveBattleScene(const Tessel::EventData*)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player || !m_running)
        return 0;
    if (isDead(*player))
    {
        stop();
        return 0;
    }
    Tessel::ITimeAxis* timers = m_provider.getTimeAxisProxy();
    if (!timers)
    {
        CLIENT_LOG_E("AutoPathFinding::onLeaveBattleScene no time axis");
        return 0;
    }
    timers->setTimer(kTimerId, this, ResumeDelayMs, kTimerName, 1);
    return 0;
}

std::int32_t AutoPathFinding::onTimer(std::uint32_t)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player || !m_running)
        return 0;
    if (isDead(*player))
    {
        stop();
        return 0;
    }
    checkArrival();
    continueWalk();
    return 0;
}

std::int32_t AutoPathFinding::onMoveEnd(const Tessel::EventData*)
{
    checkArrival();
    return 0;
}

std::int32_t AutoPathFinding::onMainPlayerCreate(const Tessel::EventData*)
{
    m_running = false;
    m_route.clear();
    subscribePlayerEvents(m_provider.getMainPlayer(), true);
    return 0;
}

std::int32_t AutoPathFinding::onMainPlayerDestroy(const Tessel::EventData*)
{
    stop();
    m_running = false;
    m_route.clear();
    subscribePlayerEvents(m_provider.getMainPlayer(), false);
    return 0;
}

std::int32_t AutoPathFinding::onGoToOtherLine(const Tessel::EventData*)
{
    stop();
    IMainPlayerProvider* windows = m_provider.getMainPlayerProvider();
    IMainPlayerWorldMap* worldMap = windows ? windows->getMainPlayerWorldMap() : nullptr;
    if (!worldMap)
    {
        CLIENT_LOG_E("AutoPathFinding::onGoToOtherLine no world map window");
        return 0;
    }
    worldMap->hidePath();
    return 0;
}
