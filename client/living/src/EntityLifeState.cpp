#include "client/living/EntityLifeState.h"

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
#include "client/living/EntityDeadState.h"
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

// 0 for the first side's two rows, 1 for the second's, -1 outside the grid.
int sideOf(IEntityBattleSceneSystem& battle, std::int32_t handle)
{
    std::int32_t row = 0;
    std::int32_t column = 0;
    if (handle == 0 || !battle.findInGrid(handle, row, column))
        return -1;
    return row < 2 ? 0 : 1;
}
} // namespace

EntityLifeState::EntityLifeState(IGlobalProvider& provider) : m_provider(provider) {}

EntityLifeState::~EntityLifeState()
{
    if (Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider))
        groups->destoryGroupState(Ogre::TOgreName(m_effectName));
}

void EntityLifeState::enter()
{
    IEntity* entity = findEntity(m_handle);
    if (!entity)
        return;
    if (m_dead)
        m_dead->stopCurrentAction();
    const std::int32_t kind = entity->getPropInt(EntityPropKind, 0);
    IGameLiving* view = entity->getView();
    bool endsAtOnce = false;
    if (view)
    {
        const char* group = kind == EntityKindPlayer ? "New_PC_Deathed0" : "New_NPC_Deathed";
        if (kind == EntityKindPlayer)
            if (Ogre::IModelViewWrapper* model = view->getModelView())
                model->stop(Ogre::TOgreName("New_PC_Death0"));
        m_playing = true;
        char name[64];
        std::snprintf(name, sizeof name, "EntityLifeStatePlayReliveAction%d", m_handle);
        m_effectName = name;
        endsAtOnce = !LifeGroups::playOnModel(m_provider, name, group, view->getModelView(), this, m_handle,
                                              "EntityLifeState::enter  play relive action Failed entityID:%d ",
                                              "EntityLifeState::enter  play relive action entityID:%d  NumStates:%d",
                                              nullptr);
    }
    if (entity == m_provider.getMainPlayer())
    {
        IMainPlayerProvider* windows = m_provider.getMainPlayerProvider();
        if (IMainPlayerReliveBoxUI* box = windows ? windows->getMainPlayerReliveBoxUI() : nullptr)
            box->show(false);
        if (entity->getPropInt(EntityPropBattleSceneId, 0) != 0 && view)
        {
            char text[32];
            std::snprintf(text, sizeof text, "+:%d", entity->getPropInt(EntityPropHp, 0));
            view->addFloatingText(text, 1, false, false, nullptr, 0);
        }
    }
    if (kind == EntityKindPlayer || kind == EntityKindPet)
    {
        IEntity* player = m_provider.getMainPlayer();
        auto* battle = entitySystemOf<IEntityBattleSceneSystem>(player, SystemKindBattleScene);
        if (battle && view && battle->isInGrid(m_handle))
        {
            const int side = sideOf(*battle, m_handle);
            if (side >= 0 && side == sideOf(*battle, player->getPropInt(EntityPropHandle, 0)))
                view->showBloodBar();
        }
    }
    LifeGroups::fireHandleEvent(*entity, CLIENT_EVENTID_ENTITY_RELIVE);
    if (endsAtOnce)
        onGroupPlayEnd();
}

void EntityLifeState::onGroupPlayEnd()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_effectName.clear();
    if (IEntity* entity = findEntity(m_handle))
        LifeGroups::fireHandleEvent(*entity, CLIENT_EVENTID_ENTITY_PLAY_RELIVE_ACTION_FINISH);
}

void EntityLifeState::stopCurrentAction()
{
    if (!m_playing)
        return;
    if (Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider))
        groups->destoryGroupState(Ogre::TOgreName(m_effectName));
    m_playing = false;
    m_effectName.clear();
    if (IEntity* entity = findEntity(m_handle))
        LifeGroups::fireHandleEvent(*entity, CLIENT_EVENTID_ENTITY_PLAY_RELIVE_ACTION_FINISH);
}
