#pragma once
#include "client/scene/RoutePoint.h"

#include <cstdint>
#include <vector>

class ISceneGird;
class IGameLiving;

// Told once after the next map load, then dropped.
class ISceneLoadListener
{
public:
    virtual void onSceneLoaded() = 0;

protected:
    ~ISceneLoadListener() = default;
};

// The scene of the current map: its entities, grid and route planners.
class IGameScene
{
public:
    // Moves the handle to the end of the list (appends it when new).
    virtual bool addEntity(std::int32_t handle) = 0;
    virtual bool removeEntity(std::int32_t handle) = 0;
    // The handles of the scene's entities, in order of addition.
    virtual std::vector<std::int32_t>& getEntityList() = 0;
    // Has the entity factory remove every entity of the scene.
    virtual void clearEntities() = 0;
    // Loads the map's grid and route planners by navigation-grid name; false keeps the old map.
    virtual bool loadScene(const char* name) = 0;
    // The tile planner (main thread only). The route holds cells goal first; cut tells whether a
    // stop cell ended it.
    virtual bool findTilePath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                              std::vector<RoutePoint>& route, std::int32_t limit, std::int32_t walkMode,
                              std::uint8_t allowNearest, std::uint8_t* cut) = 0;
    // The hierarchical planner (the path worker); the same arguments, the limit unused.
    virtual bool findHpaPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                             std::vector<RoutePoint>& route, std::int32_t limit, std::int32_t walkMode,
                             std::uint8_t allowNearest, std::uint8_t* cut) = 0;
    virtual ISceneGird* getGrid() = 0;
    // The current map id; the caller writes through it.
    virtual std::int32_t* currentMapId() = 0;
    // Hands the grid's block mask to the 2D scene.
    virtual void updateSceneBlockMask() = 0;
    virtual std::int32_t setEntitiesVisible(std::uint8_t visible, std::uint8_t exceptMainPlayer) = 0;
    virtual std::int32_t refreshEntityVisibility(std::uint8_t first, std::uint8_t second) = 0;
    virtual void addLoadListener(ISceneLoadListener* listener) = 0;
    virtual bool removeLoadListener(ISceneLoadListener* listener) = 0;
    // Calls and drops the listeners waiting for the next map load.
    virtual void notifyLoadListeners() = 0;

    // Views fading out after their entity went; released all at once on a map change.
    virtual void addDyingView(IGameLiving* view) = 0;
    virtual void removeDyingView(IGameLiving* view) = 0;
    virtual void releaseDyingViews() = 0;

protected:
    ~IGameScene() = default;
};
