#include "TriangleWorld.h"

#include "engine/display/motion/PointMoverController.h"
#include "engine/display/motion/SphereMoverController.h"

#include <OgreQuaternion.h>

#include <gtest/gtest.h>

#include <cmath>

using CollisionTest::TriangleWorld;
using Ogre::DirectedMagnitude;
using Ogre::MoverResult;
using Ogre::MoverState;
using Ogre::Vector3;

namespace
{
const float kGravity = 9.80665f;

MoverState stateOn(TriangleWorld& world, const Vector3& feet)
{
    MoverState state;
    state.position = feet;
    state.collisionWorld = &world;
    state.acceleration = DirectedMagnitude(0, -1, 0, kGravity);
    return state;
}

// Two triangles spanning ±h along u and v about centre, facing u × v.
void addQuad(TriangleWorld& world, const Vector3& centre, const Vector3& u, const Vector3& v, float h = 20.0f)
{
    const Vector3 a = centre - u * h - v * h, b = centre + u * h - v * h, c = centre + u * h + v * h,
                  d = centre - u * h + v * h;
    world.addTriangles({a, b, c, a, c, d});
}

// A slope through the origin rising toward -x, tilted by the angle from level.
void addSlope(TriangleWorld& world, float degrees)
{
    const float r = Ogre::Degree(degrees).valueRadians();
    const Vector3 down(std::cos(r), -std::sin(r), 0); // along the slope, downhill toward +x
    addQuad(world, Vector3::ZERO, Vector3::UNIT_Z, down);
}
} // namespace

TEST(PointMover, StandsOnGroundAndClimbsLowLedges)
{
    struct Case
    {
        const char* name;
        float ledge; // height of the ledge top ahead; 0: flat ground only
        float walk;  // units walked toward +x this step
        float expectedY;
    };
    const Case cases[] = {
        {"flat ground", 0.0f, 0.0f, 0.0f},
        {"ledge 1.5 climbed", 1.5f, 2.0f, 1.5f},
        {"ledge 2.5 not climbed", 2.5f, 2.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        TriangleWorld world;
        world.addFloor(0.0f);
        if (c.ledge > 0.0f)
            world.addFloor(c.ledge, 1.0f, 2.0f, 0.0f); // a ledge top from x 1 to 3
        MoverState state = stateOn(world, Vector3::ZERO);
        state.moveDirection = Vector3::UNIT_X;
        state.moveSpeed = c.walk / 0.1f;
        MoverResult result;
        Ogre::PointMoverController mover;
        ASSERT_TRUE(mover.move(0.1f, state, result)) << c.name;
        EXPECT_NEAR(result.position.y, c.expectedY, 1e-4f) << c.name;
        EXPECT_NEAR(result.position.x, c.walk, 1e-4f) << c.name;
        EXPECT_EQ(result.status, MoverResult::LANDED) << c.name;
        EXPECT_EQ(result.groundDistance, 0.0f) << c.name;
        EXPECT_FALSE(DirectedMagnitude::isNonZero(state.velocity)) << c.name;
        EXPECT_EQ(result.touched.size(), 1u) << c.name;
        EXPECT_NEAR(result.normal.y, 1.0f, 1e-5f) << c.name;
    }
}

TEST(PointMover, FallsWhereNoGroundIsInReach)
{
    TriangleWorld world;
    world.addFloor(-10.0f);
    MoverState state = stateOn(world, Vector3::ZERO);
    MoverResult result;
    Ogre::PointMoverController mover;
    mover.move(0.5f, state, result);
    EXPECT_EQ(result.status, MoverResult::IN_AIR);
    EXPECT_NEAR(state.velocity.w, kGravity * 0.5f, 1e-4f);
    EXPECT_NEAR(result.position.y, -kGravity * 0.25f, 1e-4f);
    // The ray reaches 2.8 past the fall: ground 10 down is beyond it.
    EXPECT_EQ(result.groundDistance, MoverResult::NO_GROUND);

    // Without a world there is no ground at all.
    MoverState alone = stateOn(world, Vector3::ZERO);
    alone.collisionWorld = nullptr;
    mover.move(0.5f, alone, result);
    EXPECT_EQ(result.status, MoverResult::IN_AIR);
    EXPECT_EQ(result.normal, Vector3::ZERO);
}

TEST(PointMover, WalkingUphillClearsTheFallAndLimitsClamp)
{
    TriangleWorld world;
    MoverState state = stateOn(world, Vector3::ZERO);
    state.velocity = DirectedMagnitude(0, -1, 0, 5.0f);
    state.moveDirection = Vector3(1, 1, 0);
    state.moveSpeed = 1.0f;
    MoverResult result;
    Ogre::PointMoverController mover;
    mover.move(0.1f, state, result);
    // Only this step's gravity is left.
    EXPECT_NEAR(state.velocity.w, kGravity * 0.1f, 1e-4f);

    MoverState limited = stateOn(world, Vector3::ZERO);
    limited.velocity = DirectedMagnitude(0, -1, 0, 50.0f);
    limited.limitsEnabled = true;
    limited.lowerLimit = Vector3(-1, -3, -1);
    limited.upperLimit = Vector3(1, 3, 1);
    mover.move(0.1f, limited, result);
    EXPECT_NEAR(limited.velocity.vector().y, -3.0f, 1e-4f);
    EXPECT_NEAR(result.position.y, -0.3f, 1e-4f);
}

namespace
{
MoverResult walkSphere(TriangleWorld& world, const Vector3& direction, float speed, float seconds,
                       const DirectedMagnitude& gravity = DirectedMagnitude::ZERO)
{
    MoverState state = stateOn(world, Vector3::ZERO);
    state.acceleration = gravity;
    state.moveDirection = direction;
    state.moveSpeed = speed;
    MoverResult result;
    Ogre::SphereMoverController mover;
    mover.move(seconds, state, result);
    EXPECT_EQ(state.position, Vector3::ZERO) << "the state's feet are restored";
    return result;
}
} // namespace

TEST(SphereMover, SlidesAlongSlantedWallsAndStopsAtStraightOnes)
{
    const float s = std::sqrt(0.5f);
    TriangleWorld slanted;
    // The plane x - z = 2, facing (-1, 0, 1) / sqrt 2.
    addQuad(slanted, Vector3(2, 0, 0), Vector3(s, 0, s), Vector3::UNIT_Y);
    const MoverResult slid = walkSphere(slanted, Vector3::UNIT_X, 4.0f, 1.0f);
    EXPECT_GT(slid.position.z, 0.5f);
    EXPECT_NEAR(slid.position.x - slid.position.z, 2.0f - 0.6f / s, 1e-3f);

    TriangleWorld straight;
    addQuad(straight, Vector3(2, 0, 0), Vector3::UNIT_Z, Vector3::UNIT_Y); // faces -x
    const MoverResult stopped = walkSphere(straight, Vector3::UNIT_X, 4.0f, 1.0f);
    EXPECT_NEAR(stopped.position.x, 1.4f, 1e-3f);
    EXPECT_NEAR(stopped.position.z, 0.0f, 1e-4f);
}

TEST(SphereMover, SteepSlopesAreSlidDownGentleOnesLandedOn)
{
    struct Case
    {
        float degrees;
        std::int32_t status;
    };
    for (const Case& c : {Case{60.0f, MoverResult::SLIDING}, Case{40.0f, MoverResult::LANDED}})
    {
        TriangleWorld world;
        addSlope(world, c.degrees);
        MoverState state = stateOn(world, Vector3(0, 2, 0));
        state.acceleration = DirectedMagnitude::ZERO;
        state.velocity = DirectedMagnitude(0, -1, 0, 5.0f);
        MoverResult result;
        Ogre::SphereMoverController mover;
        mover.move(1.0f, state, result);
        EXPECT_EQ(result.status, c.status) << c.degrees;
        if (c.status == MoverResult::SLIDING)
        {
            EXPECT_TRUE(DirectedMagnitude::isNonZero(result.slide));
            EXPECT_GT(result.slide.x, 0.0f) << "downhill";
        }
        else
        {
            EXPECT_FLOAT_EQ(state.velocity.w, 0.0f);
            EXPECT_GT(result.landedFraction, 0.0f);
        }
    }
}

TEST(SphereMover, LandsOnFlatGroundAndWalksOnIt)
{
    TriangleWorld world;
    world.addFloor(0.0f);
    MoverState state = stateOn(world, Vector3(0, 0.5f, 0));
    MoverResult result;
    Ogre::SphereMoverController mover;
    mover.move(0.5f, state, result);
    EXPECT_EQ(result.status, MoverResult::LANDED);
    EXPECT_NEAR(result.position.y, 0.0f, 1e-3f);

    state.position = result.position;
    state.moveDirection = Vector3::UNIT_X;
    state.moveSpeed = 2.0f;
    mover.move(0.5f, state, result);
    EXPECT_NEAR(result.position.x, 1.0f, 1e-3f);
    EXPECT_NEAR(result.position.y, 0.0f, 1e-3f);
}

TEST(SphereMover, LongFramesCountAsOneSecond)
{
    TriangleWorld world;
    EXPECT_NEAR(walkSphere(world, Vector3::UNIT_X, 1.0f, 2.0f).position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(walkSphere(world, Vector3::UNIT_X, 1.0f, -1.0f).position.x, 0.0f, 1e-5f);
}

namespace
{
// Every sweep touches halfway at a wall turned 60 degrees from the motion, so each
// slide differs from the motion before it.
struct TurningWorld : TriangleWorld
{
    Ogre::EllipsoidSweepResult sweepEllipsoid(const Vector3&, float, const Vector3&, const DirectedMagnitude& motion,
                                              std::uint32_t, std::set<Ogre::ICollisionObject*>&) override
    {
        ++sweeps;
        Ogre::EllipsoidSweepResult hit;
        hit.hit = true;
        hit.fraction = 0.5f;
        hit.normal = Ogre::Quaternion(Ogre::Degree(60), Vector3::UNIT_Y) * -motion.direction();
        return hit;
    }
};
} // namespace

TEST(SphereMover, SlideChainsEndAtDepthTen)
{
    TurningWorld world;
    MoverState state = stateOn(world, Vector3::ZERO);
    MoverResult result;
    Ogre::SphereMoverController mover;
    state.acceleration = DirectedMagnitude::ZERO;
    mover.move(0.0f, state, result); // binds the state and the result
    const DirectedMagnitude motion(1, 0, 0, 1000.0f);
    EXPECT_FALSE(DirectedMagnitude::isNonZero(mover.collideAndSlide(motion, Vector3::ZERO, 10)));
    world.sweeps = 0;
    const DirectedMagnitude out = mover.collideAndSlide(motion, Vector3::ZERO, 0);
    EXPECT_EQ(world.sweeps, 10);
    EXPECT_TRUE(DirectedMagnitude::isNonZero(out));
}

TEST(SphereMover, ProjectOnPlaneKeepsTheInPlanePart)
{
    const DirectedMagnitude into(1, 0, 0, 2.0f);
    EXPECT_FALSE(DirectedMagnitude::isNonZero(Ogre::SphereMoverController::projectOnPlane(Vector3(-1, 0, 0), into)));
    const float s = std::sqrt(0.5f);
    const DirectedMagnitude along = Ogre::SphereMoverController::projectOnPlane(Vector3(-s, 0, s), into);
    EXPECT_NEAR(along.w, 2.0f * s, 1e-4f);
    EXPECT_NEAR(along.x, s, 1e-4f);
    EXPECT_NEAR(along.z, s, 1e-4f);
    EXPECT_FALSE(DirectedMagnitude::isNonZero(
        Ogre::SphereMoverController::projectOnPlane(Vector3::UNIT_Y, DirectedMagnitude(1, 0, 0, 1e-8f))));
}
