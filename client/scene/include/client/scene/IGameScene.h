#pragma once
#include <cstdint>
#include <vector>

// The scene of the current map: its entities, grid and route planners.
class IGameScene
{
public:
    virtual bool addEntity(std::int32_t handle) = 0;
    virtual bool removeEntity(std::int32_t handle) = 0;
    // The handles of the scene's entities, in order of addition.
    virtual std::vector<std::int32_t>& getEntityList() = 0;
    // Has the entity factory remove every entity of the scene.
    virtual void clearEntities() = 0;
    // Loads the map's grid and route planners by navigation-grid name.
    virtual bool loadScene(const char* name) = 0;
    // The current map id; the caller writes through it.
    virtual std::int32_t* currentMapId() = 0;
    // Calls and drops the listeners waiting for the next map load.
    virtual void notifyLoadListeners() = 0;
    // A route point in grid cells.
    struct RoutePoint
    {
        std::int32_t x;
        std::int32_t y;
    };
    // Route planner of the scene grid: true with the route when one was found;
    // partial is set when only a part of the way could be found.
    virtual bool findPath(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                          std::vector<RoutePoint>& route, std::int32_t maxSteps, std::int32_t costStraight,
                          std::int32_t costDiagonal, bool& partial) = 0;

protected:
    ~IGameScene() = default;
};
