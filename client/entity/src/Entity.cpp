#include "client/entities/Entity.h"
#include "client/entities/LogOnce.h"

#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entity/EntityCreateKind.h"
#include "client/entity/EntityEventArgs.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntityLifeStates.h"
#include "client/entity/IEntityMountSystem.h"
#include "client/entity/IEntitySystem.h"
#include "client/entity/IEntityUnionSystem.h"
#include "client/entity/IGameLiving.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/entity/IModelCfg.h"
#include "client/scene/IGameScene.h"
#include "client/scene/ISceneGird.h"
#include "client/scene/PathPointLineHelper.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/IXiuLianCfg.h"
#include "client/ui/IGuiWindows.h"
#include "client/ui/IMainPlayerItemRelatedUI.h"
#include "platform/time/Clock.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"
#include "tessel/stream/iStreambuffer.h"
#include "tessel/stream/oStreambuffer.h"
#include "tessel/timer/ITimeAxis.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
using Tessel::CPropertySet;

const std::uint32_t kAliveTimerMs = 500;
const char* const kLevelUpGroup = "Sky_UI_shengji";
const char* const kMapButton = "MinMapPanelBtn4";

Entity::ViewMaker& viewMaker()
{
    static Entity::ViewMaker maker;
    return maker;
}

Entity::ViewReleaser& viewReleaser()
{
    static Entity::ViewReleaser releaser;
    return releaser;
}

Entity::LifeMaker& lifeMaker()
{
    static Entity::LifeMaker maker;
    return maker;
}

Entity::Clock& millisecondClock()
{
    static Entity::Clock source = [] { return Platform::Clock::tickMs(); };
    return source;
}

// Lines of pieces that are missing for the whole run: written once each.
void logOnce(bool& logged, const char* text)
{
    ::logOnce(::Client::instance(), logged, text);
}

bool g_noViewLogged = false;
bool g_noLifeLogged = false;
bool g_noWorldMapLogged = false;
bool g_noGridLogged = false;

// Cultivation tracks 0..5: level, points and byte properties, and the position
// of the requirement in a cultivation row.
const std::int32_t kTrackLevel[6] = {297, 299, 298, 304, 306, 305};
const std::int32_t kTrackPoints[6] = {293, 295, 294, 300, 302, 301};
const std::int32_t kTrackByte[6] = {310, 311, 312, 313, 314, 315};

std::int32_t requirementOf(const XiuLianExpRecord& row, std::int32_t track)
{
    // Tracks 0..5 read the row's values 0, 2, 1, 3, 5, 4 (the row names them by kind).
    switch (track)
    {
    case 0: return row.kind0Exp;
    case 1: return row.kind2Exp;
    case 2: return row.kind1Exp;
    case 3: return row.kind3Exp;
    case 4: return row.kind5Exp;
    case 5: return row.kind4Exp;
    default: return 0;
    }
}

template <class T> void subscribeMsg(Tessel::ClientMsgServer& server, std::uint32_t id, T* target,
                                     std::int32_t (T::*method)(std::uint32_t, const void*, std::int32_t))
{
    Tessel::ClientMsgServerDelegatePtr holder(new Tessel::ClientMsgServerDelegateTemplate<T>(method, target));
    server.subscribe(id, &holder);
}

template <class T> void unsubscribeMsg(Tessel::ClientMsgServer& server, std::uint32_t id, T* target,
                                       std::int32_t (T::*method)(std::uint32_t, const void*, std::int32_t))
{
    Tessel::ClientMsgServerDelegatePtr holder(new Tessel::ClientMsgServerDelegateTemplate<T>(method, target));
    server.unsubscribe(id, &holder);
}
} // namespace

Entity::Entity(IGlobalProvider& provider) : m_provider(provider), m_timerSink(*this)
{
}

Entity::~Entity()
{
    if (m_view)
    {
        IGameLiving* view = m_view;
        m_view = nullptr;
        if (viewReleaser())
            viewReleaser()(view);
        else
            view->release();
    }
    m_life.reset();
    for (IEntitySystem* system : m_systems)
        system->release();
    m_systems.clear();
}

void Entity::setViewReleaser(ViewReleaser releaser)
{
    viewReleaser() = std::move(releaser);
}

void Entity::setViewMaker(ViewMaker maker)
{
    viewMaker() = std::move(maker);
    g_noViewLogged = false;
}

void Entity::setLifeMaker(LifeMaker maker)
{
    lifeMaker() = std::move(maker);
    g_noLifeLogged = false;
}

void Entity::setClock(Clock clockSource)
{
    millisecondClock() = clockSource ? std::move(clockSource) : Clock([] { return Platform::Clock::tickMs(); });
}

void Entity::release()
{
    fireHandleEvent(CLIENT_EVENTID_ENTITY_DESTROY);
    fireGlobalHandleEvent(CLIENT_EVENTID_GLOBAL_ENTITY_DESTORY);
    // Each system unsubscribes and deletes itself.
    std::vector<IEntitySystem*> systems;
    systems.swap(m_systems);
    for (IEntitySystem* system : systems)
        system->release();
    unsubscribeHandlers();
    const char* name = m_properties.getString(EntityPropName, "");
    if (getPropInt(EntityPropKind, 0) == EntityKindPlayer)
        TESSEL_LOG(::Client::instance(), Tessel::LOG_N, "Entity::release 销毁玩家:%s,entityID:%d", name, getId());
    else
        TESSEL_LOG(::Client::instance(), Tessel::LOG_N, "Entity::release 销毁实体:%s,entityID:%d", name, getId());
    delete this;
}

std::int32_t Entity::getId()
{
    return m_properties.getInt(EntityPropHandle, 0);
}

IGameLiving* Entity::createView()
{
    // A second view replaces the first: the first would otherwise be lost.
    destroyView();
    if (!viewMaker())
    {
        logOnce(g_noViewLogged, "[Entity::createView]no entity view is available; entities stay without one");
        return nullptr;
    }
    m_view = viewMaker()(*this);
    return m_view;
}

void Entity::destroyView()
{
    if (!m_view)
        return;
    IGameLiving* view = m_view;
    m_view = nullptr;
    view->release();
}

void Entity::getCell(std::int32_t& x, std::int32_t& y)
{
    x = getCellX();
    y = getCellY();
}

EntityCellPoint Entity::getCellPoint()
{
    EntityCellPoint point;
    point.x = getCellX();
    point.y = getCellY();
    return point;
}

std::int32_t Entity::getCellX()
{
    return m_properties.getInt(EntityPropMapX, 0);
}

std::int32_t Entity::getCellY()
{
    return m_properties.getInt(EntityPropMapY, 0);
}

IEntitySystem* Entity::getSystem(std::int32_t kind)
{
    for (IEntitySystem* system : m_systems)
        if (system->getSystemKind() == kind)
            return system;
    return nullptr;
}

void Entity::attachSystem(IEntitySystem* system)
{
    if (system)
        m_systems.push_back(system);
}

// ---- properties ----

bool Entity::acceptsKey(std::int32_t key, std::uint32_t type) const
{
    if (key < 0 || key >= static_cast<std::int32_t>(CPropertySet::MaxKey))
        return false;
    const std::uint32_t held = m_properties.typeOf(static_cast<unsigned>(key));
    return held == CPropertySet::dtNull || held == type;
}

void Entity::firePropChange(EntityPropChangeArgs& args)
{
    args.handle = getId();
    const Tessel::EventData data{&args, static_cast<std::int32_t>(sizeof(args))};
    m_events.fire(CLIENT_EVENTID_ENTITY_PROP_CHANGE, &data);
}

void Entity::setPropInt(std::int32_t key, std::int32_t value)
{
    if (!acceptsKey(key, CPropertySet::dtInt))
    {
        // The set logs its refusal; nothing changed, so nothing is told.
        m_properties.setInt(static_cast<unsigned>(key), value);
        return;
    }
    const std::int32_t old = m_properties.getInt(static_cast<unsigned>(key), 0);
    if (m_properties.typeOf(static_cast<unsigned>(key)) == CPropertySet::dtInt && old == value)
        return;
    m_properties.setInt(static_cast<unsigned>(key), value);
    EntityPropChangeArgs args;
    args.key = key;
    args.type = CPropertySet::dtInt;
    args.oldValue.intValue = old;
    args.newValue.intValue = value;
    firePropChange(args);
}

void Entity::setPropFloat(std::int32_t key, float value)
{
    if (!acceptsKey(key, CPropertySet::dtFloat))
    {
        m_properties.setFloat(static_cast<unsigned>(key), value);
        return;
    }
    const float old = m_properties.getFloat(static_cast<unsigned>(key), 0.0f);
    // NaN equals nothing, so it always counts as a change.
    if (m_properties.typeOf(static_cast<unsigned>(key)) == CPropertySet::dtFloat && old == value)
        return;
    m_properties.setFloat(static_cast<unsigned>(key), value);
    EntityPropChangeArgs args;
    args.key = key;
    args.type = CPropertySet::dtFloat;
    args.oldValue.floatValue = old;
    args.newValue.floatValue = value;
    firePropChange(args);
}

void Entity::setPropInt64(std::int32_t key, std::int64_t value)
{
    if (!acceptsKey(key, CPropertySet::dtInt64))
    {
        m_properties.setInt64(static_cast<unsigned>(key), value);
        return;
    }
    const std::int64_t old = m_properties.getInt64(static_cast<unsigned>(key), 0);
    if (m_properties.typeOf(static_cast<unsigned>(key)) == CPropertySet::dtInt64 && old == value)
        return;
    m_properties.setInt64(static_cast<unsigned>(key), value);
    const std::int64_t stored = value;
    EntityPropChangeArgs args;
    args.key = key;
    args.type = CPropertySet::dtInt64;
    args.oldValue.pointer = &old;
    args.newValue.pointer = &stored;
    firePropChange(args);
}

void Entity::setPropString(std::int32_t key, const char* value)
{
    const char* text = value ? value : "";
    if (!acceptsKey(key, CPropertySet::dtString))
    {
        m_properties.setString(static_cast<unsigned>(key), text);
        return;
    }
    // A copy: storing the new text frees the old one.
    const std::string old = m_properties.getString(static_cast<unsigned>(key), "");
    const std::string next = text;
    if (m_properties.typeOf(static_cast<unsigned>(key)) == CPropertySet::dtString && old == next)
        return;
    m_properties.setString(static_cast<unsigned>(key), next.c_str());
    if (m_properties.typeOf(static_cast<unsigned>(key)) != CPropertySet::dtString)
        return;
    EntityPropChangeArgs args;
    args.key = key;
    args.type = CPropertySet::dtString;
    args.oldValue.pointer = old.c_str();
    args.newValue.pointer = next.c_str();
    firePropChange(args);
}

void Entity::setPropBytes(std::int32_t key, const void* data, std::uint32_t length)
{
    if (length > MaxBlockLength || (length > 0 && !data))
    {
        CLIENT_LOG_E("[Entity::setPropBytes]block of %u bytes for key %d refused", length, key);
        return;
    }
    if (!acceptsKey(key, CPropertySet::dtCustom))
    {
        m_properties.setCustom(static_cast<unsigned>(key), data, length);
        return;
    }
    // A block always counts as a change.
    m_properties.setCustom(static_cast<unsigned>(key), data, length);
    EntityPropChangeArgs args;
    args.key = key;
    args.type = CPropertySet::dtCustom;
    firePropChange(args);
}

std::int32_t Entity::getPropType(std::int32_t key)
{
    return key < 0 ? 0 : static_cast<std::int32_t>(m_properties.typeOf(static_cast<unsigned>(key)));
}

std::int32_t Entity::getPropInt(std::int32_t key, std::int32_t defaultValue)
{
    return key < 0 ? defaultValue : m_properties.getInt(static_cast<unsigned>(key), defaultValue);
}

float Entity::getPropFloat(std::int32_t key, float defaultValue)
{
    return key < 0 ? defaultValue : m_properties.getFloat(static_cast<unsigned>(key), defaultValue);
}

std::int64_t Entity::getPropInt64(std::int32_t key, std::int64_t defaultValue)
{
    return key < 0 ? defaultValue : m_properties.getInt64(static_cast<unsigned>(key), defaultValue);
}

Tessel::String Entity::getPropString(std::int32_t key, const char* defaultValue)
{
    const char* fallback = defaultValue ? defaultValue : "";
    const char* text = key < 0 ? fallback : m_properties.getString(static_cast<unsigned>(key), fallback);
    return Tessel::String(text ? text : "");
}

std::uint32_t Entity::getPropBytes(std::int32_t key, void* buffer, std::uint32_t bufferSize)
{
    if (key < 0 || !buffer)
        return 0;
    return m_properties.getCustom(static_cast<unsigned>(key), buffer, bufferSize);
}

// ---- position and movement ----

void Entity::getViewPosition(float& x, float& y)
{
    if (m_view)
    {
        float height = 0.0f;
        m_view->getPosition(x, height, y);
        return;
    }
    x = static_cast<float>(getCellX());
    y = static_cast<float>(getCellY());
}

float Entity::getViewX()
{
    float x = 0.0f;
    float y = 0.0f;
    getViewPosition(x, y);
    return x;
}

float Entity::getViewY()
{
    float x = 0.0f;
    float y = 0.0f;
    getViewPosition(x, y);
    return y;
}

bool Entity::isLineWalkable(const EntityGroundPoint& a, const EntityGroundPoint& b)
{
    IGameScene* scene = m_provider.getGameScene();
    ISceneGird* grid = scene ? scene->getGrid() : nullptr;
    if (!grid || grid->getWidth() <= 0)
    {
        logOnce(g_noGridLogged, "[Entity::isLineWalkable]no scene grid to walk; lines count as blocked");
        return false;
    }
    // Points outside the int range are far off any grid: no line to walk.
    const auto cell = [](float v, std::int32_t& out) {
        if (!(v > -2147483648.0f && v < 2147483647.0f))
            return false;
        out = static_cast<std::int32_t>(v);
        return true;
    };
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!cell(a.x, x0) || !cell(a.y, y0) || !cell(b.x, x1) || !cell(b.y, y1))
        return false;
    setBlockedTestGrid(grid);
    return PathPointLineHelper::instance().isLinePassable(x0, y0, x1, y1, grid->getWidth(), &isSceneCellBlocked, 0);
}

bool Entity::requestMoveTo(const EntityGroundPoint& target, std::uint8_t flag, std::int32_t value)
{
    if (!m_isMainPlayer)
        return false;
    const std::int32_t toX = static_cast<std::int32_t>(target.x);
    const std::int32_t toY = static_cast<std::int32_t>(target.y);
    if (toX == getCellX() && toY == getCellY())
        return false;
    PathRequest request;
    request.sceneId = static_cast<std::uint32_t>(getPropInt(EntityPropSceneId, 0));
    request.fromX = getCellX();
    request.fromY = getCellY();
    request.toX = toX;
    request.toY = toY;
    request.flag = flag;
    request.firstPoint = value;
    m_provider.pushPathRequest(request);
    return true;
}

IGameLiving* Entity::movingView()
{
    auto* mount = dynamic_cast<IEntityMountSystem*>(getSystem(62));
    IGameLiving* mountView = mount ? mount->getMountLiving() : nullptr;
    return mountView ? mountView : m_view;
}

void Entity::rebindMount()
{
    if (getPropInt(EntityPropKind, 0) != EntityKindPlayer)
        return;
    if (auto* mount = dynamic_cast<IEntityMountSystem*>(getSystem(62)))
        mount->rebindRider();
}

bool Entity::moveToPoint(const EntityWorldPoint& point, float speed, std::int32_t action, bool walkMode)
{
    if (IGameLiving* view = movingView())
        view->moveTo(point, speed, action, walkMode);
    return true;
}

bool Entity::walkPath(const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t action,
                      bool walkMode)
{
    IGameLiving* view = movingView();
    if (view && points && count > 0)
        view->movePath(points, count, speed, action, walkMode);
    return true;
}

bool Entity::moveToPointKeepSpeed(const EntityWorldPoint& point, float value, std::int32_t action, bool walkMode)
{
    if (IGameLiving* view = movingView())
        view->moveToInTime(point, value, action, walkMode);
    return true;
}

// ---- life ----

bool Entity::die(bool playAction)
{
    m_properties.setInt(EntityPropLifeState, 1);
    if (m_life)
        m_life->die(playAction);
    return true;
}

bool Entity::playDeathAction()
{
    return m_life && m_life->playDeathAction();
}

bool Entity::isDeadActionPlaying()
{
    return m_life && m_life->isDeadActionPlaying();
}

bool Entity::isReliveActionPlaying()
{
    return m_life && m_life->isReliveActionPlaying();
}

bool Entity::deathFly(std::int32_t attacker, float angle)
{
    return m_life && m_life->deathFly(attacker, angle);
}

bool Entity::hitFly(std::int32_t attacker, float x1, float y1, float x2, float y2)
{
    return m_life && m_life->hitFly(attacker, x1, y1, x2, y2);
}

bool Entity::isFlying()
{
    return m_life && m_life->isFlying();
}

void Entity::requestRelive(std::int32_t target)
{
    if (m_life)
        m_life->requestRelive(target);
}

void Entity::initLife(std::int32_t lifeState)
{
    if (!m_life)
    {
        if (!lifeMaker())
        {
            logOnce(g_noLifeLogged, "[Entity::create]no life-state machine is available; entities go without one");
            return;
        }
        m_life.reset(lifeMaker()(*this));
        if (!m_life)
            return;
    }
    m_life->init(getId(), lifeState);
}

// ---- counters and small values ----

void Entity::changeLockCount(bool increment)
{
    if (increment)
        ++m_lockCount;
    else if (m_lockCount > 0)
        --m_lockCount;
}

std::int32_t Entity::getCultivationLevel(std::int32_t track)
{
    return track >= 0 && track < 6 ? getPropInt(kTrackLevel[track], 0) : 0;
}

std::int32_t Entity::getCultivationPoints(std::int32_t track)
{
    return track >= 0 && track < 6 ? getPropInt(kTrackPoints[track], 0) : 0;
}

std::int32_t Entity::getCultivationByte(std::int32_t track)
{
    return track >= 0 && track < 6 ? getPropInt(kTrackByte[track], 0) : 0;
}

std::int32_t Entity::getRebirthRank()
{
    const std::int32_t level = getPropInt(EntityPropLevel, 0);
    if (getPropInt(EntityPropKind, 0) != EntityKindPlayer || level <= 39)
        return 0;
    return (level - 40) / 5 + 6;
}

bool Entity::canUseByRank(std::int32_t track)
{
    const std::int32_t rank = getRebirthRank();
    if (rank <= 0)
        return true;
    IConfigFileMgr* tables = m_provider.getConfigFileMgr();
    IXiuLianCfg* cultivation = tables ? tables->getXiuLianCfg() : nullptr;
    const XiuLianExpRecord* row = cultivation ? cultivation->findLevel(getCultivationLevel(track)) : nullptr;
    if (!row)
        return true;
    if (getCultivationLevel(track) < rank)
        return false;
    if (track < 0 || track >= 6)
        return true;
    return getCultivationPoints(track) >= requirementOf(*row, track);
}

std::int32_t Entity::getCountdownSeconds()
{
    const std::uint32_t now = static_cast<std::uint32_t>(millisecondClock()());
    const std::int32_t elapsed = static_cast<std::int32_t>((now - m_countdownReceivedAt) / 1000u);
    if (elapsed <= 0)
        return m_countdownSeconds;
    return std::max(0, m_countdownSeconds - elapsed);
}

void Entity::send(const void* data, std::int32_t length)
{
    IClientSocketClient* socket = m_provider.getClientSocket();
    if (!socket)
    {
        CLIENT_LOG_E("[Entity::send]no game connection for entity %d", getId());
        return;
    }
    socket->send(data, length);
}

void Entity::setOptionFlag(std::uint8_t flag)
{
    m_optionFlag = flag;
    const std::uint8_t request[3] = {2, 134, flag};
    send(request, sizeof request);
}

// ---- events ----

void Entity::fireHandleEvent(std::uint32_t eventId)
{
    const std::int32_t handle = getId();
    const Tessel::EventData args{&handle, static_cast<std::int32_t>(sizeof(handle))};
    m_events.fire(eventId, &args);
}

void Entity::fireGlobalHandleEvent(std::uint32_t eventId)
{
    Tessel::EventServer* events = m_provider.getEventServer();
    if (!events)
        return;
    const std::int32_t handle = getId();
    const Tessel::EventData args{&handle, static_cast<std::int32_t>(sizeof(handle))};
    events->fire(eventId, &args);
}

void Entity::subscribeHandlers()
{
    if (m_subscribed)
        return;
    m_subscribed = true;
    subscribeMsg(m_messages, 18, this, &Entity::onMsgPropUpdate);
    Tessel::EventServerDelegatePtr changed(new Tessel::EventServerDelegateTemplate<Entity>(&Entity::onPropChanged, this));
    m_events.subscribe(CLIENT_EVENTID_ENTITY_PROP_CHANGE, &changed);
    subscribeMsg(m_messages, 21, this, &Entity::onMsgPropBatch);
    subscribeMsg(m_messages, 77, this, &Entity::onMsgUnionInfo);
    subscribeMsg(m_messages, 24, this, &Entity::onMsgStateBits);
    subscribeMsg(m_messages, 131, this, &Entity::onMsgAutoRecover);
    subscribeMsg(m_messages, 132, this, &Entity::onMsgExtraValues);
    subscribeMsg(m_messages, 133, this, &Entity::onMsgCounters);
}

void Entity::unsubscribeHandlers()
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    Tessel::EventServerDelegatePtr changed(new Tessel::EventServerDelegateTemplate<Entity>(&Entity::onPropChanged, this));
    m_events.unsubscribe(CLIENT_EVENTID_ENTITY_PROP_CHANGE, &changed);
    unsubscribeMsg(m_messages, 18, this, &Entity::onMsgPropUpdate);
    unsubscribeMsg(m_messages, 24, this, &Entity::onMsgStateBits);
    unsubscribeMsg(m_messages, 21, this, &Entity::onMsgPropBatch);
    unsubscribeMsg(m_messages, 77, this, &Entity::onMsgUnionInfo);
    unsubscribeMsg(m_messages, 131, this, &Entity::onMsgAutoRecover);
    unsubscribeMsg(m_messages, 132, this, &Entity::onMsgExtraValues);
    unsubscribeMsg(m_messages, 133, this, &Entity::onMsgCounters);
}

// ---- messages ----

bool Entity::acceptsWireKey(std::int32_t key) const
{
    // Key 2 is the entity's kind, fixed at creation.
    if (key < 1 || key >= static_cast<std::int32_t>(CPropertySet::MaxKey) || key == EntityPropKind)
    {
        CLIENT_LOG_E("[Entity::onMsgProp]property key %d refused for entity %d", key,
                     m_properties.getInt(EntityPropHandle, 0));
        return false;
    }
    return true;
}

bool Entity::readTypedValue(Tessel::iStreambuffer& in, std::int32_t key, std::int32_t type, bool apply)
{
    switch (type)
    {
    case CPropertySet::dtInt:
    {
        std::int32_t value = 0;
        in >> value;
        // A value cut short is not stored: a 0 in its place would be a wrong value.
        if (apply && in.good())
            setPropInt(key, value);
        return true;
    }
    case CPropertySet::dtFloat:
    {
        float value = 0.0f;
        in >> value;
        if (apply && in.good())
            setPropFloat(key, value);
        return true;
    }
    case CPropertySet::dtInt64:
    {
        std::int64_t value = 0;
        in >> value;
        if (apply && in.good())
            setPropInt64(key, value);
        return true;
    }
    case CPropertySet::dtString:
    {
        const char* text = nullptr;
        in >> text;
        if (apply && in.good() && text)
            setPropString(key, text);
        return true;
    }
    case CPropertySet::dtCustom:
    {
        std::int32_t length = 0;
        in >> length;
        if (apply && in.good() && length >= 0 && static_cast<std::uint32_t>(length) == in.remaining())
            setPropBytes(key, in.rest(), static_cast<std::uint32_t>(length));
        return true;
    }
    default:
        return false;
    }
}

std::int32_t Entity::onMsgPropUpdate(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 0)
        return 0;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::int32_t key = 0;
    std::int32_t type = 0;
    in >> key >> type;
    if (in.state() & Tessel::iStreambuffer::Failed)
        return 0;
    const bool apply = acceptsWireKey(key);
    if (!readTypedValue(in, key, type, apply))
        CLIENT_LOG_E("[Entity::onMsgPropUpdate]unknown value type %d for key %d", type, key);
    return 0;
}

std::int32_t Entity::onMsgPropBatch(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 0)
        return 0;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::uint8_t count = 0;
    in >> count;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint16_t key = 0;
        std::uint8_t type = 0;
        in >> key >> type;
        if (in.state() & ~static_cast<std::uint32_t>(Tessel::iStreambuffer::AtEnd))
            break;
        const bool apply = acceptsWireKey(key);
        if (!readTypedValue(in, key, type, apply))
        {
            // Its width is unknown, so nothing after it can be read.
            CLIENT_LOG_E("[Entity::onMsgPropBatch]unknown value type %d for key %d ends the batch", type, key);
            break;
        }
        // A block takes the rest of the message: nothing can follow it.
        if (type == CPropertySet::dtCustom)
            break;
    }
    return 0;
}

std::int32_t Entity::onMsgStateBits(std::uint32_t, const void* data, std::int32_t length)
{
    const bool player = getPropInt(EntityPropKind, 0) == EntityKindPlayer;
    if (!data || !checkMsgLengthAtLeast(player ? 5 : 4, length))
        return 0;
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
    std::int32_t bits = 0;
    std::memcpy(&bits, bytes, sizeof bits);
    setPropInt(EntityPropServerState, bits);
    if (player)
        setPropInt(318, static_cast<std::int8_t>(bytes[4]));
    return 0;
}

std::int32_t Entity::onMsgUnionInfo(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || !checkMsgLength(48, length))
        return 0;
    auto* unions = dynamic_cast<IEntityUnionSystem*>(getSystem(39));
    if (!unions)
        return 0;
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::uint16_t value = 0;
    std::uint16_t name[11] = {};
    std::memcpy(&low, bytes + 12, sizeof low);
    std::memcpy(&high, bytes + 16, sizeof high);
    std::memcpy(&value, bytes + 10, sizeof value);
    std::memcpy(name, bytes + 20, sizeof name);
    unions->setUnionId(low, high);
    unions->setUnionValue(value);
    unions->setUnionName(name, 11);
    return 0;
}

std::int32_t Entity::onMsgAutoRecover(std::uint32_t, const void* data, std::int32_t length)
{
    if (!m_isMainPlayer || !data || length < 0)
        return 0;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::uint8_t on = 0;
    std::int32_t value = 0;
    in >> on >> value;
    IMainPlayerProvider* windows = m_provider.getMainPlayerProvider();
    IMainPlayerItemRelatedUI* items = windows ? windows->getMainPlayerItemRelatedUI() : nullptr;
    if (!items)
    {
        CLIENT_LOG_E("[Entity::onMsgAutoRecover]no item panel");
        return 0;
    }
    items->setAutoRecover(on != 0, value);
    return 0;
}

std::int32_t Entity::onMsgExtraValues(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 0)
        return 0;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::int8_t first = 0;
    std::int8_t second = 0;
    in >> first >> second;
    m_extraValue1 = first;
    m_extraValue2 = second;
    return 0;
}

std::int32_t Entity::onMsgCounters(std::uint32_t, const void* data, std::int32_t length)
{
    if (!data || length < 0)
        return 0;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::int32_t values[4] = {0, 0, 0, 0};
    in >> values[0] >> values[1] >> values[2] >> values[3];
    m_countdownSeconds = values[0];
    m_counterValues[0] = values[1];
    m_counterValues[1] = values[2];
    m_counterValues[2] = values[3];
    m_countdownReceivedAt = static_cast<std::uint32_t>(millisecondClock()());
    return 0;
}

std::int32_t Entity::onPropChanged(const Tessel::EventData* args)
{
    if (!args || !args->data || args->size < static_cast<std::int32_t>(sizeof(EntityPropChangeArgs)))
        return 0;
    const EntityPropChangeArgs& change = *static_cast<const EntityPropChangeArgs*>(args->data);
    switch (change.key)
    {
    case EntityPropLifeState:
        if (!m_life)
            break;
        if (change.newValue.intValue == 1)
            m_life->die(true);
        else if (change.newValue.intValue == 0)
            m_life->relive();
        break;
    case EntityPropModelId:
        if (m_view)
        {
            ModelCfgRecord row;
            if (IModelCfg* models = m_provider.getModelCfg())
                row = models->query(change.newValue.intValue);
            const float scale = getPropFloat(EntityPropModelScale, 0.0f);
            m_view->setModelReady(false);
            m_view->changeModel(row.modelName().c_str());
            m_view->setScale(scale, scale, scale);
            m_view->setModelReady(true);
        }
        rebindMount();
        break;
    case EntityPropModelScale:
        if (m_view)
            m_view->setScale(change.newValue.floatValue, change.newValue.floatValue, change.newValue.floatValue);
        rebindMount();
        break;
    case EntityPropBattleSceneId:
        if (change.newValue.intValue != 0)
        {
            fireGlobalHandleEvent(CLIENT_EVENTID_GLOBAL_ENTER_BATTLE_STATE);
            fireHandleEvent(CLIENT_EVENTID_ENTITY_ENTER_BATTLE_STATE);
        }
        else
        {
            fireGlobalHandleEvent(CLIENT_EVENTID_GLOBAL_LEAVE_BATTLE_STATE);
            fireHandleEvent(CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_STATE);
        }
        break;
    case EntityPropLevel:
        if (m_view)
            m_view->playAction(kLevelUpGroup);
        if (getId() == m_provider.getMainPlayerId())
        {
            IGuiWindows* gui = m_provider.getGuiWindows();
            const bool open = change.newValue.intValue >= 20;
            if (gui)
                gui->setProperty(kMapButton, "Disabled", open ? "False" : "True");
            if (!open)
                m_provider.bindShopTipWindows();
        }
        // The world-map panel refreshes its check box for every entity once it exists.
        logOnce(g_noWorldMapLogged, "[Entity::onPropChanged]no world-map panel to refresh");
        break;
    default:
        break;
    }
    return 0;
}
