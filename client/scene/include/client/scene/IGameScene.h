#pragma once
#include <cstdint>

// The scene of the current map: its entities, grid and route planners.
class IGameScene
{
public:
    virtual bool addEntity(std::int32_t handle) = 0;
    virtual bool removeEntity(std::int32_t handle) = 0;
    // Has the entity factory remove every entity of the scene.
    virtual void clearEntities() = 0;
    // Loads the map's grid and route planners by navigation-grid name.
    virtual bool loadScene(const char* name) = 0;
    // The current map id; the caller writes through it.
    virtual std::int32_t* currentMapId() = 0;
    // Calls and drops the listeners waiting for the next map load.
    virtual void notifyLoadListeners() = 0;

protected:
    ~IGameScene() = default;
};
