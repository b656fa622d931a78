#include "AttachTestSupport.h"
#include "TriangleWorld.h"

#include "engine/animation/display/SceneNodeMovableObject.h"
#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/display/attach/GroundAlignment.h"
#include "engine/display/attach/ModelViewBoneRide.h"
#include "engine/display/motion/ModelViewMovementController.h"

#include <OgreMath.h>

#include <cmath>

using namespace AttachTest;
using Ogre::Degree;
using Ogre::GroundAlignment;
using Ogre::Quaternion;
using Ogre::Radian;

namespace
{
struct RideCounter : Ogre::IModelView::Listener
{
    void onAttachedToBone() override { ++attached; }
    void onAttachToBoneFailed() override { ++failed; }
    int attached = 0;
    int failed = 0;
};

float degrees(float radians)
{
    return Radian(radians).valueDegrees();
}

void expectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_LT(actual.distance(expected), 1e-4f) << actual << " vs " << expected;
}

struct RideFixture : ::testing::Test
{
    Ogre::Entity* horseModel()
    {
        skinnedMesh("horse.mesh", {{"Saddle", Vector3(1, 1, 0)}});
        return owner.scene->createEntity("horse.mesh");
    }
    ModelViewTest::SceneOwner owner;
    Loader loader;
};
} // namespace

TEST_F(RideFixture, ARideAskedBeforeBothLoadsStartsOnceAfterTheLaterOne)
{
    for (bool riderFirst : {true, false})
    {
        SCOPED_TRACE(riderFirst ? "rider loads first" : "horse loads first");
        Character horse(owner, loader, riderFirst ? "horseA" : "horseB", horseModel());
        Character rider(owner, loader, riderFirst ? "riderA" : "riderB",
                        owner.scene->createEntity(Ogre::SceneManager::PT_CUBE));
        RideCounter counter;
        rider.view->addListener(&counter, "counter");

        ASSERT_TRUE(rider.controller->attachToBone(horse.view, "Saddle", Vector3::ZERO, Quaternion::IDENTITY,
                                                   Vector3::UNIT_SCALE));
        EXPECT_TRUE(rider.controller->isAttachedToBone());
        EXPECT_FALSE(rider.controller->getBoneRide().isRiding());
        (riderFirst ? rider : horse).object.complete();
        EXPECT_EQ(counter.attached, 0);
        EXPECT_FALSE(rider.controller->getBoneRide().isRiding());
        (riderFirst ? horse : rider).object.complete();
        EXPECT_EQ(counter.attached, 1);
        EXPECT_EQ(counter.failed, 0);
        EXPECT_TRUE(rider.controller->getBoneRide().isRiding());
        // Later loads and updates do not attach again.
        rider.controller->update(0.1f);
        horse.controller->update(0.1f);
        horse.object.complete();
        rider.object.complete();
        EXPECT_EQ(counter.attached, 1);
        EXPECT_EQ(rider.view->getSceneNode()->getParent(), nullptr);
        Ogre::SceneNodeMovableObject* movable = rider.controller->getBoneRide().getBoneMovable();
        ASSERT_NE(movable, nullptr);
        EXPECT_TRUE(movable->isParentTagPoint());
        rider.view->removeListener(&counter);
    }
}

TEST_F(RideFixture, ReleasingTheCarrierPutsTheRiderBackAtItsWorldPlaceAndHeading)
{
    Character horse(owner, loader, "horse", horseModel());
    Character rider(owner, loader, "rider", owner.scene->createEntity(Ogre::SceneManager::PT_CUBE));
    horse.object.complete();
    rider.object.complete();
    horse.view->setPosition(Vector3(10, 0, 0));
    horse.view->setOrientation(Quaternion(Degree(90), Vector3::UNIT_Y));
    rider.view->setScale(Vector3(1.5f, 1.5f, 1.5f));
    ASSERT_TRUE(rider.controller->attachToBone(horse.view, "Saddle", Vector3::ZERO, Quaternion::IDENTITY,
                                               Vector3(2, 2, 2)));
    ASSERT_TRUE(rider.controller->getBoneRide().isRiding());
    // The saddle (1, 1, 0) turned a quarter about y lies at (0, 1, -1) from the horse; the
    // rider's scale is its own times the ride's.
    expectNear(rider.view->getSceneNode()->_getDerivedPosition(), Vector3(10, 1, -1));
    expectNear(rider.view->getSceneNode()->_getDerivedScale(), Vector3(3, 3, 3));

    horse.controller->unload();
    EXPECT_FALSE(rider.controller->isAttachedToBone());
    EXPECT_FALSE(rider.controller->getBoneRide().isRiding());
    Ogre::SceneNode* node = rider.view->getSceneNode();
    EXPECT_EQ(node->getParent(), owner.scene->getRootSceneNode());
    expectNear(node->getPosition(), Vector3(10, 1, -1));
    expectNear(node->getScale(), Vector3(1.5f, 1.5f, 1.5f));
    float heading = 0.0f;
    float tilt = 0.0f;
    GroundAlignment::headingAndTilt(node->getOrientation(), heading, tilt);
    EXPECT_NEAR(degrees(heading), 90.0f, 1e-3f);
    EXPECT_NEAR(degrees(tilt), 0.0f, 1e-3f);
    EXPECT_TRUE(horse.object.entity->getAttachedObjects().empty());
    // The carrier's listeners are gone at its next update.
    horse.controller->update(0.0f);
    EXPECT_EQ(horse.controller->getListenerIterator()->hasMoreElements(), false);
}

TEST_F(RideFixture, ARiderStopsMovingAndDropsItsDecalShadowWhileItRides)
{
    Character horse(owner, loader, "horse", horseModel());
    Character rider(owner, loader, "rider", owner.scene->createEntity(Ogre::SceneManager::PT_CUBE));
    Ogre::ModelViewMovementController movement(rider.view);
    struct Appearance : Ogre::ModelViewAppearanceController
    {
        using ModelViewAppearanceController::ModelViewAppearanceController;
        void setDecalShadow(bool decal) override { decals.push_back(decal); }
        std::vector<bool> decals;
    } appearance(rider.view);
    ASSERT_TRUE(rider.view->registerController(&movement));
    ASSERT_TRUE(rider.view->registerController(&appearance));
    horse.object.complete();
    rider.object.complete();

    ASSERT_TRUE(rider.controller->attachToBone(horse.view, "Saddle", Vector3::ZERO, Quaternion::IDENTITY,
                                               Vector3::UNIT_SCALE));
    EXPECT_FALSE(movement.isActive());
    EXPECT_EQ(appearance.decals, std::vector<bool>{false});
    EXPECT_TRUE(rider.controller->detachFromBone());
    EXPECT_TRUE(movement.isActive());
    EXPECT_EQ(appearance.decals, (std::vector<bool>{false, true}));
    rider.view->unregisterController(&appearance);
    rider.view->unregisterController(&movement);
}

TEST_F(RideFixture, ARideOnAMissingBoneOrOnItselfFails)
{
    Character horse(owner, loader, "horse", horseModel());
    Character rider(owner, loader, "rider", owner.scene->createEntity(Ogre::SceneManager::PT_CUBE));
    horse.object.complete();
    rider.object.complete();
    RideCounter counter;
    rider.view->addListener(&counter, "counter");
    EXPECT_TRUE(rider.controller->attachToBone(horse.view, "Tail", Vector3::ZERO, Quaternion::IDENTITY,
                                               Vector3::UNIT_SCALE));
    EXPECT_EQ(counter.failed, 1);
    EXPECT_FALSE(rider.controller->getBoneRide().isRiding());
    EXPECT_EQ(rider.view->getSceneNode()->getParent(), owner.scene->getRootSceneNode());
    EXPECT_FALSE(horse.controller->attachToBone(horse.view, "Saddle", Vector3::ZERO, Quaternion::IDENTITY,
                                                Vector3::UNIT_SCALE));
    EXPECT_FALSE(horse.controller->isAttachedToBone());
    // Nor on one that rides on it.
    Character foal(owner, loader, "foal", horseModel());
    foal.object.complete();
    ASSERT_TRUE(foal.controller->attachToBone(horse.view, "Saddle", Vector3::ZERO, Quaternion::IDENTITY,
                                              Vector3::UNIT_SCALE));
    EXPECT_FALSE(horse.controller->attachToBone(foal.view, "Saddle", Vector3::ZERO, Quaternion::IDENTITY,
                                                Vector3::UNIT_SCALE));
    EXPECT_FALSE(horse.controller->isAttachedToBone());
    EXPECT_TRUE(foal.controller->getBoneRide().isRiding());
    Ogre::ModelView* bare = owner.createModelView(Ogre::TOgreName("bare"));
    EXPECT_FALSE(rider.controller->attachToBone(bare, "Saddle", Vector3::ZERO, Quaternion::IDENTITY,
                                                Vector3::UNIT_SCALE));
    rider.view->removeListener(&counter);
}

namespace
{
// A normal tilted by `degrees` from +y toward the axis.
Vector3 tilted(float angle, const Vector3& toward)
{
    const float r = Degree(angle).valueRadians();
    return Vector3::UNIT_Y * std::cos(r) + toward * std::sin(r);
}
} // namespace

TEST(GroundAlignmentTest, TheTargetTiltFollowsTheSlopeAlongTheForwardAxisOnly)
{
    struct Case
    {
        Vector3 normal;
        bool limit;
        float magnitude;
    };
    const Case cases[] = {
        {Vector3::UNIT_Y, true, 0.0f},
        {tilted(40, Vector3::UNIT_X), true, 30.0f},
        {tilted(40, Vector3::UNIT_X), false, 40.0f},
        {tilted(20, Vector3::UNIT_X), true, 20.0f},
        {tilted(40, Vector3::UNIT_Z), false, 0.0f},
        {Vector3::NEGATIVE_UNIT_Y, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.normal << " limit " << c.limit);
        EXPECT_NEAR(std::fabs(degrees(GroundAlignment::targetTilt(c.normal, Quaternion::IDENTITY, c.limit))),
                    c.magnitude, 1e-3f);
    }
    // In the frame of a parent turned a quarter, a slope toward z lies along its forward axis.
    const Quaternion quarter(Degree(90), Vector3::UNIT_Y);
    EXPECT_NEAR(std::fabs(degrees(GroundAlignment::targetTilt(tilted(40, Vector3::UNIT_Z), quarter, false))),
                40.0f, 1e-3f);
}

namespace
{
struct SlopeFixture : RideFixture
{
    SlopeFixture()
    {
        // A slope of 40 degrees rising toward -x through the origin, 20 units across.
        const Vector3 normal = tilted(40, Vector3::UNIT_X);
        const Vector3 along = Vector3::UNIT_Z.crossProduct(normal).normalisedCopy();
        Vector3 a = along * -10 + Vector3::UNIT_Z * -10, b = along * 10 + Vector3::UNIT_Z * -10,
                c = Vector3::UNIT_Z * 10;
        if ((b - a).crossProduct(c - a).dotProduct(normal) < 0)
            std::swap(b, c);
        world.addTriangles({a, b, c});
    }
    Ogre::Entity* runnerModel(bool withRunPoint)
    {
        const std::string mesh = withRunPoint ? "runner.mesh" : "walker.mesh";
        if (withRunPoint)
            skinnedMesh(mesh, {{"RunPoint_3", Vector3(0, 0.5f, 0)}});
        else
            skinnedMesh(mesh, {{"Spine", Vector3(0, 0.5f, 0)}});
        return owner.scene->createEntity(mesh);
    }
    CollisionTest::TriangleWorld world;
};

float tiltOf(Ogre::ModelView* view, float* heading = nullptr)
{
    float h = 0.0f;
    float t = 0.0f;
    GroundAlignment::headingAndTilt(view->getSceneNode()->getOrientation(), h, t);
    if (heading)
        *heading = h;
    return degrees(t);
}
} // namespace

TEST_F(SlopeFixture, AModelWithoutTheRunPointIsNeverTilted)
{
    Character walker(owner, loader, "walker", runnerModel(false));
    walker.controller->setCollisionWorld(&world);
    walker.object.complete();
    EXPECT_FALSE(walker.controller->isGroundAligned());
    for (int i = 0; i < 5; ++i)
        walker.controller->update(0.5f);
    EXPECT_TRUE(walker.view->getSceneNode()->getOrientation().equals(Quaternion::IDENTITY, Radian(1e-5f)));
}

TEST_F(SlopeFixture, ARunnerSnapsToTheSlopeAtItsLoadAndEasesBackOnFlatGround)
{
    Character runner(owner, loader, "runner", runnerModel(true));
    runner.controller->setCollisionWorld(&world);
    // Placed facing along +x: the slope lies along its forward axis, and the snap keeps
    // the placement's heading.
    runner.object.complete();
    ASSERT_TRUE(runner.controller->isGroundAligned());
    EXPECT_NEAR(std::fabs(tiltOf(runner.view)), 30.0f, 1e-3f);

    // Off the slope, turned to a heading of 60 degrees: half a second eases 15 degrees
    // back and keeps the heading.
    runner.view->setPosition(Vector3(100, 0, 0));
    float heading = 0.0f;
    const float before = tiltOf(runner.view, &heading);
    runner.view->getSceneNode()->setOrientation(Quaternion(Degree(60), Vector3::UNIT_Y) *
                                                Quaternion(Degree(before), Vector3::UNIT_Z));
    runner.controller->update(0.5f);
    EXPECT_NEAR(std::fabs(tiltOf(runner.view, &heading)), 15.0f, 1e-3f);
    EXPECT_NEAR(degrees(heading), 60.0f, 1e-3f);
    runner.controller->update(0.5f);
    EXPECT_NEAR(tiltOf(runner.view, &heading), 0.0f, 1e-3f);
    EXPECT_NEAR(degrees(heading), 60.0f, 1e-3f);
    // Back on the slope it leans again as the slope runs along its heading, and no further
    // however long it stands.
    runner.view->setPosition(Vector3::ZERO);
    for (int i = 0; i < 4; ++i)
        runner.controller->update(0.5f);
    const float along = GroundAlignment::targetTilt(tilted(40, Vector3::UNIT_X),
                                                    Quaternion(Degree(60), Vector3::UNIT_Y), true);
    EXPECT_LT(std::fabs(degrees(along)), 29.0f);
    EXPECT_GT(std::fabs(degrees(along)), 10.0f);
    EXPECT_NEAR(tiltOf(runner.view, &heading), degrees(along), 1e-3f);
    EXPECT_NEAR(degrees(heading), 60.0f, 1e-3f);
    // Turned back along the slope it reaches the limit.
    runner.view->getSceneNode()->setOrientation(Quaternion::IDENTITY);
    for (int i = 0; i < 4; ++i)
        runner.controller->update(0.5f);
    EXPECT_NEAR(std::fabs(tiltOf(runner.view)), 30.0f, 1e-3f);
}

// The slope under a loading model is taken at once only when its wrapper places it on the
// ground (move mode 0 or 3); a view without a wrapper counts as placed.
TEST_F(SlopeFixture, OnlyAViewPlacedOnTheGroundSnapsAtItsLoad)
{
    struct Case
    {
        int moveMode; // -1: no wrapper
        float tilt;
    } cases[] = {{-1, 30.0f}, {0, 30.0f}, {1, 0.0f}, {3, 30.0f}, {4, 0.0f}};
    for (const Case& c : cases)
    {
        Character runner(owner, loader, "runner" + std::to_string(c.moveMode + 1), runnerModel(true));
        runner.controller->setCollisionWorld(&world);
        std::unique_ptr<ModelViewTest::PlainWrapper> wrapper;
        if (c.moveMode >= 0)
        {
            wrapper.reset(new ModelViewTest::PlainWrapper(runner.view));
            wrapper->setMoveMode(c.moveMode, 0.0f);
        }
        runner.object.complete();
        ASSERT_TRUE(runner.controller->isGroundAligned());
        EXPECT_NEAR(std::fabs(tiltOf(runner.view)), c.tilt, 1e-3f) << c.moveMode;
    }
}

TEST_F(SlopeFixture, TheSnapAtTheLoadKeepsThePlacementsHeading)
{
    Character runner(owner, loader, "runner", runnerModel(true));
    runner.controller->setCollisionWorld(&world);
    runner.object.angles = Vector3(0, 90, 0);
    runner.object.complete();
    float heading = 0.0f;
    // Turned a quarter, the model faces across the slope: no tilt, heading kept.
    EXPECT_NEAR(tiltOf(runner.view, &heading), 0.0f, 1e-3f);
    EXPECT_NEAR(degrees(heading), 90.0f, 1e-3f);
}

TEST_F(SlopeFixture, AGroundNormalSetFromOutsideIsKept)
{
    Character runner(owner, loader, "runner", runnerModel(true));
    runner.controller->setCollisionWorld(&world);
    runner.object.complete();
    runner.controller->setGroundNormal(Vector3::UNIT_Y);
    runner.controller->update(2.0f);
    EXPECT_NEAR(tiltOf(runner.view), 0.0f, 1e-3f);
}
