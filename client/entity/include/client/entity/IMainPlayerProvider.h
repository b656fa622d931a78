#pragma once

class ILoadingUI;
class IMessageBoxMgr;
class IMainPlayerItemRelatedUI;
class IMainPlayerTeamUI;
class IMainPlayerWorldMap;
class IMapTitelPanel;
class IMinMapPanel;
class IWeatherUI;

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
    // The team window's team-query side.
    virtual IMainPlayerTeamUI* getMainPlayerTeamUI() { return nullptr; }
    // The world and town map window.
    virtual IMainPlayerWorldMap* getMainPlayerWorldMap() { return nullptr; }

protected:
    ~IMainPlayerProvider() = default;
};
