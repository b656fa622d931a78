#include "engine/display/smallmap/SmallMap.h"

#include <gtest/gtest.h>

namespace
{
using Ogre::Matrix3;
using Ogre::SmallMap;
using Ogre::Vector2;
using Ogre::Vector3;

TEST(SmallMapTransform, FileNameIsTheSceneNameUpToItsLastDot)
{
    const struct
    {
        const char* scene;
        const char* file;
    } cases[] = {
        {"a/b.c", "a/b.xml"}, {"abc", "abc.xml"}, {"a.b.c", "a.b.xml"}, {"SampleTown.s2d", "SampleTown.xml"}};
    for (const auto& c : cases)
        EXPECT_EQ(SmallMap::transformFileName(c.scene), c.file) << c.scene;
}

TEST(SmallMapTransform, FileMatrixThenRowsCountedDownwards)
{
    SmallMap map;
    map.computeMapTransform(Matrix3::IDENTITY, 1000);
    const Vector3 pixel = map.getMapTransform() * Vector3(10, 20, 1);
    EXPECT_EQ(Vector2(pixel.x, pixel.y), Vector2(10, 980));

    // The file's matrix applies first.
    map.computeMapTransform(Matrix3(2, 0, 5, 0, 3, 7, 0, 0, 1), 100);
    const Vector3 scaled = map.getMapTransform() * Vector3(1, 1, 1);
    EXPECT_EQ(Vector2(scaled.x, scaled.y), Vector2(7, 90));
    const Vector3 back = map.getInverseMapTransform() * scaled;
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
}

TEST(SmallMapTransform, SingularMatrixLeavesNoInverse)
{
    SmallMap map;
    map.computeMapTransform(Matrix3(1, 2, 0, 2, 4, 0, 0, 0, 1), 100);
    EXPECT_EQ(map.getInverseMapTransform(), Matrix3::ZERO);
}

TEST(SmallMapBeforeCreate, AnswersEmptyAndIgnoresDeviceEvents)
{
    SmallMap map;
    EXPECT_FALSE(map.isCreated());
    EXPECT_TRUE(map.getTextureName().toString().empty());
    EXPECT_EQ(map.getZoom(), Vector2(1, 1));
    EXPECT_EQ(map.worldToView(Vector2(3, 4)), Vector2::ZERO);
    EXPECT_EQ(map.getVisibleExtent(), Vector2::ZERO);
    map.eventOccurred("DeviceRestored", nullptr);
    EXPECT_EQ(map.getRenderTarget(), nullptr);
    // Without a rendering core there is nothing to make.
    EXPECT_FALSE(map.create(Ogre::TOgreName("SampleTown.s2d"), Vector2(0, 0), Vector2(64, 64)));
    EXPECT_EQ(map.getSceneManager(), nullptr);
}
} // namespace
