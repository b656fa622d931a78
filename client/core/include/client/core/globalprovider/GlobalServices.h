#pragma once
#include "client/core/globalprovider/IGlobalProvider.h"

class IClientWidgets;

// The services the registry hands out but does not build itself. Start-up
// fills each slot as its subsystem comes up (a test fills them with its
// doubles); a slot left null is a service not started, and its getter
// answers null. The registry does not own what the slots point to.
struct GlobalServices
{
    IGameWorld3d* gameWorld3d = nullptr;
    CUiMainProc* uiMainProc = nullptr;
    Duzo3V* duzo3V = nullptr;
    // The client UI framework's widget types; none until it lands.
    IClientWidgets* clientWidgets = nullptr;
    IMapIOManager* mapManager = nullptr;
    IGameScene* gameScene = nullptr;
    // Replaces the registry's own client socket when set.
    IClientSocketClient* clientSocket = nullptr;
    IMainPlayerProvider* mainPlayerProvider = nullptr;
    IUIAnimationCfgWorker* uiAnimationCfgWorker = nullptr;
    IUIEffectMgr* uiEffectMgr = nullptr;
    IBattleSceneCfg* battleSceneCfg = nullptr;
    ILineupMgr* lineupMgr = nullptr;
    Tessel::ITimeAxis* timeAxis = nullptr;
    IGlobalCfg* globalCfg = nullptr;
    IMapCfg* mapCfg = nullptr;
    IModelCfg* modelCfg = nullptr;
    ILineupSystemCfg* lineupSystemCfg = nullptr;
    IEffectManager* effectManager = nullptr;
    IConfigFileMgr* configFileMgr = nullptr;
    IPetMgrSystem* petMgrSystem = nullptr;
    IItemManager* itemManager = nullptr;
    IItemTakeUp* itemTakeUp = nullptr;
    IUIAnimationMgr* uiAnimationMgr = nullptr;
    IIconMgr* iconMgr = nullptr;
    IRegionManager* regionManager = nullptr;
    ILogicObjCfgManager* logicObjCfgManager = nullptr;
    IChatSystem* chatSystem = nullptr;
    ITipMsg* tipMsg = nullptr;
    IGlobalMissionMgr* globalMissionMgr = nullptr;
    IUnionMgr* unionMgr = nullptr;
    IMapUnitMgr* mapUnitMgr = nullptr;
    IAutoPathFinding* autoPathFinding = nullptr;
    IFormationCfg* formationCfg = nullptr;
    ITrafficMgr* trafficMgr = nullptr;
    IPassMgr* passMgr = nullptr;
    IPlayerGuildMgr* playerGuildMgr = nullptr;
    CLuaScriptEngine_Client* scriptEngine = nullptr;
    IActorUpgradeExpCfg* actorUpgradeExpCfg = nullptr;
    IAuctionSubSystem* auctionSubSystem = nullptr;
    IAuctionSystem* auctionSystem = nullptr;
    ISysOperation* sysOperation = nullptr;
    ICEGUIRuleMgr* ceguiRuleMgr = nullptr;
    IBirthadyConstellationCfg* birthdayConstellationCfg = nullptr;
    ITransBackToCityCfg* transBackToCityCfg = nullptr;
    IAchievementCfgMgr* achievementCfgMgr = nullptr;
    ICEGUIImageFontCfg* ceguiImageFontCfg = nullptr;
    IBuffCfg* buffCfg = nullptr;
    ISkillTooltip* skillTooltip = nullptr;
    IViewPlayerPetSystem* viewPlayerPetSystem = nullptr;
    IMouseIconMgr_New* mouseIconMgr = nullptr;
    IBuffTooltip* buffTooltip = nullptr;
    IKeywordFilter* keywordFilter = nullptr;
    IAuctionSystemCfg* auctionSystemCfg = nullptr;
    IPetOrItemTooltip* petOrItemTooltip = nullptr;
    IChatSubSystem* chatSubSystem = nullptr;
    ITipMsgLink* tipMsgLink = nullptr;
    ISceneSound* sceneSound = nullptr;
    IFindGameCfg* findGameCfg = nullptr;
    IMicroBlog* microBlog = nullptr;
    IMarriageSystemCfg* marriageSystemCfg = nullptr;
    IYouXiBiCenterCfg* youXiBiCenterCfg = nullptr;
    IPetTradeCenterCfg* petTradeCenterCfg = nullptr;
    IGuiWindows* guiWindows = nullptr;
};
