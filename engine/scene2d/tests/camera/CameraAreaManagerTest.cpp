#include "engine/scene2d/camera/CameraAreaManager.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Ogre::CameraAreaManager;
using Ogre::Vector2;

Ogre::DataStreamPtr save(const CameraAreaManager& areas)
{
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(64));
    {
        Ogre::Ext::StreamSerialiser serialiser(out);
        areas.write(serialiser);
    }
    out->seek(0);
    return out;
}

TEST(CameraAreaManagerTest, AddTruncatesAndReusesFreeSlots)
{
    CameraAreaManager areas;
    EXPECT_EQ(areas.addArea(10.9f, 5, -3.7f, 0), 0u);
    EXPECT_EQ(areas.getArea(0)->left, 10);
    EXPECT_EQ(areas.getArea(0)->right, -3);
    areas.addArea(0, 100, 100, 0);
    areas.addArea(0, 200, 200, 0);
    areas.removeArea(0);
    EXPECT_EQ(areas.getArea(0), nullptr);
    EXPECT_EQ(areas.addArea(Ogre::CameraArea(1, 2, 3, 0)), 0u);
    EXPECT_EQ(areas.getSlotCount(), 3u);
    areas.removeArea(7); // nothing
    EXPECT_EQ(areas.getArea(7), nullptr);
}

TEST(CameraAreaManagerTest, FindAreas)
{
    CameraAreaManager areas;
    areas.addArea(0, 100, 100, 0);
    areas.addArea(50, 300, 300, 50);
    areas.addArea(500, 600, 600, 500);
    areas.removeArea(2);
    CameraAreaManager::IndexList at;
    areas.findAreasAt(Vector2(100, 100), at); // the corner (right, top) is inside
    EXPECT_EQ(at, (CameraAreaManager::IndexList{0, 1}));
    at.clear();
    areas.findAreasAt(Vector2(550, 550), at); // removed slots are skipped
    EXPECT_TRUE(at.empty());
    CameraAreaManager::IndexList touching;
    areas.findAreasTouching(Vector2(320, 20), Vector2(20, 30), touching);
    EXPECT_EQ(touching, CameraAreaManager::IndexList{1});
}

TEST(CameraAreaManagerTest, ClampToAreas)
{
    CameraAreaManager areas;
    Vector2 out;
    areas.clampToAreas(Vector2(5, 6), Vector2(300, 200), out);
    EXPECT_EQ(out, Vector2(5, 6)); // no areas: unchanged

    // 100 wide in a 300 wide view: held at the centre column; tall enough on y.
    areas.addArea(0, 1000, 100, 0);
    areas.clampToAreas(Vector2(500, 2000), Vector2(300, 200), out);
    EXPECT_EQ(out, Vector2(50, 900));

    // Ties go to the lower index.
    CameraAreaManager ties;
    ties.addArea(-400, 100, -100, -100);
    ties.addArea(100, 100, 400, -100);
    ties.clampToAreas(Vector2(0, 0), Vector2(100, 100), out);
    EXPECT_EQ(out, Vector2(-150, 0));
}

TEST(CameraAreaManagerTest, WritesLiveAreasAndReadsThemBack)
{
    CameraAreaManager areas;
    areas.addArea(0, 1024, 1024, 0);
    areas.addArea(1, 2, 3, 4);
    areas.addArea(-5, 6, 7, -8);
    areas.removeArea(1);
    Ogre::DataStreamPtr stream = save(areas);
    CameraAreaManager again;
    for (int i = 0; i < 5; ++i)
        again.addArea(0, 1, 1, 0);
    Ogre::Ext::StreamSerialiser serialiser(stream);
    again.read(serialiser);
    ASSERT_NE(again.getArea(0), nullptr);
    ASSERT_NE(again.getArea(1), nullptr);
    EXPECT_EQ(again.getArea(1)->left, -5);
    EXPECT_EQ(again.getArea(1)->bottom, -8);
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_EQ(again.getArea(i), nullptr) << i;

    struct Count : Ogre::ICameraAreaManager::Callback
    {
        std::vector<std::size_t> seen;
        bool visit(std::size_t index) override
        {
            seen.push_back(index);
            return false;
        }
    } count;
    again.forEachArea(count);
    EXPECT_EQ(count.seen, std::vector<std::size_t>{0});
}

TEST(CameraAreaManagerTest, DamagedFileLeavesNoAreas)
{
    CameraAreaManager areas;
    areas.addArea(0, 10, 10, 0);
    areas.addArea(0, 20, 20, 0);
    Ogre::DataStreamPtr saved = save(areas);
    std::vector<std::uint8_t> bytes(saved->size());
    saved->read(bytes.data(), bytes.size());
    const std::uint32_t huge = 0x10000000u;
    std::memcpy(&bytes[bytes.size() - 32 - 4], &huge, 4);
    Ogre::DataStreamPtr damaged(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    CameraAreaManager target;
    target.addArea(0, 1, 1, 0);
    EXPECT_FALSE(Ogre::CameraAreaSerializer().importCameraAreas(target, damaged));
    EXPECT_EQ(target.getSlotCount(), 0u);
}
} // namespace

#include "../block/SceneStub.h"

#include <OgreManualObject.h>

namespace
{
TEST(CameraAreaManagerTest, DebugOutlinesFollowTheAreas)
{
    SceneFixture fixture;
    CameraAreaManager areas(&fixture.scene);
    areas.addArea(0, 1024, 1024, 0);
    areas.addArea(0, 10, 10, 0);
    areas.showDebug(true);
    EXPECT_TRUE(areas.isDebugShown());
    EXPECT_EQ(fixture.manager->getMovableObjects("ManualObject").size(), 2u);
    Ogre::ManualObject* outline = areas.getOutline(0);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getName().rfind("CameraAreaRectManualObject_", 0), 0u);
    EXPECT_EQ(outline->getQueryFlags(), 0x80000u);
    ASSERT_EQ(outline->getNumSections(), 1u);
    EXPECT_EQ(outline->getSection(0)->getRenderOperation()->vertexData->vertexCount, 5u);
    EXPECT_EQ(outline->getSection(0)->getRenderOperation()->operationType,
              Ogre::RenderOperation::OT_LINE_STRIP);
    // The outline runs through the area's corners on the ground.
    Ogre::AxisAlignedBox expected;
    for (const Vector2& corner : {Vector2(0, 1024), Vector2(1024, 1024), Vector2(1024, 0), Vector2(0, 0)})
    {
        const Vector2 world = fixture.scene.coordinate.pixelToWorld(corner);
        expected.merge(Ogre::Vector3(world.x, 0, world.y));
    }
    EXPECT_TRUE(outline->getBoundingBox().getMinimum().positionEquals(expected.getMinimum(), 1e-3f));
    EXPECT_TRUE(outline->getBoundingBox().getMaximum().positionEquals(expected.getMaximum(), 1e-3f));

    areas.removeArea(1);
    areas.addArea(5, 6, 7, 4); // a new area while shown gets its outline
    EXPECT_NE(areas.getOutline(1), nullptr);
    EXPECT_EQ(fixture.manager->getMovableObjects("ManualObject").size(), 2u);
    areas.showDebug(false);
    EXPECT_TRUE(fixture.manager->getMovableObjects("ManualObject").empty());
    EXPECT_EQ(areas.getOutline(0), nullptr);
}
} // namespace
