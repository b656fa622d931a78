#include "client/entities/LogicObjSystem.h"

#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/entity/EntityHandleTable.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entities/LogOnce.h"
#include "client/entities/LogicObjBlockMap.h"
#include "client/entity/EntityCreateKind.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntity.h"
#include "client/entity/IGameLiving.h"
#include "client/scene/IGameScene.h"
#include "client/scene/IGameWorld3d.h"
#include "client/scene/ILogicObjCfg.h"
#include "client/scene/ILogicObjCfgManager.h"
#include "client/scene/ISceneGird.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/LogicObjRecord.h"
#include "client/ui/IGuiWindows.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/sound/ISoundManagerWrapper.h"
#include "platform/time/Clock.h"
#include "tessel/log/LogMacros.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"
#include "tessel/stream/iStreambuffer.h"
#include "tessel/stream/oStreambuffer.h"
#include "tessel/timer/ITimeAxis.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace
{
// The module's own log source.
Tessel::TraceLogSource& logicObjLog()
{
    static Tessel::TraceLogSource source("<LogicObjSystem>");
    return source;
}

#define LOGICOBJ_LOG_E(...) TESSEL_LOG(logicObjLog(), ::Tessel::LOG_E, __VA_ARGS__)

LogicObjSystem::Clock& tickClock()
{
    static LogicObjSystem::Clock clock = [] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); };
    return clock;
}

// Pieces missing for the whole run: said once each.
bool g_noGroupManagerLogged = false;
bool g_noSoundManagerLogged = false;
bool g_noModelViewLogged = false;

void logOnce(bool& logged, const char* text)
{
    ::logOnce(logicObjLog(), logged, text);
}

const std::uint32_t kTimerIntervalMs = 5;
const std::int32_t kTimerRepeats = 360;
const std::size_t kRequestBufferSize = 64;
const std::uint8_t kModule = 8;
const std::uint8_t kOperateSub = 41;

enum MsgKind : std::uint8_t
{
    KindPrompt = 0,
    KindPlayEffect = 3,
    KindCreateEffect = 4,
    KindPlayAction = 5,
    KindPlaySound = 6,
    KindBlockOne = 7,
    KindBlockList = 8,
    KindEndOperating = 9,
};

std::int32_t clampToInt(std::int64_t value)
{
    return static_cast<std::int32_t>(std::max<std::int64_t>(
        std::numeric_limits<std::int32_t>::min(), std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max())));
}

Tessel::ClientMsgServerDelegatePtr delegateOf(LogicObjSystem* system)
{
    return Tessel::ClientMsgServerDelegatePtr(
        new Tessel::ClientMsgServerDelegateTemplate<LogicObjSystem>(&LogicObjSystem::onServerMsg, system));
}

Ogre::IDisplayLayer* displayLayer(IGlobalProvider& provider)
{
    IGameWorld3d* world = provider.getGameWorld3d();
    return world ? world->getDisplayLayer() : nullptr;
}
} // namespace

LogicObjSystem::LogicObjSystem(IGlobalProvider& provider) : m_provider(provider), m_timerSink(*this)
{
}

LogicObjSystem::~LogicObjSystem()
{
    if (m_operating)
        endOperating();
}

void LogicObjSystem::setClock(Clock clock)
{
    tickClock() = clock ? std::move(clock)
                        : Clock([] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); });
}

void LogicObjSystem::release()
{
    IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(m_entityHandle));
    if (entity && m_subscribed)
    {
        Tessel::ClientMsgServerDelegatePtr holder = delegateOf(this);
        entity->getMsgServer()->unsubscribe(MsgId, &holder);
    }
    // The entry this system made goes with it, whether or not the entity is still found.
    if (m_registered)
    {
        if (ILogicObjCfgManager* manager = m_provider.getLogicObjCfgManager())
            manager->removeLogicObjByEntityID(m_entityHandle);
    }
    delete this;
}

bool LogicObjSystem::subscribe(IEntity& entity)
{
    Tessel::ClientMsgServerDelegatePtr holder = delegateOf(this);
    entity.getMsgServer()->subscribe(MsgId, &holder);
    m_subscribed = true;
    return true;
}

bool LogicObjSystem::create(std::int32_t handle, const void*, std::int32_t)
{
    m_entityHandle = handle;
    IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(handle));
    if (!entity)
        return false;
    return subscribe(*entity);
}

bool LogicObjSystem::createObserver(std::int32_t handle, const void*, std::int32_t)
{
    m_entityHandle = handle;
    IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(handle));
    if (!entity)
        return true;
    ILogicObjCfgManager* manager = m_provider.getLogicObjCfgManager();
    if (!manager || !manager->addLogicObjByEntityID(entity->getPropInt(EntityPropHandle, 0),
                                                    entity->getPropInt(EntityPropTableId, 0)))
    {
        LOGICOBJ_LOG_E("LogicObjSystem::createObserver addLogicObjByEntityID() failed!");
        return false;
    }
    m_registered = true;
    return subscribe(*entity);
}

const LogicObjRecord* LogicObjSystem::findRecord(const char* what)
{
    ILogicObjCfgManager* manager = m_provider.getLogicObjCfgManager();
    const LogicObjRecord* record = manager ? manager->getLogicObjByEntityID(m_entityHandle) : nullptr;
    if (!record && what)
        LOGICOBJ_LOG_E("LogicObjSystem::%s getLogicObjByEntityID(%d) failed!", what, m_entityHandle);
    return record;
}

void LogicObjSystem::setPrompt(IEntity& entity, const LogicObjRecord& record, bool on)
{
    m_active = on;
    IGameLiving* view = entity.getView();
    if (!view || record.promptEffect.empty())
        return;
    if (on)
        view->playAutoGroup(record.promptEffect.c_str());
    else
        view->stopAutoGroup(record.promptEffect.c_str());
}

void LogicObjSystem::onCreated()
{
    IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(m_entityHandle));
    const LogicObjRecord* record = entity ? findRecord(nullptr) : nullptr;
    if (!record || !entity->getView())
        return;
    // An object with conditions waits for the server to activate it.
    if (!record->hasCondition)
        setPrompt(*entity, *record, true);
}

bool LogicObjSystem::canOperate()
{
    if (!m_active)
        return false;
    const LogicObjRecord* record = findRecord("operate");
    return record && record->operable;
}

std::uint16_t LogicObjSystem::getOperatingRange()
{
    const LogicObjRecord* record = findRecord("getOperatingRange");
    return static_cast<std::uint16_t>(record ? record->operatingRange : -1);
}

bool LogicObjSystem::operate()
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player || player->getPropInt(EntityPropBattleSceneId, 0) != 0 ||
        player->getPropInt(EntityPropLifeState, 0) == 1 || !m_active)
        return false;
    const LogicObjRecord* record = findRecord("operate");
    if (!record || !record->operable || record->operationMode != 0)
        return false;

    if (Tessel::ITimeAxis* timeAxis = m_provider.getTimeAxisProxy())
    {
        timeAxis->killTimer(OperateTimer, &m_timerSink);
        timeAxis->setTimer(OperateTimer, &m_timerSink, kTimerIntervalMs, "LogicItemUI", kTimerRepeats);
    }
    else
    {
        LOGICOBJ_LOG_E("LogicObjSystem::operate no time axis: the progress bar does not run");
    }
    m_operating = true;
    IGuiWindows* windows = m_provider.getGuiWindows();
    if (windows && windows->exists(WindowName))
        windows->setVisible(WindowName, true);
    else
        LOGICOBJ_LOG_E("LogicObjSystem::operate no window %s: the operation goes on without it", WindowName);
    setProgress("0.0");
    m_operateStartTick = tickClock()();

    IClientSocketClient* socket = m_provider.getClientSocket();
    if (!socket)
    {
        LOGICOBJ_LOG_E("LogicObjSystem::operate no client socket");
        return false;
    }
    std::uint8_t buffer[kRequestBufferSize];
    Tessel::oStreambuffer out(buffer, sizeof buffer);
    out << kModule << kOperateSub << std::uint8_t(1) << m_entityHandle
        << player->getPropInt(EntityPropHandle, 0);
    socket->send(buffer, static_cast<std::int32_t>(out.pos()));
    return true;
}

void LogicObjSystem::setProgress(const char* value)
{
    IGuiWindows* windows = m_provider.getGuiWindows();
    if (windows && windows->exists(ProgressName))
        windows->setProperty(ProgressName, "CurrentProgress", value);
}

std::int32_t LogicObjSystem::onTimer(std::uint32_t)
{
    const std::uint32_t elapsed = tickClock()() - m_operateStartTick;
    if (elapsed > OperateMs)
    {
        endOperating();
        return 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(static_cast<float>(elapsed / 1500.0)));
    setProgress(text);
    return 0;
}

void LogicObjSystem::endOperating()
{
    IGuiWindows* windows = m_provider.getGuiWindows();
    if (windows && windows->exists(WindowName))
        windows->setVisible(WindowName, false);
    setProgress("0.0");
    if (Tessel::ITimeAxis* timeAxis = m_provider.getTimeAxisProxy())
        timeAxis->killTimer(OperateTimer, &m_timerSink);
    m_operating = false;
}

std::int32_t LogicObjSystem::onServerMsg(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 0)
        return 0;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::uint8_t kind = 0;
    if (!(in >> kind).good())
        return 0;
    switch (kind)
    {
    case KindPrompt:
    {
        std::uint8_t on = 0;
        if (checkMsgLength(2, length))
        {
            in >> on;
            onPrompt(on);
        }
        break;
    }
    case KindPlayEffect:
    case KindCreateEffect:
        if (checkMsgLength(1, length))
            onEffect(kind == KindCreateEffect);
        break;
    case KindPlayAction:
        if (checkMsgLength(1, length))
            onPlayAction();
        break;
    case KindPlaySound:
        if (checkMsgLength(1, length))
            onPlaySound();
        break;
    case KindBlockOne:
    {
        if (!checkMsgLength(14, length))
            break;
        std::int32_t x = 0, y = 0, tableId = 0;
        std::uint8_t on = 0;
        in >> x >> y >> tableId >> on;
        applyBlocks(x, y, tableId, on != 0);
        break;
    }
    case KindBlockList:
    {
        if (!checkMsgLengthAtLeast(5, length))
            break;
        std::uint32_t count = 0;
        in >> count;
        // Every entry the count names, no more and no fewer.
        if (!checkMsgLength(5 + 12 * static_cast<std::int64_t>(count), length))
            break;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::int32_t tableId = 0, x = 0, y = 0;
            in >> tableId >> x >> y;
            applyBlocks(x, y, tableId, true);
        }
        break;
    }
    case KindEndOperating:
        endOperating();
        break;
    default:
        break;
    }
    return 0;
}

void LogicObjSystem::onPrompt(std::uint8_t on)
{
    const LogicObjRecord* record = findRecord("onServerMsgEntityPrompt");
    IEntity* entity = record ? findEntityByHandle(static_cast<std::uint32_t>(m_entityHandle)) : nullptr;
    if (entity)
        setPrompt(*entity, *record, on != 0);
}

void LogicObjSystem::onEffect(bool createAtPosition)
{
    IEntity* entity = findEntityByHandle(static_cast<std::uint32_t>(m_entityHandle));
    if (!entity)
        return;
    const LogicObjRecord* record = findRecord(createAtPosition ? "onServerMsgEntityOperateCreateEffect"
                                                              : "onServerMsgEntityOperatePlayEffect");
    // The effect created where the object stands is the record's own create effect.
    const Tessel::String* group = record ? (createAtPosition ? &record->createEffect : &record->playEffect) : nullptr;
    if (!group || group->empty())
        return;
    Ogre::IDisplayLayer* layer = displayLayer(m_provider);
    if (!layer || !layer->getCombineEffectGroupResourceManagerWrapper())
    {
        logOnce(g_noGroupManagerLogged,
                "LogicObjSystem no combined-effect group manager: logic-object effects are not played");
        return;
    }
    // The group is bound to the object's model view, which the entity views do not hand out yet.
    logOnce(g_noModelViewLogged, "LogicObjSystem the entity views give no model view: logic-object effects are "
                                 "not played");
}

void LogicObjSystem::onPlayAction()
{
    IEntity* player = m_provider.getMainPlayer();
    IGameLiving* view = player ? player->getView() : nullptr;
    if (!view)
        return;
    const LogicObjRecord* record = findRecord("onServerMsgEntityOperatePlayAction");
    if (record && !record->playerAction.empty())
        view->playAction(record->playerAction.c_str());
}

void LogicObjSystem::onPlaySound()
{
    if (!findEntityByHandle(static_cast<std::uint32_t>(m_entityHandle)))
        return;
    Ogre::IDisplayLayer* layer = displayLayer(m_provider);
    Ogre::ISoundManagerWrapper* sounds = layer ? layer->getSoundManagerWrapper() : nullptr;
    if (!sounds)
    {
        logOnce(g_noSoundManagerLogged, "LogicObjSystem no sound manager: logic-object sounds are not played");
        return;
    }
    const LogicObjRecord* record = findRecord("onServerMsgEntityOperatePlaySound");
    if (record && !record->soundName.empty())
        sounds->play2D(record->soundName.c_str(), true, true, true, nullptr);
}

void LogicObjSystem::applyBlocks(std::int32_t x, std::int32_t y, std::int32_t tableId, bool on)
{
    IConfigFileMgr* tables = m_provider.getConfigFileMgr();
    ILogicObjCfg* table = tables ? tables->getLogicObjCfg() : nullptr;
    const LogicObjRecord* record = table ? table->getLogicObj(tableId) : nullptr;
    if (!record)
        return;
    IGameScene* scene = m_provider.getGameScene();
    ISceneGird* grid = scene ? scene->getGrid() : nullptr;
    if (!grid)
        return;
    LogicObjBlockMap::Area area;
    area.tableId = tableId;
    area.x = x;
    area.y = y;
    area.left = clampToInt(std::int64_t(x) - record->blockXMinus);
    area.right = clampToInt(std::int64_t(x) + record->blockXPlus);
    area.top = clampToInt(std::int64_t(y) - record->blockYMinus);
    area.bottom = clampToInt(std::int64_t(y) + record->blockYPlus);
    area.blocksWalking = record->blocksPathFinding;
    std::int32_t* mapId = scene->currentMapId();
    LogicObjBlockMap::shared().apply(*grid, mapId ? *mapId : 0, area, on);
}
