#pragma once
#include "client/scene/RoutePoint.h"

#include <cstdint>
#include <memory>
#include <vector>

class ISceneGird;
namespace RouteSearch
{
class CellSearch;
}

// A* over the cells of the scene grid, for the short walks planned on the main thread.
// Besides the search it moves a goal that cannot be walked on and cuts a route before a
// stop cell (flag 0x100).
class CRoutePlanerT
{
public:
    CRoutePlanerT();
    ~CRoutePlanerT();
    CRoutePlanerT(const CRoutePlanerT&) = delete;
    CRoutePlanerT& operator=(const CRoutePlanerT&) = delete;

    // Takes the grid and its size and builds the edge penalties of its walkable cells.
    bool attach(ISceneGird* grid);

    // Plans from start to goal. On success route holds the cells from the goal (or the cell
    // before a stop cell) back to the start, and cut tells whether a stop cell ended it.
    // limit bounds the expansions (0: none). False, route untouched, when the start or goal lies
    // outside the grid, no usable goal is found or the search fails.
    bool findPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                  std::vector<RoutePoint>& route, std::uint32_t limit, std::int32_t walkMode,
                  std::uint8_t allowNearest, std::uint8_t* cut);

    // Modes 1 to 3: flag 0x1 and none of 0x270; false outside the grid and for other modes.
    bool isWalkable(std::int32_t x, std::int32_t y, std::int32_t mode) const;
    // Flag 0x1 and any of 0x370; false outside the grid.
    bool isStopCell(std::int32_t x, std::int32_t y) const;

    // The step cost (g) of the last route found, the edge penalties and turns included.
    std::uint32_t lastCost() const { return m_lastCost; }
    std::uint8_t edgePenaltyAt(std::int32_t x, std::int32_t y) const;

private:
    void buildEdgePenalty();
    bool adjustGoal(std::int32_t mode);
    bool findGoalOnRings();
    bool searchRing(std::int32_t dx, std::int32_t dy, std::int32_t radius);
    void resetRequest();

    std::int32_t m_width = -1;
    std::int32_t m_height = -1;
    std::int32_t m_startX = -1;
    std::int32_t m_startY = -1;
    std::int32_t m_goalX = -1;
    std::int32_t m_goalY = -1;
    ISceneGird* m_grid = nullptr;
    std::vector<std::uint8_t> m_edgePenalty;
    std::uint32_t m_expansionLimit = 0;
    std::uint32_t m_lastCost = 0;
    std::unique_ptr<RouteSearch::CellSearch> m_search;
};
