#pragma once

class ILoadingUI;
class IMainPlayerItemRelatedUI;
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

protected:
    ~IMainPlayerProvider() = default;
};
