#pragma once
// Stand-ins for the scene that entity movement reads: a grid of free and blocked
// cells and a game scene around it whose tile planner the user supplies. Shared by
// the movement tests, the movement fuzz target and the movement benchmark.
#include "client/scene/IGameScene.h"
#include "client/scene/ISceneGird.h"

#include <cstring>
#include <functional>
#include <vector>

// Walkable cells (flag 0x1) but for those blocked.
class FakeGrid : public ISceneGird
{
public:
    FakeGrid(std::int32_t width, std::int32_t height) : m_width(width), m_height(height), m_cells(width * height, 1) {}
    void block(std::int32_t x, std::int32_t y) { m_cells[y * m_width + x] = 0; }
    std::int32_t getWidth() const override { return m_width; }
    std::int32_t getHeight() const override { return m_height; }
    bool getCell(std::int32_t x, std::int32_t y, std::int32_t* value) const override
    {
        if (!contains({x, y}))
            return false;
        *value = m_cells[y * m_width + x];
        return true;
    }
    const std::vector<std::int32_t>& getCells() const override { return m_cells; }
    bool contains(const RoutePoint& p) const override { return p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_height; }
    void addDynamicBlock(std::int32_t, std::int32_t, std::int32_t) override {}
    void addOccupant(std::int32_t, std::int32_t, std::int32_t) override {}
    bool setTempBlock(std::int32_t, std::int32_t, std::uint8_t) override { return false; }
    bool isBlocked(std::int32_t x, std::int32_t y) const override
    {
        return !contains({x, y}) || (m_cells[y * m_width + x] & 1) == 0;
    }
    bool setLogicObjectCell(std::int32_t, std::int32_t, std::uint8_t) override { return false; }
    bool isBlockedWithObjects(std::int32_t x, std::int32_t y) const override { return isBlocked(x, y); }
    bool setExtraBlock(std::int32_t, std::int32_t, std::uint8_t) override { return false; }

private:
    std::int32_t m_width;
    std::int32_t m_height;
    std::vector<std::int32_t> m_cells;
};

// A scene of one grid; the tile planner is the given function (none: no route).
class FakeScene : public IGameScene
{
public:
    using Planner = std::function<bool(std::int32_t sx, std::int32_t sy, std::int32_t gx, std::int32_t gy,
                                       std::vector<RoutePoint>& route, std::int32_t limit)>;
    FakeScene(ISceneGird& grid, Planner planner) : m_grid(grid), m_planner(std::move(planner)) {}
    bool addEntity(std::int32_t) override { return true; }
    bool removeEntity(std::int32_t) override { return true; }
    std::vector<std::int32_t>& getEntityList() override { return m_list; }
    void clearEntities() override {}
    bool loadScene(const char*) override { return false; }
    bool findTilePath(std::int32_t sx, std::int32_t sy, std::int32_t gx, std::int32_t gy, std::vector<RoutePoint>& route,
                      std::int32_t limit, std::int32_t, std::uint8_t, std::uint8_t* cut) override
    {
        if (cut)
            *cut = 0;
        return m_planner && m_planner(sx, sy, gx, gy, route, limit);
    }
    bool findHpaPath(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::vector<RoutePoint>&, std::int32_t,
                     std::int32_t, std::uint8_t, std::uint8_t*) override
    {
        return false;
    }
    ISceneGird* getGrid() override { return &m_grid; }
    std::int32_t* currentMapId() override { return &m_map; }
    void updateSceneBlockMask() override {}
    std::int32_t setEntitiesVisible(std::uint8_t, std::uint8_t) override { return 0; }
    std::int32_t refreshEntityVisibility(std::uint8_t, std::uint8_t) override { return 0; }
    void addLoadListener(ISceneLoadListener*) override {}
    bool removeLoadListener(ISceneLoadListener*) override { return false; }
    void notifyLoadListeners() override {}
    void addDyingView(IGameLiving*) override {}
    void removeDyingView(IGameLiving*) override {}
    void releaseDyingViews() override {}

private:
    ISceneGird& m_grid;
    Planner m_planner;
    std::vector<std::int32_t> m_list;
    std::int32_t m_map = 1001;
};

// A creation record of the kind and handle, size bytes, standing at cell (10, 10), with the
// movement section: the main player's 12 bytes (clock 0, no limit, speed 3), another's speed.
inline std::vector<std::uint8_t> movingRecord(std::uint8_t kind, std::int32_t handle, std::size_t size, bool main)
{
    std::vector<std::uint8_t> r(size, 0);
    r[0] = kind;
    std::memcpy(&r[1], &handle, sizeof handle);
    std::memcpy(&r[5], "mover", 5);
    const float at = 10.5f;
    std::memcpy(&r[32], &at, 4);
    std::memcpy(&r[36], &at, 4);
    const std::uint8_t head[] = {1, 0, static_cast<std::uint8_t>(main ? 12 : 4), 0};
    r.insert(r.end(), head, head + 4);
    if (main)
        r.insert(r.end(), 8, 0);
    const float speed = 3.0f;
    const auto* p = reinterpret_cast<const std::uint8_t*>(&speed);
    r.insert(r.end(), p, p + sizeof speed);
    return r;
}
