#include "engine/display/modelview/ModelViewRecords.h"

#include <OgreMath.h>

#include <gtest/gtest.h>

using Ogre::Math;
using Ogre::Vector3;

TEST(ModelViewRecords, WrapAngleBringsAnglesIntoTheLimit)
{
    struct Case
    {
        float angle, limit, expected;
    } cases[] = {
        {3.5f * Math::PI, Math::PI, -0.5f * Math::PI},
        {Math::PI, Math::PI, Math::PI},
        {-Math::PI, Math::PI, -Math::PI},
        {-3.5f * Math::PI, Math::PI, 0.5f * Math::PI},
        {2.0f, Math::HALF_PI, 2.0f - Math::PI},
        {0.25f, Math::HALF_PI, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Ogre::wrapAngle(c.angle, c.limit), c.expected, 1e-5f) << c.angle << " " << c.limit;

    float yaw = 1.5f * Math::PI, pitch = 2.0f;
    Ogre::wrapYawPitch(yaw, pitch);
    EXPECT_NEAR(yaw, -0.5f * Math::PI, 1e-5f);
    EXPECT_NEAR(pitch, 2.0f - Math::PI, 1e-5f);
}

TEST(ModelViewRecords, EquipmentTextListsEveryPiece)
{
    EXPECT_EQ(Ogre::equipListText({}), "Equips[]");
    Ogre::AppearanceInfo look;
    look.modelName = Ogre::TOgreName("hero");
    look.equips = {{"head", "hat.mesh"}, {"hand", "sword.mesh"}};
    EXPECT_EQ(Ogre::appearanceText(look), "heroEquips[装备[head,hat.mesh],装备[hand,sword.mesh],]");
    const Ogre::PositionInfo position;
    EXPECT_EQ(position.third, Vector3::UNIT_SCALE);
}
