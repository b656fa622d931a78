#include "client/entities/LogicObjBlockMap.h"

#include "client/scene/ISceneGird.h"

#include <algorithm>

LogicObjBlockMap& LogicObjBlockMap::shared()
{
    static LogicObjBlockMap map;
    return map;
}

void LogicObjBlockMap::reset()
{
    m_grid = nullptr;
    m_mapId = 0;
    m_placed.clear();
    m_counts.clear();
}

void LogicObjBlockMap::setCell(ISceneGird& grid, const Cell& cell, bool on)
{
    const std::uint8_t flag = on ? 1 : 0;
    if (std::get<2>(cell))
        grid.setExtraBlock(std::get<0>(cell), std::get<1>(cell), flag);
    else
        grid.setLogicObjectCell(std::get<0>(cell), std::get<1>(cell), flag);
}

void LogicObjBlockMap::apply(ISceneGird& grid, std::int32_t mapId, const Area& area, bool on)
{
    if (m_grid != &grid || m_mapId != mapId)
    {
        // A new map: the grid came fresh from its archive, nothing of the old counts holds.
        reset();
        m_grid = &grid;
        m_mapId = mapId;
    }
    const Placement key(area.tableId, area.x, area.y);
    auto placed = m_placed.find(key);
    if (on)
    {
        if (placed != m_placed.end())
            return;
        m_placed.emplace(key, area);
    }
    const Area& cells = on || placed == m_placed.end() ? area : placed->second;
    // Only cells of the grid: the area comes from table values and server cells.
    const std::int32_t left = std::max(cells.left, 0);
    const std::int32_t right = std::min(cells.right, grid.getWidth());
    const std::int32_t top = std::max(cells.top, 0);
    const std::int32_t bottom = std::min(cells.bottom, grid.getHeight());
    for (std::int32_t column = left; column < right; ++column)
    {
        for (std::int32_t row = top; row < bottom; ++row)
        {
            const Cell cell(column, row, cells.blocksWalking);
            if (on)
            {
                if (m_counts[cell]++ == 0)
                    setCell(grid, cell, true);
                continue;
            }
            auto count = m_counts.find(cell);
            if (count != m_counts.end() && placed != m_placed.end())
            {
                if (--count->second > 0)
                    continue;
                m_counts.erase(count);
            }
            else if (count != m_counts.end())
            {
                // Held by a placed object this message does not name.
                continue;
            }
            setCell(grid, cell, false);
        }
    }
    if (!on && placed != m_placed.end())
        m_placed.erase(placed);
}
