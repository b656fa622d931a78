#include "engine/collision/DirectedMagnitude.h"
#include "engine/collision/EllipsoidSweep.h"
#include "engine/collision/ICollisionSystem.h"

#include <gtest/gtest.h>

#include <cmath>

using Ogre::DirectedMagnitude;
using Ogre::EllipsoidSweep;
using Ogre::SweepHit;
using Ogre::Vector3;

namespace
{
const Vector3 kDown(0, -1, 0);

EllipsoidSweep downward(float length, float radius = 0.6f, const Vector3& scale = Vector3::UNIT_SCALE)
{
    EllipsoidSweep query;
    query.start = Vector3(0, 0, 0);
    query.direction = kDown;
    query.length = length;
    query.radius = radius;
    query.scale = scale;
    return query;
}

// A horizontal triangle at height y facing up (or down when flipped) around the origin.
struct Floor
{
    explicit Floor(float y, bool facingDown = false)
        : a(-5, y, -5), b(facingDown ? Vector3(5, y, -5) : Vector3(0, y, 5)),
          c(facingDown ? Vector3(0, y, 5) : Vector3(5, y, -5))
    {
    }
    Vector3 a, b, c;
};
} // namespace

TEST(EllipsoidSweep, SphereAndEllipsoidFallingOntoAFloor)
{
    struct Case
    {
        const char* name;
        float floorY;
        float length;
        Vector3 scale;
        bool touches;
        float distance;
    };
    const Case cases[] = {
        {"sphere 2 down, floor 1.1 below", -1.1f, 2.0f, Vector3::UNIT_SCALE, true, 0.5f},
        {"sphere 0.4 down falls short", -1.1f, 0.4f, Vector3::UNIT_SCALE, false, 0.0f},
        {"ellipsoid 2 down, floor 1.45 below", -1.45f, 2.0f, Vector3(1, 1.5833333f, 1), true, 0.5f},
        {"ellipsoid 0.3 down falls short", -1.45f, 0.3f, Vector3(1, 1.5833333f, 1), false, 0.0f},
    };
    for (const Case& c : cases)
    {
        const Floor floor(c.floorY);
        SweepHit hit;
        ASSERT_EQ(Ogre::sweepTriangle(downward(c.length, 0.6f, c.scale), hit, floor.a, floor.b, floor.c), c.touches)
            << c.name;
        if (!c.touches)
            continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(hit.contact.y, c.floorY, 1e-4f) << c.name;
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f) << c.name;
        EXPECT_EQ(hit.corners[0], floor.a) << c.name;
    }
}

TEST(EllipsoidSweep, EdgesAndCornersAreMetBesideTheFace)
{
    // A triangle whose face lies beside the path: only its corner at x = 0.3 is in reach.
    const Vector3 a(0.3f, -2, 0), b(3, -2, 2), c(3, -2, -2);
    SweepHit hit;
    ASSERT_TRUE(Ogre::sweepTriangle(downward(3.0f, 0.5f), hit, a, b, c));
    EXPECT_NEAR(hit.contact.x, 0.3f, 1e-4f);
    EXPECT_NEAR(hit.contact.y, -2.0f, 1e-4f);
    // Centre at y = -2 + sqrt(0.25 - 0.09) when the corner is touched.
    EXPECT_NEAR(hit.distance, 2.0f - 0.4f, 1e-3f);

    // An edge along z at x = 0.3: the touching point lies on the edge under the centre.
    SweepHit edgeHit;
    ASSERT_TRUE(Ogre::sweepTriangle(downward(3.0f, 0.5f), edgeHit, Vector3(0.3f, -2, -2), Vector3(0.3f, -2, 2),
                                    Vector3(3, -2, 0)));
    EXPECT_NEAR(edgeHit.contact.z, 0.0f, 1e-4f);
    EXPECT_NEAR(edgeHit.distance, 1.6f, 1e-3f);

    // Out of reach of every corner and edge.
    EXPECT_FALSE(Ogre::sweepTriangle(downward(3.0f, 0.5f), hit, Vector3(0.6f, -2, 0), b, c));
}

TEST(EllipsoidSweep, MovingAwayOrOverlappingAtTheStart)
{
    const Floor floor(-1.1f);
    EllipsoidSweep up = downward(2.0f);
    up.direction = Vector3(0, 1, 0);
    SweepHit hit;
    EXPECT_FALSE(Ogre::sweepTriangle(up, hit, floor.a, floor.b, floor.c));

    // Resting on the floor and walking along it: no contact.
    const Floor resting(-0.6f);
    EllipsoidSweep walk = downward(1.0f);
    walk.direction = Vector3(1, 0, 0);
    EXPECT_FALSE(Ogre::sweepTriangle(walk, hit, resting.a, resting.b, resting.c));

    // Sunk into the floor and pressing on: contact at once.
    const Floor sunk(-0.5f);
    ASSERT_TRUE(Ogre::sweepTriangle(downward(1.0f), hit, sunk.a, sunk.b, sunk.c));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

TEST(EllipsoidSweep, ListTurnsOneSidedTrianglesToFaceTheStart)
{
    // The floor's stored winding faces down, so the start lies behind it.
    const Floor floor(-1.1f, true);
    const Vector3 vertices[] = {floor.a, floor.b, floor.c};
    const std::uint16_t indices[] = {0, 1, 2};
    Ogre::SweepHitList hits;
    EXPECT_TRUE(Ogre::sweepTriangleList(3, indices, false, downward(2.0f), Ogre::Matrix4::IDENTITY, vertices, hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 0.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-5f);

    hits.clear();
    EXPECT_FALSE(Ogre::sweepTriangleList(3, indices, true, downward(2.0f), Ogre::Matrix4::IDENTITY, vertices, hits));
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(Ogre::sweepTriangleList(0, indices, false, downward(2.0f), Ogre::Matrix4::IDENTITY, vertices, hits));
}

namespace
{
struct PlacedObject : Ogre::ICollisionObject
{
    void setPosition(float, float, float) override {}
    Ogre::Matrix4 getWorldTransform() const override { return transform; }
    Ogre::Matrix4 transform = Ogre::Matrix4::IDENTITY;
};
} // namespace

TEST(EllipsoidSweep, ObjectsAreSweptInOrderWithTheirTransform)
{
    Ogre::SweepHitList hits;
    hits.push_back(SweepHit());
    EXPECT_FALSE(Ogre::sweepObjects(hits, downward(2.0f), {}));
    EXPECT_EQ(hits.size(), 1u);

    const Floor floor(0.0f);
    const Vector3 vertices[] = {floor.a, floor.b, floor.c};
    const std::uint16_t indices[] = {0, 1, 2};
    PlacedObject low, far;
    low.transform.makeTrans(0, -1.1f, 0);
    far.transform.makeTrans(100, -1.1f, 0);
    Ogre::CollisionTriangles first, second;
    first.indexCount = second.indexCount = 3;
    first.indices = second.indices = indices;
    first.vertices = second.vertices = vertices;
    first.object = &far;
    second.object = &low;
    hits.clear();
    EXPECT_TRUE(Ogre::sweepObjects(hits, downward(2.0f), {first, second}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, &low);
    EXPECT_NEAR(hits[0].distance, 0.5f, 1e-4f);
}

TEST(EllipsoidSweep, RayHitNormalIsInWorldSpace)
{
    PlacedObject turned;
    Ogre::Matrix3 rotation;
    rotation.FromAngleAxis(Vector3::UNIT_Z, Ogre::Degree(90));
    turned.transform = Ogre::Matrix4(rotation);
    Ogre::CollisionRayHit hit;
    const Floor floor(0.0f);
    hit.corners[0] = floor.a;
    hit.corners[1] = floor.b;
    hit.corners[2] = floor.c;
    EXPECT_NEAR(hit.worldNormal().y, 1.0f, 1e-5f);
    hit.object = &turned;
    EXPECT_NEAR(hit.worldNormal().x, -1.0f, 1e-5f);
}

TEST(DirectedMagnitude, MakeAddAndZero)
{
    const DirectedMagnitude a = DirectedMagnitude::make(Vector3(3, 0, 4), 2.0f);
    EXPECT_FLOAT_EQ(a.x, 0.6f);
    EXPECT_FLOAT_EQ(a.z, 0.8f);
    EXPECT_FLOAT_EQ(a.w, 2.0f);
    // A vector too short to normalise is kept as it is.
    const DirectedMagnitude tiny = DirectedMagnitude::make(Vector3(1e-9f, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(tiny.x, 1e-9f);

    const DirectedMagnitude same = DirectedMagnitude::add(a, DirectedMagnitude::make(Vector3(3, 0, 4), -0.5f));
    EXPECT_FLOAT_EQ(same.x, 0.6f);
    EXPECT_FLOAT_EQ(same.w, 1.5f);
    const DirectedMagnitude sum = DirectedMagnitude::add(DirectedMagnitude::make(Vector3::UNIT_X, 3.0f),
                                                         DirectedMagnitude::make(Vector3::UNIT_Y, 4.0f));
    EXPECT_FLOAT_EQ(sum.w, 5.0f);
    EXPECT_FLOAT_EQ(sum.y, 0.8f);

    EXPECT_TRUE(DirectedMagnitude::isNonZero(a));
    EXPECT_FALSE(DirectedMagnitude::isNonZero(DirectedMagnitude::ZERO));
    EXPECT_FALSE(DirectedMagnitude::isNonZero(DirectedMagnitude::make(Vector3::UNIT_X, 0.001f)));
    EXPECT_TRUE(DirectedMagnitude::isNonZero(DirectedMagnitude::make(Vector3::UNIT_X, -0.002f)));
    EXPECT_EQ(DirectedMagnitude::fromVector(Vector3(0, -2, 0)).vector(), Vector3(0, -2, 0));
    // A standing character's velocity: no direction, no length, not moving.
    const DirectedMagnitude still = DirectedMagnitude::fromVector(Vector3::ZERO);
    EXPECT_EQ(still.direction(), Vector3::ZERO);
    EXPECT_EQ(still.w, 0.0f);
    EXPECT_FALSE(DirectedMagnitude::isNonZero(still));
}
