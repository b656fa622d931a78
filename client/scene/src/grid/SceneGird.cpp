#include "client/scene/SceneGird.h"

#include "client/scene/IMap.h"
#include "client/scene/SceneLog.h"
#include "client/scene/TileMutex.h"

#include <atomic>
#include <mutex>
#include <new>

namespace
{
std::atomic<const ISceneGird*> g_blockedTestGrid{nullptr};

struct TileLock
{
    TileLock() { TileMutex::instance().lock(); }
    ~TileLock() { TileMutex::instance().unlock(); }
    TileLock(const TileLock&) = delete;
    TileLock& operator=(const TileLock&) = delete;
};
} // namespace

bool isSceneCellBlocked(std::int32_t column, std::int32_t row, std::int32_t)
{
    const ISceneGird* grid = g_blockedTestGrid.load(std::memory_order_acquire);
    return !grid || grid->isBlocked(column, row);
}

void setBlockedTestGrid(const ISceneGird* grid)
{
    g_blockedTestGrid.store(grid, std::memory_order_release);
}

bool SceneGird::loadFromMap(IMap* map)
{
    if (!map)
        return false;
    MapHeader header{};
    map->getHeader(&header);
    if (header.width > MapMaxSide || header.height > MapMaxSide)
    {
        SCENE_LOG_E("SceneGird::loadFromMap 宽%u 高%u 超出范围", header.width, header.height);
        return false;
    }
    const std::size_t count = std::size_t(header.width) * header.height;
    try
    {
        m_cells.assign(count, 0);
        m_dynamicBlockCounts.assign(count, 0);
        m_occupantCounts.assign(count, 0);
    }
    catch (const std::bad_alloc&)
    {
        SCENE_LOG_E("SceneGird::loadFromMap 宽%u 高%u 内存不足", header.width, header.height);
        m_cells.clear();
        m_dynamicBlockCounts.clear();
        m_occupantCounts.clear();
        m_width = m_height = 0;
        return false;
    }
    m_width = std::int32_t(header.width);
    m_height = std::int32_t(header.height);
    // Row by row, the order of both grids in memory.
    for (std::int32_t y = 0; y < m_height; ++y)
        for (std::int32_t x = 0; x < m_width; ++x)
        {
            std::int32_t value = 0;
            map->getCellAt(std::uint32_t(x), std::uint32_t(y), &value);
            m_cells[indexOf(x, y)] = value;
        }
    return true;
}

bool SceneGird::getCell(std::int32_t column, std::int32_t row, std::int32_t* value) const
{
    if (!value || !inside(column, row))
        return false;
    *value = m_cells[indexOf(column, row)];
    return true;
}

bool SceneGird::contains(const RoutePoint& point) const
{
    return inside(point.x, point.y);
}

void SceneGird::addCount(std::vector<std::uint16_t>& counts, std::int32_t flag, const char* what,
                         std::int32_t column, std::int32_t row, std::int32_t delta)
{
    if (!inside(column, row))
        return;
    const std::size_t i = indexOf(column, row);
    TileLock lock;
    std::int64_t count = std::int64_t(counts[i]) + delta;
    // Unbalanced callers: the count stops at its ends instead of wrapping, so the flag follows the
    // cell's real state.
    if (count < 0 || count > 65535)
    {
        SCENE_LOG_E("SceneGird::%s (%d,%d) 计数%u 加%d 越界", what, column, row, unsigned(counts[i]), delta);
        count = count < 0 ? 0 : 65535;
    }
    counts[i] = std::uint16_t(count);
    storeCell(i, count != 0 ? m_cells[i] | flag : m_cells[i] & ~flag);
}

void SceneGird::addDynamicBlock(std::int32_t column, std::int32_t row, std::int32_t delta)
{
    addCount(m_dynamicBlockCounts, CellDynamicBlock, "addDynamicBlock", column, row, delta);
}

void SceneGird::addOccupant(std::int32_t column, std::int32_t row, std::int32_t delta)
{
    addCount(m_occupantCounts, CellOccupied, "addOccupant", column, row, delta);
}

bool SceneGird::setFlag(std::int32_t column, std::int32_t row, std::int32_t flag, bool on)
{
    if (!inside(column, row))
        return false;
    const std::size_t i = indexOf(column, row);
    TileLock lock;
    // Clearing keeps the other bits, the archive's high ones too.
    storeCell(i, on ? m_cells[i] | flag : m_cells[i] & ~flag);
    return true;
}

bool SceneGird::setTempBlock(std::int32_t column, std::int32_t row, std::uint8_t on)
{
    return setFlag(column, row, CellTempBlock, on != 0);
}

bool SceneGird::setLogicObjectCell(std::int32_t column, std::int32_t row, std::uint8_t on)
{
    return setFlag(column, row, CellLogicObject, on != 0);
}

bool SceneGird::setExtraBlock(std::int32_t column, std::int32_t row, std::uint8_t on)
{
    return setFlag(column, row, CellExtraBlock, on != 0);
}

bool SceneGird::testMask(std::int32_t column, std::int32_t row, std::int32_t mask) const
{
    if (!inside(column, row))
        return true;
    TileLock lock;
    const std::int32_t value = m_cells[indexOf(column, row)];
    return !(value & CellWalkable) || (value & mask);
}

bool SceneGird::isBlocked(std::int32_t column, std::int32_t row) const
{
    return testMask(column, row, CellBlockMask);
}

bool SceneGird::isBlockedWithObjects(std::int32_t column, std::int32_t row) const
{
    return testMask(column, row, CellBlockWithObjectsMask);
}
