#pragma once
#include "client/scene/RoutePoint.h"

#include <cstdint>
#include <vector>

// Flags of a scene grid cell.
enum SceneCellFlag : std::int32_t
{
    CellWalkable = 0x1,      // from the archive; a cell without it is blocked
    CellDynamicBlock = 0x2,  // counted by addDynamicBlock
    CellOccupied = 0x4,      // counted by addOccupant
    CellTempBlock = 0x10,
    CellArchiveBlockA = 0x20,
    CellArchiveBlockB = 0x40,
    CellLogicObject = 0x100, // stop cell: routes end before it
    CellExtraBlock = 0x200,
};
// Any of these blocks a walkable cell; with the stop flag for the test with objects.
const std::int32_t CellBlockMask = 0x270;
const std::int32_t CellBlockWithObjectsMask = 0x370;

// A cell read without TileMutex (the route planners' walk tests): an atomic load, so a flag
// change made on the main thread at the same time is seen whole, before or after.
inline std::int32_t readCellRelaxed(const std::int32_t& cell)
{
    return __atomic_load_n(&cell, __ATOMIC_RELAXED);
}

// The cell grid of the current map. Flag changes and both blocked tests hold TileMutex:
// the path worker reads the cells while the main thread changes them.
class ISceneGird
{
public:
    virtual std::int32_t getWidth() const = 0;
    virtual std::int32_t getHeight() const = 0;
    // False outside the grid, value untouched.
    virtual bool getCell(std::int32_t column, std::int32_t row, std::int32_t* value) const = 0;
    virtual const std::vector<std::int32_t>& getCells() const = 0;
    // 0 <= x < width and 0 <= y < height.
    virtual bool contains(const RoutePoint& point) const = 0;
    // Adds delta to the cell's count: flag 0x2 while it is not 0. Nothing outside the grid.
    virtual void addDynamicBlock(std::int32_t column, std::int32_t row, std::int32_t delta) = 0;
    // The same with the occupant count and flag 0x4.
    virtual void addOccupant(std::int32_t column, std::int32_t row, std::int32_t delta) = 0;
    // Sets or clears 0x10; false outside the grid.
    virtual bool setTempBlock(std::int32_t column, std::int32_t row, std::uint8_t on) = 0;
    // True outside the grid, without 0x1 or with any of 0x270.
    virtual bool isBlocked(std::int32_t column, std::int32_t row) const = 0;
    // Sets or clears 0x100; false outside the grid.
    virtual bool setLogicObjectCell(std::int32_t column, std::int32_t row, std::uint8_t on) = 0;
    // isBlocked with the stop cells (0x370).
    virtual bool isBlockedWithObjects(std::int32_t column, std::int32_t row) const = 0;
    // Sets or clears 0x200; false outside the grid.
    virtual bool setExtraBlock(std::int32_t column, std::int32_t row, std::uint8_t on) = 0;

protected:
    ~ISceneGird() = default;
};

// The blocked-cell test that entity movement hands the grid line table: asks the grid set by
// setBlockedTestGrid (the game scene's); every cell is blocked while none is set. userData is not read.
bool isSceneCellBlocked(std::int32_t column, std::int32_t row, std::int32_t userData);
void setBlockedTestGrid(const ISceneGird* grid);
