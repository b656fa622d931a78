#include "EventTape.h"
#include "LivingFakes.h"
#include "client/entity/EntityEventId.h"
#include "client/living/AttackFlyed.h"

#include <gtest/gtest.h>

#include <cmath>

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
struct HitCase
{
    std::int32_t a, b;
    float theta;
    std::int32_t x, y;
    float reflected;
};

// An 800 x 600 screen where a ground point (x, z) shows at (10 x, 10 z) and back.
struct FlyTest : ::testing::Test
{
    FlyTest()
    {
        ON_CALL(w.registry.world, mapToScreenF(_, _, _, _))
            .WillByDefault(
                [](float x, float z, float* sx, float* sy)
                {
                    *sx = x * 10.0f;
                    *sy = z * 10.0f;
                    return 0;
                });
        ON_CALL(w.registry.world, screenToMapF(_, _, _, _))
            .WillByDefault(
                [this](std::int32_t sx, std::int32_t sy, float* x, float* z)
                {
                    screenPoints.push_back({sx, sy});
                    *x = static_cast<float>(sx) / 10.0f;
                    *z = static_cast<float>(sy) / 10.0f;
                    return 0;
                });
        w.registry.provider.setScreenSize(800, 600);
        ON_CALL(view, getModelView()).WillByDefault(Return(&model));
        ON_CALL(view, getPosition(_, _, _))
            .WillByDefault(
                [this](float& x, float& y, float& z)
                {
                    x = position.x;
                    y = 0.0f;
                    z = position.y;
                });
        AttackFlyed::setRandom([this] { return draw; });
    }
    ~FlyTest() override { AttackFlyed::setRandom(nullptr); }
    MockEntity& flown(std::int32_t kind)
    {
        MockEntity& e = w.entity(kind);
        e.view = &view;
        ON_CALL(e, walkPath(_, _, _, _, _))
            .WillByDefault(
                [this](const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t action, bool run)
                {
                    walked.assign(points, points + count);
                    walkSpeed = speed;
                    walkAction = action;
                    walkRun = run;
                    return true;
                });
        return e;
    }

    LivingWorld w;
    NiceMock<MockGameLiving> view;
    FakeModel model{"model"};
    EntityGroundPoint position{40.0f, 30.0f}; // the screen's middle
    std::uint32_t draw = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> screenPoints;
    std::vector<EntityGroundPoint> walked;
    float walkSpeed = 0.0f;
    std::int32_t walkAction = 0;
    bool walkRun = false;
};
} // namespace

TEST(BorderHitTest, RaysFromTheMiddleMeetTheEdgesFivePixelsInAndReflect)
{
    const HitCase cases[] = {
        {400, 300, 3.14f, 5, 300, 0.0f},     // left, back to the right
        {400, 300, 0.0f, 795, 300, 3.14f},   // right, back to the left
        {400, 300, 1.57f, 400, 5, 4.71f},    // up to the top, back down
        {400, 300, 4.71f, 400, 595, 1.57f},  // down to the bottom, back up
    };
    for (const HitCase& c : cases)
    {
        float theta = c.theta;
        std::int32_t x = 0, y = 0;
        ASSERT_TRUE(AttackFlyed::borderHit(c.a, c.b, theta, 800, 600, x, y)) << c.theta;
        EXPECT_NEAR(x, c.x, 1) << c.theta;
        EXPECT_NEAR(y, c.y, 1) << c.theta;
        const float turn = std::fmod(std::fabs(theta - c.reflected), 6.28f);
        EXPECT_LT(std::min(turn, 6.28f - turn), 0.01f) << c.theta << " -> " << theta;
    }
}

TEST(BorderHitTest, StartsOutsideTheAreaAndHitsNoIntHoldsFail)
{
    const std::int32_t starts[][2] = {{0, 300}, {801, 300}, {400, 0}, {400, 600}};
    for (const auto& s : starts)
    {
        float theta = 1.0f;
        std::int32_t x = -1, y = -1;
        EXPECT_FALSE(AttackFlyed::borderHit(s[0], s[1], theta, 800, 600, x, y)) << s[0] << "," << s[1];
        EXPECT_EQ(theta, 1.0f);
    }
    float theta = std::nanf("");
    std::int32_t x = 0, y = 0;
    EXPECT_FALSE(AttackFlyed::borderHit(400, 300, theta, 800, 600, x, y));
}

TEST_F(FlyTest, OneSegmentWalksTwoPointsAtEighteenAndTwoWalkThreeAtTwentySix)
{
    w.mainPlayer();
    MockEntity& e = flown(1);
    EventTape tape(e.events, {CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_BEGIN});
    AttackFlyed fly(w.registry.provider);
    EXPECT_CALL(view, tryPlayAction(::testing::StrEq("PC_Death_fly"))).Times(2);

    draw = 0;
    ASSERT_TRUE(fly.deathFly(e.props[0], 3.14f));
    EXPECT_TRUE(fly.isFlying());
    ASSERT_EQ(walked.size(), 2u);
    EXPECT_FLOAT_EQ(walked[0].x, 40.0f);
    EXPECT_NEAR(walked[1].x, 0.5f, 0.01f);
    EXPECT_NEAR(walked[1].y, 30.0f, 0.11f);
    EXPECT_EQ(walkSpeed, 18.0f);
    EXPECT_EQ(walkAction, 56);
    EXPECT_TRUE(walkRun);
    EXPECT_FLOAT_EQ(model.tilt.x, 0.05f);

    draw = 1;
    ASSERT_TRUE(fly.deathFly(e.props[0], -3.14f)); // brought to 3.14
    ASSERT_EQ(walked.size(), 3u);
    EXPECT_NEAR(walked[1].x, 0.5f, 0.01f);
    EXPECT_NEAR(walked[2].x, 79.5f, 0.01f); // back to the right edge
    EXPECT_EQ(walkSpeed, 26.0f);
    EXPECT_EQ(tape.entries.size(), 2u);
}

TEST_F(FlyTest, HitFlyTakesItsDirectionFromTwoPointsAndRefusesEqualOnes)
{
    w.mainPlayer();
    MockEntity& e = flown(2);
    AttackFlyed fly(w.registry.provider);
    EXPECT_CALL(view, tryPlayAction(_)).Times(0);
    EXPECT_FALSE(fly.hitFly(e.props[0], 10, 10, 10, 10));
    EXPECT_FALSE(fly.isFlying());
    // Straight up the screen (y grows downwards): dx = 0, dy > 0.
    ASSERT_TRUE(fly.hitFly(e.props[0], 100, 200, 100, 50));
    ASSERT_FALSE(screenPoints.empty());
    EXPECT_NEAR(screenPoints[0].first, 400, 1);
    EXPECT_EQ(screenPoints[0].second, 5);
}

TEST_F(FlyTest, AStartOffTheScreenOrNoViewFliesNothing)
{
    w.mainPlayer();
    MockEntity& e = flown(2);
    EventTape tape(e.events, {CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_BEGIN});
    AttackFlyed fly(w.registry.provider);
    position = {85.0f, 30.0f}; // x = 850 > W
    EXPECT_FALSE(fly.deathFly(e.props[0], 1.0f));
    position = {40.0f, 60.0f}; // y = 600 = H
    EXPECT_FALSE(fly.deathFly(e.props[0], 1.0f));
    e.view = nullptr;
    position = {40.0f, 30.0f};
    EXPECT_FALSE(fly.deathFly(e.props[0], 1.0f));
    EXPECT_FALSE(fly.deathFly(0x7fff0001, 1.0f)); // no such entity
    EXPECT_TRUE(tape.entries.empty());
    EXPECT_TRUE(walked.empty());
    EXPECT_FALSE(fly.isFlying());
}

TEST_F(FlyTest, AtTheEndAMonsterHidesAPlayerStaysAndTheDeadLieDown)
{
    w.mainPlayer();
    struct Case
    {
        std::int32_t kind;
        std::int32_t life;
        int hides;
        int liesDown;
    };
    for (const Case c : {Case{2, 0, 1, 0}, Case{1, 0, 0, 0}, Case{1, 1, 0, 1}})
    {
        ::testing::Mock::VerifyAndClearExpectations(&view);
        model.calls.clear();
        MockEntity& e = flown(c.kind);
        e.props[13] = c.life;
        EventTape tape(e.events, {CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_FINISH});
        AttackFlyed fly(w.registry.provider);
        ASSERT_TRUE(fly.deathFly(e.props[0], 0.0f));
        EXPECT_CALL(view, setVisible(false)).Times(c.hides);
        EXPECT_CALL(view, endAction(::testing::StrEq("PC_Death_fly"))).Times(1);
        const std::int32_t handle = e.props[0];
        const Tessel::EventData end{&handle, 4};
        e.events.fire(CLIENT_EVENTID_ENTITY_MOVE_END, &end);
        EXPECT_FALSE(fly.isFlying());
        EXPECT_EQ(tape.entries.size(), 1u);
        EXPECT_EQ(model.tilt, Ogre::Vector2::ZERO);
        EXPECT_EQ(model.count("play New_PC_Death0"), c.liesDown);
        // One end closes the fly: a second move end tells nothing.
        e.events.fire(CLIENT_EVENTID_ENTITY_MOVE_END, &end);
        EXPECT_EQ(tape.entries.size(), 1u);
    }
}
