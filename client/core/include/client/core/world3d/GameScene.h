#pragma once
#include "client/scene/CRoutePlanerT.h"
#include "client/scene/HpaRoutePlanerT.h"
#include "client/scene/IGameScene.h"
#include "client/scene/SceneGird.h"

#include <mutex>
#include <vector>

class IGlobalProvider;

// The navigation side of the current map: its cell grid, both route planners, the entities
// in the scene and the listeners waiting for the next map load. The path worker plans on
// the grid while the main thread changes maps: a load and a plan never overlap (one scene
// lock, held by loadScene and around each plan).
class GameScene : public IGameScene
{
public:
    explicit GameScene(IGlobalProvider& provider);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    bool addEntity(std::int32_t handle) override;
    bool removeEntity(std::int32_t handle) override;
    std::vector<std::int32_t>& getEntityList() override { return m_entities; }
    void clearEntities() override;
    bool loadScene(const char* name) override;
    bool findTilePath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                      std::vector<RoutePoint>& route, std::int32_t limit, std::int32_t walkMode,
                      std::uint8_t allowNearest, std::uint8_t* cut) override;
    bool findHpaPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                     std::vector<RoutePoint>& route, std::int32_t limit, std::int32_t walkMode,
                     std::uint8_t allowNearest, std::uint8_t* cut) override;
    ISceneGird* getGrid() override { return &m_grid; }
    std::int32_t* currentMapId() override { return &m_currentMapId; }
    void updateSceneBlockMask() override;
    std::int32_t setEntitiesVisible(std::uint8_t visible, std::uint8_t exceptMainPlayer) override;
    std::int32_t refreshEntityVisibility(std::uint8_t first, std::uint8_t second) override;
    void addLoadListener(ISceneLoadListener* listener) override;
    bool removeLoadListener(ISceneLoadListener* listener) override;
    void notifyLoadListeners() override;
    void addDyingView(IGameLiving* view) override;
    void removeDyingView(IGameLiving* view) override;
    void releaseDyingViews() override;

    // The block mask of the grid (15 on cells with 0x10, 0x20 or 0x40), read in one pass
    // under TileMutex; index column + width * row.
    std::vector<std::uint8_t> buildBlockMask() const;

private:
    IGlobalProvider& m_provider;
    SceneGird m_grid;
    CRoutePlanerT m_tilePlanner;
    HpaRoutePlanerT m_hpaPlanner;
    std::int32_t m_currentMapId = 0;
    std::vector<std::int32_t> m_entities;
    std::vector<ISceneLoadListener*> m_loadListeners;
    std::vector<IGameLiving*> m_dyingViews;
    // Held by a map load and by every plan on the grid.
    std::mutex m_sceneLock;
};
