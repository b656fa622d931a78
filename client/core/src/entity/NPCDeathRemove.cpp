#include "client/core/entity/NPCDeathRemove.h"

#include "client/battle/IEntityBattleSceneSystem.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/entity/IEntityFactory.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/tables/IBiologySystemCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/MonsterCfgRecord.h"
#include "platform/time/Clock.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/timer/ITimeAxis.h"

#include <cstring>

NPCDeathRemove::NPCDeathRemove(IGlobalProvider& provider, IEntityFactory& factory)
    : m_provider(provider), m_factory(factory),
      m_tickSource([] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); })
{
}

NPCDeathRemove::~NPCDeathRemove() = default;

bool NPCDeathRemove::startTimer()
{
    Tessel::ITimeAxis* axis = m_provider.getTimeAxisProxy();
    if (!axis)
    {
        CLIENT_LOG_E("[NPCDeathRemove::startTimer]no time axis");
        return false;
    }
    return axis->setTimer(TimerId, this, TimerIntervalMs, "NPC删除", Tessel::ITimeAxis::Forever);
}

void NPCDeathRemove::queue(std::uint32_t handle)
{
    m_pending.push_back(Pending{handle, m_tickSource()});
}

void NPCDeathRemove::watch(std::uint32_t handle)
{
    IEntity* entity = findEntityByHandle(handle);
    if (!entity)
        return;
    Tessel::EventServer* events = entity->getEventServer();
    if (!events)
        return;
    Tessel::EventServerDelegatePtr death(
        new Tessel::EventServerDelegateTemplate<NPCDeathRemove>(&NPCDeathRemove::onEvent63, this));
    events->subscribe(CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH, &death);
    Tessel::EventServerDelegatePtr hitFly(
        new Tessel::EventServerDelegateTemplate<NPCDeathRemove>(&NPCDeathRemove::onEvent66, this));
    events->subscribe(CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_FINISH, &hitFly);
}

bool NPCDeathRemove::handleOf(const Tessel::EventData* args, std::uint32_t& handle)
{
    if (!args || !args->data || args->size < static_cast<std::int32_t>(sizeof(handle)))
        return false;
    std::memcpy(&handle, args->data, sizeof(handle));
    return true;
}

std::int32_t NPCDeathRemove::onEvent63(const Tessel::EventData* args)
{
    std::uint32_t handle = 0;
    if (!handleOf(args, handle))
        return 0;
    IEntity* entity = findEntityByHandle(handle);
    if (!entity)
        return 0;
    IEntityBattleSceneSystem* battle =
        entitySystemOf<IEntityBattleSceneSystem>(entity, SystemKindBattleScene);
    if (!battle || battle->isHeld())
        return 0;
    if (!staysAfterDeath(entity->getPropInt(EntityPropMonsterId, 0)))
        queue(handle);
    return 0;
}

std::int32_t NPCDeathRemove::onEvent66(const Tessel::EventData* args)
{
    std::uint32_t handle = 0;
    if (handleOf(args, handle))
        queue(handle);
    return 0;
}

bool NPCDeathRemove::staysAfterDeath(std::int32_t monsterId)
{
    IConfigFileMgr* tables = m_provider.getConfigFileMgr();
    IBiologySystemCfg* biology = tables ? tables->getBiologyTableCfg() : nullptr;
    if (!biology)
    {
        CLIENT_LOG_E("[NPCDeathRemove::onEvent63]no monster table");
        return false;
    }
    const MonsterCfgRecord* monster = biology->findMonster(monsterId);
    return monster && monster->removeAfterDeath != 1;
}

std::int32_t NPCDeathRemove::onTimer(std::uint32_t)
{
    const std::uint32_t now = m_tickSource();
    for (auto it = m_pending.begin(); it != m_pending.end();)
    {
        if (!findEntityByHandle(it->handle))
        {
            it = m_pending.erase(it);
            continue;
        }
        // Elapsed time, so a tick count that wraps does not hold an NPC for ever.
        if (now - it->queuedAt < RemoveDelayMs)
        {
            ++it;
            continue;
        }
        const std::uint32_t handle = it->handle;
        it = m_pending.erase(it);
        m_factory.removeEntity(handle, true);
    }
    return 0;
}
