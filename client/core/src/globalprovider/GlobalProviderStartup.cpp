// Start-up and shutdown of the registry, and the path worker.
#include "client/core/globalprovider/GlobalProvider.h"

#include "client/core/globalprovider/ScriptApiHost.h"
#include "client/core/gui/CGameVc.h"
#include "client/core/gui/CUiMainProc.h"
#include "client/core/gui/Duzo3V.h"
#include "client/core/gui/MainPlayerControl.h"
#include "client/core/gui/SystemGuiWindows.h"
#include "client/core/gui/SystemRootInput.h"
#include "client/core/launch/MachineIdentity.h"
#include "client/core/log/Client.h"
#include "client/core/script/CLuaScriptEngine_Client.h"
#include "client/core/script/ScriptApis.h"
#include "client/core/entity/EntitySystemOf.h"
#include "client/entity/IEntity.h"
#include "client/entity/IEntityMoveSystem.h"
#include "client/entity/EntitySystemKind.h"
#include "client/scene/CMapManager.h"
#include "client/scene/IGameScene.h"
#include "client/scene/SceneLog.h"
#include "client/scene/IGameWorld3d.h"
#include "client/scene/IRegionManager.h"
#include "client/tables/CreateConfigFileMgr.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/GlobalCfg.h"
#include "client/tables/LogicObjCfgManager.h"
#include "client/core/entity/IEntitySystemCreator.h"
#include "client/entity/EntityCreateKind.h"
#include "client/tables/ModelCfg.h"
#include "client/tables/MapCfg.h"
#include "client/tables/MapUnitMgr.h"
#include "client/tables/WeatherCfg.h"
#include "client/ui/ISysOperation.h"
#include "tessel/log/GlobalLogSource.h"
#include "tessel/stream/oStreambuffer.h"
#include "tessel/timer/CTimeAxisProxy.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace
{
// Start-up lines name the registry's source file, as every client log line names its own.
const char* const kFile = "Client/src/client/GlobalProvider/GlobalProvider";

void logAt(Tessel::LogSource& source, int level, int line, const char* text)
{
    if (source.isEnabled(level))
        source.log(level, kFile, line, text);
}

// The main player's handle (property 0) and scene id (property 3).
const std::int32_t kPropSceneId = 3;
const std::uint32_t kPathPollMs = 20;
} // namespace

bool GlobalProvider::loadLaunchConfig()
{
    if (!m_launch->load(m_launchData))
        return false;
    setServerName(m_launch->getServerName());
    setClientType(m_launch->getClientType());
    return true;
}

void GlobalProvider::setLaunchFolder(const std::string& folder, const std::string& mappingName)
{
    m_launch = std::make_unique<LaunchConfig>(folder, mappingName);
}

bool GlobalProvider::init(Platform::WindowHandle window)
{
    // 1
    setMainWindow(window);

    // 2: from here on the main loop drives the time axis.
    m_timeAxis = std::make_unique<Tessel::CTimeAxisProxy<720000>>();
    m_timeAxis->start(false);
    m_services.timeAxis = m_timeAxis.get();

    // 3
    m_scriptEngine = std::make_unique<CLuaScriptEngine_Client>(m_scriptModuleFolder);
    m_services.scriptEngine = m_scriptEngine.get();
    if (m_scriptEngine->Create() != 0)
    {
        logAt(Tessel::GlobalLogSource::instance(), Tessel::LOG_E, 269, "GlobalProvider::init 脚本引擎Create 失败");
        return false;
    }
    m_scriptHost = std::make_unique<ScriptApiHost>(*this, m_scriptEngine.get());
    ScriptApis::setHost(m_scriptHost.get());
    if (m_scriptEngine->Init() != 0)
    {
        logAt(Tessel::GlobalLogSource::instance(), Tessel::LOG_E, 275, "GlobalProvider::init 脚本引擎Init 失败");
        return false;
    }

    // 4
    startDeadNpcRemoval();

    // 5: the GUI over the 3D view; the window procedure's GUI part follows it.
    logAt(::Client::instance(), Tessel::LOG_I, 284, "GlobalProvider::init UI开始加载");
    if (!m_guiInput)
        m_guiInput = std::make_unique<SystemRootInput>();
    m_gameVc = std::make_unique<CGameVc>(m_scriptEngine.get(), m_services.clientWidgets, *m_guiInput);
    if (m_gameVc->init(window, m_services.gameWorld3d) != 0)
    {
        logAt(::Client::instance(), Tessel::LOG_E, 288, "UI引擎加载失败");
        return false;
    }
    if (!m_services.guiWindows)
    {
        m_guiWindows = std::make_unique<SystemGuiWindows>();
        m_services.guiWindows = m_guiWindows.get();
    }
    m_uiMainProc = std::make_unique<CUiMainProc>(*this, *m_guiInput);
    m_uiMainProc->setClientSize(getScreenWidth(), getScreenHeight());
    m_services.uiMainProc = m_uiMainProc.get();
    if (!m_uiMainProc->setWorld(m_services.gameWorld3d))
    {
        logAt(::Client::instance(), Tessel::LOG_E, 295, "UI引擎加载失败");
        return false;
    }
    logAt(::Client::instance(), Tessel::LOG_I, 298, "GlobalProvider::init UI加载结束");

    // 6
    m_scriptEngine->LoadFile("LuaScript/script/main.lua");

    // 7
    m_duzo3V = std::make_unique<Duzo3V>(*this);
    m_services.duzo3V = m_duzo3V.get();
    m_duzo3V->init();
    m_mainPlayerControl = std::make_unique<MainPlayerControl>(*this);
    m_mainPlayerControl->init();

    // 12: the shared tables; a table that fails to load stops start-up.
    m_services.configFileMgr =
        createConfigFileMgr(TableServices{[this] { return getMapCfg(); }, [this] { return getItemManager(); },
                                          [this] { return &m_effectCfgParse; }});
    if (!m_services.configFileMgr || !m_services.configFileMgr->create())
        return false;

    // 13: none of these stops start-up.
    loadMapTables();

    // 18: the module factories whose modules exist.
    loadLogicObjModule();

    // 21
    registerMsgHandlers();

    // 23: the effect and marriage systems bring their creators with their issues.
    registerEntitySystemCreators(SystemCreatorSource(), SystemCreatorSource());

    // The map loader; the scene's lines go to the client's source from here on.
    logAt(::Client::instance(), Tessel::LOG_I, 330, "GlobalProvider::init 地图加载器加载开始");
    setSceneLog(&::Client::instance());
    if (!m_mapManager)
        m_mapManager = CMapManager::create();
    m_services.mapManager = m_mapManager;
    logAt(::Client::instance(), Tessel::LOG_I, 334, "GlobalProvider::init 地图加载器加载结束");

    // 24
    if (!m_clientSocket.init(window))
        return false;

    // 25: tables whose readers exist; results ignored.
    m_battleSceneCfg = std::make_unique<BattleSceneCfg>();
    m_battleSceneCfg->create("GameConfig/csv/BattleScene.csv");
    m_services.battleSceneCfg = m_battleSceneCfg.get();
    // The ground conversion comes with the game world's screen-to-map query.
    m_lineupMgr = std::make_unique<LineupMgr>([this] {
        std::uint8_t mode = 0;
        ISysOperation* settings = getSysOperation();
        return settings && settings->getResolutionIndex(mode) ? static_cast<int>(mode) : 0;
    });
    m_lineupMgr->load("GameConfig/csv/lineup.csv", "GameConfig/csv/lineup2.csv", "GameConfig/csv/lineup3.csv");
    m_services.lineupMgr = m_lineupMgr.get();
    m_globalCfg = std::make_unique<GlobalCfg>();
    m_globalCfg->create("GameConfig/csv/GlobalCfg.csv");
    m_services.globalCfg = m_globalCfg.get();
    m_modelCfg = std::make_unique<ModelCfg>();
    m_modelCfg->load("GameConfig/csv/Model.csv");
    m_services.modelCfg = m_modelCfg.get();
    m_lineupSystemCfg = std::make_unique<LineupSystemCfg>();
    m_lineupSystemCfg->create("GameConfig/csv/LineupSystem.csv");
    m_services.lineupSystemCfg = m_lineupSystemCfg.get();

    // 29
    // The region tables come with the scene's systems the program hands in.
    if (IRegionManager* regions = m_services.regionManager)
        regions->initialize();
    else
        CLIENT_LOG_E("[GlobalProvider::init]no region manager: regions and team queries stay empty");

    // 30
    startPathWorker();
    m_formationCfg = std::make_unique<FormationCfg>();
    m_formationCfg->load();
    m_services.formationCfg = m_formationCfg.get();

    // 38
    initPageManager();

    // 40
    MachineIdentity().readMacAddress(m_macText);

    // 41
    setRunning(true);

    return true;
}

void GlobalProvider::loadMapTables()
{
    m_mapUnitMgr->init();
    WeatherCfg::Init();
    m_mapCfg = std::make_unique<MapCfg>(m_mapUnitMgr.get());
    m_mapCfg->create("GameConfig/csv/map.csv");
    m_services.mapCfg = m_mapCfg.get();
}

void GlobalProvider::loadLogicObjModule()
{
    logAt(::Client::instance(), Tessel::LOG_I, 370, "GlobalProvider::init logicItem加载开始");
    IConfigFileMgr* tables = m_services.configFileMgr;
    m_logicObjCfgManager = std::make_unique<LogicObjCfgManager>(tables ? tables->getLogicObjCfg() : nullptr);
    m_services.logicObjCfgManager = m_logicObjCfgManager.get();
    for (std::int32_t kind : {EntityKindLogicObject, EntityKindPlayer})
    {
        IEntitySystemCreator* creator = m_logicObjCreatorSource ? m_logicObjCreatorSource() : nullptr;
        if (!creator)
        {
            CLIENT_LOG_E("[GlobalProvider::init]no LogicObjSystemCreater for entity kind %d", kind);
            continue;
        }
        if (!m_entityCreator.registerSystemCreator(kind, creator))
            creator->release();
    }
    logAt(::Client::instance(), Tessel::LOG_I, 372, "GlobalProvider::init logicItem加载结束");
}

void GlobalProvider::shutdown()
{
    setRunning(false);
    // The worker is asked to stop and joined: it may hold a queue's lock.
    stopPathWorker();
    // The link's factory is a static that may go before the registry.
    m_clientSocket.shutdown();
    m_services.duzo3V = nullptr;
    m_duzo3V.reset();
    m_mainPlayerControl.reset();
    m_services.uiMainProc = nullptr;
    m_uiMainProc.reset();
    if (m_guiWindows)
    {
        m_services.guiWindows = nullptr;
        m_guiWindows.reset();
    }
    // The GUI goes before the world whose render target it draws on.
    if (m_gameVc)
        m_gameVc->shutdown();
    m_gameVc.reset();
    if (IGameWorld3d* world = m_services.gameWorld3d)
        world->shutdown();
}

void GlobalProvider::startPathWorker()
{
    if (m_pathThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_pathLock);
        m_pathStop = false;
    }
    m_pathThread = std::thread([this] {
        std::unique_lock<std::mutex> lock(m_pathLock);
        while (!m_pathStop)
        {
            lock.unlock();
            servePathRequest();
            lock.lock();
            m_pathWake.wait_for(lock, std::chrono::milliseconds(kPathPollMs), [this] { return m_pathStop; });
        }
    });
}

void GlobalProvider::stopPathWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_pathLock);
        m_pathStop = true;
    }
    m_pathWake.notify_all();
    if (m_pathThread.joinable())
        m_pathThread.join();
}

void GlobalProvider::servePathRequest()
{
    PathRequest request;
    if (!popPathRequest(request))
        return;
    // The main thread publishes the player: the worker reads no entity.
    const std::int32_t handle = m_pathPlayerHandle.load();
    if (handle == 0 || m_pathPlayerScene.load() != request.sceneId)
        return;
    IGameScene* scene = getGameScene();
    if (!scene)
    {
        CLIENT_LOG_E("[GlobalProvider::pathWorker]no game scene");
        return;
    }
    std::vector<RoutePoint> route;
    std::uint8_t cut = 0;
    if (!scene->findHpaPath(request.fromX, request.fromY, request.toX, request.toY, route, 1000, 1, 1, &cut))
        return;
    const bool partial = cut != 0;

    // Stop short of the target by the stop count, but leave at least two points.
    const std::int32_t n = static_cast<std::int32_t>(route.size());
    std::int32_t first = partial ? 0 : std::max(0, request.firstPoint);
    if (n - first < 2)
        first = n > 2 ? n - 2 : 0;
    const std::int32_t count = std::min(n - first, 0xFFFF);

    std::vector<std::uint8_t> message(static_cast<std::size_t>(14 + 4 * count));
    Tessel::oStreambuffer out(message.data(), static_cast<std::uint32_t>(message.size()));
    out << std::uint8_t(2) << std::uint8_t(1) << handle << std::uint8_t(13) << request.sceneId << request.flag
        << static_cast<std::uint16_t>(count);
    for (std::int32_t i = first; i < first + count; ++i)
        out << static_cast<std::int16_t>(route[i].x) << static_cast<std::int16_t>(route[i].y);
    if (!out.good())
        return;
    pushRouteResult(std::move(message));
}

void GlobalProvider::pushRouteResult(std::vector<std::uint8_t> message)
{
    std::lock_guard<std::mutex> lock(m_routeLock);
    m_routeResults.push_back(std::move(message));
}

bool GlobalProvider::popRouteResult(std::vector<std::uint8_t>& out)
{
    std::lock_guard<std::mutex> lock(m_routeLock);
    if (m_routeResults.empty())
        return false;
    out = std::move(m_routeResults.front());
    m_routeResults.pop_front();
    return true;
}

void GlobalProvider::deliverRouteResults()
{
    IEntity* player = m_mainPlayer;
    const std::int32_t handle = player ? player->getPropInt(0, 0) : 0;
    publishPathPlayer(handle, player ? static_cast<std::uint32_t>(player->getPropInt(kPropSceneId, 0)) : 0u);
    std::vector<std::uint8_t> message;
    while (popRouteResult(message))
    {
        std::int32_t addressed = 0;
        if (message.size() < 7)
            continue;
        std::memcpy(&addressed, message.data() + 2, sizeof addressed);
        // A route planned for a player that has gone since.
        if (!player || addressed != handle)
            continue;
        if (IEntityMoveSystem* move = entitySystemOf<IEntityMoveSystem>(player, SystemKindMove))
            move->onRouteResult(message.data() + 6, static_cast<std::int32_t>(message.size() - 6));
        else
            CLIENT_LOG_E("[GlobalProvider::deliverRouteResults]the main player has no movement system");
    }
}
