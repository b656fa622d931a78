#pragma once
#include "engine/scene2d/block/IStaticBlock.h"

#include <OgreDataStream.h>

#include <map>
#include <vector>

namespace Ogre
{
class StaticBlock : public IStaticBlock
{
public:
    StaticBlock() = default;
    ~StaticBlock() override;
    StaticBlock(const StaticBlock&) = delete;
    StaticBlock& operator=(const StaticBlock&) = delete;

    static const std::uint32_t CHUNK_ID; // "SBSF"
    static const std::uint16_t CHUNK_VERSION = 1;

    void setName(const TOgreName& name) override { mName = name; }
    const TOgreName& getName() const override { return mName; }
    // Sizes the grid once; a negative size is refused with a log line.
    void create(std::int32_t width, std::int32_t height) override;
    void destroy() override;
    std::int32_t getWidth() const override { return mWidth; }
    std::int32_t getHeight() const override { return mHeight; }
    std::size_t getDataSize() const override { return mCells.size(); }
    const BlockData* getCellByIndex(std::size_t index) const override;
    const BlockData* getCell(std::int32_t column, std::int32_t row) const override;
    std::size_t setCellByIndex(std::size_t index, BlockData value) override;
    void setCell(std::int32_t column, std::int32_t row, BlockData value) override;
    const BlockData* getData() const override;
    BlockData* getData() override;
    void updateDebugView(IScene2D& scene, std::int32_t column, std::int32_t columns, std::int32_t row,
                         std::int32_t rows) override;
    void destroyDebugView() override;
    const std::map<TOgreName, ManualObject*>& getDebugChunks() const { return mDebugChunks; }
    void save(Ext::StreamSerialiser& serialiser) const override;
    // A chunk of another size than the grid's recreates the grid.
    void load(Ext::StreamSerialiser& serialiser) override;
    void setDisplayMask(std::int32_t mask) override { mDisplayMask = mask; }
    std::int32_t getDisplayMask() const { return mDisplayMask; }
    bool isCreated() const { return mCreated; }

    // Reads the block file of the block's name when the resource groups know it.
    void loadFromResource();
    bool isLoaded() const { return mLoaded; }

private:
    bool mLoaded = false;
    std::int32_t mWidth = 0;
    std::int32_t mHeight = 0;
    std::vector<BlockData> mCells;
    bool mCreated = false;
    std::map<TOgreName, ManualObject*> mDebugChunks;
    TOgreName mName;
    std::int32_t mDisplayMask = 15;
};

// Reads a static-block file.
class StaticBlockSerializer
{
public:
    virtual ~StaticBlockSerializer() = default;
    bool importStaticBlock(IStaticBlock& block, const DataStreamPtr& stream);
};
} // namespace Ogre
