#include "client/core/msghandler/GlobalMsgHandler.h"

#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/core/entity/IEntityFactory.h"
#include "client/core/globalprovider/ClientEventId.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/globalprovider/LaunchInfo.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MainPlayerWindows.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/core/page/IActorPage.h"
#include "client/core/page/IGamePage.h"
#include "client/core/page/IPageManager.h"
#include "client/economy/IEntityTrafficSystem.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntityPropKey.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IEntity.h"
#include "client/entity/IEntityMoveSystem.h"
#include "client/entity/IGameLiving.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/scene/IGameScene.h"
#include "client/scene/IGameWorld3d.h"
#include "client/scene/IMapCfg.h"
#include "client/scene/ISceneSound.h"
#include "client/scene/MapInfo.h"
#include "client/ui/IGuiWindows.h"
#include "client/ui/ILoadingUI.h"
#include "client/ui/IMinMapPanel.h"
#include "client/ui/ISysOperation.h"
#include "client/ui/IWeatherUI.h"
#include "client/ui/IMicroBlog.h"
#include "client/ui/MazeCountdown.h"
#include "platform/window/MessageQueue.h"
#include "tessel/event/EventServer.h"
#include "tessel/stream/iStreambuffer.h"
#include "tessel/stream/oStreambuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace
{
enum GlobalSubId : std::uint8_t
{
    SubEnterGame = 8,
    SubEntityArrived = 9,
    SubEntitiesLeft = 10,
    SubMapChange = 11,
    SubChangeLine = 12,
    SubMazeCountdown = 17,
    SubLineList = 18,
    SubWeather = 19,
    SubLeave = 21,
    SubReselect = 24,
    SubDuplicateLogin = 25,
    SubPlayerPosition = 26,
    SubPose = 27,
    SubForcedOffline = 32,
    SubLoadingProgress = 33,
    SubMicroBlogResult = 39,
    SubWorldLevel = 42,
};

const std::int32_t LoginStateNormal = 0;
const std::int32_t LoginStateChangingLine = 2;
const std::int32_t LoginStateToLoginPage = 3;
const std::int32_t KeepDirection = 100;
const std::int32_t MaxResponseText = 4095;
const std::int32_t MicroBlogSina = 0;
const std::int32_t MicroBlogTencent = 1;

// A float from the wire as a map cell, truncated toward zero; a value no cell
// can have (NaN, beyond 32 bits) becomes 0 instead of an undefined conversion.
std::int32_t cellOf(float value)
{
    if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483648.0f)
        return 0;
    return static_cast<std::int32_t>(value);
}

// The number after key in text, up to the next ',' (or the end); 0 without the key.
std::int32_t numberAfter(const std::string& text, const char* key)
{
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return 0;
    const std::size_t start = at + std::strlen(key);
    const std::size_t end = text.find(',', start);
    return std::atoi(text.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
}
} // namespace

std::int32_t GlobalMsgHandler::handle(std::uint32_t, std::uint8_t subId, const void* data,
                                      std::int32_t length)
{
    if (!data && length != 0)
        return 0;
    switch (subId)
    {
    case SubEnterGame:
        onEnterGame(data, length);
        break;
    case SubEntityArrived:
        onEntityArrived(data, length);
        break;
    case SubEntitiesLeft:
        onEntitiesLeft(data, length);
        break;
    case SubMapChange:
        onMapChange(data, length);
        break;
    case SubChangeLine:
        onChangeLine(data, length);
        break;
    case SubMazeCountdown:
        onMazeCountdown(data, length);
        break;
    case SubLineList:
        onLineList(data, length);
        break;
    case SubWeather:
        onWeather(data, length);
        break;
    case SubLeave:
        onLeave(data, length);
        break;
    case SubReselect:
        if (checkMsgLength(1, length))
            onGamePageMessage(subId, data, length);
        break;
    case SubDuplicateLogin:
    case SubForcedOffline:
        onGamePageMessage(subId, data, length);
        break;
    case SubPlayerPosition:
        onPlayerPosition(data, length);
        break;
    case SubPose:
        onPose(data, length);
        break;
    case SubLoadingProgress:
        onLoadingProgress(30.0);
        break;
    case SubMicroBlogResult:
        onMicroBlogResult(data, length);
        break;
    case SubWorldLevel:
        onWorldLevel(data, length);
        break;
    default:
        break;
    }
    return 0;
}

void GlobalMsgHandler::onEnterGame(const void* data, std::int32_t length)
{
    onLoadingProgress(20.0);
    IGameScene* scene = m_provider.getGameScene();
    if (scene)
        scene->clearEntities();
    IEntityFactory* factory = m_provider.getEntityFactory();
    IEntity* player = factory ? factory->createEntity(data, length, true) : nullptr;
    bool mapEntered = true;
    if (player)
    {
        const std::int32_t mapId = player->getPropInt(EntityPropMapId, 0);
        const MapInfo* map = findMap(mapId);
        mapEntered = map != nullptr;
        if (map)
        {
            enterMap(*map, mapId, player->getCellX(), player->getCellY(), true);
            const std::int32_t id = player->getId();
            fireClientEvent(CLIENT_EVENTID_GLOBAL_MAINPLAYER_CREATE, &id, sizeof(id));
            fireClientEvent(CLIENT_EVENTID_GLOBAL_MAINPLAYER_CREATED, &id, sizeof(id));
        }
    }
    if (mapEntered)
    {
        setWindowVisible("TmpCreateActor", false);
        setWindowVisible("TmpSelectActor", false);
    }
    if (m_provider.getLoginState() == LoginStateToLoginPage)
    {
        if (ISysOperation* settings = m_provider.getSysOperation())
            settings->toggleInterface();
        else
            CLIENT_LOG_E("[GlobalMsgHandler::handle]no system settings");
    }
    m_provider.setLoginState(LoginStateNormal);
    if (!m_provider.isDisconnected())
    {
        std::uint8_t buffer[4096];
        Tessel::oStreambuffer out(buffer, sizeof(buffer));
        out << std::uint8_t(2) << std::uint8_t(40) << std::uint16_t(1) << std::uint16_t(1);
        if (out.good())
            send(buffer, static_cast<std::int32_t>(out.pos()));
    }
    IEntity* mainPlayer = m_provider.getMainPlayer();
    stopBoatShake(mainPlayer);
    m_provider.setDisconnected(false);
    const Tessel::String name = mainPlayer ? mainPlayer->getPropString(EntityPropName, "") : Tessel::String();
    const Tessel::String title(Tessel::String::fmt, "【Korvellin】-%s(游戏世界等级:%d)-%s-%s",
                               m_provider.getServerName().c_str(), m_provider.getWorldLevel(),
                               m_provider.getAccountName().c_str(), name.c_str());
    m_provider.setMainWindowTitle(title.c_str());
}

void GlobalMsgHandler::onEntityArrived(const void* data, std::int32_t length)
{
    IEntityFactory* factory = m_provider.getEntityFactory();
    IEntity* entity = factory ? factory->createEntity(data, length, false) : nullptr;
    if (!entity)
        return;
    const std::int32_t handle = entity->getPropInt(EntityPropHandle, 0);
    fireClientEvent(CLIENT_EVENTID_GLOBAL_ENTITY_CREATE, &handle, sizeof(handle));
}

void GlobalMsgHandler::onEntitiesLeft(const void* data, std::int32_t length)
{
    if (!checkMsgLengthAtLeast(sizeof(std::uint16_t), length))
        return;
    IEntityFactory* factory = m_provider.getEntityFactory();
    if (!factory)
        return;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::uint16_t count = 0;
    in >> count;
    // A list shorter than its count removes the entities it holds.
    for (; in.good() && count > 0; --count)
    {
        std::uint32_t handle = 0;
        in >> handle;
        if (in.good())
            factory->removeEntity(handle, false);
    }
}

void GlobalMsgHandler::onMapChange(const void* data, std::int32_t length)
{
    const std::int32_t recordLength = 20;
    if (!checkMsgLengthAtLeast(recordLength, length))
        return;
    IMainPlayerProvider* windows = mainPlayerWindows(m_provider);
    if (IMinMapPanel* miniMap = windows ? windows->getMinMapPanel() : nullptr)
    {
        MazeCountdown none;
        none.name = "";
        miniMap->showMazeCountdown(none);
    }
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::uint32_t mapId = 0;
    std::uint32_t sceneId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t direction = 0;
    in >> mapId >> sceneId >> x >> y >> direction;
    const MapInfo* map = findMap(static_cast<std::int32_t>(mapId));
    if (!map)
        return;
    if (IGameLiving* view = player->getView())
    {
        view->setPosition(x, y);
        view->setDirection(static_cast<float>(direction));
    }
    player->setPropInt(EntityPropMapX, x);
    player->setPropInt(EntityPropMapY, y);
    player->setPropInt(EntityPropMapId, static_cast<std::int32_t>(mapId));
    player->setPropInt(EntityPropSceneId, static_cast<std::int32_t>(sceneId));
    if (IEntityMoveSystem* move = entitySystemOf<IEntityMoveSystem>(player, SystemKindMove))
        move->stopMoving(false, KeepDirection, true);
    stopBoatShake(player);
    enterMap(*map, static_cast<std::int32_t>(mapId), x, y, false);
    player->setPropInt(EntityPropMapX, x);
    player->setPropInt(EntityPropMapY, y);
}

void GlobalMsgHandler::onChangeLine(const void* data, std::int32_t length)
{
    if (IEntity* player = m_provider.getMainPlayer())
    {
        if (IEntityFactory* factory = m_provider.getEntityFactory())
            factory->removeEntity(static_cast<std::uint32_t>(player->getId()), false);
        m_provider.setMainPlayer(nullptr);
    }
    const std::uint8_t request[2] = {0x00, 0x1E};
    send(request, sizeof(request));
    m_provider.setLoginState(LoginStateChangingLine);
    // Only what the payload holds is copied over the record.
    if (LaunchInfo* info = m_provider.getLaunchInfo())
    {
        const std::size_t copied =
            std::min<std::size_t>(sizeof(LaunchInfo), static_cast<std::size_t>(length));
        if (copied > 0)
            std::memcpy(info, data, copied);
    }
    IGuiWindows* gui = m_provider.getGuiWindows();
    if (gui && gui->exists("TmpTestWeather"))
        gui->setProperty("TmpTestWeather", "EffectTemplate", "");
}

void GlobalMsgHandler::onMazeCountdown(const void* data, std::int32_t length)
{
    const std::int32_t countSize = 4;
    const std::int32_t secondsSize = 4;
    if (!checkMsgLengthAtLeast(countSize + secondsSize, length))
        return;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::uint32_t nameLength = 0;
    in >> nameLength;
    // Taken wide: a name length near 2^32 can neither wrap the check nor an allocation.
    const std::int64_t required = std::int64_t(countSize) + nameLength + secondsSize;
    if (!checkMsgLengthAtLeast(required, length))
        return;
    const std::string name(reinterpret_cast<const char*>(in.rest()), nameLength);
    Tessel::iStreambuffer tail(in.rest() + nameLength, secondsSize);
    std::int32_t seconds = 0;
    tail >> seconds;
    IMainPlayerProvider* windows = mainPlayerWindows(m_provider);
    IMinMapPanel* miniMap = windows ? windows->getMinMapPanel() : nullptr;
    if (!miniMap)
        return;
    MazeCountdown countdown;
    countdown.name = name.c_str();
    countdown.seconds = seconds;
    miniMap->showMazeCountdown(countdown);
}

void GlobalMsgHandler::onLineList(const void* data, std::int32_t length)
{
    IPageManager* pages = m_provider.getPageManager();
    IActorPage* actorPage = pages ? dynamic_cast<IActorPage*>(pages->findPage(PageActor)) : nullptr;
    if (actorPage)
        actorPage->onInGameLineList(data, length);
}

void GlobalMsgHandler::onWeather(const void* data, std::int32_t length)
{
    if (!checkMsgLength(1, length))
        return;
    IMainPlayerProvider* windows = mainPlayerWindows(m_provider);
    if (IWeatherUI* weather = windows ? windows->getWeatherUI() : nullptr)
        weather->setWeatherEnabled(*static_cast<const std::uint8_t*>(data));
}

void GlobalMsgHandler::onLeave(const void* data, std::int32_t length)
{
    if (!checkMsgLength(1, length))
        return;
    IPageManager* pages = m_provider.getPageManager();
    const std::int32_t state = m_provider.getLoginState();
    if (state == LoginStateChangingLine)
    {
        const std::uint8_t none = 0;
        fireClientEvent(CLIENT_EVENTID_GLOBAL_GO_TO_OTHER_LINE, &none, sizeof(none));
        if (pages)
            pages->switchTo(PageLogin);
        return;
    }
    if (state == LoginStateToLoginPage)
    {
        if (ISysOperation* settings = m_provider.getSysOperation())
            settings->toggleInterface();
        else
            CLIENT_LOG_E("[GlobalMsgHandler::handle]no system settings");
        setWindowVisible("TmpCreateActor", true);
        setWindowVisible("TmpSelectLine", false);
        setWindowVisible("TmpSelectActor", false);
        if (pages)
            pages->switchTo(PageLogin);
        return;
    }
    if (*static_cast<const std::uint8_t*>(data) == 0)
        return;
    if (IGamePage* game = pages ? dynamic_cast<IGamePage*>(pages->findPage(PageGame)) : nullptr)
        game->setQuitting(true);
    Platform::MessageQueue::current().postQuit(0);
}

void GlobalMsgHandler::onGamePageMessage(std::uint8_t subId, const void* data, std::int32_t length)
{
    IPageManager* pages = m_provider.getPageManager();
    IGamePage* game = pages ? dynamic_cast<IGamePage*>(pages->findPage(PageGame)) : nullptr;
    if (!game)
    {
        CLIENT_LOG_E("[GlobalMsgHandler::handle]no game page, sub id %d dropped", subId);
        return;
    }
    if (subId == SubReselect)
        game->onReselectReply(data, length);
    else if (subId == SubDuplicateLogin)
        game->onDuplicateLogin(data, length);
    else
        game->onForcedOffline(data, length);
}

void GlobalMsgHandler::onPlayerPosition(const void* data, std::int32_t length)
{
    const std::int32_t recordLength = 24;
    if (!checkMsgLengthAtLeast(recordLength, length))
        return;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::int32_t line = 0;
    std::uint32_t mapId = 0;
    std::uint32_t sceneId = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t direction = 0;
    in >> line >> mapId >> sceneId >> x >> y >> direction;
    if (IEntity* player = m_provider.getMainPlayer())
    {
        player->setPropInt(EntityPropMapId, static_cast<std::int32_t>(mapId));
        player->setPropInt(EntityPropSceneId, static_cast<std::int32_t>(sceneId));
        player->setPropFloat(EntityPropMapX, x);
        player->setPropFloat(EntityPropMapY, y);
        player->setPropInt(EntityPropMapX, cellOf(x));
        player->setPropInt(EntityPropMapY, cellOf(y));
        player->setPropInt(EntityPropDirection, direction);
    }
    if (std::int32_t* currentLine = m_provider.getCurrentLine())
        *currentLine = line;
}

void GlobalMsgHandler::onPose(const void* data, std::int32_t length)
{
    if (!checkMsgLength(2, length))
        return;
    IEntity* player = m_provider.getMainPlayer();
    if (!player)
        return;
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
    const std::int32_t id = player->getId();
    const Tessel::EventData args{&id, static_cast<std::int32_t>(sizeof(id))};
    Tessel::EventServer* events = player->getEventServer();
    if (bytes[0] != 0)
    {
        if (events)
            events->fire(CLIENT_EVENTID_ENTITY_TRANS_BEGIN, &args);
        return;
    }
    if (events)
        events->fire(CLIENT_EVENTID_ENTITY_TRANS_END, &args);
    if (IGameLiving* view = player->getView())
        view->setDirection(static_cast<float>((static_cast<std::int32_t>(bytes[1]) - 3) * 3.14 * 0.25));
}

void GlobalMsgHandler::onLoadingProgress(double step)
{
    IMainPlayerProvider* windows = mainPlayerWindows(m_provider);
    if (ILoadingUI* loading = windows ? windows->getLoadingUI() : nullptr)
        loading->update(step);
}

void GlobalMsgHandler::onMicroBlogResult(const void* data, std::int32_t length)
{
    const std::int32_t headLength = 16;
    if (!checkMsgLengthAtLeast(headLength, length))
        return;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::int32_t service = 0;
    std::int32_t result = -1;
    std::int32_t index = 0;
    std::int32_t textLength = 0;
    in >> service >> result >> index >> textLength;
    std::string text;
    if (textLength > 0)
    {
        if (!checkMsgLengthAtLeast(std::int64_t(headLength) + textLength, length))
            return;
        text.assign(reinterpret_cast<const char*>(in.rest()), std::min(textLength, MaxResponseText));
        // The response is a C text: it ends at its first zero byte.
        text.resize(std::strlen(text.c_str()));
    }
    std::int32_t errorCode = 0;
    std::int32_t returnCode = 0;
    if (service == MicroBlogSina)
        errorCode = numberAfter(text, "\"error_code\":");
    else if (service == MicroBlogTencent)
    {
        errorCode = numberAfter(text, "\"errcode\":");
        returnCode = numberAfter(text, "\"ret\":");
    }
    if (IMicroBlog* microBlog = m_provider.getMicroBlog())
        microBlog->onPostResult(service, index, result, errorCode, returnCode);
    else
        CLIENT_LOG_E("[GlobalMsgHandler::handle]no micro-blog service");

    if (service != MicroBlogSina && service != MicroBlogTencent)
        return;
    const char* site = service == MicroBlogSina ? "sina" : "tx";
    if (textLength < 1)
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "%s send blog index:%d,result:%d,", site, index,
                   result);
    else
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "%s send blog index:%d,result:%d,secondErrorCode:%d,%s",
                   site, index, result, errorCode, text.c_str());
}

void GlobalMsgHandler::onWorldLevel(const void* data, std::int32_t length)
{
    if (!checkMsgLengthAtLeast(sizeof(std::int32_t), length))
        return;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::int32_t level = 0;
    const char* date = nullptr;
    in >> level >> date;
    m_provider.setWorldLevel(level);
    IEntity* player = m_provider.getMainPlayer();
    const Tessel::String name = player ? player->getPropString(EntityPropName, "") : Tessel::String();
    const Tessel::String title(Tessel::String::fmt,
                               "【Korvellin】-%s-%s-%s(游戏世界等级:%d,下一等级%s日0点开启)",
                               m_provider.getServerName().c_str(), m_provider.getAccountName().c_str(),
                               name.c_str(), m_provider.getWorldLevel(), date ? date : "");
    m_provider.setMainWindowTitle(title.c_str());
}

const MapInfo* GlobalMsgHandler::findMap(std::int32_t mapId)
{
    IMapCfg* maps = m_provider.getMapCfg();
    if (!maps)
    {
        CLIENT_LOG_E("[GlobalMsgHandler::handle]no map table for map %d", mapId);
        return nullptr;
    }
    return maps->find(mapId);
}

void GlobalMsgHandler::enterMap(const MapInfo& map, std::int32_t mapId, std::int32_t x, std::int32_t y,
                                bool musicFirst)
{
    IMainPlayerProvider* windows = mainPlayerWindows(m_provider);
    if (IMinMapPanel* miniMap = windows ? windows->getMinMapPanel() : nullptr)
    {
        miniMap->hideMazeTitle();
        miniMap->showSeaTraffic(nullptr);
    }
    if (IGameWorld3d* world = m_provider.getGameWorld3d())
    {
        world->loadScene2D(map.clientResource.c_str(), x, 0, y);
        world->focusSceneCamera(static_cast<float>(x), 0.0f, static_cast<float>(y), 1, 1);
    }
    else
    {
        CLIENT_LOG_E("[GlobalMsgHandler::handle]no 3D game world for map %d", mapId);
    }
    IGameScene* scene = m_provider.getGameScene();
    if (scene)
        scene->loadScene(map.serverNavMesh.c_str());
    else
        CLIENT_LOG_E("[GlobalMsgHandler::handle]no game scene for map %d", mapId);
    ISceneSound* sound = m_provider.getSceneSound();
    if (musicFirst && sound)
        sound->play(map.sceneMusic.c_str());
    if (scene)
    {
        if (std::int32_t* current = scene->currentMapId())
            *current = mapId;
        scene->notifyLoadListeners();
    }
    if (!musicFirst && sound)
        sound->play(map.sceneMusic.c_str());
}

void GlobalMsgHandler::send(const void* data, std::int32_t length)
{
    if (IClientSocketClient* socket = m_provider.getClientSocket())
        socket->send(data, length);
    else
        CLIENT_LOG_E("[GlobalMsgHandler::handle]no client socket");
}

void GlobalMsgHandler::fireClientEvent(std::uint32_t eventId, const void* data, std::int32_t size)
{
    const Tessel::EventData args{data, size};
    if (Tessel::EventServer* events = m_provider.getEventServer())
        events->fire(eventId, &args);
}

void GlobalMsgHandler::setWindowVisible(const char* name, bool visible)
{
    if (IGuiWindows* gui = m_provider.getGuiWindows())
        gui->setVisible(name, visible);
    else
        CLIENT_LOG_E("[GlobalMsgHandler::handle]no GUI for window %s", name);
}

void GlobalMsgHandler::stopBoatShake(IEntity* mainPlayer)
{
    if (IEntityTrafficSystem* traffic = entitySystemOf<IEntityTrafficSystem>(mainPlayer, SystemKindTraffic))
        traffic->stopBoatShake();
}
