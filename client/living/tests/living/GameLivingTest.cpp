#include "EventTape.h"
#include "LivingFakes.h"
#include "client/entities/Entity.h"
#include "client/entity/EntityEventId.h"
#include "client/living/LivingInstall.h"

#include <gtest/gtest.h>

#include <cmath>

using ::testing::_;
using ::testing::Return;

namespace
{
struct GameLivingTest : ::testing::Test
{
    LivingWorld w;
};
} // namespace

TEST_F(GameLivingTest, MovePathKeepsFirstPointsAndCentresTheRest)
{
    MockEntity& player = w.mainPlayer();
    CGameLiving* view = w.viewOf(player);
    FakeModel* model = w.modelOf(view);
    ASSERT_NE(model, nullptr);

    const EntityGroundPoint one[] = {{3.2f, 4.7f}};
    EXPECT_FALSE(view->movePath(one, 1, 5.0f, 0, false));
    EXPECT_TRUE(model->path.empty());

    struct Case
    {
        std::vector<EntityGroundPoint> points;
        std::vector<Ogre::Vector3> expected;
    };
    const Case cases[] = {
        {{{3.2f, 4.7f}, {3.6f, 4.1f}}, {{3.2f, 0, 4.7f}, {3.5f, 0, 4.5f}}},
        {{{3.2f, 4.7f}, {3.6f, 4.1f}, {7.9f, 2.2f}}, {{3.2f, 0, 4.7f}, {3.6f, 0, 4.1f}, {7.5f, 0, 2.5f}}},
        {{{3.2f, 4.7f}, {5.6f, 4.1f}, {7.9f, 2.2f}}, {{3.2f, 0, 4.7f}, {5.5f, 0, 4.5f}, {7.5f, 0, 2.5f}}},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(view->movePath(c.points.data(), static_cast<std::int32_t>(c.points.size()), 5.0f, 0x38, true));
        ASSERT_EQ(model->path.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_TRUE(model->path[i].positionEquals(c.expected[i], 1e-5f)) << i << ": " << model->path[i];
        EXPECT_EQ(model->moveFlags, 0x38 | 0x100);
        EXPECT_EQ(model->moveCallback, static_cast<Ogre::IModelViewWrapper::MoveCallback*>(view));
    }
}

TEST_F(GameLivingTest, ASecondPathWhileMovingKeepsTheActionAndSwallowsTheFirstEnd)
{
    MockEntity& player = w.mainPlayer();
    w.registry.provider.services().globalCfg = nullptr; // global 83 reads 0: "Run" for all
    CGameLiving* view = w.viewOf(player);
    FakeModel* model = w.modelOf(view);
    EventTape tape(player.events, {CLIENT_EVENTID_ENTITY_MOVE_START, CLIENT_EVENTID_ENTITY_MOVE_END});
    const EntityGroundPoint path[] = {{1.5f, 1.5f}, {4.5f, 1.5f}};

    view->movePath(path, 2, 5.0f, 0, true);
    model->position = Ogre::Vector3(1.5f, 0, 1.5f);
    view->onMoveBegin(model);
    ASSERT_EQ(view->getMoveState(), 1);
    EXPECT_EQ(model->count("play Run"), 1);
    ASSERT_EQ(tape.count(CLIENT_EVENTID_ENTITY_MOVE_START), 1);
    EXPECT_EQ(tape.entries[0].words, (std::vector<std::int32_t>{player.props[0], 1, 1}));

    view->movePath(path, 2, 5.0f, 0, true);
    EXPECT_EQ(view->getMoveState(), 2);
    view->onMoveEnd(model);
    EXPECT_EQ(model->count("stop Run"), 0);
    EXPECT_EQ(tape.count(CLIENT_EVENTID_ENTITY_MOVE_END), 0);

    // The second path's start makes it a walk again; its end stops the action.
    view->onMoveBegin(model);
    EXPECT_EQ(model->count("play Run"), 1);
    model->position = Ogre::Vector3(4.5f, 0, 1.5f);
    view->onMoveEnd(model);
    EXPECT_EQ(model->count("stop Run"), 1);
    ASSERT_EQ(tape.count(CLIENT_EVENTID_ENTITY_MOVE_END), 1);
    EXPECT_EQ(tape.entries.back().words, (std::vector<std::int32_t>{player.props[0], 4, 1}));
}

TEST_F(GameLivingTest, SnapToCellJumpsOnlyBeyondTwoCellsAndMovesTheMainPlayersCamera)
{
    MockEntity& player = w.mainPlayer();
    CGameLiving* view = w.viewOf(player);
    FakeModel* model = w.modelOf(view);
    model->position = Ogre::Vector3(10.5f, 0, 10.5f);
    EXPECT_CALL(w.registry.world, focusSceneCamera(_, _, _, _, _)).Times(0);
    EXPECT_TRUE(view->snapToCell(12, 8));
    EXPECT_EQ(model->stops, 1);
    EXPECT_TRUE(model->position.positionEquals(Ogre::Vector3(10.5f, 0, 10.5f)));
    ::testing::Mock::VerifyAndClearExpectations(&w.registry.world);

    EXPECT_CALL(w.registry.world, focusSceneCamera(13.5f, 0.0f, 10.5f, 1, 1)).Times(1);
    EXPECT_TRUE(view->snapToCell(13, 10));
    EXPECT_EQ(model->stops, 2);
    EXPECT_TRUE(model->position.positionEquals(Ogre::Vector3(13.5f, 0, 10.5f)));
}

TEST_F(GameLivingTest, TurningFollowsTheFacingVectorAndAngleToHasItsTwoFixedAnswers)
{
    MockEntity& player = w.mainPlayer();
    CGameLiving* view = w.viewOf(player);
    FakeModel* model = w.modelOf(view);
    model->yawPitch = Ogre::Vector2(1.0f, 0.3f);
    view->faceTowards(-0.5f, 0.0f, -0.5f);
    EXPECT_FLOAT_EQ(model->yawPitch.x, 0.0f);
    EXPECT_FLOAT_EQ(model->yawPitch.y, 0.0f);
    view->faceTowards(-0.5f, 0.0f, 0.5f); // shifted: (0, 0, 1)
    EXPECT_NEAR(model->yawPitch.x, -1.5708f, 1e-4f);

    const EntityWorldPoint origin{0, 0, 0};
    model->yawPitch = Ogre::Vector2(0.0f, 0.0f);
    EXPECT_NEAR(view->angleTo(origin, {0, 0, 1}), 1.5708f, 1e-3f);
    EXPECT_NEAR(view->angleTo(origin, {1, 0, 0}), 0.0f, 1e-3f);
    // Yaw -0.785 (towards +x +z) and 2.355 (towards -x -z) always answer 3.14.
    EXPECT_FLOAT_EQ(view->angleTo(origin, {1, 0, 1}), 3.14f);
    EXPECT_FLOAT_EQ(view->angleTo(origin, {-1, 0, -1}), 3.14f);
}

TEST_F(GameLivingTest, VisibilityAskedBeforeLoadingIsAppliedThirtyMillisecondsAfterIt)
{
    MockEntity& player = w.mainPlayer();
    EXPECT_CALL(w.registry.timeAxis, setTimer(_, _, _, _, _)).Times(::testing::AnyNumber());
    for (bool wanted : {true, false})
    {
        MockEntity& other = w.entity(2);
        CGameLiving* view = w.viewOf(other);
        FakeModel* model = w.modelOf(view);
        EXPECT_FALSE(model->visible);
        view->setVisible(wanted);
        EXPECT_FALSE(model->visible);
        EXPECT_CALL(w.registry.timeAxis, setTimer(CGameLiving::TimerLoadDelay, static_cast<Tessel::ITimerSink*>(view), 30u, _, 1)).Times(1);
        view->onModelLoaded();
        EXPECT_FALSE(model->visible);
        view->onTimer(CGameLiving::TimerLoadDelay);
        EXPECT_EQ(model->visible, wanted);
    }
    (void)player;
}

TEST_F(GameLivingTest, CreationRetriesOnceAfterClearingTheTakenName)
{
    LineRecorder log;
    MockEntity& player = w.mainPlayer();
    CGameLiving* old = w.viewOf(player);
    ASSERT_NE(old->getModelView(), nullptr);
    // A second view of the same entity: the registered old view goes, the retry succeeds.
    auto* fresh = new CGameLiving(w.registry.provider);
    fresh->create(player.props[0], "Player.model", false, 1, 0);
    ASSERT_NE(fresh->getModelView(), nullptr);
    EXPECT_EQ(w.display.models.attempts, 3);
    EXPECT_EQ(CGameLiving::findView(player.props[0]), fresh);

    // A name left behind by no registered view is destroyed by name.
    MockEntity& npc = w.entity(2);
    w.display.models.createCharacter(Ogre::TOgreName(std::to_string(npc.props[0])), Ogre::TOgreName("x"), 1);
    CGameLiving* view = w.viewOf(npc);
    EXPECT_NE(view->getModelView(), nullptr);
    EXPECT_TRUE(log.saw("CGameLiving::create  destroy modelview:" + std::to_string(npc.props[0])));

    // A model that cannot load is a failed creation, logged; the view works without it.
    w.display.models.failingModel = "Broken.model";
    auto* broken = new CGameLiving(w.registry.provider);
    const int attempts = w.display.models.attempts;
    broken->create(w.entity(2).props[0], "Broken.model", false, 1, 0);
    EXPECT_EQ(broken->getModelView(), nullptr);
    EXPECT_EQ(w.display.models.attempts, attempts + 1);
    EXPECT_TRUE(log.saw("Broken.model"));
    float x = 7.0f, y = 7.0f, z = 7.0f;
    broken->getPosition(x, y, z);
    EXPECT_EQ(x, 7.0f);
    broken->release();
    fresh->release();
}

TEST_F(GameLivingTest, AnEntityViewFadesIntoTheDyingListAndAMountViewGoesAtOnce)
{
    MockEntity& player = w.mainPlayer();
    CGameLiving* view = w.viewOf(player);
    FakeModel* model = w.modelOf(view);
    EXPECT_CALL(w.registry.scene, addDyingView(view)).Times(1);
    EXPECT_TRUE(view->fadeOutAndDestroy());
    ASSERT_EQ(model->fades.size(), 1u);
    EXPECT_EQ(model->fades[0], (std::vector<float>{1.0f, 0.0f, 0.8f}));
    EXPECT_TRUE(view->isPendingDestroy());
    EXPECT_TRUE(w.display.models.destroyed.empty());
    EXPECT_CALL(w.registry.scene, removeDyingView(view)).Times(1);
    view->onFadeFinished();
    EXPECT_EQ(w.display.models.destroyed, (std::vector<std::string>{std::to_string(player.props[0])}));
    EXPECT_EQ(CGameLiving::findView(player.props[0]), nullptr);

    auto* mount = new CGameLiving(w.registry.provider);
    mount->create(player.props[0], "Horse.model", false, 0, 1);
    EXPECT_CALL(w.registry.scene, addDyingView(_)).Times(0);
    mount->fadeOutAndDestroy();
    EXPECT_EQ(w.display.models.destroyed.back(), "Mount:" + std::to_string(player.props[0]));

    // Without a model the view is deleted at once too (it would leak otherwise).
    w.display.models.failingModel = "Broken.model";
    auto* bare = new CGameLiving(w.registry.provider);
    bare->create(w.entity(2).props[0], "Broken.model", false, 1, 0);
    EXPECT_CALL(w.registry.scene, removeDyingView(bare)).Times(1);
    bare->fadeOutAndDestroy();
}

TEST_F(GameLivingTest, IdleActionWaitsTenSecondsThenOneInTwentyThenAlways)
{
    MockEntity& player = w.mainPlayer();
    MockEntity& npc = w.entity(2);
    ::testing::NiceMock<MockEntityMoveSystem> move;
    npc.systems.push_back(&move);
    std::int32_t lastStop = 0;
    ON_CALL(move, getLastStopTime()).WillByDefault([&] { return lastStop; });
    CGameLiving* view = w.viewOf(npc); // next idle time = 1000
    FakeModel* model = w.modelOf(view);
    struct Step
    {
        std::int64_t now;
        std::int32_t stop;
        std::uint32_t draw;
        int plays;
    };
    const Step steps[] = {
        {1009, 1000, 0, 0},  // still 9 s
        {1010, 1000, 7, 0},  // 10 s, draw misses
        {1010, 1000, 40, 1}, // 10 s, draw hits: next idle 1020
        {1019, 1000, 0, 1},  // before the next idle time
        {1041, 1000, 7, 2},  // 21 s past it: at once; next 1051
        {1050, 1000, 0, 2},  // within 10 s
    };
    for (const Step& s : steps)
    {
        w.seconds = s.now;
        lastStop = s.stop;
        w.nextDraw = s.draw;
        view->onTimer(CGameLiving::TimerIdle);
        EXPECT_EQ(model->count("play PC_Idle"), s.plays) << s.now;
    }
    (void)player;
}

TEST_F(GameLivingTest, ACellChangeWritesTheMapPropertiesAndEveryMoveFiresOnMove)
{
    MockEntity& player = w.mainPlayer();
    MockEntity& npc = w.entity(2);
    CGameLiving* view = w.viewOf(npc);
    FakeModel* model = w.modelOf(view);
    EventTape tape(npc.events, {CLIENT_EVENTID_ENTITY_ON_MOVE});
    model->position = Ogre::Vector3(3.2f, 0, 4.9f);
    view->onPositionChanged();
    EXPECT_EQ(npc.props[5], 3);
    EXPECT_EQ(npc.props[6], 4);
    EXPECT_EQ(npc.props.count(8), 1u);
    ASSERT_EQ(tape.entries.size(), 1u);
    EXPECT_EQ(tape.entries[0].words, (std::vector<std::int32_t>{npc.props[0], 3, 4}));

    // Same place: nothing; a move inside the cell: the event only.
    npc.props[5] = 0;
    view->onPositionChanged();
    EXPECT_EQ(tape.entries.size(), 1u);
    model->position = Ogre::Vector3(3.7f, 0, 4.2f);
    view->onPositionChanged();
    EXPECT_EQ(tape.entries.size(), 2u);
    EXPECT_EQ(npc.props[5], 0);
    (void)player;
}

TEST_F(GameLivingTest, ALeavingEntitysBodyFadesIntoTheDyingList)
{
    installLiving(w.registry.provider);
    w.mainPlayer();
    MockEntity& announced = w.entity(2); // a handle to build the view under
    {
        std::unique_ptr<Entity> entity(new Entity(w.registry.provider));
        entity->getPropertySet()->setInt(0, announced.props[0]);
        entity->getPropertySet()->setInt(2, 2);
        IGameLiving* view = entity->createView();
        ASSERT_NE(view, nullptr);
        view->create(announced.props[0], "Npc.model", false, 1, 0);
        ASSERT_NE(view->getModelView(), nullptr);
        EXPECT_CALL(w.registry.scene, addDyingView(view)).Times(1);
        entity.reset();
        EXPECT_TRUE(w.display.models.destroyed.empty());
        EXPECT_EQ(w.modelOf(static_cast<CGameLiving*>(view))->fades.size(), 1u);
    }
    Entity::setViewMaker(nullptr);
    Entity::setLifeMaker(nullptr);
    Entity::setViewReleaser(nullptr);
}
