#include "engine/scene2d/block/DynamicBlock.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Ogre::DynamicBlock;

Ogre::DataStreamPtr save(const DynamicBlock& block)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(64));
    {
        Ogre::Ext::StreamSerialiser serialiser(out);
        block.write(serialiser);
    }
    out->seek(0);
    return out;
}

std::vector<std::uint8_t> bytesOf(const Ogre::DataStreamPtr& stream)
{
    std::vector<std::uint8_t> bytes(stream->size());
    stream->seek(0);
    stream->read(bytes.data(), bytes.size());
    stream->seek(0);
    return bytes;
}

TEST(DynamicBlockTest, SetCellReplacesAddCellAppends)
{
    DynamicBlock block;
    EXPECT_EQ(block.getCellSize(), Ogre::Vector2(8, 8));
    block.setCell(1, 2, 3);
    block.setCell(1, 2, 5);
    ASSERT_EQ(block.getCellCount(), 1u);
    EXPECT_EQ(block.getCell(0)->flags, 5);
    Ogre::DynamicBlockData copy = *block.getCell(0);
    copy.flags = 9;
    block.addCell(copy);
    ASSERT_EQ(block.getCellCount(), 2u);
    EXPECT_EQ(block.findCell(1, 2), block.getCell(0));
    EXPECT_EQ(block.findCell(4, 4), nullptr);
    EXPECT_EQ(block.getCell(2), nullptr);
    block.removeCell(std::size_t(2));
    EXPECT_EQ(block.getCellCount(), 2u);
    block.removeCell(1, 2);
    ASSERT_EQ(block.getCellCount(), 1u);
    EXPECT_EQ(block.getCell(0)->flags, 9);
}

TEST(DynamicBlockTest, WritesNineRawBytesPerCellAndReadsBack)
{
    DynamicBlock block;
    block.setCell(-1, 2, 15);
    block.setCell(3, -4, 0);
    const Ogre::DataStreamPtr stream = save(block);
    const std::vector<std::uint8_t> bytes = bytesOf(stream);
    // Header chunk, then "DBSF": 14-byte chunk header, count, 2 x 9 bytes.
    const std::uint8_t cell0[9] = {0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 15};
    ASSERT_GE(bytes.size(), 18u + 4u);
    EXPECT_EQ(std::memcmp(&bytes[bytes.size() - 18], cell0, 9), 0);
    DynamicBlock again;
    again.setCell(7, 7, 1); // reading starts empty
    Ogre::Ext::StreamSerialiser serialiser(stream);
    again.read(serialiser);
    ASSERT_EQ(again.getCellCount(), 2u);
    EXPECT_EQ(std::memcmp(again.getCells().data(), block.getCells().data(), 18), 0);
}

TEST(DynamicBlockTest, DamagedFilesAreRefusedBeforeAllocating)
{
    DynamicBlock block;
    block.setCell(1, 1, 1);
    block.setCell(2, 2, 2);
    std::vector<std::uint8_t> bytes = bytesOf(save(block));
    Ogre::DynamicBlockSerializer serializer;
    struct Case
    {
        const char* what;
        std::size_t cut;      // bytes dropped from the end
        std::uint32_t count;  // cell count written over the stored one, 0 keeps it
    };
    const Case cases[] = {{"truncated cell", 4, 0}, {"count past the chunk", 0, 3}, {"huge count", 0, 0xFFFFFFFFu}};
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> damaged(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(c.cut));
        if (c.count)
            std::memcpy(&damaged[bytes.size() - 18 - 4], &c.count, 4);
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(damaged.data(), damaged.size(), false, true));
        DynamicBlock target;
        target.setCell(5, 5, 5);
        EXPECT_FALSE(serializer.importDynamicBlock(target, stream)) << c.what;
        EXPECT_EQ(target.getCellCount(), 0u) << c.what;
    }
}

TEST(DynamicBlockTest, OtherChunkLeavesTheBlockEmpty)
{
    std::vector<std::uint8_t> bytes;
    {
        Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(64));
        Ogre::Ext::StreamSerialiser serialiser(out);
        serialiser.writeChunkBegin(Ogre::Ext::StreamSerialiser::makeIdentifier("CARM"), 1);
        const std::uint32_t zero = 0;
        serialiser.write(&zero);
        serialiser.writeChunkEnd(Ogre::Ext::StreamSerialiser::makeIdentifier("CARM"));
        bytes = bytesOf(out);
    }
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    DynamicBlock block;
    block.setCell(1, 1, 1);
    EXPECT_TRUE(Ogre::DynamicBlockSerializer().importDynamicBlock(block, stream));
    EXPECT_EQ(block.getCellCount(), 0u);
}
} // namespace

#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "SceneStub.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <memory>

namespace
{
TEST(DynamicBlockTest, DebugViewOutlinesEachQuarter)
{
    SceneFixture fixture;
    Ogre::SceneManager* manager = fixture.manager;
    SceneStub& scene = fixture.scene;
    DynamicBlock block;
    block.setCell(0, 0, 15);
    block.setCell(1, 0, 0);    // stored, drawn as nothing
    block.setCell(2, 0, 0xF0); // no quarter bits
    block.showDebug(scene, Ogre::ColourValue::White, Ogre::Vector2(3, 4));
    ASSERT_EQ(block.getDebugObjects().size(), 1u);
    Ogre::ManualObject* object = block.getDebugObjects()[0];
    EXPECT_EQ(object->getQueryFlags(), 0x80000u);
    ASSERT_EQ(object->getNumSections(), 1u);
    Ogre::RenderOperation* op = object->getSection(0)->getRenderOperation();
    EXPECT_EQ(op->vertexData->vertexCount, 16u);
    EXPECT_EQ(op->indexData->indexCount, 32u);
    EXPECT_EQ(object->getParentSceneNode()->getPosition(), Ogre::Vector3(3, 0, 4));
    // A second view replaces the first.
    block.showDebug(scene, Ogre::ColourValue::White, Ogre::Vector2::ZERO);
    EXPECT_EQ(block.getDebugObjects().size(), 1u);
    EXPECT_EQ(manager->getMovableObjects("ManualObject").size(), 1u);
    block.hideDebug();
    EXPECT_TRUE(block.getDebugObjects().empty());
    EXPECT_TRUE(manager->getMovableObjects("ManualObject").empty());
}
} // namespace
