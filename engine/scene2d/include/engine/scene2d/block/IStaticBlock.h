#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstddef>
#include <cstdint>

namespace Ogre
{
class IScene2D;

namespace Ext
{
class StreamSerialiser;
}

// One byte a cell: 0 open, bits 1, 2, 4, 8 obstacle flags.
using BlockData = std::uint8_t;

// The fixed walk grid of a 2D scene: cell (column, row) covers one unit of world ground.
class IStaticBlock
{
public:
    virtual ~IStaticBlock() = default;
    virtual void setName(const TOgreName& name) = 0;
    virtual const TOgreName& getName() const = 0;
    virtual void create(std::int32_t width, std::int32_t height) = 0;
    virtual void destroy() = 0;
    virtual std::int32_t getWidth() const = 0;
    virtual std::int32_t getHeight() const = 0;
    virtual std::size_t getDataSize() const = 0;
    virtual const BlockData* getCellByIndex(std::size_t index) const = 0;
    virtual const BlockData* getCell(std::int32_t column, std::int32_t row) const = 0;
    virtual std::size_t setCellByIndex(std::size_t index, BlockData value) = 0;
    virtual void setCell(std::int32_t column, std::int32_t row, BlockData value) = 0;
    // Throws std::out_of_range on an empty grid.
    virtual const BlockData* getData() const = 0;
    virtual BlockData* getData() = 0;
    // Rebuilds the debug chunks (10 x 10 cells each) covering the cell range.
    virtual void updateDebugView(IScene2D& scene, std::int32_t column, std::int32_t columns, std::int32_t row,
                                 std::int32_t rows) = 0;
    virtual void destroyDebugView() = 0;
    virtual void save(Ext::StreamSerialiser& serialiser) const = 0;
    virtual void load(Ext::StreamSerialiser& serialiser) = 0;
    virtual void setDisplayMask(std::int32_t mask) = 0;

    // Every cell becomes 0; the size stays.
    void clearCells();
};
} // namespace Ogre
