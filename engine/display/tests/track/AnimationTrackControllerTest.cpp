#include "TrackTestSupport.h"

#include "engine/animation/track/Animation.h"
#include "engine/animation/track/NodeAnimationTrack.h"

#include <OgreIteratorWrapper.h> // OgreKeyFrame.h uses it without including it
#include <OgreKeyFrame.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <limits>

using namespace TrackTest;
using Ogre::AnimationTrackController;
using Ogre::Quaternion;

namespace
{

struct PathFixture : ::testing::Test
{
    PathFixture()
        : scene(Ogre::Root::getSingleton().createSceneManager()),
          target(scene->getRootSceneNode()->createChildSceneNode()), player(new AnimationTrackController(scene))
    {
        player->setTarget(target);
        player->setCollisionWorld(&world);
    }
    ~PathFixture() override
    {
        player.reset();
        Ogre::Root::getSingleton().destroySceneManager(scene);
    }
    std::shared_ptr<Recorder> recorder(const std::string& name = "a")
    {
        return std::make_shared<Recorder>(log, name);
    }
    std::vector<Event> eventsOf(char kind) const
    {
        std::vector<Event> out;
        for (const Event& e : log)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    Vector3 facing() const { return target->getOrientation() * Vector3::UNIT_X; }

    Ogre::SceneManager* scene;
    Ogre::SceneNode* target;
    CollisionTest::TriangleWorld world;
    std::unique_ptr<AnimationTrackController> player;
    std::vector<Event> log;
};

TEST_F(PathFixture, AStraightPathEndsAfterItsLengthAtItsSpeed)
{
    player->moveAlongPath({Vector3::ZERO, Vector3(10, 0, 0)}, 5.0f, 0, recorder());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, 's');
    for (int frame = 0; frame < 19; ++frame)
        player->update(0.1f);
    EXPECT_TRUE(player->isRunning());
    EXPECT_TRUE(eventsOf('e').empty());
    expectNear(Vector3(9.5f, 0, 0), target->getPosition(), 1e-3f);

    player->update(0.1f);
    EXPECT_FALSE(player->isRunning());
    const std::vector<Event> moves = eventsOf('m');
    ASSERT_FALSE(moves.empty());
    EXPECT_NEAR(moves.back().distance, 10.0f, 1e-4f);
    EXPECT_TRUE(moves.back().keyReached);
    ASSERT_EQ(log.back().kind, 'e');
    expectNear(Vector3(10, 0, 0), log.back().position, 1e-3f);
    EXPECT_EQ(eventsOf('e').size(), 1u);
    EXPECT_EQ(player->getMoveCallback(), nullptr);
}

TEST_F(PathFixture, ALongFrameIsClampedAndEveryKeyPassedIsApplied)
{
    player->moveAlongPath({Vector3::ZERO, Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)}, 5.0f, 0x08,
                          recorder());
    player->update(1.0f);
    const std::vector<Event> moves = eventsOf('m');
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_FLOAT_EQ(moves[0].distance, 0.0f);
    EXPECT_FLOAT_EQ(moves[1].distance, 1.0f);
    for (const Event& move : moves)
    {
        EXPECT_TRUE(move.keyReached);
        EXPECT_TRUE(move.keyFlag);
    }
    expectNear(Vector3(1, 0, 0), target->getPosition());
    EXPECT_FLOAT_EQ(player->getTimePosition(), 1.0f);
}

TEST_F(PathFixture, FacingFollowsEachSegmentWithOrWithoutPitch)
{
    struct Case
    {
        std::uint32_t flags;
        Vector3 to;
        Vector3 facing;
    };
    const float r = std::sqrt(0.5f);
    const Case cases[] = {
        {0x01, Vector3(0, 0, 5), Vector3(0, 0, 1)},       // yaw -pi/2
        {0x01 | 0x02, Vector3(0, 5, 5), Vector3(0, 0, 1)}, // no pitch
        {0x01, Vector3(0, 5, 5), Vector3(0, r, r)},        // pitched up the slope
    };
    for (const Case& c : cases)
    {
        target->setPosition(Vector3::ZERO);
        target->setOrientation(Quaternion::IDENTITY);
        player->moveAlongPath({Vector3::ZERO, c.to}, 5.0f, c.flags, nullptr);
        for (int frame = 0; frame < 5 && player->isRunning(); ++frame)
        {
            player->update(0.25f);
            expectNear(c.facing, facing());
        }
        player->stop();
    }
}

TEST_F(PathFixture, ATurningPathSpendsDistanceOnTheCorner)
{
    // Facing +X along the first leg, a right angle at (5, 0, 0), on along +Z.
    player->moveAlongPath({Vector3::ZERO, Vector3(5, 0, 0), Vector3(5, 0, 5)}, 5.0f, 0x01 | 0x02 | 0x100, nullptr);
    auto* track = static_cast<Ogre::Ext::NodeAnimationTrack*>(player->getAnimation()->getTrack(0));
    ASSERT_NE(track, nullptr);
    const float turn = 5.0f * Ogre::Math::HALF_PI / 10.0f;
    bool found = false;
    for (std::uint16_t i = 0; i < track->getNumKeyFrames(); ++i)
    {
        const float time = track->getKeyTime(i);
        const Vector3 facingThere = track->getNodeKeyFrame(i)->getRotation() * Vector3::UNIT_X;
        if (std::fabs(time - (5.0f + turn)) < 1e-3f)
        {
            found = true;
            expectNear(Vector3(5, 0, turn), track->getNodeKeyFrame(i)->getTranslate());
            expectNear(Vector3(0, 0, 1), facingThere);
        }
        if (time < 5.0f + 1e-4f)
            expectNear(Vector3(1, 0, 0), facingThere);
    }
    EXPECT_TRUE(found);
    EXPECT_NEAR(player->getAnimation()->getLength(), 10.0f, 1e-4f);
}

TEST_F(PathFixture, AJumpFollowsAnArcUnderItsPeak)
{
    player->jumpTo(Vector3(4, 0, 0), Vector3::ZERO, 5.0f, 1.0f, 0, recorder());
    auto* track = static_cast<Ogre::Ext::NodeAnimationTrack*>(player->getAnimation()->getTrack(0));
    ASSERT_GE(track->getNumKeyFrames(), 9);
    for (std::uint16_t i = 0; i < 9; ++i)
    {
        const float x = -2.0f + 0.5f * i;
        const Vector3 key = track->getNodeKeyFrame(i)->getTranslate();
        EXPECT_NEAR(key.y, 5.0f - x * x / 0.8f, 1e-4f) << "key " << i;
        EXPECT_NEAR(key.x, x + 2.0f, 1e-4f);
        EXPECT_NEAR(track->getKeyTime(i), 0.5f * i, 1e-4f);
    }
    expectNear(Vector3(4, 0, 0), track->getNodeKeyFrame(track->getNumKeyFrames() - 1)->getTranslate());
    EXPECT_EQ(log.front().kind, 's');
}

TEST_F(PathFixture, JumpsThatCannotArcStartNothingOrGoStraight)
{
    // A peak below the far end: nothing starts, the callback never hears a thing.
    player->jumpTo(Vector3(4, 6, 0), Vector3::ZERO, 5.0f, 1.0f, 0x01, recorder());
    EXPECT_FALSE(player->isRunning());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(player->getFlags(), 0x01u);
    // A peak level with both ends moves straight, never through a division by zero.
    player->jumpTo(Vector3(4, 0, 0), Vector3::ZERO, 0.0f, 2.0f, 0, recorder());
    ASSERT_TRUE(player->isRunning());
    for (int frame = 0; frame < 30 && player->isRunning(); ++frame)
    {
        player->update(0.1f);
        EXPECT_TRUE(std::isfinite(target->getPosition().x));
        EXPECT_FLOAT_EQ(target->getPosition().y, 0.0f);
    }
    EXPECT_FALSE(player->isRunning());
    expectNear(Vector3(4, 0, 0), target->getPosition());
}

TEST_F(PathFixture, SamplingLeavesTheTargetAndStopsAtTheEnd)
{
    target->setPosition(Vector3(7, 7, 7));
    player->moveAlongPath({Vector3(1, 0, 0), Vector3(11, 0, 0)}, 5.0f, 0, nullptr);
    EXPECT_EQ(player->sampleAt(10.0f), nullptr);
    EXPECT_EQ(player->sampleAt(12.0f), nullptr);
    Ogre::SceneNode* first = player->sampleAt(0.0f);
    ASSERT_NE(first, nullptr);
    expectNear(Vector3(1, 0, 0), first->getPosition());
    expectNear(Vector3(5, 0, 0), player->sampleAt(4.0f)->getPosition());
    expectNear(Vector3(7, 7, 7), target->getPosition());
}

TEST_F(PathFixture, PausedPlayersNeitherMoveNorTell)
{
    player->moveAlongPath({Vector3::ZERO, Vector3(10, 0, 0)}, 5.0f, 0, recorder());
    player->setPaused(true);
    player->update(0.1f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FLOAT_EQ(player->getTimePosition(), 0.0f);
    player->setPaused(false);
    player->update(0.1f);
    EXPECT_FLOAT_EQ(player->getTimePosition(), 0.5f);
}

TEST_F(PathFixture, AnObstacleStopsWhereTheTargetStandsAndKeepsTheTime)
{
    // A wall across x = 3.05, from the floor to 3 high.
    world.addTriangles({Vector3(3.05f, 0, -5), Vector3(3.05f, 0, 5), Vector3(3.05f, 3, 0)}, 16);
    world.addTriangles({Vector3(3.05f, 0, -5), Vector3(3.05f, 3, 0), Vector3(3.05f, 0, 5)}, 16);
    player->moveAlongPath({Vector3::ZERO, Vector3(10, 0, 0)}, 5.0f, 0x10, recorder());
    for (int frame = 0; frame < 20 && player->isRunning(); ++frame)
        player->update(0.1f);
    EXPECT_FALSE(player->isRunning());
    ASSERT_EQ(log.back().kind, 'e');
    expectNear(Vector3(2.5f, 0, 0), log.back().position);
    expectNear(Vector3(2.5f, 0, 0), target->getPosition());
    EXPECT_FLOAT_EQ(player->getTimePosition(), 2.0f);
    EXPECT_EQ(eventsOf('e').size(), 1u);
}

TEST_F(PathFixture, AReplacedMoveEndsTheOldCallbackOnceBeforeTheNewStarts)
{
    player->moveAlongPath({Vector3::ZERO, Vector3(10, 0, 0)}, 5.0f, 0, recorder("old"));
    player->update(0.1f);
    log.clear();
    player->moveAlongPath({Vector3(1, 0, 0), Vector3(1, 0, 10)}, 5.0f, 0, recorder("new"));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].who, "old");
    EXPECT_EQ(log[0].kind, 'e');
    EXPECT_EQ(log[1].who, "new");
    EXPECT_EQ(log[1].kind, 's');
    for (int frame = 0; frame < 30 && player->isRunning(); ++frame)
        player->update(0.1f);
    int oldEvents = 0;
    for (const Event& e : log)
        oldEvents += e.who == "old" ? 1 : 0;
    EXPECT_EQ(oldEvents, 1);
    expectNear(Vector3(1, 0, 10), target->getPosition());
}

TEST_F(PathFixture, NoTimeAdvancesNothingAndTheFastestSpeedEndsAtTheNextUpdate)
{
    player->moveAlongPath({Vector3::ZERO, Vector3(10, 0, 0)}, std::numeric_limits<float>::max(), 0, recorder());
    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        player->update(seconds);
        EXPECT_FLOAT_EQ(player->getTimePosition(), 0.0f);
        EXPECT_TRUE(player->isRunning());
    }
    player->update(0.016f);
    EXPECT_FALSE(player->isRunning());
    expectNear(Vector3(10, 0, 0), target->getPosition());
    for (const Event& e : log)
        EXPECT_TRUE(std::isfinite(e.distance));
}

TEST_F(PathFixture, TransformKeysMoveTurnAndScale)
{
    std::vector<AnimationTrackController::PathTransform> keys(2);
    keys[1].position = Vector3(0, 0, 4);
    keys[1].orientation = Quaternion(Ogre::Degree(90), Vector3::UNIT_Y);
    keys[1].scale = Vector3(2, 2, 2);
    player->moveAlongTransforms(keys, 2.0f, recorder());
    EXPECT_EQ(player->getFlags(), 0x01u);
    player->update(0.2f);
    expectNear(Vector3(0, 0, 0.4f), target->getPosition());
    expectNear(Vector3(1, 0, 0), facing()); // the earlier key's turn holds
    for (int frame = 0; frame < 20 && player->isRunning(); ++frame)
        player->update(0.2f);
    expectNear(Vector3(0, 0, 4), target->getPosition());
    expectNear(Vector3(0, 0, -1), facing());
}

TEST_F(PathFixture, TooShortMovesStartNothing)
{
    player->moveAlongPath({Vector3(1, 0, 0)}, 5.0f, 0, recorder());
    player->moveAlongTransforms({}, 5.0f, recorder());
    player->jumpTo(Vector3::ZERO, Vector3::ZERO, 5.0f, 1.0f, 0, recorder());
    EXPECT_FALSE(player->isRunning());
    EXPECT_TRUE(log.empty());
}

TEST_F(PathFixture, TheFacingOrientationTakesXToTheDirection)
{
    expectNear(Vector3(0, 0, 1), AnimationTrackController::facingOrientation(Vector3(0, 0, 1), false) *
                                     Vector3::UNIT_X);
    expectNear(Vector3(0, 1, 0), AnimationTrackController::facingOrientation(Vector3(0, 1, 0), false) *
                                     Vector3::UNIT_X);
    expectNear(Vector3(1, 0, 0), AnimationTrackController::facingOrientation(Vector3(0, 1, 0), true) *
                                     Vector3::UNIT_X);
    float speed = 3.0f;
    Ogre::SpeedControllerValue value(&speed);
    value.setValue(7.0f);
    EXPECT_FLOAT_EQ(speed, 7.0f);
    EXPECT_FLOAT_EQ(value.getValue(), 7.0f);
}
} // namespace
