#pragma once
#include "client/battle/BattleSceneCfg.h"
#include "client/battle/EffectCfgParse.h"
#include "client/battle/FormationCfg.h"
#include "client/battle/LineupMgr.h"
#include "client/battle/LineupSystemCfg.h"
#include "client/core/clientsocket/ClientSocket.h"
#include "client/core/entity/EntityCreator.h"
#include "client/core/entity/EntityFactory.h"
#include "client/core/entity/EntitySystemRegistration.h"
#include "client/core/globalprovider/GlobalServices.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/globalprovider/LaunchInfo.h"
#include "client/core/globalprovider/PathRequestQueue.h"
#include "client/core/globalprovider/ReceivedPacketQueue.h"
#include "client/core/launch/LaunchBlock.h"
#include "client/core/launch/LaunchConfig.h"
#include "client/core/msghandler/MsgHandlerSet.h"
#include "client/core/page/PageManager.h"
#include "tessel/event/EventServer.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/MsgServer.h"

#include <atomic>
#include <deque>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The registry. It builds the parts of the client core itself (servers,
// queues, client socket, entity creator and factory, page manager, message
// handlers); the services of the other subsystems are plugged into
// services() as they start. Start-up brings the pieces up in order through
// the operations below.
class CGameVc;
class CLuaScriptEngine_Client;
class IGuiInput;
class GlobalCfg;
class CMapManager;
class ModelCfg;
class LogicObjCfgManager;
class MapCfg;
class MapUnitMgr;
class GameScene;
class MainPlayerControl;
class SystemGuiWindows;
class ScriptApiHost;
namespace Tessel
{
class TimeAxisCore;
}

class GlobalProvider : public IGlobalProvider
{
public:
    // Milliseconds of a monotonic clock, wrapping at 32 bits.
    using TickSource = std::function<std::uint32_t()>;

    // The one registry of the process (what getGlobalProvider returns).
    static GlobalProvider& instance();

    GlobalProvider();
    ~GlobalProvider() override;
    GlobalProvider(const GlobalProvider&) = delete;
    GlobalProvider& operator=(const GlobalProvider&) = delete;

    GlobalServices& services() { return m_services; }
    ClientSocket& clientSocket() { return m_clientSocket; }
    EntityCreator& entityCreator() { return m_entityCreator; }
    EntityFactory& entityFactory() { return m_entityFactory; }
    PageManager& pageManager() { return m_pageManager; }
    MsgHandlerSet& msgHandlers() { return m_msgHandlers; }

    // The launcher's hand-over; false ends the process before any window exists.
    bool loadLaunchConfig();
    const LaunchConfig& getLaunchConfig() const { return *m_launch; }
    // Brings the client subsystems up in their fixed order; false at the first
    // failing step (what was started stays).
    bool init(Platform::WindowHandle window);
    // Takes the main subsystems down; safe after a failed or missing init.
    void shutdown();
    // Where the script host module is looked for (empty: the program's folder).
    void setScriptModuleFolder(const std::string& folder) { m_scriptModuleFolder = folder; }
    // Where the launch hand-over is read (empty: the working directory).
    void setLaunchFolder(const std::string& folder, const std::string& mappingName);
    // One turn of the path worker: serves the newest route request, if any.
    void servePathRequest();
    // Main loop: publishes the main player for the path worker, then hands the worker's
    // route results to the main player's movement system.
    void deliverRouteResults();

    // Start-up pieces, in the order start-up calls them.
    void setMainWindow(Platform::WindowHandle window) { m_mainWindow = window; }
    // The dead-NPC removal pass on the time axis; false without a time axis.
    bool startDeadNpcRemoval();
    // The ten module handlers into the message handler table.
    void registerMsgHandlers();
    void registerEntitySystemCreators(const SystemCreatorSource& makeEffectCreator,
                                      const SystemCreatorSource& makeMarriageCreator);
    bool initPageManager() { return m_pageManager.init(); }
    void setRunning(bool running) { m_running = running; }

    // Values the frame and the launch hand-over tell the registry.
    void setScreenSize(std::int32_t width, std::int32_t height);
    void setServerName(const Tessel::String& name) { m_serverName = name; }
    void setClientType(std::int32_t clientType) { m_clientType = clientType; }
    void setTickSource(TickSource source) { m_tickSource = std::move(source); }

    // The map units, weather and map tables, in the order the map table needs them.
    void loadMapTables();
    // Where the logic-object module's system creators come from (set before init).
    void setLogicObjCreatorSource(SystemCreatorSource source) { m_logicObjCreatorSource = std::move(source); }
    // The logic-object step: the object manager, then a system creator for logic
    // objects and one for the main player. Without a source the systems are left out (logged).
    void loadLogicObjModule();

    // Starts the 3D game world in the window; false when it does not start.
    // Starts the 3D world in the window of that X11 id.
    bool startWorld3d(std::uint32_t window);

    bool isRunning() override { return m_running; }
    CUiMainProc* getUiMainProc() override { return m_services.uiMainProc; }
    // Null until start-up has brought the GUI up.
    CGameVc* getGameVc() { return m_gameVc.get(); }
    IGameWorld3d* getGameWorld3d() override { return m_services.gameWorld3d; }
    Duzo3V* getDuzo3V() override { return m_services.duzo3V; }
    IMapIOManager* getMapManager() override { return m_services.mapManager; }
    IEntity* getMainPlayer() override { return m_mainPlayer; }
    std::int32_t getOnlineSeconds() override;
    std::int32_t getMainPlayerId() override;
    void setMainPlayer(IEntity* entity) override;
    IGameScene* getGameScene() override { return m_services.gameScene; }
    IClientSocketClient* getClientSocket() override;
    Tessel::ClientMsgServer* getClientMsgServer() override { return &m_clientMsgServer; }
    Platform::WindowHandle getMainWindow() override { return m_mainWindow; }
    std::int32_t getScreenWidth() override { return m_screenWidth; }
    std::int32_t getScreenHeight() override { return m_screenHeight; }
    IPageManager* getPageManager() override { return &m_pageManager; }
    IEntityFactory* getEntityFactory() override { return &m_entityFactory; }
    Tessel::MsgServer* getMsgHandlerTable() override { return &m_msgHandlerTable; }
    IEntityCreator* getEntityCreator() override { return &m_entityCreator; }
    Tessel::EventServer* getEventServer() override { return &m_eventServer; }
    IBattleSceneCfg* getBattleSceneCfg() override { return m_services.battleSceneCfg; }
    ILineupMgr* getLineupMgr() override { return m_services.lineupMgr; }
    IMainPlayerProvider* getMainPlayerProvider() override { return m_services.mainPlayerProvider; }
    IUIAnimationCfgWorker* getUIAnimationCfgWorker() override { return m_services.uiAnimationCfgWorker; }
    IUIEffectMgr* getUIEffectMgr() override { return m_services.uiEffectMgr; }
    Tessel::ITimeAxis* getTimeAxisProxy() override { return m_services.timeAxis; }
    IGlobalCfg* getGlobalCfg() override { return m_services.globalCfg; }
    IMapCfg* getMapCfg() override { return m_services.mapCfg; }
    IModelCfg* getModelCfg() override { return m_services.modelCfg; }
    ILineupSystemCfg* getLineupSystemCfg() override { return m_services.lineupSystemCfg; }
    void setSelectedEntity(std::uint32_t handle) override;
    std::uint32_t getSelectedEntity() override;
    IEffectManager* getEffectManager() override { return m_services.effectManager; }
    IConfigFileMgr* getConfigFileMgr() override { return m_services.configFileMgr; }
    IPetMgrSystem* getPetMgrSystem() override { return m_services.petMgrSystem; }
    IItemManager* getItemManager() override { return m_services.itemManager; }
    IItemTakeUp* getItemTakeUp() override { return m_services.itemTakeUp; }
    IUIAnimationMgr* getUIAnimationMgr() override { return m_services.uiAnimationMgr; }
    IIconMgr* getIconMgr() override { return m_services.iconMgr; }
    IRegionManager* getRegionManager() override { return m_services.regionManager; }
    ILogicObjCfgManager* getLogicObjCfgManager() override { return m_services.logicObjCfgManager; }
    void pushReceivedPacket(const ReceivedPacket& packet) override
    {
        m_receivedPackets.pushReceivedPacket(packet);
    }
    bool popReceivedPacket(ReceivedPacket& out) override { return m_receivedPackets.popReceivedPacket(out); }
    void pushPathRequest(const PathRequest& request) override { m_pathRequests.pushPathRequest(request); }
    bool popPathRequest(PathRequest& out) override { return m_pathRequests.popPathRequest(out); }
    std::int32_t getLoginState() override { return m_loginState; }
    bool setLoginState(std::int32_t state) override;
    LaunchInfo* getLaunchInfo() override { return &m_launchInfo; }
    IChatSystem* getChatSystem() override { return m_services.chatSystem; }
    ITipMsg* getTipMsg() override { return m_services.tipMsg; }
    IGlobalMissionMgr* getGlobalMissionMgr() override { return m_services.globalMissionMgr; }
    IUnionMgr* getUnionMgr() override { return m_services.unionMgr; }
    IMapUnitMgr* getMapUnitMgr() override { return m_services.mapUnitMgr; }
    IAutoPathFinding* getAutoPathFinding() override { return m_services.autoPathFinding; }
    IFormationCfg* getFormationCfg() override { return m_services.formationCfg; }
    ITrafficMgr* getTrafficMgr() override { return m_services.trafficMgr; }
    IPassMgr* getPassMgr() override { return m_services.passMgr; }
    IPlayerGuildMgr* getPlayerGuildMgr() override { return m_services.playerGuildMgr; }
    CLuaScriptEngine_Client* getScriptEngine() override { return m_services.scriptEngine; }
    IActorUpgradeExpCfg* getActorUpgradeExpCfg() override { return m_services.actorUpgradeExpCfg; }
    std::int32_t* getCurrentLine() override { return &m_currentLine; }
    Tessel::String getAccountName() override { return m_accountName; }
    bool setAccountName(const Tessel::String& name) override;
    IAuctionSubSystem* getAuctionSubSystem() override { return m_services.auctionSubSystem; }
    IAuctionSystem* getAuctionSystem() override { return m_services.auctionSystem; }
    LaunchBlock* getLaunchData() override { return &m_launchData; }
    ISysOperation* getSysOperation() override { return m_services.sysOperation; }
    ICEGUIRuleMgr* getCEGUIRuleMgr() override { return m_services.ceguiRuleMgr; }
    bool isDisconnected() override { return m_disconnected; }
    void setDisconnected(bool disconnected) override { m_disconnected = disconnected; }
    IBirthadyConstellationCfg* getBirthdayConstellationCfg() override
    {
        return m_services.birthdayConstellationCfg;
    }
    ITransBackToCityCfg* getTransBackToCityCfg() override { return m_services.transBackToCityCfg; }
    IAchievementCfgMgr* getAchievementCfgMgr() override { return m_services.achievementCfgMgr; }
    ICEGUIImageFontCfg* getCEGUIImageFontCfg() override { return m_services.ceguiImageFontCfg; }
    IBuffCfg* getBuffCfg() override { return m_services.buffCfg; }
    ISkillTooltip* getSkillTooltip() override { return m_services.skillTooltip; }
    IViewPlayerPetSystem* getViewPlayerPetSystem() override { return m_services.viewPlayerPetSystem; }
    IMouseIconMgr_New* getMouseIconMgr() override { return m_services.mouseIconMgr; }
    IBuffTooltip* getBuffTooltip() override { return m_services.buffTooltip; }
    IKeywordFilter* getKeywordFilter() override { return m_services.keywordFilter; }
    IAuctionSystemCfg* getAuctionSystemCfg() override { return m_services.auctionSystemCfg; }
    IPetOrItemTooltip* getPetOrItemTooltip() override { return m_services.petOrItemTooltip; }
    IChatSubSystem* getChatSubSystem() override { return m_services.chatSubSystem; }
    std::uint64_t* getLastMoveTime() override { return &m_lastMoveTime; }
    Tessel::String getServerName() override { return m_serverName; }
    bool hasIllegalChar(const char* text, std::int32_t length) override;
    ITipMsgLink* getTipMsgLink() override { return m_services.tipMsgLink; }
    void setClientAddress(const char* address) override;
    char* getClientAddress() override { return m_clientAddress; }
    void setMacText(const char* macText) override;
    char* getMacText() override { return m_macText; }
    void setLoginReplyFlag(std::uint8_t flag) override { m_loginReplyFlag = flag; }
    std::uint8_t getLoginReplyFlag() override { return m_loginReplyFlag; }
    std::int32_t getClientType() override { return m_clientType; }
    ISceneSound* getSceneSound() override { return m_services.sceneSound; }
    IFindGameCfg* getFindGameCfg() override { return m_services.findGameCfg; }
    IMicroBlog* getMicroBlog() override { return m_services.microBlog; }
    IMarriageSystemCfg* getMarriageSystemCfg() override { return m_services.marriageSystemCfg; }
    void setGameLoginFlag(std::uint8_t flag) override { m_gameLoginFlag = flag; }
    std::uint8_t getGameLoginFlag() override { return m_gameLoginFlag; }
    IYouXiBiCenterCfg* getYouXiBiCenterCfg() override { return m_services.youXiBiCenterCfg; }
    std::int32_t getWorldLevel() override { return m_worldLevel; }
    void setWorldLevel(std::int32_t level) override { m_worldLevel = level; }
    IPetTradeCenterCfg* getPetTradeCenterCfg() override { return m_services.petTradeCenterCfg; }
    bool isStopped() override { return !m_running; }
    bool isMainPlayerAbove20() override;
    void bindShopTipWindows() override;
    IGuiWindows* getGuiWindows() override { return m_services.guiWindows; }
    void setMainWindowTitle(const char* title) override
    {
        m_mainWindowTitle = title ? title : "";
        if (m_titleSink)
            m_titleSink(m_mainWindowTitle.c_str());
    }
    // Where a new main window title (GBK) goes: the frame's native window.
    void setTitleSink(std::function<void(const char*)> sink) { m_titleSink = std::move(sink); }
    Tessel::String getMainWindowTitle() override { return m_mainWindowTitle; }
    TimeSyncRecord* getTimeSyncRecord() override { return &m_timeSync; }
    void publishPathPlayer(std::int32_t handle, std::uint32_t sceneId) override
    {
        m_pathPlayerHandle.store(handle);
        m_pathPlayerScene.store(sceneId);
    }
    void pushRouteResult(std::vector<std::uint8_t> message) override;
    bool popRouteResult(std::vector<std::uint8_t>& out) override;

private:
    static const std::size_t ClientAddressSize = 16;

    void startPathWorker();
    void stopPathWorker();

    // The GUI: its input, its start, the window procedure's part and the hot keys.
    std::unique_ptr<IGuiInput> m_guiInput;
    std::unique_ptr<CGameVc> m_gameVc;
    // The core's window lookup once the GUI is up, unless a test gave its own.
    std::unique_ptr<SystemGuiWindows> m_guiWindows;
    std::unique_ptr<CUiMainProc> m_uiMainProc;
    std::unique_ptr<Duzo3V> m_duzo3V;
    std::unique_ptr<Tessel::TimeAxisCore> m_timeAxis;
    std::unique_ptr<CLuaScriptEngine_Client> m_scriptEngine;
    std::unique_ptr<ScriptApiHost> m_scriptHost;
    std::unique_ptr<GlobalCfg> m_globalCfg;
    std::unique_ptr<ModelCfg> m_modelCfg;
    // Members the registry builds with itself.
    std::unique_ptr<MapUnitMgr> m_mapUnitMgr;
    std::unique_ptr<MapCfg> m_mapCfg;
    std::unique_ptr<LaunchConfig> m_launch;
    // The one effect definition parser every table with effects is handed.
    EffectCfgParse m_effectCfgParse;
    // The battle tables, loaded once at start-up.
    std::unique_ptr<BattleSceneCfg> m_battleSceneCfg;
    std::unique_ptr<LineupMgr> m_lineupMgr;
    std::unique_ptr<LineupSystemCfg> m_lineupSystemCfg;
    std::unique_ptr<FormationCfg> m_formationCfg;
    // The navigation side of the current map, handed out by getGameScene.
    std::unique_ptr<GameScene> m_gameScene;
    // The main player's mouse over the scene, until the main-player windows' provider owns it.
    std::unique_ptr<MainPlayerControl> m_mainPlayerControl;
    // The map reader of the map-loader step, released with the registry.
    CMapManager* m_mapManager = nullptr;
    std::string m_scriptModuleFolder;
    std::thread m_pathThread;
    std::mutex m_pathLock;
    std::condition_variable m_pathWake;
    bool m_pathStop = false;
    std::atomic<std::int32_t> m_pathPlayerHandle{0};
    std::atomic<std::uint32_t> m_pathPlayerScene{0};
    std::mutex m_routeLock;
    std::deque<std::vector<std::uint8_t>> m_routeResults;
    TimeSyncRecord m_timeSync;
    static const std::size_t MacTextSize = 20;

    GlobalServices m_services;
    ReceivedPacketQueue m_receivedPackets;
    PathRequestQueue m_pathRequests;
    ClientSocket m_clientSocket;
    Tessel::ClientMsgServer m_clientMsgServer;
    Tessel::MsgServer m_msgHandlerTable;
    PageManager m_pageManager;
    EntityCreator m_entityCreator;
    EntityFactory m_entityFactory;
    Tessel::EventServer m_eventServer;
    MsgHandlerSet m_msgHandlers;

    bool m_running = false;
    Platform::WindowHandle m_mainWindow = 0;
    std::uint32_t m_selectedEntity = 0;
    IEntity* m_mainPlayer = nullptr;
    std::uint32_t m_loginTime = 0;
    std::int32_t m_loginState = 0;
    LaunchInfo m_launchInfo;
    LaunchBlock m_launchData;
    bool m_disconnected = false;
    std::int32_t m_currentLine = 0;
    std::uint64_t m_lastMoveTime = 0;
    Tessel::String m_serverName;
    Tessel::String m_accountName;
    char m_clientAddress[ClientAddressSize] = "127.0.0.1";
    char m_macText[MacTextSize] = "ff-ee-ff-cc";
    std::uint8_t m_loginReplyFlag = 1;
    std::int32_t m_clientType = 0;
    std::uint8_t m_gameLoginFlag = 0;
    std::int32_t m_worldLevel = 0;
    std::int32_t m_screenWidth = 0;
    std::int32_t m_screenHeight = 0;
    Tessel::String m_mainWindowTitle;
    std::function<void(const char*)> m_titleSink;
    TickSource m_tickSource;
    SystemCreatorSource m_logicObjCreatorSource;
    std::unique_ptr<LogicObjCfgManager> m_logicObjCfgManager;
};
