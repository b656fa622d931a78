#pragma once
#include "engine/scene2d/block/IDynamicBlock.h"

#include <OgreDataStream.h>

#include <vector>

namespace Ogre
{
class DynamicBlock : public IDynamicBlock
{
public:
    static const std::uint32_t CHUNK_ID; // "DBSF"
    static const std::uint16_t CHUNK_VERSION = 1;

    void setName(const TOgreName& name) override { mName = name; }
    const TOgreName& getName() const override { return mName; }
    // Reads the block file of the block's name when the resource groups know it.
    void load() override;
    bool isLoaded() const override { return mLoaded; }
    void setCellSize(const Vector2& size) override { mCellSize = size; }
    const Vector2& getCellSize() const override { return mCellSize; }
    void setCell(std::int32_t column, std::int32_t row, std::uint8_t flags) override;
    DynamicBlockData* getCell(std::size_t index) override;
    const DynamicBlockData* getCell(std::size_t index) const override;
    DynamicBlockData* findCell(std::int32_t column, std::int32_t row) override;
    const DynamicBlockData* findCell(std::int32_t column, std::int32_t row) const override;
    void removeCell(std::size_t index) override;
    void removeCell(std::int32_t column, std::int32_t row) override;
    void clear() override { mCells.clear(); }
    void addCell(const DynamicBlockData& cell) override { mCells.push_back(cell); }
    std::size_t getCellCount() const override { return mCells.size(); }
    const CellList& getCells() const override { return mCells; }
    void write(Ext::StreamSerialiser& serialiser) const override;
    void read(Ext::StreamSerialiser& serialiser) override;
    // Outlines every obstacle quarter in the scene; the quarters keep their fixed colours.
    void showDebug(IScene2D& scene, const ColourValue& colour, const Vector2& position) override;
    void hideDebug() override;
    const std::vector<ManualObject*>& getDebugObjects() const { return mDebugObjects; }

    DynamicBlock() = default;
    ~DynamicBlock() override;
    DynamicBlock(const DynamicBlock&) = delete;
    DynamicBlock& operator=(const DynamicBlock&) = delete;

private:
    bool mLoaded = false;
    Vector2 mCellSize{8, 8};
    CellList mCells;
    TOgreName mName;
    std::vector<ManualObject*> mDebugObjects;
};

// Reads and writes a dynamic-block file.
class DynamicBlockSerializer
{
public:
    virtual ~DynamicBlockSerializer() = default;
    // False and a log line when the stream holds a damaged block; the block is then empty.
    bool importDynamicBlock(IDynamicBlock& block, const DataStreamPtr& stream);
    bool exportDynamicBlock(const IDynamicBlock& block, const std::string& fileName);
};
} // namespace Ogre
