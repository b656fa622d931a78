#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/scene2d/block/DynamicBlockData.h"

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <cstddef>
#include <vector>

namespace Ogre
{
class IScene2D;

namespace Ext
{
class StreamSerialiser;
}

// The footprint of one object kind on a scene's walk grid.
class IDynamicBlock
{
public:
    using CellList = std::vector<DynamicBlockData>;

    virtual ~IDynamicBlock() = default;
    virtual void setName(const TOgreName& name) = 0;
    virtual const TOgreName& getName() const = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void setCellSize(const Vector2& size) = 0;
    virtual const Vector2& getCellSize() const = 0;
    virtual void setCell(std::int32_t column, std::int32_t row, std::uint8_t flags) = 0;
    virtual DynamicBlockData* getCell(std::size_t index) = 0;
    virtual const DynamicBlockData* getCell(std::size_t index) const = 0;
    virtual DynamicBlockData* findCell(std::int32_t column, std::int32_t row) = 0;
    virtual const DynamicBlockData* findCell(std::int32_t column, std::int32_t row) const = 0;
    virtual void removeCell(std::size_t index) = 0;
    virtual void removeCell(std::int32_t column, std::int32_t row) = 0;
    virtual void clear() = 0;
    virtual void addCell(const DynamicBlockData& cell) = 0;
    virtual std::size_t getCellCount() const = 0;
    virtual const CellList& getCells() const = 0;
    virtual void write(Ext::StreamSerialiser& serialiser) const = 0;
    virtual void read(Ext::StreamSerialiser& serialiser) = 0;
    virtual void showDebug(IScene2D& scene, const ColourValue& colour, const Vector2& position) = 0;
    virtual void hideDebug() = 0;
};
} // namespace Ogre
