#include "client/living/head/CLivingShow.h"

#include "../LifeGroups.h"
#include "client/battle/IEntityBattleSceneSystem.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityCreateKind.h"
#include "client/entity/EntityEventArgs.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IEntityMountSystem.h"
#include "client/entity/IGameLiving.h"
#include "client/living/head/CBloodBar.h"
#include "client/living/head/CFeetDownPanel.h"
#include "client/living/head/CFeetDownText.h"
#include "client/living/head/CHeadUpIconPanel.h"
#include "client/living/head/CVipIconPanel.h"
#include "client/living/head/HeadPanelPool.h"
#include "client/scene/ILogicObjCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/LogicObjRecord.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupStateWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "tessel/event/EventData.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"

#include <cstdio>
#include <cstring>

namespace
{
// Property keys read only here.
const std::int32_t kPropVipLevel = 258;
const std::int32_t kPropCamp = 318;
const std::int32_t kPropOwnerHandle = 156;
// Event ids outside the catalogue's names.
const std::uint32_t kEventMountRide = 98;
const std::uint32_t kEventMountUnride = 99;
const std::uint32_t kEventMountModelLoaded = 104;
const std::uint32_t kEventLifeSkillStart = 106;
const std::uint32_t kEventLifeSkillStop = 107;
const std::uint32_t kGlobalSysOperation = 8;

const char* const kMissionSlot = "CreateEffect:HeadUpMissionIconentityID[%d]";
const char* const kBattleEffect = "CreateEffect:HeadUpBattleEffect[%d]";
const char* const kLeaderEffect = "CLivingShow:TeamLeaderEffect:%d";
const char* const kCharmEffect = "CreateEffect:CharmStarSpecEffentityID[%d]";
const char* const kPetEffect = "CreateEffect:PetFeetDownSpecEffentityID[%d]";
const char* const kHeadAnimation = "头顶名字";

CLivingShow::CreatureRowReader g_creatureRows;
bool g_optionsLogged = false;

// Without a reader installed no creature has a row.
bool creatureRow(std::int32_t id, CreatureHeadRow& row)
{
    return g_creatureRows && g_creatureRows(id, row);
}

Tessel::EventServerDelegatePtr delegateOf(CLivingShow* show,
                                          std::int32_t (CLivingShow::*handler)(const Tessel::EventData*))
{
    return Tessel::EventServerDelegatePtr(
        new Tessel::EventServerDelegateTemplate<CLivingShow>(handler, show));
}
} // namespace

void CLivingShow::setCreatureRowReader(CreatureRowReader reader)
{
    g_creatureRows = std::move(reader);
}

CLivingShow::CLivingShow(IGlobalProvider& provider, HeadPanelPool& pool) : m_provider(provider), m_pool(&pool)
{
    // A panel handed back by its own animation is forgotten before it goes.
    m_pool->setEndListener(this, [this](CAnimation* panel) { forgetPanel(panel); });
}

CLivingShow::~CLivingShow()
{
    removeEffect(effectName(kPetEffect));
    if (m_entityMode)
        removeEffect(effectName(kCharmEffect));
    removeEffect(effectName(kMissionSlot));
    unsubscribeAll();
    m_pool->setEndListener(this, nullptr);
}

void CLivingShow::forgetPanel(CAnimation* panel)
{
    if (panel == m_headUpIconPanel)
        m_headUpIconPanel = nullptr;
    if (panel == m_namePanel)
        m_namePanel = nullptr;
    if (panel == m_bloodBar)
        m_bloodBar = nullptr;
    if (panel == m_vipIconPanel)
        m_vipIconPanel = nullptr;
    for (CFeetDownText*& line : m_lines)
        if (panel == line)
            line = nullptr;
}

// Lookups.

IEntity* CLivingShow::entity()
{
    return m_entityHandle ? findEntityByHandle(static_cast<std::uint32_t>(m_entityHandle)) : nullptr;
}
IEntity* CLivingShow::mainPlayer()
{
    return m_provider.getMainPlayer();
}

IEntityBattleSceneSystem* CLivingShow::battle()
{
    return entitySystemOf<IEntityBattleSceneSystem>(mainPlayer(), SystemKindBattleScene);
}

bool CLivingShow::mainInBattleScene()
{
    IEntity* m = mainPlayer();
    return m && m->getPropInt(EntityPropBattleSceneId, 0) != 0;
}

// The main player fights while it stands in its battle's grid, and watches while it is in
// a battle scene outside the grid.
bool CLivingShow::mainFights()
{
    IEntity* m = mainPlayer();
    IEntityBattleSceneSystem* b = battle();
    return b && mainInBattleScene() && b->isInGrid(m->getId());
}

bool CLivingShow::mainWatches()
{
    IEntity* m = mainPlayer();
    IEntityBattleSceneSystem* b = battle();
    return b && mainInBattleScene() && !b->isInGrid(m->getId());
}

bool CLivingShow::sameBattle()
{
    IEntity* e = entity();
    IEntity* m = mainPlayer();
    if (!e || !m)
        return false;
    const std::int32_t scene = e->getPropInt(EntityPropBattleSceneId, 0);
    return scene != 0 && scene == m->getPropInt(EntityPropBattleSceneId, 0);
}

std::int32_t CLivingShow::sideOf(std::int32_t handle)
{
    IEntityBattleSceneSystem* b = battle();
    if (!b)
        return 255;
    if (b->isInFirstIdSet(handle))
        return 0;
    if (b->isInSecondIdSet(handle))
        return 1;
    return 255;
}

// Teams are not built yet: nobody leads.
bool CLivingShow::isLeader(IEntity*)
{
    return false;
}

bool CLivingShow::option(std::int32_t)
{
    if (!g_optionsLogged)
    {
        g_optionsLogged = true;
        CLIENT_LOG_E("[CLivingShow]no display options for other players yet; every option reads as on");
    }
    return true;
}

Ogre::IModelViewWrapper* CLivingShow::entityModel()
{
    IEntity* e = entity();
    IGameLiving* view = e ? e->getView() : nullptr;
    return view ? view->getModelView() : nullptr;
}

Ogre::IModelViewWrapper* CLivingShow::riddenModel()
{
    auto* mounts = entitySystemOf<IEntityMountSystem>(entity(), SystemKindMount);
    IGameLiving* mount = mounts ? mounts->getMountLiving() : nullptr;
    Ogre::IModelViewWrapper* model = mount ? mount->getModelView() : nullptr;
    return model ? model : entityModel();
}

// Effects.

std::string CLivingShow::effectName(const char* format) const
{
    char name[96];
    std::snprintf(name, sizeof name, format, m_entityHandle);
    return name;
}

void CLivingShow::playEffect(const std::string& name, const char* resource, Ogre::IModelViewWrapper* model)
{
    Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider);
    if (!groups || !model)
        return;
    Ogre::ICombineEffectGroupStateWrapper* state = groups->getGroupState(Ogre::TOgreName(name));
    if (!state)
        state = groups->createGroupState(Ogre::TOgreName(name), Ogre::TOgreName(resource));
    if (state)
        LifeGroups::startStages(m_provider, state, model, nullptr, true);
}

void CLivingShow::removeEffect(const std::string& name)
{
    if (Ogre::ICombineEffectGroupResourceManagerWrapper* groups = LifeGroups::manager(m_provider))
        groups->destoryGroupState(Ogre::TOgreName(name));
}

// Panels.

void CLivingShow::releasePanel(CAnimation*& panel)
{
    if (panel)
        m_pool->release(panel);
    panel = nullptr;
}

bool CLivingShow::attachPanel(CAnimation* panel, const char* point)
{
    const std::uint32_t id =
        m_modelView ? m_modelView->playUIAnimation(Ogre::TOgreName(kHeadAnimation), panel,
                                                   Ogre::TOgreName(point), true, Ogre::Vector3::ZERO)
                    : 0;
    if (id == 0)
    {
        m_pool->release(panel);
        return false;
    }
    panel->attach(static_cast<std::int32_t>(id), m_pool);
    return true;
}

void CLivingShow::releaseNamePanel()
{
    for (CFeetDownText*& line : m_lines)
    {
        CAnimation* panel = line;
        releasePanel(panel);
        line = nullptr;
    }
    CAnimation* panel = m_namePanel;
    releasePanel(panel);
    m_namePanel = nullptr;
}

// Subscriptions.

void CLivingShow::init(std::int32_t handle, Ogre::IModelViewWrapper* modelView, bool entityMode)
{
    unsubscribeAll();
    m_entityHandle = handle;
    m_modelView = modelView;
    m_entityMode = entityMode;
    if (IEntity* e = entity())
        subscribeAll(*e);
}

void CLivingShow::subscribeAll(IEntity& e)
{
    const std::int32_t kind = e.getPropInt(EntityPropKind, 0);
    IEntity* m = mainPlayer();
    const bool isMain = m && m->getId() == e.getId();
    std::vector<Subscription>& s = m_subscriptions;
    if (m_entityMode && isMain)
    {
        s.push_back({false, CLIENT_EVENTID_ENTITY_ENTER_BATTLE_STATE, &CLivingShow::onMainEnterBattle});
        s.push_back({false, CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_STATE, &CLivingShow::onMainLeaveBattle});
        s.push_back({false, CLIENT_EVENTID_ENTITY_ENTER_WATCH_BATTLE, &CLivingShow::onMainEnterWatch});
        s.push_back({false, CLIENT_EVENTID_ENTITY_LEAVE_WATCH_BATTLE, &CLivingShow::onMainLeaveWatch});
    }
    else if (m_entityMode && kind == EntityKindPet)
    {
        s.push_back({false, CLIENT_EVENTID_ENTITY_ENTER_BATTLE_SCENE, &CLivingShow::onOtherEnterBattle});
        s.push_back({false, CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE, &CLivingShow::onOtherLeaveBattle});
    }
    else if (m_entityMode)
    {
        s.push_back({false, CLIENT_EVENTID_ENTITY_ENTER_BATTLE_STATE, &CLivingShow::onOtherEnterBattle});
        s.push_back({false, CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_STATE, &CLivingShow::onOtherLeaveBattle});
        s.push_back({false, CLIENT_EVENTID_ENTITY_ENTER_WATCH_BATTLE, &CLivingShow::onOtherEnterWatch});
        s.push_back({false, CLIENT_EVENTID_ENTITY_LEAVE_WATCH_BATTLE, &CLivingShow::onOtherLeaveWatch});
    }
    s.push_back({false, CLIENT_EVENTID_ENTITY_VIEW_CHANGE, &CLivingShow::onViewChange});
    s.push_back({false, CLIENT_EVENTID_SMALLGAME_START_ACHIEVE, &CLivingShow::onSmallGameStart});
    s.push_back({false, CLIENT_EVENTID_SMALLGAME_ENDGIFT_ACHIEVE, &CLivingShow::onSmallGameEnd});
    s.push_back({false, kEventLifeSkillStart, &CLivingShow::onLifeSkillStart});
    s.push_back({false, kEventLifeSkillStop, &CLivingShow::onLifeSkillStop});
    if (m_entityMode)
    {
        s.push_back({false, CLIENT_EVENTID_ENTITY_MODEL_LOAD_FINISH, &CLivingShow::onModelLoaded});
        s.push_back({false, kEventMountRide, &CLivingShow::hide});
        s.push_back({false, kEventMountUnride, &CLivingShow::show});
    }
    else
    {
        s.push_back({false, kEventMountModelLoaded, &CLivingShow::onModelLoaded});
        s.push_back({false, CLIENT_EVENTID_ENTITY_ENTER_BATTLE_STATE, &CLivingShow::onOtherEnterBattle});
        s.push_back({false, CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_STATE, &CLivingShow::onOtherLeaveBattle});
        s.push_back({false, CLIENT_EVENTID_ENTITY_ENTER_WATCH_BATTLE, &CLivingShow::onOtherEnterWatch});
        s.push_back({false, CLIENT_EVENTID_ENTITY_LEAVE_WATCH_BATTLE, &CLivingShow::onOtherLeaveWatch});
    }
    if (kind == EntityKindPlayer || kind == EntityKindPet)
        s.push_back({true, kGlobalSysOperation, &CLivingShow::onSysOperation});
    s.push_back({false, CLIENT_EVENTID_ENTITY_PROP_CHANGE, &CLivingShow::onPropChange});

    for (const Subscription& sub : s)
    {
        Tessel::EventServer* server = sub.global ? m_provider.getEventServer() : e.getEventServer();
        if (!server)
            continue;
        Tessel::EventServerDelegatePtr holder = delegateOf(this, sub.handler);
        server->subscribe(sub.eventId, &holder);
    }
}

void CLivingShow::unsubscribeAll()
{
    IEntity* e = entity();
    for (const Subscription& sub : m_subscriptions)
    {
        Tessel::EventServer* server =
            sub.global ? m_provider.getEventServer() : (e ? e->getEventServer() : nullptr);
        if (!server)
            continue;
        Tessel::EventServerDelegatePtr holder = delegateOf(this, sub.handler);
        server->unsubscribe(sub.eventId, &holder);
    }
    m_subscriptions.clear();
}

// Handlers.

std::int32_t CLivingShow::onModelLoaded(const Tessel::EventData*)
{
    IEntity* e = entity();
    IEntity* m = mainPlayer();
    if (m_entityMode && e && m && e->getId() == m->getId())
        createBloodBar();
    if (m && battle())
    {
        if (mainFights())
        {
            if (!e || !battle()->isInGrid(e->getId()))
            {
                refreshHeadText();
                return 0;
            }
            const bool enemy = sideOf(m->getId()) != sideOf(e->getId());
            setHeadUpIconKind(0);
            setTeamLeaderEffect(false);
            setVipLevel(0);
            showBattleName(true, enemy);
            return 0;
        }
        if (mainWatches())
        {
            // Which side the main player watches is not known yet: every participant is an enemy.
            const std::int32_t mySide = -1;
            setHeadUpIconKind(0);
            setTeamLeaderEffect(false);
            setVipLevel(0);
            showBattleName(true, !e || sideOf(e->getId()) != mySide);
            return 0;
        }
        refreshHeadText();
        if (e && e->getPropInt(EntityPropKind, 0) == EntityKindPlayer)
        {
            setHeadUpIconKind(0);
            setVipLevel(e->getPropInt(kPropVipLevel, 0));
            if (isLeader(e))
                setTeamLeaderEffect(true);
        }
    }
    else if (m)
    {
        // Without a battle-scene system the main player is in no battle.
        refreshHeadText();
        if (e && e->getPropInt(EntityPropKind, 0) == EntityKindPlayer)
        {
            setHeadUpIconKind(0);
            setVipLevel(e->getPropInt(kPropVipLevel, 0));
        }
    }
    if (!e)
        return 0;
    const std::int32_t kind = e->getPropInt(EntityPropKind, 0);
    // Pets' feet-down auras need the pet manager, which is not built yet.
    if (e->getSystem(SystemKindBattleScene) && (kind == EntityKindPlayer || kind == EntityKindNpc))
    {
        const std::int32_t scene = e->getPropInt(EntityPropBattleSceneId, 0);
        if (scene != 0 && !sameBattle())
            setHeadUpIconKind(5);
    }
    if (kind == EntityKindPlayer)
    {
        updateLifeSkillEffect();
        updateCharmStarEffect();
    }
    return 0;
}

std::int32_t CLivingShow::onOtherEnterBattle(const Tessel::EventData*)
{
    IEntity* e = entity();
    IEntity* m = mainPlayer();
    if (e && m && battle() && battle()->isInGrid(e->getId()))
    {
        if (IGameLiving* view = e->getView())
        {
            view->setHeadUpIcon(0);
            view->setTeamLeaderEffect(false);
            view->setVipLevel(0);
            view->showBattleName(true, sideOf(m->getId()) != sideOf(e->getId()));
        }
    }
    if (e && m && e->getPropInt(EntityPropBattleSceneId, 0) == m->getPropInt(EntityPropBattleSceneId, 0))
    {
        setTeamLeaderEffect(false);
        setVipLevel(0);
        return 0;
    }
    if (mainInBattleScene())
        return 0;
    const std::int32_t kind = e ? e->getPropInt(EntityPropKind, 0) : 0;
    if (kind == EntityKindPlayer || kind == EntityKindNpc)
        setHeadUpIconKind(5);
    return 0;
}

std::int32_t CLivingShow::onOtherLeaveBattle(const Tessel::EventData*)
{
    setHeadUpIconKind(0);
    removeBattleEffect();
    IEntity* e = entity();
    if (e && e->getPropInt(EntityPropKind, 0) == EntityKindPlayer)
    {
        if (isLeader(e))
            setTeamLeaderEffect(true);
        setVipLevel(e->getPropInt(kPropVipLevel, 0));
    }
    return 0;
}

std::int32_t CLivingShow::onOtherEnterWatch(const Tessel::EventData*)
{
    if (sameBattle())
    {
        setTeamLeaderEffect(false);
        setVipLevel(0);
        return 0;
    }
    if (!mainInBattleScene())
        setHeadUpIconKind(6);
    return 0;
}

std::int32_t CLivingShow::onOtherLeaveWatch(const Tessel::EventData*)
{
    setHeadUpIconKind(0);
    if (!mainInBattleScene() && isLeader(entity()))
        setTeamLeaderEffect(true);
    return 0;
}

std::int32_t CLivingShow::onMainEnterBattle(const Tessel::EventData*)
{
    setTeamLeaderEffect(false);
    setHeadUpIconKind(0);
    setVipLevel(0);
    return 0;
}

std::int32_t CLivingShow::onMainLeaveBattle(const Tessel::EventData*)
{
    setHeadUpIconKind(0);
    if (isLeader(entity()))
        setTeamLeaderEffect(true);
    return 0;
}

std::int32_t CLivingShow::onMainLeaveWatch(const Tessel::EventData* args)
{
    return onMainLeaveBattle(args);
}

std::int32_t CLivingShow::onMainEnterWatch(const Tessel::EventData*)
{
    if (IEntityBattleSceneSystem* b = battle())
        for (std::int32_t row = 0; row < IEntityBattleSceneSystem::GridRows; ++row)
            for (std::int32_t column = 0; column < IEntityBattleSceneSystem::GridColumns; ++column)
            {
                const std::int32_t id = b->getGridId(row, column);
                IEntity* other = id ? findEntityByHandle(static_cast<std::uint32_t>(id)) : nullptr;
                if (IGameLiving* view = other ? other->getView() : nullptr)
                    view->removeBattleEffect();
            }
    setTeamLeaderEffect(false);
    setHeadUpIconKind(0);
    setVipLevel(0);
    return 0;
}

std::int32_t CLivingShow::onViewChange(const Tessel::EventData*)
{
    if (!mainInBattleScene())
        refreshHeadText();
    return 0;
}

std::int32_t CLivingShow::onSmallGameStart(const Tessel::EventData*)
{
    if (sameBattle())
    {
        setTeamLeaderEffect(false);
        setVipLevel(0);
        return 0;
    }
    if (!mainInBattleScene())
        setHeadUpIconKind(26);
    return 0;
}

std::int32_t CLivingShow::onSmallGameEnd(const Tessel::EventData*)
{
    setHeadUpIconKind(0);
    return 0;
}

std::int32_t CLivingShow::onLifeSkillStart(const Tessel::EventData*)
{
    if (sameBattle())
    {
        setTeamLeaderEffect(false);
        setVipLevel(0);
        return 0;
    }
    if (!mainInBattleScene())
        updateLifeSkillEffect();
    return 0;
}

std::int32_t CLivingShow::onLifeSkillStop(const Tessel::EventData*)
{
    setHeadUpIconKind(0);
    updateLifeSkillEffect();
    return 0;
}

std::int32_t CLivingShow::onSysOperation(const Tessel::EventData* args)
{
    if (!args || !args->data || args->size < 3)
        return 0;
    const auto* payload = static_cast<const std::uint8_t*>(args->data);
    if (payload[0] != 3)
        return 0;
    IEntity* e = entity();
    IEntity* m = mainPlayer();
    if ((e && m && e->getId() == m->getId()) || mainInBattleScene())
        return 0;
    refreshHeadText();
    return 0;
}

std::int32_t CLivingShow::onPropChange(const Tessel::EventData* args)
{
    if (!args || !args->data || args->size < static_cast<std::int32_t>(sizeof(EntityPropChangeArgs)))
        return 0;
    EntityPropChangeArgs change;
    std::memcpy(&change, args->data, sizeof change);
    switch (change.key)
    {
    case EntityPropHpMax:
    case EntityPropHp:
        updateBloodBar();
        break;
    case kPropVipLevel:
        setVipLevel(change.newValue.intValue);
        break;
    case kPropCamp:
        showBattleName(false, false);
        break;
    default:
        break;
    }
    return 0;
}

// Visibility.

std::int32_t CLivingShow::hide(const Tessel::EventData*)
{
    m_shown = false;
    refreshHeadText();
    setHeadUpIconKind(0);
    setTeamLeaderEffect(false);
    return 0;
}

std::int32_t CLivingShow::show(const Tessel::EventData*)
{
    m_shown = true;
    refreshHeadText();
    setHeadUpIconKind(0);
    if (mainInBattleScene())
        return 0;
    IEntity* e = entity();
    if (e && e->getPropInt(EntityPropKind, 0) == EntityKindPlayer)
    {
        if (isLeader(e))
            setTeamLeaderEffect(true);
        setVipLevel(e->getPropInt(kPropVipLevel, 0));
    }
    updateLifeSkillEffect();
    updateCharmStarEffect();
    return 0;
}

void CLivingShow::setPanelsVisible(bool visible)
{
    if (m_headUpIconPanel)
        m_headUpIconPanel->setVisible(visible);
    if (m_namePanel)
        m_namePanel->setVisible(visible);
    if (m_vipIconPanel)
        m_vipIconPanel->setVisible(visible);
}

void CLivingShow::moveVipIcon(float x, float y)
{
    if (m_vipIconPanel)
        m_vipIconPanel->followScreenPosition(x, y);
}

// Name lines.

std::string CLivingShow::headFontName()
{
    IEntityBattleSceneSystem* b = battle();
    // The battle-scene system does not tell yet whether it is still entering its scene.
    if (b && m_entityHandle && b->isInGrid(m_entityHandle))
        return "Font4";
    return "Font9";
}

bool CLivingShow::refreshHeadText()
{
    IEntity* m = mainPlayer();
    if (!m)
        return false;
    releaseNamePanel();
    {
        CAnimation* vip = m_vipIconPanel;
        releasePanel(vip);
        m_vipIconPanel = nullptr;
    }
    if (!m_shown)
        return true;
    Ogre::OverlayElement* anchor = nullptr;
    CFeetDownPanel* panel = m_pool->createFeetDownPanel(m_modelView, anchor);
    m_namePanel = panel;
    if (!anchor)
    {
        releaseNamePanel();
        return false;
    }
    IEntity* e = entity();
    if (!e)
    {
        releaseNamePanel();
        return false;
    }
    const std::string font = headFontName();
    std::int32_t index = 0;
    auto line = [&](int slot, const std::string& text, std::int32_t style)
    {
        m_lines[slot] = m_pool->createFeetDownText(m_modelView, text.c_str(), anchor, index, style, font);
        if (m_lines[slot])
            ++index;
    };
    const std::string name = e->getPropString(EntityPropName, "").c_str();
    switch (e->getPropInt(EntityPropKind, 0))
    {
    case EntityKindPlayer:
    {
        const bool own = e->getId() == m->getId();
        // Teams, unions, achievements, marriages and teachers are not built yet: no mates,
        // guild prefixes, titles, marriage or apprentice lines.
        if (option(0) || own)
            line(0, name, own ? 3 : 7);
        const std::int32_t camp = e->getPropInt(kPropCamp, 0);
        if (camp == 1)
            line(4, "<青龙队员>", 0);
        else if (camp == 2)
            line(4, "<白虎队员>", 0);
        break;
    }
    case EntityKindPet:
    {
        const bool mine = e->getPropInt(kPropOwnerHandle, 0) == m->getId();
        if (!option(5) && !mine)
        {
            releaseNamePanel();
            return true;
        }
        line(0, name, mine ? 4 : 7);
        break;
    }
    case EntityKindNpc:
    {
        CreatureHeadRow row;
        std::int32_t style = 13;
        const std::int32_t id = e->getPropInt(EntityPropMonsterId, 0);
        const bool found = creatureRow(id, row);
        if (found && row.nameColour == 1)
            style = 2;
        line(0, name, style);
        if (found && !row.title.empty())
            line(1, row.title, 16);
        break;
    }
    case EntityKindLogicObject:
    {
        IConfigFileMgr* tables = m_provider.getConfigFileMgr();
        ILogicObjCfg* objects = tables ? tables->getLogicObjCfg() : nullptr;
        const LogicObjRecord* record =
            objects ? objects->getLogicObj(e->getPropInt(EntityPropTableId, 0)) : nullptr;
        if (record && record->showName)
            line(0, name, 13);
        break;
    }
    default:
        break;
    }
    float width = 0.0f;
    for (CFeetDownText* l : m_lines)
        if (l && l->getContentWidth() > width)
            width = l->getContentWidth();
    if (width == 0.0f)
    {
        releaseNamePanel();
        return true;
    }
    panel->setContentWidth(width);
    if (!attachPanel(panel, "Wordpoint"))
    {
        // The pool deleted the panel; its lines go after it.
        m_namePanel = nullptr;
        releaseNamePanel();
        return false;
    }
    if (m_lines[0] && m_vipLevel > 0)
    {
        const auto half = static_cast<std::int32_t>(m_lines[0]->getContentWidth() / 2.0f);
        CVipIconPanel* vip = m_pool->createVipIconPanel(m_modelView, m_vipLevel, half);
        if (vip)
        {
            if (!attachPanel(vip, "Wordpoint"))
                return false;
            m_vipIconPanel = vip;
        }
    }
    if (IGameLiving* view = e->getView())
        setPanelsVisible(view->isVisible());
    return true;
}

void CLivingShow::battleForm(bool enemy, IEntity* e)
{
    Ogre::OverlayElement* anchor = nullptr;
    CFeetDownPanel* panel = m_pool->createFeetDownPanel(m_modelView, anchor);
    m_namePanel = panel;
    if (!anchor || !e)
    {
        releaseNamePanel();
        return;
    }
    const std::string name = e->getPropString(EntityPropName, "").c_str();
    IEntity* m = mainPlayer();
    std::int32_t style = -1;
    switch (e->getPropInt(EntityPropKind, 0))
    {
    case EntityKindPlayer:
        style = (m && m->getId() == e->getId()) ? 3 : (enemy ? 2 : 4);
        break;
    case EntityKindPet:
        style = enemy ? 2 : 4;
        break;
    case EntityKindNpc:
    {
        CreatureHeadRow row;
        const std::int32_t id = e->getPropInt(EntityPropMonsterId, 0);
        const bool found = creatureRow(id, row);
        // Without a row the NPC reads like one with an ordinary name colour.
        style = !enemy ? 4 : ((found && row.nameColour == 2) ? 1 : 2);
        break;
    }
    default:
        break;
    }
    if (style >= 0)
        m_lines[0] = m_pool->createFeetDownText(m_modelView, name.c_str(), anchor, 0, style, headFontName());
    const float width = m_lines[0] ? m_lines[0]->getContentWidth() : 0.0f;
    if (width == 0.0f)
    {
        releaseNamePanel();
        return;
    }
    panel->setContentWidth(width);
    if (!attachPanel(panel, "Wordpoint"))
    {
        m_namePanel = nullptr;
        releaseNamePanel();
        return;
    }
    if (IGameLiving* view = e->getView())
        setPanelsVisible(view->isVisible());
}

void CLivingShow::showBattleName(bool inBattle, bool enemy)
{
    if (!inBattle)
    {
        refreshHeadText();
        return;
    }
    releaseNamePanel();
    battleForm(enemy, entity());
}

void CLivingShow::setVipLevel(std::int32_t level)
{
    CAnimation* vip = m_vipIconPanel;
    releasePanel(vip);
    m_vipIconPanel = nullptr;
    if (level < 1 || level > 5)
    {
        m_vipLevel = 0;
        return;
    }
    m_vipLevel = level;
    if (m_shown)
        refreshHeadText();
}

// Icons and effects.

bool CLivingShow::setHeadUpIconKind(std::int32_t kind)
{
    IEntity* e = entity();
    if (!e)
        return false;
    removeEffect(effectName(kMissionSlot));
    {
        CAnimation* icon = m_headUpIconPanel;
        releasePanel(icon);
        m_headUpIconPanel = nullptr;
    }
    if (!m_shown)
        return true;
    if (kind == 0)
    {
        if (e->getPropInt(EntityPropKind, 0) != EntityKindNpc)
            return true;
        CreatureHeadRow row;
        const std::int32_t id = e->getPropInt(EntityPropMonsterId, 0);
        if (!creatureRow(id, row))
            return true;
        if (row.functionIcon >= 1 && row.functionIcon <= 17)
            kind = row.functionIcon + 6;
    }
    if (e->getPropInt(EntityPropBattleSceneId, 0) != 0 && kind >= 1 && kind <= 4)
        return true;
    switch (kind)
    {
    case 2:
        playEffect(effectName(kMissionSlot), "renwujieshou_01_18", entityModel());
        return true;
    case 4:
        playEffect(effectName(kMissionSlot), "renwuwancheng_01_18", entityModel());
        return true;
    case 6:
        playEffect(effectName(kMissionSlot), "guanzhan_01_18", entityModel());
        return true;
    case 26:
        playEffect(effectName(kMissionSlot), "xiaoyouxitishi_01_18", entityModel());
        return true;
    case 5:
        removeEffect(effectName(kBattleEffect));
        playEffect(effectName(kBattleEffect), "Sky_UI_zhandouzhong", entityModel());
        return true;
    default:
        break;
    }
    CHeadUpIconPanel* icon = m_pool->createHeadUpIconPanel(m_modelView, kind);
    if (!icon)
        return true;
    if (!attachPanel(icon, "Upper"))
        return false;
    m_headUpIconPanel = icon;
    return true;
}

void CLivingShow::removeBattleEffect()
{
    removeEffect(effectName(kBattleEffect));
}

void CLivingShow::setTeamLeaderEffect(bool on)
{
    if (!on)
    {
        removeEffect(effectName(kLeaderEffect));
        return;
    }
    IEntity* e = entity();
    if (e && e->getView())
        playEffect(effectName(kLeaderEffect), "Sky_UI_duizhang", entityModel());
}

// Life skills are not built yet: no player is at work, so the slot is only cleared.
void CLivingShow::updateLifeSkillEffect()
{
    IEntity* e = entity();
    if (!e || e->getPropInt(EntityPropKind, 0) != EntityKindPlayer || !e->getSystem(SystemKindLifeSkill))
        return;
    setHeadUpIconKind(0);
}

// Charm stars are not built yet: every player has rank 0, which clears the aura.
void CLivingShow::updateCharmStarEffect()
{
    IEntity* e = entity();
    if (!e || e->getPropInt(EntityPropKind, 0) != EntityKindPlayer)
        return;
    removeEffect(effectName(kCharmEffect));
}

// Blood bar.

void CLivingShow::createBloodBar()
{
    {
        CAnimation* bar = m_bloodBar;
        releasePanel(bar);
        m_bloodBar = nullptr;
    }
    if (!entity())
        return;
    CBloodBar* bar = m_pool->createBloodBar(m_modelView, std::to_string(m_entityHandle));
    if (bar && attachPanel(bar, "Wordpoint"))
        m_bloodBar = bar;
}

void CLivingShow::updateBloodBar()
{
    IEntity* e = entity();
    if (!m_bloodBar || !e)
        return;
    const std::int32_t max = e->getPropInt(EntityPropHpMax, 0);
    const std::int32_t hp = e->getPropInt(EntityPropHp, 0);
    // No maximum: an empty bar rather than a division by zero.
    m_bloodBar->setProgress(max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f);
}

void CLivingShow::showBloodBar()
{
    IEntity* e = entity();
    if (!e)
        return;
    const std::int32_t kind = e->getPropInt(EntityPropKind, 0);
    IEntity* m = mainPlayer();
    const bool isMain = m && m->getId() == e->getId();
    if (!m_bloodBar && m_entityMode && !isMain &&
        (kind == EntityKindPlayer || kind == EntityKindNpc || kind == EntityKindPet))
        createBloodBar();
    if (option(6) && m_bloodBar)
    {
        updateBloodBar();
        m_bloodBar->show();
    }
}

void CLivingShow::hideBloodBar()
{
    if (m_bloodBar && entity())
        m_bloodBar->hide();
}
