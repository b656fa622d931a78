#pragma once
#include "client/core/globalprovider/PathRequest.h"
#include "client/core/globalprovider/TimeSyncRecord.h"
#include "client/core/globalprovider/ReceivedPacket.h"
#include "platform/window/WindowMessage.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

namespace Tessel
{
class ClientMsgServer;
class EventServer;
class ITimeAxis;
class MsgServer;
} // namespace Tessel

// The client core's own parts.
class CLuaScriptEngine_Client;
class CUiMainProc;
class Duzo3V;
class IClientSocketClient;
class IEntityCreator;
class IEntityFactory;
class IPageManager;
class LaunchBlock;
struct LaunchInfo;

// Services of the client's subsystems, reached through the registry.
class IAchievementCfgMgr;
class IActorUpgradeExpCfg;
class IAuctionSubSystem;
class IAuctionSystem;
class IAuctionSystemCfg;
class IAutoPathFinding;
class IBattleSceneCfg;
class IBirthadyConstellationCfg;
class IBuffCfg;
class IBuffTooltip;
class ICEGUIImageFontCfg;
class ICEGUIRuleMgr;
class IChatSubSystem;
class IChatSystem;
class IConfigFileMgr;
class IEffectManager;
class IEntity;
class IFindGameCfg;
class IFormationCfg;
class IGameScene;
class IGameWorld3d;
class IGlobalCfg;
class IGlobalMissionMgr;
class IGuiWindows;
class IIconMgr;
class IItemManager;
class IItemTakeUp;
class IKeywordFilter;
class ILineupMgr;
class ILineupSystemCfg;
class ILogicObjCfgManager;
class IMainPlayerProvider;
class IMapCfg;
class IMapIOManager;
class IMapUnitMgr;
class IMarriageSystemCfg;
class IModelCfg;
class IMouseIconMgr_New;
class IPassMgr;
class IPetMgrSystem;
class IPetOrItemTooltip;
class IPetTradeCenterCfg;
class IPlayerGuildMgr;
class IRegionManager;
class ISceneSound;
class ISkillTooltip;
class ISysOperation;
class ITipMsg;
class ITipMsgLink;
class ITrafficMgr;
class ITransBackToCityCfg;
class IUIAnimationCfgWorker;
class IUIAnimationMgr;
class IUIEffectMgr;
class IUnionMgr;
class IViewPlayerPetSystem;
class IMicroBlog;
class IYouXiBiCenterCfg;

// The client's service registry: every manager, table, server and module of
// the client, and the small values and queues they share. A getter of a
// service that has not been started answers null; callers check.
class IGlobalProvider
{
public:
    virtual ~IGlobalProvider() = default;

    virtual bool isRunning() = 0;
    virtual CUiMainProc* getUiMainProc() = 0;
    virtual IGameWorld3d* getGameWorld3d() = 0;
    virtual Duzo3V* getDuzo3V() = 0;
    virtual IMapIOManager* getMapManager() = 0;
    // Null before setMainPlayer.
    virtual IEntity* getMainPlayer() = 0;
    // The main player's property 236 plus the seconds since it was set; 0 without one.
    virtual std::int32_t getOnlineSeconds() = 0;
    // The main player's handle; 0 without one.
    virtual std::int32_t getMainPlayerId() = 0;
    // Null allowed; also takes the log-in time.
    virtual void setMainPlayer(IEntity* entity) = 0;
    virtual IGameScene* getGameScene() = 0;
    virtual IClientSocketClient* getClientSocket() = 0;
    virtual Tessel::ClientMsgServer* getClientMsgServer() = 0;
    virtual Platform::WindowHandle getMainWindow() = 0;
    virtual std::int32_t getScreenWidth() = 0;
    virtual std::int32_t getScreenHeight() = 0;
    virtual IPageManager* getPageManager() = 0;
    virtual IEntityFactory* getEntityFactory() = 0;
    virtual Tessel::MsgServer* getMsgHandlerTable() = 0;
    virtual IEntityCreator* getEntityCreator() = 0;
    virtual Tessel::EventServer* getEventServer() = 0;
    virtual IBattleSceneCfg* getBattleSceneCfg() = 0;
    virtual ILineupMgr* getLineupMgr() = 0;
    virtual IMainPlayerProvider* getMainPlayerProvider() = 0;
    virtual IUIAnimationCfgWorker* getUIAnimationCfgWorker() = 0;
    virtual IUIEffectMgr* getUIEffectMgr() = 0;
    virtual Tessel::ITimeAxis* getTimeAxisProxy() = 0;
    virtual IGlobalCfg* getGlobalCfg() = 0;
    virtual IMapCfg* getMapCfg() = 0;
    virtual IModelCfg* getModelCfg() = 0;
    virtual ILineupSystemCfg* getLineupSystemCfg() = 0;
    // Moves the selection highlight and fires client event 4.
    virtual void setSelectedEntity(std::uint32_t handle) = 0;
    // The selection while it still resolves, else 0.
    virtual std::uint32_t getSelectedEntity() = 0;
    virtual IEffectManager* getEffectManager() = 0;
    virtual IConfigFileMgr* getConfigFileMgr() = 0;
    virtual IPetMgrSystem* getPetMgrSystem() = 0;
    virtual IItemManager* getItemManager() = 0;
    virtual IItemTakeUp* getItemTakeUp() = 0;
    virtual IUIAnimationMgr* getUIAnimationMgr() = 0;
    virtual IIconMgr* getIconMgr() = 0;
    virtual IRegionManager* getRegionManager() = 0;
    virtual ILogicObjCfgManager* getLogicObjCfgManager() = 0;
    // Any thread; the queue takes ownership of packet.data.
    virtual void pushReceivedPacket(const ReceivedPacket& packet) = 0;
    // The oldest packet; the caller hands it back with releaseReceivedPacket.
    virtual bool popReceivedPacket(ReceivedPacket& out) = 0;
    // The newest request replaces any that is waiting.
    virtual void pushPathRequest(const PathRequest& request) = 0;
    virtual bool popPathRequest(PathRequest& out) = 0;
    // 2 during the game-server log-in, 3 back on the way to the log-in page.
    virtual std::int32_t getLoginState() = 0;
    virtual bool setLoginState(std::int32_t state) = 0;
    virtual LaunchInfo* getLaunchInfo() = 0;
    virtual IChatSystem* getChatSystem() = 0;
    virtual ITipMsg* getTipMsg() = 0;
    virtual IGlobalMissionMgr* getGlobalMissionMgr() = 0;
    virtual IUnionMgr* getUnionMgr() = 0;
    virtual IMapUnitMgr* getMapUnitMgr() = 0;
    virtual IAutoPathFinding* getAutoPathFinding() = 0;
    virtual IFormationCfg* getFormationCfg() = 0;
    virtual ITrafficMgr* getTrafficMgr() = 0;
    virtual IPassMgr* getPassMgr() = 0;
    virtual IPlayerGuildMgr* getPlayerGuildMgr() = 0;
    virtual CLuaScriptEngine_Client* getScriptEngine() = 0;
    virtual IActorUpgradeExpCfg* getActorUpgradeExpCfg() = 0;
    virtual std::int32_t* getCurrentLine() = 0;
    virtual Tessel::String getAccountName() = 0;
    virtual bool setAccountName(const Tessel::String& name) = 0;
    virtual IAuctionSubSystem* getAuctionSubSystem() = 0;
    virtual IAuctionSystem* getAuctionSystem() = 0;
    // The launcher's hand-over block.
    virtual LaunchBlock* getLaunchData() = 0;
    virtual ISysOperation* getSysOperation() = 0;
    virtual ICEGUIRuleMgr* getCEGUIRuleMgr() = 0;
    virtual bool isDisconnected() = 0;
    virtual void setDisconnected(bool disconnected) = 0;
    virtual IBirthadyConstellationCfg* getBirthdayConstellationCfg() = 0;
    virtual ITransBackToCityCfg* getTransBackToCityCfg() = 0;
    virtual IAchievementCfgMgr* getAchievementCfgMgr() = 0;
    virtual ICEGUIImageFontCfg* getCEGUIImageFontCfg() = 0;
    virtual IBuffCfg* getBuffCfg() = 0;
    virtual ISkillTooltip* getSkillTooltip() = 0;
    virtual IViewPlayerPetSystem* getViewPlayerPetSystem() = 0;
    virtual IMouseIconMgr_New* getMouseIconMgr() = 0;
    virtual IBuffTooltip* getBuffTooltip() = 0;
    virtual IKeywordFilter* getKeywordFilter() = 0;
    virtual IAuctionSystemCfg* getAuctionSystemCfg() = 0;
    virtual IPetOrItemTooltip* getPetOrItemTooltip() = 0;
    virtual IChatSubSystem* getChatSubSystem() = 0;
    // Online seconds at the main player's last move.
    virtual std::uint64_t* getLastMoveTime() = 0;
    virtual Tessel::String getServerName() = 0;
    // True for a null or empty text, a control or space byte, or one of
    // " $ & ' < > [ ] _ and 0x7F; bytes 0x80-0xFF are accepted.
    virtual bool hasIllegalChar(const char* text, std::int32_t length) = 0;
    virtual ITipMsgLink* getTipMsgLink() = 0;
    // Copies 16 bytes.
    virtual void setClientAddress(const char* address) = 0;
    virtual char* getClientAddress() = 0;
    // Copies 20 bytes.
    virtual void setMacText(const char* macText) = 0;
    virtual char* getMacText() = 0;
    virtual void setLoginReplyFlag(std::uint8_t flag) = 0;
    virtual std::uint8_t getLoginReplyFlag() = 0;
    virtual std::int32_t getClientType() = 0;
    virtual ISceneSound* getSceneSound() = 0;
    virtual IFindGameCfg* getFindGameCfg() = 0;
    virtual IMicroBlog* getMicroBlog() = 0;
    virtual IMarriageSystemCfg* getMarriageSystemCfg() = 0;
    virtual void setGameLoginFlag(std::uint8_t flag) = 0;
    virtual std::uint8_t getGameLoginFlag() = 0;
    virtual IYouXiBiCenterCfg* getYouXiBiCenterCfg() = 0;
    virtual std::int32_t getWorldLevel() = 0;
    virtual void setWorldLevel(std::int32_t level) = 0;
    virtual IPetTradeCenterCfg* getPetTradeCenterCfg() = 0;
    virtual bool isStopped() = 0;
    // A main player above level 20.
    virtual bool isMainPlayerAbove20() = 0;
    virtual void bindShopTipWindows() = 0;

    // GUI windows by name, as the core reaches them.
    virtual IGuiWindows* getGuiWindows() = 0;
    // The main window's title; the frame shows it on the window.
    virtual void setMainWindowTitle(const char* title) = 0;
    virtual Tessel::String getMainWindowTitle() = 0;

    // Filled by the server time query.
    virtual TimeSyncRecord* getTimeSyncRecord() = 0;
    // The main player's handle and scene id as the path worker reads them; the main thread
    // publishes them (0, 0 without a main player).
    virtual void publishPathPlayer(std::int32_t handle, std::uint32_t sceneId) = 0;
    // Route results of the path worker: whole module-2 messages, kept apart from the network's.
    virtual void pushRouteResult(std::vector<std::uint8_t> message) = 0;
    virtual bool popRouteResult(std::vector<std::uint8_t>& out) = 0;
};

// The one registry of the process.
IGlobalProvider* getGlobalProvider();
