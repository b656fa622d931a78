#include "client/core/globalprovider/GlobalProvider.h"

#include "client/core/gui/CGameVc.h"
#include "client/core/gui/CUiMainProc.h"
#include "client/core/gui/Duzo3V.h"
#include "client/core/gui/MainPlayerControl.h"
#include "client/core/gui/SystemGuiWindows.h"
#include "client/core/gui/IGuiInput.h"

#include "client/core/globalprovider/ScriptApiHost.h"
#include "client/core/world3d/GameScene.h"
#include "client/tables/MapCfg.h"
#include "client/tables/MapUnitMgr.h"
#include "client/core/script/CLuaScriptEngine_Client.h"
#include "client/scene/CMapManager.h"
#include "client/scene/SceneLog.h"
#include "client/tables/GlobalCfg.h"
#include "client/tables/LogicObjCfgManager.h"
#include "client/tables/ModelCfg.h"
#include "tessel/timer/TimeAxisCore.h"

#include "client/core/entity/EntityHandleTable.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "client/core/log/Client.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/IEntity.h"
#include "client/entity/IGameLiving.h"
#include "client/scene/IGameWorld3d.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/renderer/IRenderer.h"
#include "client/ui/IGuiWindows.h"
#include "platform/time/Clock.h"

#include <cstring>

GlobalProvider& GlobalProvider::instance()
{
    static GlobalProvider provider;
    return provider;
}

IGlobalProvider* getGlobalProvider()
{
    return &GlobalProvider::instance();
}

GlobalProvider::GlobalProvider()
    : m_clientSocket(m_receivedPackets), m_entityFactory(*this), m_msgHandlers(*this),
      m_tickSource([] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); })
{
    m_launch = std::make_unique<LaunchConfig>();
    m_mapUnitMgr = std::make_unique<MapUnitMgr>();
    m_services.mapUnitMgr = m_mapUnitMgr.get();
    m_gameScene = std::make_unique<GameScene>(*this);
    m_services.gameScene = m_gameScene.get();
}

GlobalProvider::~GlobalProvider()
{
    stopPathWorker();
    if (m_mapManager)
        m_mapManager->release();
    setSceneLog(nullptr);
    // The manager goes before the entities whose systems would still look into it.
    m_services.logicObjCfgManager = nullptr;
}

bool GlobalProvider::startDeadNpcRemoval()
{
    return m_entityFactory.getDeathRemove().startTimer();
}

void GlobalProvider::registerMsgHandlers()
{
    m_msgHandlers.registerAll(m_msgHandlerTable);
}

void GlobalProvider::registerEntitySystemCreators(const SystemCreatorSource& makeEffectCreator,
                                                  const SystemCreatorSource& makeMarriageCreator)
{
    ::registerEntitySystemCreators(m_entityCreator, makeEffectCreator, makeMarriageCreator);
}

void GlobalProvider::setScreenSize(std::int32_t width, std::int32_t height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}

bool GlobalProvider::startWorld3d(std::uint32_t window)
{
    IGameWorld3d* world = m_services.gameWorld3d;
    if (!world)
    {
        CLIENT_LOG_E("[GlobalProvider::startWorld3d]no 3D game world");
        return false;
    }
    if (world->init(window) != 0)
        return false;
    if (Ogre::IDisplayLayer* layer = world->getDisplayLayer())
        if (Ogre::IRenderer* renderer = layer->getRenderer())
            renderer->setUserFlag(true);
    return true;
}

std::int32_t GlobalProvider::getOnlineSeconds()
{
    if (!m_mainPlayer)
        return 0;
    const std::uint32_t elapsedSeconds = (m_tickSource() - m_loginTime) / 1000u;
    return m_mainPlayer->getPropInt(EntityPropOnlineSecondsBase, 0) +
           static_cast<std::int32_t>(elapsedSeconds);
}

std::int32_t GlobalProvider::getMainPlayerId()
{
    return m_mainPlayer ? m_mainPlayer->getPropInt(EntityPropHandle, 0) : 0;
}

void GlobalProvider::setMainPlayer(IEntity* entity)
{
    m_mainPlayer = entity;
    m_loginTime = m_tickSource();
    publishPathPlayer(getMainPlayerId(),
                      entity ? static_cast<std::uint32_t>(entity->getPropInt(EntityPropSceneId, 0)) : 0u);
}

IClientSocketClient* GlobalProvider::getClientSocket()
{
    return m_services.clientSocket ? m_services.clientSocket : &m_clientSocket;
}

void GlobalProvider::setSelectedEntity(std::uint32_t handle)
{
    if (handle == m_selectedEntity)
        return;
    const std::uint32_t previous = m_selectedEntity;
    if (IEntity* old = findEntityByHandle(previous))
    {
        if (IGameLiving* view = old->getView())
            view->setSelected(false);
    }
    if (IEntity* chosen = findEntityByHandle(handle))
    {
        if (IGameLiving* view = chosen->getView())
            view->setSelected(true);
        m_selectedEntity = handle;
    }
    else
    {
        m_selectedEntity = 0;
    }
    // The requested handle goes out even when it did not resolve.
    const std::uint32_t change[2] = {previous, handle};
    const Tessel::EventData args{change, static_cast<std::int32_t>(sizeof(change))};
    m_eventServer.fire(CLIENT_EVENTID_GLOBAL_TARGET_ENTITY_CHANGE, &args);
}

std::uint32_t GlobalProvider::getSelectedEntity()
{
    return findEntityByHandle(m_selectedEntity) ? m_selectedEntity : 0;
}

bool GlobalProvider::setLoginState(std::int32_t state)
{
    m_loginState = state;
    return true;
}

bool GlobalProvider::setAccountName(const Tessel::String& name)
{
    m_accountName = name;
    return true;
}

bool GlobalProvider::hasIllegalChar(const char* text, std::int32_t length)
{
    if (!text || length <= 0)
        return true;
    static const char Forbidden[] = "\"$&'<>[]_\x7f";
    for (std::int32_t i = 0; i < length; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80)
            continue;
        if (c <= 0x20 || std::memchr(Forbidden, c, sizeof(Forbidden) - 1))
            return true;
    }
    return false;
}

void GlobalProvider::setClientAddress(const char* address)
{
    if (address)
        std::memcpy(m_clientAddress, address, ClientAddressSize);
}

void GlobalProvider::setMacText(const char* macText)
{
    if (macText)
        std::memcpy(m_macText, macText, MacTextSize);
}

bool GlobalProvider::isMainPlayerAbove20()
{
    return m_mainPlayer && m_mainPlayer->getPropInt(EntityPropLevel, 0) > 20;
}

void GlobalProvider::bindShopTipWindows()
{
    IGuiWindows* windows = m_services.guiWindows;
    if (!windows)
    {
        CLIENT_LOG_E("[GlobalProvider::bindShopTipWindows]no GUI");
        return;
    }
    windows->setVisible("MissionGuid/Detail/Detail/Guild", false);
    windows->setVisible("NPCShop/ItemBackImg1/ShopTips1", false);
    windows->setVisible("NPCShop/ItemBackImg1/ShopTips2", false);
}
