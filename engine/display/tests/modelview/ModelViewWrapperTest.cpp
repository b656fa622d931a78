#include "ModelViewTestSupport.h"

#include "engine/display/appearance/ModelViewAppearanceController.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/IModelViewMovementController.h"
#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/display/modelview/ModelViewLocalAnimationController.h"
#include "engine/display/motion/ModelViewMovementController.h"
#include "engine/display/motion/PointMoverController.h"
#include "engine/display/uianimation/ModelViewUIAnimationController.h"
#include "engine/display/wrapper/ICombineEffectGroupResourceManagerWrapper.h"
#include "engine/display/wrapper/ICombineEffectGroupStateWrapper.h"
#include "engine/display/wrapper/IStageStateWrapper.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"
#include "engine/display/wrapper/NormalModelViewWrapper.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreSceneNode.h>

#include <deque>
#include <limits>

using namespace ModelViewTest;
using Ogre::IModelViewWrapper;
using Ogre::TOgreName;
using Ogre::Vector2;
using Ogre::Vector3;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
// Every model but "nope" exists; its object completes when the test says so.
struct WrapperFixture : ::testing::Test
{
    void SetUp() override
    {
        scene = Ogre::Root::getSingleton().createSceneManager();
        characters.reset(new Ogre::ModelViewManagerWrapper);
        characters->getModelViewManager()->setSceneManager(scene);
        ON_CALL(loader, createEntityObject(_)).WillByDefault([this](const std::string& name) -> Ogre::IEObject* {
            requested.push_back(name);
            if (name == "nope")
                return nullptr;
            objects.emplace_back();
            return &objects.back();
        });
    }
    void TearDown() override
    {
        characters.reset();
        Ogre::Root::getSingleton().destroySceneManager(scene);
    }
    Ogre::NormalModelViewWrapper* create(const char* name)
    {
        return static_cast<Ogre::NormalModelViewWrapper*>(
            characters->createCharacter(TOgreName(name), TOgreName("hero"), 1));
    }

    Ogre::SceneManager* scene = nullptr;
    NiceMock<MockLoader> loader;
    std::deque<FakeObject> objects;
    std::vector<std::string> requested;
    std::unique_ptr<Ogre::ModelViewManagerWrapper> characters;
};

struct CountingListener : IModelViewWrapper::Listener
{
    void onPositionChanged() override { order += "position "; }
    void onOrientationChanged() override { order += "orientation "; }
    void onModelLoaded() override { order += "loaded "; }
    std::string order;
};

class MockMovement : public MockControllerOf<Ogre::IModelViewMovementController>
{
public:
    MOCK_METHOD(void, setMoverType, (int), (override));
    MOCK_METHOD(int, getMoverType, (), (const, override));
    MOCK_METHOD(void, setMoveVelocity, (const Ogre::DirectedMagnitude&), (override));
    MOCK_METHOD(Ogre::DirectedMagnitude, getMoveVelocity, (), (const, override));
    MOCK_METHOD(void, setAcceleration, (const Ogre::DirectedMagnitude&), (override));
    MOCK_METHOD(const Ogre::DirectedMagnitude&, getAcceleration, (), (const, override));
    MOCK_METHOD(void, setCurrentVelocity, (const Ogre::DirectedMagnitude&), (override));
    MOCK_METHOD(const Ogre::DirectedMagnitude&, getCurrentVelocity, (), (const, override));
    MOCK_METHOD(Vector3, getStepVelocity, (), (const, override));
    MOCK_METHOD(void, setVelocityLimits, (bool, const Vector3&, const Vector3&), (override));
    MOCK_METHOD(void, setModeOne, (bool), (override));
    MOCK_METHOD(void, startJump, (float, float, const Ogre::Quaternion&), (override));
    MOCK_METHOD(void, copyMovement, (const Ogre::IModelViewMovementController&), (override));
    MOCK_METHOD(Vector3, predict, (float, unsigned), (override));
};

class MockTrack : public MockControllerOf<Ogre::IModelViewAnimationTrackController>
{
public:
    MOCK_METHOD(void*, placeOnGround, (const Vector3&, bool, bool), (override));
    MOCK_METHOD(bool, hasTrackTarget, (), (const, override));
    MOCK_METHOD(void, startTrack, (const Path&, float, int, MoveCallback*, IModelViewWrapper*), (override));
    MOCK_METHOD(void, stopTrack, (), (override));
    MOCK_METHOD(bool, startJump, (const Vector3&, float, int, MoveCallback*), (override));
    MOCK_METHOD(float, getTrackSpeed, (), (const, override));
    MOCK_METHOD(void, setTrackSpeed, (float), (override));
    MOCK_METHOD(std::uint32_t, flyEquip, (const std::string&, float, float, int, MoveCallback*, const EffectList&),
                (override));
    MOCK_METHOD(bool, hasFlyEquip, (std::uint32_t), (const, override));
    MOCK_METHOD(void, cancelFlyEquip, (std::uint32_t), (override));
    MOCK_METHOD(void, releaseCallbacks, (), (override));
};

class MockGroups : public Ogre::ICombineEffectGroupResourceManagerWrapper
{
public:
    MOCK_METHOD(Ogre::ICombineEffectGroupStateWrapper*, createGroupState, (const TOgreName&, const TOgreName&),
                (override));
    MOCK_METHOD(Ogre::ICombineEffectGroupStateWrapper*, getGroupState, (const TOgreName&), (override));
    MOCK_METHOD(void, destoryGroupState, (Ogre::ICombineEffectGroupStateWrapper*), (override));
    MOCK_METHOD(void, destoryGroupState, (const TOgreName&), (override));
    MOCK_METHOD(void, requestDestroyWhenPlayEnd, (const TOgreName&), (override));
    MOCK_METHOD(void, destroyAllGroupState, (), (override));
    MOCK_METHOD(void, requestDestroyWhenPlayEnd,
                (Ogre::ICombineEffectGroupStateWrapper*, Ogre::CombineEffectGroupCallback*, const TOgreName&),
                (override));
};

class MockState : public Ogre::ICombineEffectGroupStateWrapper
{
public:
    MOCK_METHOD(const TOgreName&, getName, (), (const, override));
    MOCK_METHOD(void, reset, (), (override));
    MOCK_METHOD(std::uint16_t, getStageCount, (), (const, override));
    MOCK_METHOD(Ogre::IStageStateWrapper*, getStage, (std::uint16_t), (override));
};

// A stage that records what it was given.
struct RecordingStage : Ogre::IStageStateWrapper, Ogre::INecessaryParamterOperator
{
    void start() override { ++starts; }
    Ogre::INecessaryParamterOperator* getParameterOperator() override { return this; }
    void setParameter(const Ogre::NecessaryParameter& parameter) override { given = parameter; }
    int starts = 0;
    Ogre::NecessaryParameter given;
};

template <class Mock> void makeController(Mock& mock, int type)
{
    ON_CALL(mock, getType()).WillByDefault(Return(type));
    ON_CALL(mock, activate()).WillByDefault(Return(true));
    ON_CALL(mock, deactivate()).WillByDefault(Return(true));
}

// The character's own controller of the kind goes (and with it what it answers).
void dropController(IModelViewWrapper* wrapper, int type)
{
    Ogre::IModelView* view = wrapper->getView();
    if (Ogre::IModelViewController* own = view->getController(type))
    {
        view->unregisterController(own);
        delete own;
    }
}

// The mock stands in for the character's own controller of its kind.
template <class Mock> void takeOver(IModelViewWrapper* wrapper, Mock& mock, int type)
{
    makeController(mock, type);
    dropController(wrapper, type);
    ASSERT_TRUE(wrapper->getView()->registerController(&mock));
}
} // namespace

TEST_F(WrapperFixture, ADestroyedCharacterStaysFindableUntilTheNextFlush)
{
    IModelViewWrapper* first = create("A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTypeName(), "3.Character");
    CountingListener listener;
    first->setListener(&listener);

    characters->destroyModelView(TOgreName("A"));
    EXPECT_EQ(characters->getByName(TOgreName("A")), first);
    EXPECT_EQ(characters->getModelViewCount(), 1);
    EXPECT_EQ(first->getListener(), nullptr); // shut down at once

    IModelViewWrapper* second = create("A");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(characters->getByName(TOgreName("A")), second);
    EXPECT_EQ(characters->getModelViewCount(), 1);

    characters->destroyModelView(second);
    characters->destroyModelView(TOgreName("A"));
    characters->update(0.0f);
    EXPECT_FALSE(characters->hasModelView(TOgreName("A")));
    EXPECT_FALSE(characters->getModelViewManager()->hasModelView(TOgreName("A")));
    EXPECT_EQ(loggedCount("ModelViewManagerWrapper::cleanupDestroyCache时模型实体[A]不存在"), 1);
}

TEST_F(WrapperFixture, WhileDisabledDestructionsPileUpButCreationStillFlushes)
{
    ASSERT_NE(create("B"), nullptr);
    characters->getModelViewManager()->setEnabled(false);
    characters->destroyModelView(TOgreName("B"));
    characters->update(0.1f);
    EXPECT_TRUE(characters->hasModelView(TOgreName("B")));
    EXPECT_EQ(characters->getDestroyCache().size(), 1u);

    ASSERT_NE(create("C"), nullptr);
    EXPECT_FALSE(characters->hasModelView(TOgreName("B")));
    EXPECT_TRUE(characters->getDestroyCache().empty());
}

TEST_F(WrapperFixture, NamesAreUniqueAndAFailedCreateLeavesNothingBehind)
{
    const int live = Ogre::NormalModelViewWrapper::getLiveCount();
    ASSERT_NE(create("A"), nullptr);
    EXPECT_EQ(create("A"), nullptr);
    EXPECT_EQ(loggedCount("ModelViewManagerWrapper::createCharacter时模型实体[A]已经存在"), 1);

    try
    {
        characters->createCharacter(TOgreName("B"), TOgreName("nope"), 1);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::InvalidParametersException& e)
    {
        EXPECT_EQ(e.getDescription(), "资源[nope]载入失败");
    }
    EXPECT_FALSE(characters->hasModelView(TOgreName("B")));
    EXPECT_FALSE(characters->getModelViewManager()->hasModelView(TOgreName("B")));
    EXPECT_EQ(Ogre::NormalModelViewWrapper::getLiveCount(), live + 1);
    EXPECT_NE(create("B"), nullptr);

    characters->destroyModelView(TOgreName("B"));
    characters->destroyAllModelViews();
    EXPECT_EQ(characters->getModelViewCount(), 0);
    EXPECT_EQ(Ogre::NormalModelViewWrapper::getLiveCount(), live);
    characters->update(0.0f);
    EXPECT_EQ(loggedCount("ModelViewManagerWrapper::cleanupDestroyCache时模型实体[B]不存在"), 1);
}

TEST_F(WrapperFixture, AModelArrivingLateKeepsTheViewWhereItsWrapperPutIt)
{
    auto* wrapper = create("A");
    wrapper->setPosition(Vector3(20.5f, 0, 20.5f));
    wrapper->setScale(Vector3(2, 2, 2));
    const Vector3 scale = wrapper->getScale();
    objects.front().entity = scene->createEntity(Ogre::SceneManager::PT_CUBE);
    objects.front().complete();
    EXPECT_EQ(wrapper->getPosition(), Vector3(20.5f, 0, 20.5f));
    EXPECT_EQ(wrapper->getScale(), scale);
}

TEST_F(WrapperFixture, NotificationsReachTheClientOncePerFrameInBitOrder)
{
    auto* wrapper = create("A");
    CountingListener listener;
    wrapper->setListener(&listener);
    wrapper->update(0.0f); // the creation's own changes
    listener.order.clear();

    objects.front().entity = scene->createEntity(Ogre::SceneManager::PT_CUBE);
    objects.front().complete();
    wrapper->setPosition(Vector3(1, 0, 0));
    wrapper->getView()->update(0.0f);
    wrapper->setPosition(Vector3(2, 0, 0));
    wrapper->setYawPitch(Vector2(0.5f, 0));
    wrapper->update(0.0f);
    EXPECT_EQ(listener.order, "orientation position loaded ");
    EXPECT_EQ(wrapper->getPendingNotifications(), 0u);

    wrapper->setListener(nullptr);
    wrapper->setPosition(Vector3(5, 0, 0));
    wrapper->update(0.0f);
    EXPECT_EQ(wrapper->getPendingNotifications(), 0u);
    wrapper->setListener(&listener);
    wrapper->update(0.0f);
    EXPECT_EQ(listener.order, "orientation position loaded ");
}

// A model loaded over a loaded one is shown in its place, and each load is told.
TEST_F(WrapperFixture, EachModelLoadedOverAnotherIsShownAndTold)
{
    auto* wrapper = create("A");
    CountingListener listener;
    wrapper->setListener(&listener);
    Ogre::SceneNode* node = wrapper->getView()->getSceneNode();
    ASSERT_NE(node, nullptr);
    std::vector<Ogre::Entity*> shown;
    auto completeLatest = [&] {
        objects.back().entity = scene->createEntity(Ogre::SceneManager::PT_CUBE);
        shown.push_back(objects.back().entity);
        objects.back().complete();
        wrapper->update(0.0f);
    };
    wrapper->setBaseModel(Ogre::AppearanceInfo{TOgreName("hero"), {}});
    for (const char* model : {"first", "second", ""})
    {
        SCOPED_TRACE(*model ? model : "the original");
        ASSERT_TRUE(*model ? wrapper->loadModel(TOgreName(model)) : wrapper->resumeOriginalModel());
        completeLatest();
        EXPECT_TRUE(wrapper->isModelLoaded());
        Ogre::Entity* entity = shown.back();
        EXPECT_EQ(entity->getParentSceneNode(), node);
        EXPECT_TRUE(entity->isVisible());
        for (unsigned short i = 0; i < node->numChildren(); ++i)
            EXPECT_NE(node->getChild(i)->getName().rfind("simpleModelNode", 0), 0u) << "a placeholder left";
        for (std::size_t i = 0; i + 1 < shown.size(); ++i)
            EXPECT_FALSE(shown[i]->isAttached()) << "an earlier model stays shown";
    }
    std::size_t notices = 0;
    for (std::size_t at = listener.order.find("loaded"); at != std::string::npos;
         at = listener.order.find("loaded", at + 1))
        ++notices;
    EXPECT_EQ(notices, 3u);

    wrapper->getView()->getController(Ogre::MVC_INSTANCE)->deactivate();
    EXPECT_FALSE(wrapper->isModelLoaded());
    EXPECT_FALSE(shown.back()->isAttached());
}

// A character plays UI animations through its own controller, which goes with the view.
TEST_F(WrapperFixture, ACharacterCarriesItsUIAnimationControllerUntilDestroyed)
{
    auto* wrapper = static_cast<Ogre::NormalModelViewWrapper*>(create("A"));
    ASSERT_NE(wrapper, nullptr);
    auto* ui = dynamic_cast<Ogre::ModelViewUIAnimationController*>(
        wrapper->getModelView()->getController(Ogre::MVC_UI_ANIMATION));
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(wrapper->getUIAnimationController(), ui);
    EXPECT_TRUE(ui->isActive());
    // Neither a callback nor a known animation: nothing plays.
    EXPECT_EQ(wrapper->playUIAnimation(TOgreName("NoSuchAnimation"), nullptr, TOgreName(), false, Vector3::ZERO), 0u);
    characters->destroyModelView(TOgreName("A"));
    characters->update(0.0f);
    EXPECT_FALSE(characters->hasModelView(TOgreName("A")));
}

TEST_F(WrapperFixture, MissingControllersGiveNeutralAnswers)
{
    auto* wrapper = create("A");
    dropController(wrapper, Ogre::MVC_APPEARANCE);
    dropController(wrapper, Ogre::MVC_MOVEMENT);
    dropController(wrapper, Ogre::MVC_ANIMATION_TRACK);
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(wrapper->getAlpha(), 1.0f);
    wrapper->setColour(Ogre::ColourValue::Red);
    EXPECT_EQ(wrapper->getColour(), Ogre::ColourValue(0, 0, 0, 0));
    EXPECT_FALSE(wrapper->isShadowVisible());
    EXPECT_EQ(wrapper->getBoneScreenPosition(TOgreName("head")), Vector2(largest, largest));
    EXPECT_TRUE(wrapper->isWaterEffectEnabled());
    EXPECT_TRUE(wrapper->isUIAnimationFinished(3));
    EXPECT_EQ(wrapper->playUIAnimation(TOgreName("wave"), nullptr, TOgreName(), false, Vector3::ZERO), 0u);
    EXPECT_EQ(wrapper->getVelocity(), Vector3::ZERO);
    EXPECT_FALSE(wrapper->moveTo(Vector3(1, 0, 0), 1.0f, 0, nullptr));
    EXPECT_FALSE(wrapper->cancelFlyEquip(1));
    EXPECT_EQ(wrapper->play(TOgreName("skill")), nullptr);
    wrapper->setPosition(Vector3(1, 2, 3));
    EXPECT_EQ(wrapper->predictPosition(1.0f, 4), Vector3(1, 2, 3));

    Vector3 position(7, 7, 7);
    float scale = 3.0f;
    EXPECT_FALSE(wrapper->getBonePosition(TOgreName("Bip01"), position, scale, true));
    EXPECT_EQ(loggedCount("对象：A模型ID:hero没有Bip01这个骨骼"), 1);

    Ogre::IModelViewController* instance = wrapper->getView()->getController(Ogre::MVC_INSTANCE);
    wrapper->getView()->unregisterController(instance);
    delete instance;
    EXPECT_EQ(wrapper->getVisibilityFlags(), 0xFFFFFFFFu);
    EXPECT_FALSE(wrapper->isModelLoaded());
}

TEST_F(WrapperFixture, YawAndPitchAreWrappedAndModeThreeLevelsThePitch)
{
    auto* wrapper = create("A");
    const float pi = Ogre::Math::PI;
    struct Case
    {
        Vector2 given;
        int mode;
        Vector2 expected;
    } cases[] = {
        {Vector2(1.5f * pi, 0), 0, Vector2(-0.5f * pi, 0)},
        {Vector2(0, 2), 0, Vector2(0, 2 - pi)},
        {Vector2(0.3f, 0.2f), 0, Vector2(0.3f, 0.2f)},
        {Vector2(0.3f, 0.2f), 3, Vector2(0.3f, 0)},
    };
    for (const Case& c : cases)
    {
        wrapper->setMoveMode(c.mode, 0.0f);
        wrapper->setYawPitch(c.given);
        const Vector2 got = wrapper->getYawPitch();
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.given;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.given;
        wrapper->setWorldYawPitch(c.given);
        EXPECT_NEAR(wrapper->getWorldYawPitch().x, c.expected.x, 1e-5f) << c.given;
    }
}

TEST_F(WrapperFixture, ScalingOverTimeRunsThroughTheFrames)
{
    auto* wrapper = create("A");
    auto* local = static_cast<Ogre::ModelViewLocalAnimationController*>(
        wrapper->getView()->getController(Ogre::MVC_LOCAL_ANIMATION));
    ASSERT_NE(local, nullptr);
    wrapper->scaleByTime(1, 2, 0);
    EXPECT_EQ(wrapper->getScale(), Vector3(2, 2, 2));
    EXPECT_EQ(local->getScaleSpeed(), 0.0f);

    wrapper->scaleByTime(1, 2, 1);
    EXPECT_EQ(wrapper->getScale(), Vector3(1, 1, 1));
    for (int i = 0; i < 4; ++i)
        wrapper->update(0.25f);
    EXPECT_EQ(wrapper->getScale(), Vector3(2, 2, 2));
    wrapper->setScale(Vector3(3, 3, 3)); // stops any scale animation
    wrapper->update(0.25f);
    EXPECT_EQ(wrapper->getScale(), Vector3(3, 3, 3));
}

TEST_F(WrapperFixture, MoveModesAndVelocitiesGoToTheMovementController)
{
    auto* wrapper = create("A");
    NiceMock<MockMovement> movement;
    takeOver(wrapper, movement, Ogre::MVC_MOVEMENT);

    Ogre::DirectedMagnitude stored(1, 1, 1, 1);
    EXPECT_CALL(movement, setMoveVelocity(_)).WillRepeatedly([&](const Ogre::DirectedMagnitude& v) { stored = v; });
    wrapper->setVelocity(Vector3::ZERO);
    EXPECT_EQ(stored.direction(), Vector3::ZERO);
    EXPECT_EQ(stored.w, 0.0f);
    EXPECT_EQ(wrapper->getMoveSpeedValue(), 0.0f);
    wrapper->setVelocity(Vector3(3, 4, 0));
    EXPECT_TRUE(stored.direction().positionEquals(Vector3(0.6f, 0.8f, 0)));
    EXPECT_FLOAT_EQ(stored.w, 5.0f);
    EXPECT_FLOAT_EQ(wrapper->getMoveSpeedValue(), 5.0f);

    Ogre::DirectedMagnitude acceleration;
    ON_CALL(movement, setAcceleration(_)).WillByDefault([&](const Ogre::DirectedMagnitude& v) { acceleration = v; });
    EXPECT_CALL(movement, deactivate());
    wrapper->setMoveMode(4, 0.0f);
    ::testing::Mock::VerifyAndClearExpectations(&movement);

    EXPECT_CALL(movement, setModeOne(true));
    EXPECT_CALL(movement, activate()).WillOnce(Return(true));
    EXPECT_CALL(movement, setCurrentVelocity(_));
    wrapper->setMoveMode(1, 0.5f);
    EXPECT_EQ(acceleration.vector(), Vector3::ZERO);
    ::testing::Mock::VerifyAndClearExpectations(&movement);

    ON_CALL(movement, isActive()).WillByDefault(Return(true));
    wrapper->setMoveMode(0, 0.0f);
    EXPECT_EQ(acceleration.direction(), Vector3::NEGATIVE_UNIT_Y);
    EXPECT_FLOAT_EQ(acceleration.w, 9.80665f);

    wrapper->lockMoveMode();
    wrapper->setMoveMode(4, 1.0f);
    EXPECT_EQ(wrapper->getMoveMode(), 0);
    wrapper->unlockMoveMode();

    EXPECT_CALL(movement, setMoverType(2));
    wrapper->setMoverType(1);
    EXPECT_EQ(wrapper->getMoverType(), 1);
    wrapper->getView()->unregisterController(&movement);
}

// A new character walks with a point mover under gravity; the move mode switches the
// movement and lifts the displayed model.
TEST_F(WrapperFixture, ANewCharacterFallsUnderGravityUntilItsMoveModeSaysOtherwise)
{
    auto* wrapper = create("A");
    Ogre::IModelView* view = wrapper->getView();
    auto* movement = dynamic_cast<Ogre::ModelViewMovementController*>(view->getController(Ogre::MVC_MOVEMENT));
    auto* look = dynamic_cast<Ogre::ModelViewAppearanceController*>(view->getController(Ogre::MVC_APPEARANCE));
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->isActive());
    EXPECT_EQ(movement->getMoverType(), Ogre::ModelViewMovementController::MOVER_POINT);
    EXPECT_NE(dynamic_cast<Ogre::PointMoverController*>(movement->getMover()), nullptr);
    EXPECT_TRUE(look->isShadowVisible()); // the shadow settings ran

    const Vector3 gravity(0, -9.80665f, 0);
    struct Case
    {
        int mode;
        float value;
        bool active;
        Vector3 acceleration;
    } cases[] = {
        {0, 0.0f, true, gravity},
        {4, 0.0f, false, gravity},
        {1, 0.5f, true, Vector3::ZERO},
        {0, 0.25f, true, gravity},
    };
    for (const Case& c : cases)
    {
        wrapper->setCurrentVelocity(Vector3(0, 3, 0));
        wrapper->setMoveMode(c.mode, c.value);
        EXPECT_EQ(movement->isActive(), c.active) << c.mode;
        EXPECT_TRUE(wrapper->getAcceleration().positionEquals(c.acceleration, 1e-5f)) << c.mode;
        EXPECT_EQ(wrapper->getCurrentVelocity(), c.mode == 1 ? Vector3::ZERO : Vector3(0, 3, 0)) << c.mode;
        EXPECT_FLOAT_EQ(look->getHeightOffset(), c.value) << c.mode;
    }

    // A jump under gravity takes the first speed, without gravity the second.
    wrapper->setYawPitch(Vector2(1.0f, 0));
    wrapper->jump(5.0f, 2.0f, 1.5f);
    EXPECT_EQ(wrapper->getCurrentVelocity(), Vector3(0, 5, 0));
    EXPECT_EQ(movement->getMotionState(), 1);
    EXPECT_TRUE(movement->getJump().airborne);
    EXPECT_FLOAT_EQ(movement->getJump().maxAirTime, 1.5f);
    EXPECT_TRUE(movement->getJump().takeOff.equals(view->getOrientation(), Ogre::Radian(1e-5f)));
    wrapper->setMoveMode(2, 0.0f);
    wrapper->jump(5.0f, 2.0f, 1.5f);
    EXPECT_EQ(wrapper->getCurrentVelocity(), Vector3(0, 2, 0));
    wrapper->setMoveMode(0, 0.0f);
    wrapper->setYawPitch(Vector2::ZERO);

    // Without ground the character falls through the frames: 0.5 s at 9.80665 in 1/60 s steps.
    wrapper->setCurrentVelocity(Vector3::ZERO);
    wrapper->setPosition(Vector3(0, 10, 0));
    for (int i = 0; i < 30; ++i)
        wrapper->update(1.0f / 60.0f);
    const float fallen = 10.0f - wrapper->getPosition().y;
    EXPECT_GT(fallen, 1.0f);
    EXPECT_LT(fallen, 1.5f);

    // Level movement walks along the wished velocity in the character's own frame.
    wrapper->setMoveMode(1, 0.0f);
    wrapper->setPosition(Vector3::ZERO);
    wrapper->setYawPitch(Vector2(Ogre::Math::HALF_PI, 0));
    wrapper->setVelocity(Vector3(2, 0, 0));
    for (int i = 0; i < 30; ++i)
        wrapper->update(1.0f / 60.0f);
    EXPECT_TRUE(wrapper->getPosition().positionEquals(Vector3(0, 0, -1), 1e-3f)) << wrapper->getPosition();
    EXPECT_TRUE(wrapper->getStepVelocity().positionEquals(Vector3(0, 0, -2), 1e-3f));
    // A prediction leaves the character where it is.
    EXPECT_TRUE(wrapper->predictPosition(1.0f, 4).positionEquals(Vector3(0, 0, -3), 1e-3f));
    EXPECT_TRUE(wrapper->getPosition().positionEquals(Vector3(0, 0, -1), 1e-3f));
}

// A copy of the placement carries the motion: the other's movement takes this one's state
// and a new mover of its kind.
TEST_F(WrapperFixture, ACopiedPlacementCarriesTheMotion)
{
    auto* a = create("A");
    auto* b = create("B");
    a->setWorldPosition(Vector3(1, 2, 3));
    a->setMoverType(1); // walks with the sphere mover
    a->setCurrentVelocity(Vector3(0, 4, 0));
    a->setVelocity(Vector3(2, 0, 0));
    a->copyPlacementTo(b);
    auto* theirs = dynamic_cast<Ogre::ModelViewMovementController*>(b->getView()->getController(Ogre::MVC_MOVEMENT));
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(b->getWorldPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(theirs->getMoverType(), Ogre::ModelViewMovementController::MOVER_SPHERE);
    EXPECT_NE(theirs->getMover(), nullptr);
    EXPECT_EQ(b->getCurrentVelocity(), Vector3(0, 4, 0));
    EXPECT_EQ(b->getVelocity(), Vector3(2, 0, 0));
}

// The client's appearance requests reach the character's own controller.
TEST_F(WrapperFixture, AppearanceRequestsReachTheCharactersController)
{
    auto* wrapper = create("A");
    auto* look =
        dynamic_cast<Ogre::ModelViewAppearanceController*>(wrapper->getView()->getController(Ogre::MVC_APPEARANCE));
    ASSERT_NE(look, nullptr);
    wrapper->setAlpha(0.5f);
    EXPECT_FLOAT_EQ(wrapper->getAlpha(), 0.5f);
    wrapper->setColour(Ogre::ColourValue(1, 0, 0, 1));
    EXPECT_EQ(wrapper->getColour(), Ogre::ColourValue(1, 0, 0, 1));
    wrapper->setHighlighted(true);
    EXPECT_TRUE(wrapper->isHighlighted());
    wrapper->setSelectionEffectId(3);
    EXPECT_EQ(wrapper->getSelectionEffectId(), 3u);

    // The selection circle and the head-up visuals are kept and said to wait, once each.
    const int told = loggedCount("ModelViewAppearanceController::setSelected(A)");
    wrapper->setSelected(true);
    wrapper->setSelected(true);
    EXPECT_TRUE(wrapper->isSelected());
    EXPECT_EQ(loggedCount("ModelViewAppearanceController::setSelected(A)"), told + 1);
    wrapper->setHeadUpTextVisible(true);
    wrapper->setHeadUpText(Tessel::WString(u"hp"), TOgreName("Head"));
    EXPECT_TRUE(wrapper->isHeadUpTextVisible());
    EXPECT_EQ(wrapper->getHeadUpText().str(), u"hp");
    EXPECT_EQ(look->getHeadUpTextBone(), "Head");
    wrapper->setHeadUpEffectVisible(true);
    wrapper->setHeadUpEffect(TOgreName("halo"));
    EXPECT_TRUE(wrapper->isHeadUpEffectVisible());
    EXPECT_EQ(look->getHeadUpEffectName(), "halo");
    EXPECT_EQ(wrapper->getHeadUpEffect(), TOgreName()); // no effect object runs yet

    wrapper->setShadowVisible(false);
    EXPECT_FALSE(wrapper->isShadowVisible());
}

// No time to move in is a move at once, never a division by zero.
TEST_F(WrapperFixture, TrackMovesInNoTimeTakeTheFastestTrack)
{
    auto* wrapper = create("A");
    NiceMock<MockTrack> tracks;
    ON_CALL(tracks, hasTrackTarget()).WillByDefault(Return(true));
    takeOver(wrapper, tracks, Ogre::MVC_ANIMATION_TRACK);
    const float fastest = std::numeric_limits<float>::max();
    struct Case
    {
        Vector3 point;
        float seconds;
    };
    const Case cases[] = {{Vector3(10, 0, 0), 0.0f}, {Vector3::ZERO, 0.0f}, {Vector3(10, 0, 0), -1.0f}};
    for (const Case& c : cases)
    {
        EXPECT_CALL(tracks, startTrack(::testing::SizeIs(2), fastest, 0, nullptr, _));
        EXPECT_TRUE(wrapper->moveToInTime(c.point, c.seconds, 0, nullptr));
        EXPECT_CALL(tracks, startJump(c.point, fastest, 0, nullptr));
        EXPECT_TRUE(wrapper->jumpToInTime(c.point, c.seconds, 0, nullptr));
        ::testing::Mock::VerifyAndClearExpectations(&tracks);
    }
    wrapper->getView()->unregisterController(&tracks);
}

// A target yaw turns the view there once and keeps it; it does not spin on.
TEST_F(WrapperFixture, ATargetYawTurnsTheViewOnceAndHoldsIt)
{
    auto* wrapper = create("A");
    wrapper->setYawPitch(Vector2::ZERO);
    wrapper->setTargetYawPitch(Vector2(1.0f, 0));
    EXPECT_NEAR(wrapper->getTargetYawPitch().x, 1.0f, 1e-5f);
    auto* local = static_cast<Ogre::ModelViewLocalAnimationController*>(
        wrapper->getView()->getController(Ogre::MVC_LOCAL_ANIMATION));
    ASSERT_NE(local, nullptr);
    const float turn = Ogre::ModelViewLocalAnimationController::TURN_SECONDS;
    local->update(turn / 2);
    const float halfway = wrapper->getYawPitch().x;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.9f);
    for (int frame = 0; frame < 100; ++frame)
    {
        local->update(turn / 4);
        EXPECT_NEAR(wrapper->getYawPitch().x, frame == 0 ? halfway + (1.0f - halfway) / 2 : 1.0f, 1e-3f)
            << "frame " << frame;
    }
}

TEST_F(WrapperFixture, TrackMovesInTimeTurnTheTimeIntoASpeed)
{
    auto* wrapper = create("A");
    NiceMock<MockTrack> tracks;
    ON_CALL(tracks, hasTrackTarget()).WillByDefault(Return(true));
    takeOver(wrapper, tracks, Ogre::MVC_ANIMATION_TRACK);

    ::testing::InSequence order;
    EXPECT_CALL(tracks, stopTrack());
    EXPECT_CALL(tracks, startTrack(::testing::SizeIs(2), 5.0f, 0, nullptr, static_cast<IModelViewWrapper*>(wrapper)));
    EXPECT_TRUE(wrapper->moveToInTime(Vector3(10, 0, 0), 2.0f, 0, nullptr));
    EXPECT_EQ(wrapper->getMoveSpeedValue(), 0.0f);

    EXPECT_CALL(tracks, stopTrack());
    EXPECT_TRUE(wrapper->moveAlongCurve({Vector3::ZERO}, 3.0f, 0, nullptr)); // one point starts nothing
    EXPECT_FALSE(wrapper->moveAlongCurve({}, 3.0f, 0, nullptr));

    EXPECT_CALL(tracks, hasFlyEquip(7u)).WillOnce(Return(false));
    EXPECT_FALSE(wrapper->cancelFlyEquip(7));
    EXPECT_EQ(loggedCount("A->cancelFlyEquip(7)时找不到句柄"), 1);
    wrapper->getView()->unregisterController(&tracks);
}

TEST_F(WrapperFixture, GroundProbesOverNothing)
{
    auto* wrapper = create("A");
    Ogre::Vector4 out(1, 1, 1, 1);
    EXPECT_FALSE(wrapper->probeGroundAtAngle(5.0f, 0.3f, out));
    EXPECT_EQ(out, Ogre::Vector4(0, 0, 0, -1));
    const Ogre::Vector4 probe = wrapper->probeGround(Vector3(2, 0, 0), 3.0f);
    EXPECT_NEAR(probe.x, 3.0f, 1e-5f);
    EXPECT_NEAR(probe.y, 2.0f - 1.9f, 1e-5f);
    EXPECT_NEAR(probe.w, 3.0f, 1e-5f);
}

TEST_F(WrapperFixture, ARecordLoadsTheModelThenItsEquipmentInListOrder)
{
    auto* wrapper = create("A");
    Ogre::AppearanceInfo look;
    look.modelName = TOgreName("nope");
    Ogre::EquipInfo hat;
    hat.name = "hat";
    hat.resourceName = "hat.mesh";
    Ogre::EquipInfo boots;
    boots.name = "boots";
    boots.resourceName = "boots.mesh";
    look.equips = {hat, boots, hat};
    requested.clear();
    EXPECT_FALSE(wrapper->loadModel(look));
    EXPECT_EQ(requested, std::vector<std::string>{"nope"});

    look.modelName = TOgreName("wolf");
    requested.clear();
    EXPECT_TRUE(wrapper->loadModel(look));
    EXPECT_EQ(requested, (std::vector<std::string>{"wolf", "hat.mesh", "boots.mesh"}));
    std::vector<Ogre::EquipInfo> list;
    EXPECT_EQ(wrapper->getEquipList(list).size(), 2u);
    Ogre::AppearanceInfo info;
    EXPECT_EQ(wrapper->getModelInfo(info).modelName, "wolf");

    wrapper->setBaseModel(Ogre::AppearanceInfo{TOgreName("hero"), {}});
    EXPECT_TRUE(wrapper->resumeOriginalModel());
    EXPECT_EQ(wrapper->getModelInfo(info).modelName, "hero");
}

TEST_F(WrapperFixture, AGroupPlaysOnceByNameAndStopsWithTheCharacter)
{
    Ogre::DisplayLayer layer;
    auto* groups = new NiceMock<MockGroups>;
    layer.setCombineEffectGroupResourceManagerWrapper(groups);
    auto* wrapper = create("A");
    wrapper->setWorldPosition(Vector3(1, 2, 3));

    NiceMock<MockState> state;
    RecordingStage stage;
    ON_CALL(state, getStageCount()).WillByDefault(Return(1));
    ON_CALL(state, getStage(0)).WillByDefault(Return(&stage));
    const TOgreName fire("AutoGroupState_A_fire");
    EXPECT_CALL(*groups, getGroupState(_)).Times(::testing::AnyNumber());
    EXPECT_CALL(*groups, createGroupState(_, _)).Times(::testing::AnyNumber());
    EXPECT_CALL(*groups, getGroupState(fire)).WillOnce(Return(nullptr)).WillOnce(Return(&state));
    EXPECT_CALL(*groups, createGroupState(fire, TOgreName("fire"))).WillOnce(Return(&state));
    EXPECT_CALL(state, reset()).Times(1);
    EXPECT_EQ(wrapper->play(TOgreName("fire")), &state);
    EXPECT_EQ(wrapper->play(TOgreName("fire")), &state);
    EXPECT_EQ(stage.starts, 2);
    ASSERT_EQ(stage.given.sources.size(), 1u);
    EXPECT_EQ(stage.given.sources[0].wrapper, wrapper);
    ASSERT_EQ(stage.given.targets.size(), 1u);
    EXPECT_EQ(stage.given.targets[0].first, Vector3(1, 2, 3));
    EXPECT_TRUE(stage.given.targets[0].second.positionEquals(Vector3::UNIT_X)); // facing +x at yaw 0
    EXPECT_EQ(wrapper->getAutoGroups().size(), 1u);

    // A group the manager cannot make is not remembered.
    EXPECT_EQ(wrapper->play(TOgreName("ice")), nullptr);
    EXPECT_EQ(wrapper->getAutoGroups().size(), 1u);

    const TOgreName wind("AutoGroupState_A_wind");
    ON_CALL(*groups, createGroupState(wind, _)).WillByDefault(Return(&state));
    ASSERT_NE(wrapper->play(TOgreName("wind")), nullptr);
    EXPECT_CALL(*groups, destoryGroupState(wind));
    wrapper->stop(TOgreName("wind"));
    ::testing::Mock::VerifyAndClearExpectations(groups);

    // What still plays goes with the character.
    EXPECT_CALL(*groups, destoryGroupState(fire));
    EXPECT_CALL(*groups, destoryGroupState(wind)).Times(0);
    characters->destroyModelView(TOgreName("A"));
    characters->update(0.0f);
    ::testing::Mock::VerifyAndClearExpectations(groups);
}

namespace
{
// A client that ends its own character and makes another from the notification.
struct ReplacingListener : IModelViewWrapper::Listener
{
    void onPositionChanged() override
    {
        owner->destroyModelView(TOgreName("A"));
        made = owner->createCharacter(TOgreName("B"), TOgreName("hero"), 1);
    }
    Ogre::ModelViewManagerWrapper* owner = nullptr;
    IModelViewWrapper* made = nullptr;
};
} // namespace

TEST_F(WrapperFixture, AClientMayReplaceItsCharacterFromANotification)
{
    auto* wrapper = create("A");
    ASSERT_NE(create("C"), nullptr);
    characters->update(0.0f);
    ReplacingListener listener;
    listener.owner = characters.get();
    wrapper->setListener(&listener);
    wrapper->setPosition(Vector3(4, 0, 0));
    // The frame walks A, then C; B's creation flushes A away in the middle of the walk.
    characters->update(0.0f);
    ASSERT_NE(listener.made, nullptr);
    EXPECT_FALSE(characters->hasModelView(TOgreName("A")));
    EXPECT_EQ(characters->getByName(TOgreName("B")), listener.made);
    EXPECT_EQ(characters->getModelViewCount(), 2);
    characters->update(0.0f);
}
