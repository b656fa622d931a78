#include "engine/scene2d/block/StaticBlock.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace
{
using Ogre::StaticBlock;

std::vector<std::uint8_t> saved(const StaticBlock& block)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(64));
    {
        Ogre::Ext::StreamSerialiser serialiser(out);
        block.save(serialiser);
    }
    std::vector<std::uint8_t> bytes(out->size());
    out->seek(0);
    out->read(bytes.data(), bytes.size());
    return bytes;
}

bool load(StaticBlock& block, std::vector<std::uint8_t>& bytes)
{
    Ogre::DataStreamPtr in(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    return Ogre::StaticBlockSerializer().importStaticBlock(block, in);
}

TEST(StaticBlockTest, CellsOfTheGrid)
{
    StaticBlock block;
    EXPECT_THROW(block.getData(), std::out_of_range);
    block.create(3, 2);
    ASSERT_EQ(block.getDataSize(), 6u);
    block.setCell(2, 1, 5);
    EXPECT_EQ(*block.getCellByIndex(5), 5);
    EXPECT_EQ(block.getCell(3, 0), nullptr);
    EXPECT_EQ(block.getCell(-1, 0), nullptr);
    block.setCell(-1, 0, 9); // outside: nothing
    EXPECT_EQ(block.setCellByIndex(6, 1), 6u);
    EXPECT_EQ(std::count(block.getData(), block.getData() + 6, 0), 5);
    block.create(10, 10); // a second create keeps the size
    EXPECT_EQ(block.getWidth(), 3);
    block.clearCells();
    EXPECT_EQ(*block.getCell(2, 1), 0);
    EXPECT_EQ(block.getHeight(), 2);
    block.destroy();
    block.create(-1, 4);
    EXPECT_FALSE(block.isCreated());
}

TEST(StaticBlockTest, SaveLoadAndAnotherSize)
{
    StaticBlock block;
    block.create(3, 2);
    block.setCell(1, 1, 7);
    std::vector<std::uint8_t> bytes = saved(block);
    StaticBlock other;
    other.create(5, 5); // a grid of another size is recreated, not overrun
    ASSERT_TRUE(load(other, bytes));
    EXPECT_EQ(other.getWidth(), 3);
    EXPECT_EQ(other.getHeight(), 2);
    ASSERT_EQ(other.getDataSize(), 6u);
    EXPECT_EQ(std::memcmp(other.getData(), block.getData(), 6), 0);
}

TEST(StaticBlockTest, DamagedSizesAreRefusedAndKeepTheGrid)
{
    StaticBlock block;
    block.create(3, 2);
    const std::vector<std::uint8_t> good = saved(block);
    const std::size_t sizeAt = good.size() - 6 - 8;
    struct Case
    {
        const char* what;
        std::int32_t width, height;
    };
    const Case cases[] = {{"negative", -3, 2}, {"more than the chunk", 3, 3}, {"huge product", 0x7FFFFFFF, 0x7FFFFFFF}};
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = good;
        std::memcpy(&bytes[sizeAt], &c.width, 4);
        std::memcpy(&bytes[sizeAt + 4], &c.height, 4);
        StaticBlock target;
        target.create(2, 2);
        target.setCell(1, 1, 4);
        EXPECT_FALSE(load(target, bytes)) << c.what;
        EXPECT_EQ(target.getWidth(), 2) << c.what;
        EXPECT_EQ(*target.getCell(1, 1), 4) << c.what;
    }
}
} // namespace

#include "SceneStub.h"

#include <OgreManualObject.h>

namespace
{
std::size_t vertexCount(const Ogre::ManualObject* object)
{
    std::size_t count = 0;
    for (unsigned i = 0; i < object->getNumSections(); ++i)
        count += object->getSection(i)->getRenderOperation()->vertexData->vertexCount;
    return count;
}

TEST(StaticBlockTest, DebugViewChunksAndQuads)
{
    SceneFixture fixture;
    StaticBlock block;
    block.create(20, 20);
    block.setCell(0, 0, 3);
    block.setCell(1, 0, 16); // high bits are never shown
    block.setCell(2, 0, 15);
    block.updateDebugView(fixture.scene, 0, 10, 0, 10);
    ASSERT_EQ(block.getDebugChunks().size(), 4u);
    EXPECT_EQ(fixture.manager->getMovableObjects("ManualObject").size(), 4u);
    const std::string prefix = "Block_" + std::to_string(reinterpret_cast<std::uintptr_t>(&block)) + ":";
    const Ogre::ManualObject* first = block.getDebugChunks().at(Ogre::TOgreName(prefix + "0,0", -1));
    // Two half quads for 3, four quarter quads for 15.
    EXPECT_EQ(vertexCount(first), 24u);
    EXPECT_EQ(first->getQueryFlags(), 0x80000u);
    EXPECT_EQ(vertexCount(block.getDebugChunks().at(Ogre::TOgreName(prefix + "1,1", -1))), 0u);

    // Rebuilding replaces each chunk; with mask 2 the cell 3 shows one full quad.
    block.setDisplayMask(2);
    block.setCell(2, 0, 0);
    block.updateDebugView(fixture.scene, 0, 1, 0, 1);
    EXPECT_EQ(fixture.manager->getMovableObjects("ManualObject").size(), 4u);
    EXPECT_EQ(vertexCount(block.getDebugChunks().at(Ogre::TOgreName(prefix + "0,0", -1))), 4u);
    block.destroyDebugView();
    EXPECT_TRUE(fixture.manager->getMovableObjects("ManualObject").empty());
}
} // namespace
