#include "client/scene/CRoutePlanerT.h"

#include "CellSearch.h"
#include "GoalSearch.h"
#include "client/scene/ISceneGird.h"

using RouteSearch::CellSearch;

CRoutePlanerT::CRoutePlanerT() : m_search(std::make_unique<CellSearch>()) {}

CRoutePlanerT::~CRoutePlanerT() = default;

bool CRoutePlanerT::attach(ISceneGird* grid)
{
    m_grid = grid;
    m_width = grid ? grid->getWidth() : -1;
    m_height = grid ? grid->getHeight() : -1;
    m_search->prepare(grid ? m_width : 0, grid ? m_height : 0);
    buildEdgePenalty();
    return true;
}

namespace
{
// Walk modes 1 to 3 are alike here.
bool walkableCell(std::int32_t cell, std::int32_t mode)
{
    return mode >= 1 && mode <= 3 && (cell & CellWalkable) && !(cell & CellBlockMask);
}
} // namespace

bool CRoutePlanerT::isWalkable(std::int32_t x, std::int32_t y, std::int32_t mode) const
{
    if (!m_grid || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return walkableCell(readCellRelaxed(m_grid->getCells()[std::size_t(x) + std::size_t(m_width) * y]), mode);
}

bool CRoutePlanerT::isStopCell(std::int32_t x, std::int32_t y) const
{
    if (!m_grid || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    const std::int32_t cell = readCellRelaxed(m_grid->getCells()[std::size_t(x) + std::size_t(m_width) * y]);
    return (cell & CellWalkable) && (cell & CellBlockWithObjectsMask);
}

std::uint8_t CRoutePlanerT::edgePenaltyAt(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_edgePenalty.empty())
        return 0;
    return m_edgePenalty[std::size_t(x) + std::size_t(m_width) * y];
}

void CRoutePlanerT::buildEdgePenalty()
{
    RouteSearch::buildEdgePenalty(m_grid ? m_width : 0, m_grid ? m_height : 0,
                                  [this](std::int32_t x, std::int32_t y) { return isWalkable(x, y, 1); }, m_edgePenalty);
}

void CRoutePlanerT::resetRequest()
{
    m_search->reset();
    m_startX = m_startY = m_goalX = m_goalY = -1;
}

bool CRoutePlanerT::findPath(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                             std::vector<RoutePoint>& route, std::uint32_t limit, std::int32_t walkMode,
                             std::uint8_t allowNearest, std::uint8_t* cut)
{
    m_expansionLimit = limit;
    if (!m_grid)
        return false;
    auto inside = [this](std::int32_t x, std::int32_t y) { return x >= 0 && y >= 0 && x < m_width && y < m_height; };
    if (!inside(goalX, goalY) || !inside(startX, startY))
        return false;
    m_startX = startX;
    m_startY = startY;
    RoutePoint start{startX, startY};
    RoutePoint goal{goalX, goalY};
    auto walkable = [this, walkMode](std::int32_t x, std::int32_t y) { return isWalkable(x, y, walkMode); };
    const std::int32_t goalCell = readCellRelaxed(m_grid->getCells()[std::size_t(goalX) + std::size_t(m_width) * goalY]);
    if (!RouteSearch::chooseGoal(start, goal, goalCell, walkMode, allowNearest != 0, walkable))
    {
        resetRequest();
        return false;
    }
    m_goalX = goal.x;
    m_goalY = goal.y;

    RouteSearch::SearchOptions options;
    options.edgePenalty = m_edgePenalty.data();
    options.expansionLimit = m_expansionLimit;
    // The search checks the bounds itself; the grid's cells stay put while it runs.
    const std::int32_t* cells = m_grid->getCells().data();
    auto walkableInside = [cells, walkMode, width = std::size_t(m_width)](std::int32_t x, std::int32_t y) {
        return walkableCell(readCellRelaxed(cells[std::size_t(x) + width * std::size_t(y)]), walkMode);
    };
    if (!m_search->run(start, goal, RouteSearch::euclidCost(start.x, start.y, goal.x, goal.y), walkableInside, options))
    {
        resetRequest();
        return false;
    }
    m_lastCost = m_search->goalCost();

    // Cut before the first stop cell met from the start.
    const std::vector<RoutePoint>& path = m_search->path();
    bool wasCut = false;
    std::size_t keepFrom = 0; // path[keepFrom ..] is the route
    for (std::size_t i = path.size(); i-- > 0;)
        if (isStopCell(path[i].x, path[i].y))
        {
            wasCut = true;
            keepFrom = i + 1;
            break;
        }
    route.assign(path.begin() + std::ptrdiff_t(keepFrom), path.end());
    if (cut)
        *cut = wasCut ? 1 : 0;
    resetRequest();
    return true;
}
