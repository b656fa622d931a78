#pragma once

class IActorBattlePanel;
class IChatUI;
class ILoadingUI;
class IMainPlayerBattleSceneInsIssue;
class IMainPlayerBattleSkillPetUI_New;
class IMainPlayerBattleSkillUI_New;
class IMainPlayerPetUI;
class IMainPlayerProperty;
class IMainPlayerSkillBoard_New;
class IMissionDetailUI;
class IQuickPanel;
class IUIinterface;
class IMessageBoxMgr;
class IMainPlayerItemRelatedUI;
class IMainPlayerTeamUI;
class IMainPlayerWorldMap;
class IMapTitelPanel;
class IMinMapPanel;
class IWeatherUI;
class IMainPlayerReliveBoxUI;

// Holds every window and panel of the player's in-game interface.
class IMainPlayerProvider
{
public:
    virtual IMainPlayerItemRelatedUI* getMainPlayerItemRelatedUI() = 0;
    virtual ILoadingUI* getLoadingUI() = 0;
    virtual IMinMapPanel* getMinMapPanel() = 0;
    virtual IMapTitelPanel* getMapTitelPanel() = 0;
    virtual IWeatherUI* getWeatherUI() = 0;
    // Not built yet: false or null until the in-game interface lands; callers log.
    // Loads every game window layout; at its end the character page learns it.
    virtual bool loadAllLayouts() { return false; }
    virtual bool initAllPanels() { return false; }
    virtual IMessageBoxMgr* getMessageBoxMgr() { return nullptr; }
    virtual IMainPlayerBattleSceneInsIssue* getBattleSceneInsIssue() { return nullptr; }
    virtual IMainPlayerProperty* getMainPlayerProperty() { return nullptr; }
    virtual IMissionDetailUI* getMissionDetailUI() { return nullptr; }
    virtual IUIinterface* getUIinterface() { return nullptr; }
    virtual IQuickPanel* getQuickPanel() { return nullptr; }
    virtual IChatUI* getChatUI() { return nullptr; }
    virtual IActorBattlePanel* getActorBattlePanel() { return nullptr; }
    virtual IMainPlayerBattleSkillUI_New* getBattleSkillUI() { return nullptr; }
    virtual IMainPlayerBattleSkillPetUI_New* getBattleSkillPetUI() { return nullptr; }
    virtual IMainPlayerSkillBoard_New* getSkillBoard() { return nullptr; }
    virtual IMainPlayerPetUI* getPetUI() { return nullptr; }
    // The team window's team-query side.
    virtual IMainPlayerTeamUI* getMainPlayerTeamUI() { return nullptr; }
    // The world and town map window.
    virtual IMainPlayerWorldMap* getMainPlayerWorldMap() { return nullptr; }
    // The main player's relive box.
    virtual IMainPlayerReliveBoxUI* getMainPlayerReliveBoxUI() { return nullptr; }

protected:
    ~IMainPlayerProvider() = default;
};
