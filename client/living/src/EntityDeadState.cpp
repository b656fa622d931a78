#include "client/living/EntityDeadState.h"

#include "LifeGroups.h"
#include "client/battle/IEntityBattleSceneSystem.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityCreateKind.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IGameLiving.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/entity/IModelCfg.h"
#include "client/living/EntityLifeState.h"
#include "client/ui/IMainPlayerReliveBoxUI.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupStateWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"

#include <cstdio>

namespace
{
IEntity* findEntity(std::int32_t handle)
{
    return handle != 0 ? findEntityByHandle(static_cast<std::uint32_t>(handle)) : nullptr;
}
} // namespace

EntityDeadState::EntityDeadState(IGlobalProvider& provider) : m_provider(provider) {}

EntityDeadState::~EntityDeadState()
{
    TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "EntityDeadState::~EntityDeadState  entityID:%d,effectName:%s destroy ",
               m_handle, m_effectName.c_str());
    if (Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider))
        groups->destoryGroupState(Ogre::TOgreName(m_effectName));
}

void EntityDeadState::init(std::int32_t handle, bool startDead)
{
    m_handle = handle;
    if (!startDead)
        return;
    IEntity* entity = findEntity(handle);
    IGameLiving* view = entity ? entity->getView() : nullptr;
    if (view && entity->getPropInt(EntityPropKind, 0) == EntityKindPlayer)
        view->playAutoGroup("New_PC_Death0");
}

bool EntityDeadState::playDeadAction()
{
    if (m_playing)
        return false;
    IEntity* entity = findEntity(m_handle);
    if (!entity || !m_provider.getMainPlayer())
        return true;
    if (m_life)
        m_life->stopCurrentAction();
    auto* battle = entitySystemOf<IEntityBattleSceneSystem>(entity, SystemKindBattleScene);
    const bool skip = battle && battle->isCoverBlocked();
    IGameLiving* view = entity->getView();
    if (view)
        view->hideBloodBar();
    bool endsAtOnce = false;
    if (!skip && view)
    {
        m_playing = true;
        char name[64];
        std::snprintf(name, sizeof name, "EntityDeadActionEntityID%d", m_handle);
        ModelCfgRecord row;
        if (IModelCfg* models = m_provider.getModelCfg())
            row = models->query(entity->getPropInt(EntityPropModelId, 0));
        m_effectName = name;
        endsAtOnce = !LifeGroups::playOnModel(
            m_provider, name, row.lateTexts[0].c_str(), view->getModelView(), this, m_handle,
            "EntityDeadState::enter  play dead action Failed entityID:%d ",
            "EntityDeadState::enter  play dead action entityID:%d  NumStates:%d",
            "EntityDeadState::enter  play dead action entityID:%d,effectName:%s  ");
    }
    LifeGroups::fireHandleEvent(*entity, CLIENT_EVENTID_ENTITY_DEAD);
    if (endsAtOnce)
        onGroupPlayEnd();
    return true;
}

void EntityDeadState::onGroupPlayEnd()
{
    m_effectName.clear();
    IEntity* entity = findEntity(m_handle);
    if (entity && entity == m_provider.getMainPlayer() && entity->getPropInt(EntityPropBattleSceneId, 0) == 0)
    {
        IMainPlayerProvider* windows = m_provider.getMainPlayerProvider();
        IMainPlayerReliveBoxUI* box = windows ? windows->getMainPlayerReliveBoxUI() : nullptr;
        if (box)
            box->show(true);
        else
            CLIENT_LOG_E("[EntityDeadState]no relive box for the main player %d", m_handle);
    }
    if (!m_playing)
        return;
    m_playing = false;
    if (entity)
        LifeGroups::fireHandleEvent(*entity, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH);
    TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "EntityDeadState::stopCurrentAction  play dead action finish:%d  ",
               m_handle);
}

void EntityDeadState::stopCurrentAction()
{
    if (!m_playing)
        return;
    TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "EntityDeadState::stopCurrentAction  play dead action stop:%d  ",
               m_handle);
    if (Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider))
        groups->destoryGroupState(Ogre::TOgreName(m_effectName));
    m_playing = false;
    m_effectName.clear();
    if (IEntity* entity = findEntity(m_handle))
        LifeGroups::fireHandleEvent(*entity, CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH);
}
