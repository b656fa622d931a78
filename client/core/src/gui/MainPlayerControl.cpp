#include "client/core/gui/MainPlayerControl.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/world3d/GameWorld3d.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IEntityMoveSystem.h"
#include "client/scene/IGameWorld3d.h"
#include "platform/time/Clock.h"
#include "tessel/event/EventServer.h"
#include "tessel/event/EventServerDelegateTemplate.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

namespace
{
const std::int32_t kLifeDead = 1;
const std::int32_t kKindPlayer = 1;
const std::int32_t kKindPet = 3;
} // namespace

MainPlayerControl::MainPlayerControl(IGlobalProvider& provider, TickSource ticks)
    : m_provider(provider), m_ticks(std::move(ticks))
{
    if (!m_ticks)
        m_ticks = [] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); };
}

MainPlayerControl::~MainPlayerControl()
{
    release();
}

void MainPlayerControl::init()
{
    Tessel::EventServer* events = m_provider.getEventServer();
    if (!events || m_inited)
        return;
    Tessel::EventServerDelegatePtr create(
        new Tessel::EventServerDelegateTemplate<MainPlayerControl>(&MainPlayerControl::onMainPlayerCreate, this));
    events->subscribe(EVENT_MAINPLAYER_CREATE, &create);
    Tessel::EventServerDelegatePtr destroy(
        new Tessel::EventServerDelegateTemplate<MainPlayerControl>(&MainPlayerControl::onMainPlayerDestroy, this));
    events->subscribe(EVENT_MAINPLAYER_DESTROY, &destroy);
    m_inited = true;
}

void MainPlayerControl::release()
{
    subscribeInput(false);
    Tessel::EventServer* events = m_provider.getEventServer();
    if (!events || !m_inited)
        return;
    Tessel::EventServerDelegatePtr create(
        new Tessel::EventServerDelegateTemplate<MainPlayerControl>(&MainPlayerControl::onMainPlayerCreate, this));
    events->unsubscribe(EVENT_MAINPLAYER_CREATE, &create);
    Tessel::EventServerDelegatePtr destroy(
        new Tessel::EventServerDelegateTemplate<MainPlayerControl>(&MainPlayerControl::onMainPlayerDestroy, this));
    events->unsubscribe(EVENT_MAINPLAYER_DESTROY, &destroy);
    m_inited = false;
}

void MainPlayerControl::subscribeInput(bool subscribe)
{
    Tessel::ClientMsgServer* server = m_provider.getClientMsgServer();
    if (!server || subscribe == m_inputSubscribed)
        return;
    Tessel::ClientMsgServerDelegatePtr holder(
        new Tessel::ClientMsgServerDelegateTemplate<MainPlayerControl>(&MainPlayerControl::onLeftButtonUp, this));
    if (subscribe)
        server->subscribe(MSG_LBUTTON_UP_GAME, &holder);
    else
        server->unsubscribe(MSG_LBUTTON_UP_GAME, &holder);
    m_inputSubscribed = subscribe;
}

std::int32_t MainPlayerControl::onMainPlayerCreate(const Tessel::EventData*)
{
    subscribeInput(true);
    return 0;
}

std::int32_t MainPlayerControl::onMainPlayerDestroy(const Tessel::EventData*)
{
    subscribeInput(false);
    return 0;
}

std::int32_t MainPlayerControl::onLeftButtonUp(std::uint32_t, const void*, std::int32_t lParam)
{
    const std::uint32_t now = m_ticks();
    if (now - m_lastAcceptedClickTick < CLICK_WINDOW_MS)
        return 0;
    m_lastAcceptedClickTick = now;
    const auto word = static_cast<std::uint32_t>(lParam);
    const std::int32_t x = static_cast<std::int16_t>(word & 0xFFFF);
    const std::int32_t y = static_cast<std::int16_t>(word >> 16);
    sceneLeftClick(x, y);
    return 0;
}

void MainPlayerControl::sceneLeftClick(std::int32_t x, std::int32_t y)
{
    IEntity* player = m_provider.getMainPlayer();
    if (!player || player->getPropInt(EntityPropLifeState, 0) == kLifeDead)
        return;
    IEntityMoveSystem* move = entitySystemOf<IEntityMoveSystem>(player, SystemKindMove);
    if (!move)
    {
        CLIENT_LOG_E("[MainPlayerControl::onLeftButtonUp]the main player has no movement system");
        return;
    }
    IGameWorld3d* world = m_provider.getGameWorld3d();
    if (!world)
    {
        CLIENT_LOG_E("[MainPlayerControl::onLeftButtonUp]no game world");
        return;
    }
    // What lies under the cursor: the ground, the player itself, another player or a pet walk
    // there; NPCs and scene objects are acted on elsewhere.
    char name[PICK_NAME_SIZE] = {0};
    std::uint32_t handle = 0;
    IEntity* target = nullptr;
    if (world->pickEntityName(x, y, PICK_NAME_SIZE, name, PICK_NAME_SIZE) == 0 &&
        GameWorld3d::handleOfPickedName(name, handle))
        target = findEntityByHandle(handle);
    if (target && target != player)
    {
        const std::int32_t kind = target->getPropInt(EntityPropKind, 0);
        if (kind != kKindPlayer && kind != kKindPet)
            return;
    }
    float mapX = 0.0f, mapY = 0.0f;
    if (world->screenToMapF(x, y, &mapX, &mapY) != 0)
    {
        CLIENT_LOG_E("[MainPlayerControl::onLeftButtonUp]no map point under (%d, %d)", x, y);
        return;
    }
    move->moveToPosition(static_cast<std::int32_t>(mapX), static_cast<std::int32_t>(mapY));
}
