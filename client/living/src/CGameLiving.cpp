#include "client/living/CGameLiving.h"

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
#include "client/entity/IEntityMountSystem.h"
#include "client/entity/IEntityMoveSystem.h"
#include "client/entity/IEntityTeamSystem.h"
#include "client/entity/IModelCfg.h"
#include "client/entity/IMountObject.h"
#include "client/living/ILivingHeadPanels.h"
#include "client/living/ILivingShow.h"
#include "client/living/head/HeadPanelPool.h"
#include "client/scene/GridDirection.h"
#include "client/scene/IGameScene.h"
#include "client/scene/IGameWorld3d.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/IGlobalCfg.h"
#include "client/tables/IMountCfg.h"
#include "client/ui/ISysOperation.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/mainrole/IMainRoleWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupStateWrapper.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "platform/time/Clock.h"
#include "tessel/event/EventData.h"
#include "tessel/event/EventServer.h"
#include "tessel/property/CPropertySet.h"
#include "tessel/timer/ITimeAxis.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <limits>
#include <unordered_map>

namespace
{
const float kHalfPi = 1.5707963f;
const float kPi = 3.1415927f;
const float kEpsilon = std::numeric_limits<float>::epsilon();
// Global integer that switches the model table's move actions on (0: "Run" for all).
const unsigned kMoveActionSwitchKey = 83;
const int kModelTableIdleColumn = 11;

CGameLiving::SecondsClock g_secondsClock;
CGameLiving::TickClock g_tickClock;
CGameLiving::Random g_random;
CGameLiving::ShowMaker g_showMaker;
CGameLiving::HeadPanelsMaker g_headPanelsMaker;

std::unordered_map<std::int32_t, CGameLiving*>& registry()
{
    static std::unordered_map<std::int32_t, CGameLiving*> views;
    return views;
}

std::int64_t nowSeconds()
{
    return g_secondsClock ? g_secondsClock() : static_cast<std::int64_t>(std::time(nullptr));
}

std::uint32_t nowTick()
{
    return g_tickClock ? g_tickClock() : static_cast<std::uint32_t>(Platform::Clock::tickMs());
}

std::uint32_t draw()
{
    return g_random ? g_random() : static_cast<std::uint32_t>(std::rand());
}

void logOnce(bool& logged, const char* text)
{
    if (logged)
        return;
    logged = true;
    CLIENT_LOG_E("%s", text);
}

bool g_noManagerLogged = false;
bool g_noShowLogged = false;
bool g_noPanelsLogged = false;
bool g_noMainRoleLogged = false;
bool g_noModelSettingLogged = false;

// Model table columns 2 to 15 are the record's texts 1 to 14 (column 1 is its text 1).
const Tessel::String& modelColumn(const ModelCfgRecord& row, int column)
{
    static const Tessel::String empty;
    if (column >= 1 && column <= 12)
        return row.texts[column - 1];
    if (column >= 15 && column <= 17)
        return row.lateTexts[column - 15];
    return empty;
}

// yaw = -atan2(z, x), pitch = acos(-y / length) - pi/2; both 0 for a vector too short.
Ogre::Vector2 yawPitchOf(float x, float y, float z)
{
    const float length = std::sqrt(x * x + y * y + z * z);
    if (!(length > kEpsilon))
        return Ogre::Vector2::ZERO;
    float cosine = -y / length;
    cosine = cosine > 1.0f ? 1.0f : (cosine < -1.0f ? -1.0f : cosine);
    return Ogre::Vector2(-std::atan2(z, x), std::acos(cosine) - kHalfPi);
}

Ogre::Vector3 unitOf(const Ogre::Vector2& yawPitch)
{
    const float a = kHalfPi + yawPitch.y;
    return Ogre::Vector3(std::cos(-yawPitch.x) * std::sin(a), -std::cos(a), std::sin(-yawPitch.x) * std::sin(a));
}
} // namespace

CGameLiving::CGameLiving(IGlobalProvider& provider)
    : m_provider(provider), m_pool(new HeadPanelPool), m_nextIdleTime(nowSeconds())
{
}

CGameLiving::~CGameLiving()
{
    Tessel::ITimeAxis* timers = m_provider.getTimeAxisProxy();
    if (m_standTimerOn && timers)
        timers->killTimer(TimerIdle, this);
    if (m_entityView)
    {
        auto it = registry().find(m_entityHandle);
        if (it != registry().end() && it->second == this)
            registry().erase(it);
        if (IGameScene* scene = m_provider.getGameScene())
            scene->removeDyingView(this);
    }
    if (timers && m_floatingTimerOn)
        timers->killTimer(TimerFloatingText, this);
    if (timers && m_loadDelayPending)
        timers->killTimer(TimerLoadDelay, this);
}

void CGameLiving::setSecondsClock(SecondsClock clock) { g_secondsClock = std::move(clock); }
void CGameLiving::setTickClock(TickClock clock) { g_tickClock = std::move(clock); }
void CGameLiving::setRandom(Random random) { g_random = std::move(random); }
void CGameLiving::setShowMaker(ShowMaker maker) { g_showMaker = std::move(maker); }
void CGameLiving::setHeadPanelsMaker(HeadPanelsMaker maker) { g_headPanelsMaker = std::move(maker); }

CGameLiving* CGameLiving::findView(std::int32_t handle)
{
    auto it = registry().find(handle);
    return it != registry().end() ? it->second : nullptr;
}

// ---- helpers ----

IEntity* CGameLiving::findEntity(std::int32_t handle)
{
    return handle != 0 ? findEntityByHandle(static_cast<std::uint32_t>(handle)) : nullptr;
}

IEntity* CGameLiving::ownEntity()
{
    return findEntity(m_entityHandle);
}

IEntity* CGameLiving::mainPlayer()
{
    return m_provider.getMainPlayer();
}

IGameLiving* CGameLiving::boundMountLiving(IEntity* entity)
{
    if (!entity || entity->getPropInt(EntityPropKind, 0) != EntityKindPlayer)
        return nullptr;
    auto* mount = entitySystemOf<IEntityMountSystem>(entity, SystemKindMount);
    IGameLiving* living = mount ? mount->getMountLiving() : nullptr;
    return living && living != this && living->getModelView() ? living : nullptr;
}

Ogre::IModelViewWrapper* CGameLiving::activeView()
{
    if (m_entityView)
        if (IGameLiving* mount = boundMountLiving(ownEntity()))
            return mount->getModelView();
    return m_modelView;
}

Ogre::IModelViewManagerWrapper* CGameLiving::modelViewManager()
{
    IGameWorld3d* world = m_provider.getGameWorld3d();
    Ogre::IDisplayLayer* layer = world ? world->getDisplayLayer() : nullptr;
    return layer ? layer->getModelViewManagerWrapper() : nullptr;
}

ILivingShow* CGameLiving::show()
{
    if (!m_show)
        logOnce(g_noShowLogged, "[CGameLiving]no name display; names, titles and head effects stay hidden");
    return m_show.get();
}

ILivingHeadPanels* CGameLiving::headPanels()
{
    if (!m_headPanels)
        logOnce(g_noPanelsLogged, "[CGameLiving]no head panels; speech, floating texts and stall names stay hidden");
    return m_headPanels.get();
}

std::int32_t CGameLiving::globalMoveActionSwitch()
{
    IGlobalCfg* cfg = m_provider.getGlobalCfg();
    return cfg ? cfg->getProperties().getInt(kMoveActionSwitchKey, 0) : 0;
}

void CGameLiving::followCamera(float x, float y, float z, std::uint8_t flagA, std::uint8_t flagB)
{
    if (IGameWorld3d* world = m_provider.getGameWorld3d())
        world->focusSceneCamera(x, y, z, flagA, flagB);
}

// ---- creation and lifecycle ----

void CGameLiving::create(std::int32_t handle, const char* modelName, bool isMainPlayer, std::int32_t entityViewFlag,
                         std::int32_t mountViewFlag)
{
    m_entityView = entityViewFlag != 0;
    m_mountView = mountViewFlag != 0;
    m_wantedVisible = true;
    m_modelLoaded = false;
    m_entityHandle = m_entityView ? handle : 0;
    m_riderHandle = (!m_entityView && m_mountView) ? handle : 0;

    char name[64] = {};
    if (m_entityView)
        std::snprintf(name, sizeof name, "%d", handle);
    else if (m_mountView)
        std::snprintf(name, sizeof name, "Mount:%d", handle);
    else
        std::snprintf(name, sizeof name, "NoEntity:%d", handle);
    m_instanceName = name;

    Ogre::IModelViewManagerWrapper* manager = modelViewManager();
    if (!manager)
    {
        logOnce(g_noManagerLogged, "[CGameLiving::create]no model view manager; views stay without models");
        return;
    }
    const Ogre::TOgreName instance(m_instanceName);
    const Ogre::TOgreName model(modelName ? modelName : "");
    bool unloadable = false;
    auto tryCreate = [&]() -> Ogre::IModelViewWrapper*
    {
        try
        {
            return manager->createCharacter(instance, model, 1);
        }
        catch (const std::exception& e)
        {
            CLIENT_LOG_E("[CGameLiving::create]model %s of view %s: %s", modelName ? modelName : "", name, e.what());
            unloadable = true;
            return nullptr;
        }
    };
    m_modelView = tryCreate();
    if (!m_modelView)
    {
        // Only a taken name is worth a second try; a model that cannot load stays so.
        if (!m_entityView || unloadable)
            return;
        if (CGameLiving* old = findView(handle))
        {
            old->unInit();
            delete old;
        }
        else
        {
            TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "CGameLiving::create  destroy modelview:%d  ", handle);
            manager->destroyModelView(instance);
        }
        m_modelView = tryCreate();
        if (!m_modelView)
            return;
    }
    m_modelView->setVisible(false);
    m_modelView->setMoveMode(2, 0.0f);
    if (m_entityView && !mainPlayer())
        return;

    m_mainRole = isMainPlayer;
    m_modelView->setListener(this);
    IGameWorld3d* world = m_provider.getGameWorld3d();
    Ogre::IDisplayLayer* layer = world ? world->getDisplayLayer() : nullptr;
    m_groups = layer ? layer->getCombineEffectGroupResourceManagerWrapper() : nullptr;
    if (g_headPanelsMaker)
        m_headPanels.reset(g_headPanelsMaker(*this));
    Tessel::ITimeAxis* timers = m_provider.getTimeAxisProxy();
    if (m_entityView)
    {
        IEntity* entity = ownEntity();
        if (m_mainRole)
        {
            Ogre::IMainRoleWrapper* role = layer ? layer->getMainRoleWrapper() : nullptr;
            if (role)
                role->setMainRole(m_modelView);
            else
                logOnce(g_noMainRoleLogged, "[CGameLiving::create]no main role wrapper; the camera does not follow "
                                            "the main player's model");
        }
        if (g_showMaker)
            m_show.reset(g_showMaker(*this));
        if (m_show)
            m_show->init(m_entityHandle, m_modelView, true);
        const std::int32_t kind = entity ? entity->getPropInt(EntityPropKind, 0) : 0;
        if (kind >= EntityKindPlayer && kind <= EntityKindPet && timers)
        {
            char timerName[64];
            std::snprintf(timerName, sizeof timerName, "CGameLivingPlayStand_%d", m_entityHandle);
            timers->setTimer(TimerIdle, this, 1000, timerName, Tessel::ITimeAxis::Forever);
            m_standTimerOn = true;
        }
        registry()[m_entityHandle] = this;
    }
    else if (m_mountView)
    {
        if (g_showMaker)
            m_show.reset(g_showMaker(*this));
        if (m_show)
            m_show->init(m_riderHandle, m_modelView, false);
    }
    if (timers)
        m_floatingTimerOn = timers->setTimer(TimerFloatingText, this, 10, "CGameLiving playEffectTimer",
                                             Tessel::ITimeAxis::Forever);
}

void CGameLiving::release()
{
    unInit();
    delete this;
}

bool CGameLiving::unInit()
{
    if (!m_modelView)
        return true;
    // The panels stop their UI animations on the model before it goes.
    m_show.reset();
    m_headPanels.reset();
    m_pool->releaseAll();
    m_modelView->setListener(nullptr);
    if (Ogre::IModelViewManagerWrapper* manager = modelViewManager())
        manager->destroyModelView(m_modelView);
    m_modelView = nullptr;
    TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "CGameLiving::unInit  destroy modelview:%d  ", m_entityHandle);
    return true;
}

bool CGameLiving::fadeOutAndDestroy()
{
    IGameScene* scene = m_provider.getGameScene();
    if (m_entityView && m_modelView && scene)
    {
        m_modelView->fadeByTime(1.0f, 0.0f, 0.8f);
        m_pendingDestroy = true;
        scene->addDyingView(this);
        return true;
    }
    // Without a model to fade (or a scene to keep it) nothing would ever delete the view.
    release();
    return true;
}

void CGameLiving::onFadeFinished()
{
    if (m_pendingDestroy && m_entityView)
        release();
}

// ---- equipment, placing, turning ----

bool CGameLiving::loadEquip(const char* part, const char* model)
{
    if (!m_modelView)
        return true;
    Ogre::EquipInfo info;
    info.name = part ? part : "";
    info.resourceName = model ? model : "";
    m_modelView->loadEquip(info);
    return true;
}

bool CGameLiving::unloadEquip(const char* part)
{
    if (!part || !m_modelView)
        return false;
    return m_modelView->unloadEquip(Ogre::TOgreName(part));
}

void CGameLiving::setPosition(std::int32_t cellX, std::int32_t cellY)
{
    if (Ogre::IModelViewWrapper* view = activeView())
        view->setPosition(Ogre::Vector3(static_cast<float>(cellX) + 0.5f, 0.0f, static_cast<float>(cellY) + 0.5f));
    if (IEntity* entity = ownEntity())
        TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "CGameLiving::setPosition [%s]entityID:%d x:%d,y:%d",
                   entity->getPropString(EntityPropName, "").c_str(), m_entityHandle, cellX, cellY);
}

bool CGameLiving::snapToCell(std::int32_t cellX, std::int32_t cellY)
{
    IEntity* entity = ownEntity();
    IEntity* player = mainPlayer();
    if (!entity || !player)
        return true;
    const std::int32_t battle = player->getPropInt(EntityPropBattleSceneId, 0);
    if (battle != 0 && entity->getPropInt(EntityPropBattleSceneId, 0) == battle)
        return true;
    Ogre::IModelViewWrapper* view = activeView();
    if (!view)
        return true;
    view->stopTrackMove();
    const Ogre::Vector3 shown = view->getPosition();
    const std::int32_t shownX = static_cast<std::int32_t>(shown.x);
    const std::int32_t shownY = static_cast<std::int32_t>(shown.z);
    if (std::abs(shownX - cellX) <= 2 && std::abs(shownY - cellY) <= 2)
        return true;
    const Ogre::Vector3 centre(static_cast<float>(cellX) + 0.5f, 0.0f, static_cast<float>(cellY) + 0.5f);
    view->setPosition(centre);
    m_lastCellX = cellX;
    m_lastCellY = cellY;
    if (m_entityHandle == m_provider.getMainPlayerId())
        followCamera(centre.x, centre.y, centre.z, 1, 1);
    return true;
}

void CGameLiving::setDirection(float yaw)
{
    if (Ogre::IModelViewWrapper* view = activeView())
        view->setWorldYawPitch(Ogre::Vector2(yaw, 0.0f));
}

void CGameLiving::turnBy(float yaw)
{
    if (Ogre::IModelViewWrapper* view = activeView())
        view->rotateWorldYawPitch(Ogre::Vector2(yaw, 0.0f));
}

void CGameLiving::faceTowards(float x, float y, float z)
{
    if (Ogre::IModelViewWrapper* view = activeView())
        view->setWorldYawPitch(yawPitchOf(x + 0.5f, y, z + 0.5f));
}

void CGameLiving::turnTowards(float x, float y, float z)
{
    if (Ogre::IModelViewWrapper* view = activeView())
        view->rotateWorldYawPitch(yawPitchOf(x + 0.5f, y, z + 0.5f));
}

float CGameLiving::getDirection()
{
    Ogre::IModelViewWrapper* view = activeView();
    return view ? view->getWorldYawPitch().x : 0.0f;
}

float CGameLiving::angleTo(const EntityWorldPoint& from, const EntityWorldPoint& to)
{
    if (!m_modelView)
        return 0.0f;
    const Ogre::Vector2 target = yawPitchOf(to.x - from.x, to.y - from.y, to.z - from.z);
    const Ogre::Vector2 current = m_modelView->getWorldYawPitch();
    const float c = unitOf(target).dotProduct(unitOf(current));
    const float angle = c <= -1.0f ? kPi : (c >= 1.0f ? 0.0f : std::acos(c));
    if (std::fabs(target.x + 0.785f) <= 0.01f || std::fabs(target.x - 2.355f) <= 0.01f)
        return 3.14f;
    return std::fabs(angle);
}

void CGameLiving::setScale(float x, float y, float z)
{
    const Ogre::Vector3 scale(x, y, z);
    if (m_modelView)
        m_modelView->setScale(scale);
    Ogre::IModelViewWrapper* view = activeView();
    if (view && view != m_modelView)
        view->setScale(scale);
}

void CGameLiving::getPosition(float& x, float& y, float& z)
{
    Ogre::IModelViewWrapper* view = activeView();
    if (!view)
        return;
    const Ogre::Vector3 p = view->getPosition();
    x = p.x;
    y = p.y;
    z = p.z;
}

void CGameLiving::getHeadUpTextScale(float& scale)
{
    if (m_modelView)
        scale = m_modelView->getHeadUpTextScale();
}

bool CGameLiving::setMotionMode(std::int32_t mode)
{
    if (Ogre::IModelViewWrapper* view = activeView())
        view->setMoveMode(mode, 0.0f);
    return true;
}

// ---- model view settings ----

bool CGameLiving::showHeadUpText(bool show)
{
    if (m_modelView)
        m_modelView->setHeadUpTextVisible(show);
    return true;
}

bool CGameLiving::setAppearanceEffect(const char* name)
{
    if (!name)
        return false;
    if (m_modelView)
        m_modelView->setHeadUpEffect(Ogre::TOgreName(name));
    return true;
}

bool CGameLiving::showAppearanceEffect(bool show)
{
    if (m_modelView)
        m_modelView->setHeadUpEffectVisible(show);
    return true;
}

bool CGameLiving::setSelectionEffectType(std::int32_t type)
{
    if (m_modelView)
        m_modelView->setSelectionEffectId(static_cast<unsigned>(type));
    return true;
}

bool CGameLiving::showSelectionEffect(bool show)
{
    if (m_modelView)
        m_modelView->setSelected(show);
    return true;
}

bool CGameLiving::showShadow()
{
    if (m_modelView)
        m_modelView->setShadowVisible(true);
    return true;
}

void CGameLiving::fadeByTime(float startOpacity, float endOpacity, float duration)
{
    if (m_modelView)
        m_modelView->fadeByTime(startOpacity, endOpacity, duration);
}

void CGameLiving::setModelLoadValue(float)
{
    logOnce(g_noModelSettingLogged, "[CGameLiving]the model view has no load-time setting; left as it is");
}

void CGameLiving::setModelReady(bool)
{
    logOnce(g_noModelSettingLogged, "[CGameLiving]the model view has no load-time setting; left as it is");
}

bool CGameLiving::changeModel(const char* modelName)
{
    if (!modelName || !m_modelView)
        return false;
    return m_modelView->changeModel(Ogre::TOgreName(modelName));
}

// ---- action groups ----

bool CGameLiving::playAction(const char* group)
{
    if (!group)
        return false;
    if (m_modelView)
        m_modelView->play(Ogre::TOgreName(group));
    return true;
}

bool CGameLiving::stopAction(const char* group)
{
    if (!group)
        return false;
    if (m_modelView)
        m_modelView->stop(Ogre::TOgreName(group));
    return true;
}

bool CGameLiving::tryPlayAction(const char* group)
{
    if (!group || !m_modelView)
        return false;
    return m_modelView->play(Ogre::TOgreName(group)) != nullptr;
}

bool CGameLiving::endAction(const char* group)
{
    if (group && m_modelView)
        m_modelView->stop(Ogre::TOgreName(group));
    return true;
}

bool CGameLiving::playActionOnce(const char* group)
{
    if (!group || !m_modelView)
        return false;
    Ogre::ICombineEffectGroupStateWrapper* state = m_modelView->play(Ogre::TOgreName(group));
    if (!state)
        return false;
    if (m_groups)
        m_groups->requestDestroyWhenPlayEnd(state, nullptr, Ogre::TOgreName());
    return true;
}

bool CGameLiving::playAutoGroup(const char* group)
{
    return tryPlayAction(group);
}

bool CGameLiving::hasAutoGroup(const char* group)
{
    if (!group || !m_modelView || !m_groups)
        return false;
    return m_groups->getGroupState(Ogre::TOgreName("AutoGroupState_" + m_instanceName + "_" + group)) != nullptr;
}

bool CGameLiving::stopAutoGroup(const char* group)
{
    if (!group || !m_modelView || !m_groups)
        return false;
    const Ogre::TOgreName name("AutoGroupState_" + m_instanceName + "_" + group);
    if (!m_groups->getGroupState(name))
        return false;
    m_groups->destoryGroupState(name);
    return true;
}

// ---- moves ----

void CGameLiving::setMoveSpeed(float speed)
{
    if (m_modelView)
        m_modelView->setMoveSpeed(speed);
}

void CGameLiving::moveTo(const EntityWorldPoint& target, float speed, std::int32_t flags, bool run)
{
    m_run = run;
    if (m_modelView)
        m_modelView->moveTo(Ogre::Vector3(target.x, target.y, target.z), speed, flags, this);
}

void CGameLiving::moveToInTime(const EntityWorldPoint& target, float time, std::int32_t flags, bool run)
{
    m_run = run;
    if (m_modelView)
        m_modelView->moveToInTime(Ogre::Vector3(target.x, target.y, target.z), time, flags, this);
}

bool CGameLiving::movePath(const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t flags,
                           bool run)
{
    if (!points || count < 2)
        return false;
    m_run = run;
    if (m_moveState == 1)
        m_moveState = 2;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    getPosition(x, y, z);
    Ogre::IModelViewWrapper::Curve path;
    path.reserve(static_cast<std::size_t>(count));
    path.emplace_back(points[0].x, 0.0f, points[0].y);
    const bool sameCell = static_cast<std::int32_t>(points[1].x) == static_cast<std::int32_t>(points[0].x) &&
                          static_cast<std::int32_t>(points[1].y) == static_cast<std::int32_t>(points[0].y);
    for (std::int32_t i = 1; i < count; ++i)
    {
        if (i == 1 && sameCell && count > 2)
            path.emplace_back(points[1].x, 0.0f, points[1].y);
        else
            path.emplace_back(static_cast<float>(static_cast<std::int32_t>(points[i].x)) + 0.5f, 0.0f,
                              static_cast<float>(static_cast<std::int32_t>(points[i].y)) + 0.5f);
    }
    m_lastX = x;
    m_lastZ = z;
    m_lastTick = nowTick();
    if (m_modelView)
        m_modelView->moveAlongCurve(path, speed, flags | 0x100, this);
    return true;
}

void CGameLiving::stopMove()
{
    if (Ogre::IModelViewWrapper* view = activeView())
        view->stopTrackMove();
}

const char* CGameLiving::moveActionName(IEntity* entity, Tessel::String& scratch)
{
    if (globalMoveActionSwitch() == 0)
        return "Run";
    if (m_mountView)
        return "NPC_Run";
    if (!entity)
        return nullptr;
    IModelCfg* models = m_provider.getModelCfg();
    if (!models)
        return nullptr;
    const ModelCfgRecord row = models->query(entity->getPropInt(EntityPropModelId, 0));
    const std::int32_t kind = entity->getPropInt(EntityPropKind, 0);
    const bool walksLikePlayer = kind == EntityKindPlayer || kind == EntityKindPet;
    scratch = modelColumn(row, m_run ? 4 : (walksLikePlayer ? 3 : 2));
    return scratch.c_str();
}

// The rider's riding action of the mount it rides, from the mount table.
static const MountRecord* riddenMount(IGlobalProvider& provider, IEntity* rider)
{
    auto* mounts = entitySystemOf<IEntityMountSystem>(rider, SystemKindMount);
    IMountObject* object = mounts ? mounts->getMountObject() : nullptr;
    IConfigFileMgr* tables = provider.getConfigFileMgr();
    IMountCfg* cfg = tables ? tables->getMountCfg() : nullptr;
    return object && cfg ? cfg->findMount(object->getMountId()) : nullptr;
}

void CGameLiving::onMoveBegin(Ogre::IModelViewWrapper* view)
{
    if (m_pendingDestroy || !(m_entityView || m_mountView))
        return;
    IEntity* entity = ownEntity();
    if (m_entityView && entity)
    {
        if (IModelCfg* models = m_provider.getModelCfg())
        {
            const ModelCfgRecord row = models->query(entity->getPropInt(EntityPropModelId, 0));
            if (IGameLiving* living = entity->getView())
                living->endAction(modelColumn(row, kModelTableIdleColumn).c_str());
        }
    }
    if (m_moveState == 0)
    {
        Tessel::String scratch;
        const char* action = moveActionName(entity, scratch);
        if (action)
        {
            if (m_modelView)
                m_modelView->play(Ogre::TOgreName(action));
            const std::int32_t kind = entity ? entity->getPropInt(EntityPropKind, 0) : 0;
            if (m_entityView && globalMoveActionSwitch() != 0 && (kind == EntityKindPlayer || kind == EntityKindPet))
                TESSEL_LOG(::Client::instance(), Tessel::LOG_I,
                           m_run ? "CGameLiving::onMoveStart play PC_Run,[%s]" : "CGameLiving::onMoveStart play PC_Walk,[%s]",
                           entity->getPropString(EntityPropName, "").c_str());
        }
        if (m_mountView && globalMoveActionSwitch() != 0)
        {
            IEntity* rider = findEntity(m_riderHandle);
            if (const MountRecord* mount = riddenMount(m_provider, rider))
                if (IGameLiving* riderView = rider->getView())
                    riderView->tryPlayAction(mount->textsB[0].c_str());
        }
    }
    const Ogre::Vector3 start = view ? view->getPosition() : (m_modelView ? m_modelView->getPosition() : Ogre::Vector3::ZERO);
    fireMoveEvent(CLIENT_EVENTID_ENTITY_MOVE_START, start.x, start.z);
    m_moveState = 1;
}

void CGameLiving::onMoveEnd(Ogre::IModelViewWrapper* view)
{
    if (m_pendingDestroy || !(m_entityView || m_mountView))
        return;
    if (m_moveState != 1)
        return;
    stopMoveActionOnEnd();
    m_moveState = 0;
    const Ogre::Vector3 end = view ? view->getPosition() : (m_modelView ? m_modelView->getPosition() : Ogre::Vector3::ZERO);
    fireMoveEvent(CLIENT_EVENTID_ENTITY_MOVE_END, end.x, end.z);
}

void CGameLiving::stopMoveActionOnEnd()
{
    IEntity* entity = ownEntity();
    Tessel::String scratch;
    const char* action = moveActionName(entity, scratch);
    if (action && m_modelView)
        m_modelView->stop(Ogre::TOgreName(action));
    const std::int32_t kind = entity ? entity->getPropInt(EntityPropKind, 0) : 0;
    if (m_entityView && action && globalMoveActionSwitch() != 0 && (kind == EntityKindPlayer || kind == EntityKindPet))
        TESSEL_LOG(::Client::instance(), Tessel::LOG_I,
                   m_run ? "CGameLiving::onMoveStart stop PC_Run,[%s]" : "CGameLiving::onMoveStart stop PC_Walk,[%s]",
                   entity->getPropString(EntityPropName, "").c_str());
    if (m_mountView && globalMoveActionSwitch() != 0)
    {
        IEntity* rider = findEntity(m_riderHandle);
        if (const MountRecord* mount = riddenMount(m_provider, rider))
            if (IGameLiving* riderView = rider->getView())
                riderView->endAction(mount->textsB[0].c_str());
    }
}

void CGameLiving::stopMoveAction()
{
    if (m_modelView)
    {
        const char* action = globalMoveActionSwitch() == 0 ? "Run" : (m_run ? "PC_Run" : "PC_Walk");
        m_modelView->stop(Ogre::TOgreName(action));
    }
    IEntity* entity = ownEntity();
    if (entity && entity->getPropInt(EntityPropKind, 0) == EntityKindPlayer)
        TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "CGameLiving::onMoveStart stop PC_Run,[%s]",
                   entity->getPropString(EntityPropName, "").c_str());
    m_moveState = 0;
}

void CGameLiving::fireMoveEvent(std::uint32_t eventId, float x, float z)
{
    IEntity* entity = ownEntity();
    std::int32_t record[3] = {m_entityHandle, static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)};
    if (!entity && m_mountView)
    {
        entity = findEntity(m_riderHandle);
        record[0] = m_riderHandle;
    }
    if (!entity)
        return;
    const Tessel::EventData args{record, static_cast<std::int32_t>(sizeof record)};
    entity->getEventServer()->fire(eventId, &args);
}

// ---- position notification ----

void CGameLiving::onPositionChanged()
{
    if (m_pendingDestroy || (m_entityHandle == 0 && m_riderHandle == 0) || !(m_entityView || m_mountView))
        return;
    if (!m_modelView)
        return;
    const Ogre::Vector3 p = m_modelView->getPosition();
    notifyPosition(p.x, p.z);
}

void CGameLiving::notifyPosition(float x, float z)
{
    IEntity* entity = m_mountView && !m_entityView ? findEntity(m_riderHandle) : ownEntity();
    if (!entity)
        return;
    if (m_entityView && boundMountLiving(entity))
        return;
    const std::uint32_t tick = nowTick();
    const bool moved = std::fabs(x - m_lastX) > 1e-6f || std::fabs(z - m_lastZ) > 1e-6f;
    m_lastX = x;
    m_lastZ = z;
    m_lastTick = tick;

    const std::int32_t cellX = static_cast<std::int32_t>(x);
    const std::int32_t cellY = static_cast<std::int32_t>(z);
    IEntity* player = mainPlayer();
    if (cellX != m_lastCellX || cellY != m_lastCellY)
    {
        const std::int32_t oldX = m_lastCellX;
        const std::int32_t oldY = m_lastCellY;
        m_lastCellX = cellX;
        m_lastCellY = cellY;
        if (player && (player->getPropInt(EntityPropBattleSceneId, 0) == 0 ||
                       entity->getPropInt(EntityPropBattleSceneId, 0) == 0))
        {
            entity->setPropInt(EntityPropMapX, cellX);
            entity->setPropInt(EntityPropMapY, cellY);
            GridDirection direction = 0;
            if (calcGridDirection(oldX, oldY, cellX, cellY, direction))
                entity->setPropInt(EntityPropDirection, direction);
        }
    }
    const bool followsPlayer =
        m_mainRole || (m_mountView && player && m_riderHandle == m_provider.getMainPlayerId());
    if (followsPlayer && moved)
    {
        if (player && player->getPropInt(EntityPropBattleSceneId, 0) != 0)
            return;
        followCamera(x, 0.0f, z, 0, 0);
    }
    if (moved)
    {
        const std::int32_t record[3] = {entity->getPropInt(EntityPropHandle, 0), cellX, cellY};
        const Tessel::EventData args{record, static_cast<std::int32_t>(sizeof record)};
        entity->getEventServer()->fire(CLIENT_EVENTID_ENTITY_ON_MOVE, &args);
    }
}

// ---- loading and visibility ----

void CGameLiving::onModelLoaded()
{
    m_modelLoaded = true;
    if (m_modelView && !m_loadDelayPending)
    {
        if (Tessel::ITimeAxis* timers = m_provider.getTimeAxisProxy())
            timers->setTimer(TimerLoadDelay, this, 30, "gamelivingonload", 1);
        m_loadDelayPending = true;
    }
    if (m_entityView)
    {
        IEntity* entity = ownEntity();
        if (!entity)
            return;
        const std::int32_t handle = m_entityHandle;
        const Tessel::EventData args{&handle, static_cast<std::int32_t>(sizeof handle)};
        entity->getEventServer()->fire(CLIENT_EVENTID_ENTITY_MODEL_LOAD_FINISH, &args);
        IEntity* player = mainPlayer();
        if (player && m_modelView && shouldFadeIn(*entity, *player))
            m_modelView->fadeByTime(0.0f, 1.0f, 1.2f);
    }
    else if (m_mountView)
    {
        // The record's first field is an entity event's handle: the rider's here.
        if (IEntity* rider = findEntity(m_riderHandle))
        {
            const std::int32_t handle = m_riderHandle;
            const Tessel::EventData args{&handle, static_cast<std::int32_t>(sizeof handle)};
            rider->getEventServer()->fire(CLIENT_EVENTID_ENTITY_MOUNT_MODEL_LOAD_FINISH, &args);
        }
    }
}

bool CGameLiving::shouldFadeIn(IEntity& entity, IEntity& player)
{
    const std::int32_t kind = entity.getPropInt(EntityPropKind, 0);
    const std::int32_t battle = player.getPropInt(EntityPropBattleSceneId, 0);
    const bool sameBattle = battle != 0 && entity.getPropInt(EntityPropBattleSceneId, 0) == battle;
    std::uint8_t option = 0;
    ISysOperation* settings = m_provider.getSysOperation();
    const bool hideOthers = settings && settings->getOptionSwitch(8, option) && option != 0;
    switch (kind)
    {
    case EntityKindPlayer:
        if (sameBattle || !hideOthers)
            return true;
        if (auto* team = entitySystemOf<IEntityTeamSystem>(&player, SystemKindTeam))
            if (team->findMember(entity.getPropInt(EntityPropHandle, 0)) != 0)
                return true;
        return battleTest(entity, player);
    case EntityKindNpc:
    case EntityKindLogicObject:
        return sameBattle || battleTest(entity, player);
    case EntityKindPet:
        if (!hideOthers || entity.getPropInt(EntityPropPetOwner, 0) == player.getPropInt(EntityPropHandle, 0))
            return true;
        return battleTest(entity, player);
    default:
        return false;
    }
}

bool CGameLiving::battleTest(IEntity& entity, IEntity& player)
{
    auto* battle = entitySystemOf<IEntityBattleSceneSystem>(&player, SystemKindBattleScene);
    if (!battle)
        return entity.getPropInt(EntityPropKind, 0) == EntityKindPlayer;
    const std::int32_t playerHandle = player.getPropInt(EntityPropHandle, 0);
    if (battle->isInFirstIdSet(playerHandle) || battle->isInSecondIdSet(playerHandle))
        return battle->isInGrid(entity.getPropInt(EntityPropHandle, 0));
    return false;
}

void CGameLiving::setVisible(bool visible)
{
    if (m_modelLoaded && m_modelView)
        m_modelView->setVisible(visible);
    m_wantedVisible = visible;
    IEntity* entity = m_entityView ? ownEntity() : nullptr;
    IGameLiving* mount = boundMountLiving(entity);
    Ogre::IModelViewWrapper* active = activeView();
    if (active && (m_modelLoaded || (mount && active == mount->getModelView())))
        active->setVisible(visible);
    if (mount)
        mount->setPanelsVisible(visible);
    if (m_headPanels && m_headPanels->hasOpenStall())
        m_headPanels->showStallName(visible, m_entityHandle);
    if (m_entityView)
        if (ILivingShow* names = show())
            names->setPanelsVisible(visible);
    if (!visible)
    {
        hideBloodBar();
        TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "CGameLiving::setVisible entityID:%d false", m_entityHandle);
    }
    else
    {
        TESSEL_LOG(::Client::instance(), Tessel::LOG_I, "CGameLiving::setVisible entityID:%d true", m_entityHandle);
    }
}

bool CGameLiving::isVisible()
{
    return m_modelView && m_modelView->isVisible();
}

// ---- timers ----

std::int32_t CGameLiving::onTimer(std::uint32_t id)
{
    switch (id)
    {
    case TimerLoadDelay:
        if (m_modelView && m_wantedVisible)
        {
            m_modelView->setVisible(true);
            if (m_show)
                m_show->setPanelsVisible(true);
        }
        m_loadDelayPending = false;
        break;
    case TimerFloatingText:
        if (m_headPanels)
            m_headPanels->onQueueTimer();
        break;
    case TimerIdle:
        onIdleTimer();
        break;
    default:
        break;
    }
    return 0;
}

void CGameLiving::onIdleTimer()
{
    IEntity* entity = ownEntity();
    if (!entity || entity->hasState(11) || entity->hasState(12) || entity->getPropInt(EntityPropHp, 0) == 0)
        return;
    IEntity* player = mainPlayer();
    if (!player || player->hasState(2) || player->hasState(3))
        return;
    if (entity->getPropInt(EntityPropBattleSceneId, 0) != 0)
        return;
    auto* move = entitySystemOf<IEntityMoveSystem>(entity, SystemKindMove);
    if (!move)
        return;
    const std::int64_t now = nowSeconds();
    if (now - move->getLastStopTime() <= 9 || now <= m_nextIdleTime)
        return;
    if (now - m_nextIdleTime < 21 && draw() % 20 != 0)
        return;
    m_nextIdleTime = now + 10;
    IModelCfg* models = m_provider.getModelCfg();
    if (!models)
        return;
    if (IGameLiving* mount = boundMountLiving(entity))
    {
        auto* mounts = entitySystemOf<IEntityMountSystem>(entity, SystemKindMount);
        IMountObject* object = mounts ? mounts->getMountObject() : nullptr;
        if (object)
            mount->tryPlayAction(modelColumn(models->query(object->getMountId()), kModelTableIdleColumn).c_str());
        return;
    }
    const ModelCfgRecord row = models->query(entity->getPropInt(EntityPropModelId, 0));
    tryPlayAction(modelColumn(row, kModelTableIdleColumn).c_str());
}

// ---- name display and head panels ----

void CGameLiving::setHeadUpIcon(std::int32_t kind)
{
    if (ILivingShow* s = show())
        s->setHeadUpIcon(kind);
}

void CGameLiving::setTeamLeaderEffect(bool on)
{
    if (ILivingShow* s = show())
        s->setTeamLeaderEffect(on);
}

void CGameLiving::setVipLevel(std::int32_t level)
{
    if (ILivingShow* s = show())
        s->setVipLevel(level);
}

void CGameLiving::showBattleName(bool inBattle, bool enemy)
{
    if (ILivingShow* s = show())
        s->showBattleName(inBattle, enemy);
}

void CGameLiving::showBloodBar()
{
    if (ILivingShow* s = show())
        s->showBloodBar();
}

void CGameLiving::hideBloodBar()
{
    if (ILivingShow* s = show())
        s->hideBloodBar();
}

void CGameLiving::setPanelsVisible(bool visible)
{
    if (ILivingShow* s = show())
        s->setPanelsVisible(visible);
}

void CGameLiving::moveVipIcon(float x, float y)
{
    if (ILivingShow* s = show())
        s->moveVipIcon(x, y);
}

void CGameLiving::updateCharmStarEffect()
{
    if (ILivingShow* s = show())
        s->updateCharmStarEffect();
}

void CGameLiving::removeBattleEffect()
{
    if (ILivingShow* s = show())
        s->removeBattleEffect();
}

bool CGameLiving::showHeadAnimation(const char* templateName, const char* text)
{
    ILivingHeadPanels* panels = headPanels();
    return panels && panels->showHeadAnimation(templateName, text);
}

void CGameLiving::addFloatingText(const char* text, std::int32_t kind, bool critical, bool attachFlag,
                                  const char* secondText, std::uint8_t restraintKind)
{
    if (ILivingHeadPanels* panels = headPanels())
        panels->addFloatingText(text, kind, critical, attachFlag, secondText, restraintKind);
}

void CGameLiving::showChatBubble(const char* text)
{
    if (ILivingHeadPanels* panels = headPanels())
        panels->showChatBubble(text);
}

void CGameLiving::showNpcSpeech(const char* text)
{
    if (ILivingHeadPanels* panels = headPanels())
        panels->showNpcSpeech(text);
}

void CGameLiving::showChatEmote(std::int32_t emoteId)
{
    if (ILivingHeadPanels* panels = headPanels())
        panels->showChatEmote(emoteId);
}

void CGameLiving::showNpcEmote(std::int32_t emoteId)
{
    if (ILivingHeadPanels* panels = headPanels())
        panels->showNpcEmote(emoteId);
}

void CGameLiving::showStallName(bool show, std::int32_t handle)
{
    if (ILivingHeadPanels* panels = headPanels())
        panels->showStallName(show, handle);
}

void CGameLiving::refreshStallName()
{
    if (ILivingHeadPanels* panels = headPanels())
        panels->refreshStallName();
}

bool CGameLiving::hasOpenStall()
{
    return m_headPanels && m_headPanels->hasOpenStall();
}

void CGameLiving::showFloatingText(const FloatingTextRecord& record)
{
    if (ILivingHeadPanels* panels = headPanels())
        panels->showFloatingText(record);
}
