// State bits, visibility and the timers of an entity.
#include "client/entities/Entity.h"
#include "client/entities/LogOnce.h"
#include "client/entities/StateRuleTable.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityCreateKind.h"
#include "client/entity/EntityEventArgs.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntityTeamSystem.h"
#include "client/entity/IGameLiving.h"
#include "client/battle/IEntityBattleSceneSystem.h"
#include "client/progression/IEntityMissionSystem.h"
#include "client/progression/ISmallGameSys.h"
#include "client/tables/IBiologySystemCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/MonsterCfgRecord.h"
#include "client/ui/ISysOperation.h"
#include "tessel/stream/oStreambuffer.h"

namespace
{
// Systems and tables missing for the whole run: said once each.
bool g_noSmallGameLogged = false;
bool g_noBattleLogged = false;
bool g_noMissionsLogged = false;
bool g_noCreaturesLogged = false;

void logMissingOnce(bool& logged, const char* text)
{
    logOnce(::Client::instance(), logged, text);
}

const std::int32_t kOptionOthersHidden = 8;
const std::uint32_t kRequestBufferSize = 4096;

// Display option 8: other players outside the team and other players' pets hidden.
bool othersHidden(IGlobalProvider& provider)
{
    ISysOperation* settings = provider.getSysOperation();
    std::uint8_t value = 0;
    return settings && settings->getOptionSwitch(kOptionOthersHidden, value) && value == 1;
}
} // namespace

bool Entity::hasState(std::int32_t state)
{
    return (m_stateMask & (1u << (state & 31))) != 0;
}

bool Entity::findBlockingState(std::int32_t candidate, std::int32_t& blocker)
{
    return StateRuleTable::instance().findBlocking(candidate, m_stateMask, blocker);
}

void Entity::fireStateChange(std::uint32_t oldMask)
{
    EntityStateChangeArgs change;
    change.handle = getId();
    change.oldMask = oldMask;
    change.newMask = m_stateMask;
    const Tessel::EventData args{&change, static_cast<std::int32_t>(sizeof(change))};
    m_events.fire(CLIENT_EVENTID_ENTITY_STATE_CHANGED, &args);
}

void Entity::sendStateRequest(std::int32_t state, bool add)
{
    std::uint8_t buffer[kRequestBufferSize];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << std::uint8_t(2) << std::uint8_t(78) << std::uint8_t(0) << std::uint8_t(add ? 1 : 0) << state;
    if (!out.good())
        return;
    send(buffer, static_cast<std::int32_t>(out.pos()));
}

void Entity::addState(std::int32_t state, bool sendRequest)
{
    // With a request the server decides; the mask follows its answer.
    if (sendRequest)
    {
        sendStateRequest(state, true);
        return;
    }
    const std::uint32_t bit = 1u << (state & 31);
    if (m_stateMask & bit)
        return;
    const std::uint32_t old = m_stateMask;
    m_stateMask |= bit;
    fireStateChange(old);
}

void Entity::removeState(std::int32_t state, bool sendRequest)
{
    if (sendRequest)
    {
        sendStateRequest(state, false);
        return;
    }
    const std::uint32_t bit = 1u << (state & 31);
    if (!(m_stateMask & bit))
        return;
    const std::uint32_t old = m_stateMask;
    m_stateMask &= ~bit;
    fireStateChange(old);
}

void Entity::setStateMask(std::uint32_t mask)
{
    if (mask == m_stateMask)
        return;
    const std::uint32_t old = m_stateMask;
    m_stateMask = mask;
    fireStateChange(old);
}

bool Entity::testServerState(std::uint32_t mask)
{
    return (mask & static_cast<std::uint32_t>(getPropInt(EntityPropServerState, 0))) != 0;
}

void Entity::setViewVisible(bool visible)
{
    if (m_view)
        m_view->setVisible(visible);
}

IEntity* Entity::mainPlayer()
{
    return m_provider.getMainPlayer();
}

bool Entity::isTeammateOfMainPlayer()
{
    IEntity* player = mainPlayer();
    auto* team = player ? dynamic_cast<IEntityTeamSystem*>(player->getSystem(4)) : nullptr;
    return team && team->findMember(getId()) != 0;
}

bool Entity::finalVisibilityHides()
{
    IEntity* player = mainPlayer();
    if (!player)
        return false;
    if (auto* games = dynamic_cast<ISmallGameSys*>(player->getSystem(SystemKindSmallGame)))
    {
        if (games->getGameStateFlag() != 0)
            return true;
    }
    else
    {
        logMissingOnce(g_noSmallGameLogged, "[Entity::refreshVisibility]the main player has no mini-game system");
    }
    auto* battle = dynamic_cast<IEntityBattleSceneSystem*>(player->getSystem(SystemKindBattleScene));
    if (!battle)
    {
        logMissingOnce(g_noBattleLogged, "[Entity::refreshVisibility]the main player has no battle-scene system");
        return false;
    }
    // A main player watching a battle sees only who fights in it.
    const std::int32_t watcher = player->getId();
    if (battle->isInFirstIdSet(watcher) || battle->isInSecondIdSet(watcher))
        return !battle->isInGrid(getId());
    return false;
}

const std::vector<MonsterTriple>* Entity::visibilityConditions()
{
    IConfigFileMgr* tables = m_provider.getConfigFileMgr();
    IBiologySystemCfg* creatures = tables ? tables->getBiologyTableCfg() : nullptr;
    if (!creatures)
    {
        logMissingOnce(g_noCreaturesLogged, "[Entity::isVisibleByMission]no creature table");
        return nullptr;
    }
    // The creature row's column 65: the mission conditions under which the NPC shows.
    const MonsterCfgRecord* row = creatures->findMonster(getPropInt(EntityPropMonsterId, 0));
    return row ? &row->triples65 : nullptr;
}

bool Entity::anyConditionHolds(IEntity& player, const std::vector<MonsterTriple>& conditions)
{
    auto* missions = dynamic_cast<IEntityMissionSystem*>(player.getSystem(SystemKindMission));
    if (!missions)
    {
        logMissingOnce(g_noMissionsLogged, "[Entity::isVisibleByMission]the main player has no mission system");
        return false;
    }
    for (const MonsterTriple& c : conditions)
    {
        if (missions->checkCondition(c.a, c.b, c.c))
            return true;
    }
    return false;
}

bool Entity::isVisibleByMission()
{
    IEntity* player = mainPlayer();
    if (getPropInt(EntityPropKind, 0) != EntityKindNpc || !player)
        return true;
    const std::vector<MonsterTriple>* conditions = visibilityConditions();
    return !conditions || conditions->empty() || anyConditionHolds(*player, *conditions);
}

void Entity::refreshVisibility(bool checkBattle, bool apply)
{
    IEntity* player = mainPlayer();
    const std::int32_t kind = getPropInt(EntityPropKind, 0);
    if (!player || kind < EntityKindPlayer || kind > EntityKindLogicObject)
        return;
    const std::int32_t playerScene = player->getPropInt(EntityPropBattleSceneId, 0);
    const bool battleMismatch =
        checkBattle && playerScene != 0 && playerScene != getPropInt(EntityPropBattleSceneId, 0);

    switch (kind)
    {
    case EntityKindPlayer:
        if (battleMismatch)
        {
            setViewVisible(false);
            return;
        }
        if (apply)
            setViewVisible(othersHidden(m_provider) ? isTeammateOfMainPlayer() : true);
        break;
    case EntityKindPet:
        if (battleMismatch)
        {
            setViewVisible(false);
            return;
        }
        if (apply)
        {
            const bool hidden = othersHidden(m_provider);
            IEntity* owner = findEntityByHandle(static_cast<std::uint32_t>(getPropInt(EntityPropPetOwner, 0)));
            if (owner)
                setViewVisible(hidden ? owner == player : true);
            else
                setViewVisible(!hidden);
        }
        break;
    default:
        if (!isVisibleByMission() || battleMismatch)
        {
            setViewVisible(false);
            return;
        }
        setViewVisible(true);
        break;
    }
    if (finalVisibilityHides())
        setViewVisible(false);
}

void Entity::refreshAliveEffect()
{
    const std::int32_t kind = getPropInt(EntityPropKind, 0);
    const char* group = kind == EntityKindPlayer ? "New_PC_Deathed0"
                        : (kind == EntityKindNpc || kind == EntityKindPet) ? "New_NPC_Deathed"
                                                                           : nullptr;
    if (!group || !m_view || getPropInt(EntityPropLifeState, 0) != 0 || isDeadActionPlaying())
        return;
    // Started once: the timer asks every half second.
    if (!m_view->hasAutoGroup(group))
        m_view->playAutoGroup(group);
}

void Entity::onNpcVisibilityTimer()
{
    if (getPropInt(EntityPropKind, 0) != EntityKindNpc)
        return;
    IEntity* player = mainPlayer();
    if (!player)
        return;
    // An NPC outside the battle the main player fights in or watches is hidden.
    if (auto* battle = dynamic_cast<IEntityBattleSceneSystem*>(player->getSystem(SystemKindBattleScene)))
    {
        const std::int32_t me = player->getId();
        const bool involved =
            battle->isInGrid(me) || battle->isInFirstIdSet(me) || battle->isInSecondIdSet(me);
        if (involved && !battle->isInGrid(getId()))
        {
            setViewVisible(false);
            return;
        }
    }
    if (getPropInt(EntityPropBattleSceneId, 0) != 0)
        return;
    if (player->getPropInt(EntityPropBattleSceneId, 0) != 0)
    {
        setViewVisible(false);
        return;
    }
    // Without visibility conditions nothing changes.
    if (const std::vector<MonsterTriple>* conditions = visibilityConditions())
        setViewVisible(conditions->empty() || anyConditionHolds(*player, *conditions));
}

std::int32_t Entity::onTimer(std::uint32_t id)
{
    if (id == static_cast<std::uint32_t>(TimerAlive))
    {
        if (getPropInt(EntityPropBattleSceneId, 0) == 0)
            refreshAliveEffect();
    }
    else if (id == static_cast<std::uint32_t>(TimerNpcVisibility))
    {
        onNpcVisibilityTimer();
    }
    return 0;
}
