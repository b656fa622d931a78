#include "AttachTestSupport.h"

#include "engine/display/attach/AttachToBoneCallback.h"
#include "engine/display/attach/BoneAnimationTracker.h"
#include "engine/display/attach/MovableObjectAttachToBone.h"
#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/MeshSerializer.h"

#include <OgreAnimationState.h>
#include <OgreTagPoint.h>

using namespace AttachTest;
using ModelViewTest::loggedCount;
using Ogre::BoneAnimationTracker;
using Ogre::MovableObjectAttachToBone;
using ::testing::_;
using ::testing::InSequence;
using ::testing::NiceMock;

namespace
{
// One root for the whole program.
::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ModelViewTest::Environment);

class MockCallback : public Ogre::AttachToBoneCallback
{
public:
    MOCK_METHOD(void, onAttached, (Ogre::Entity*, Ogre::TagPoint*), (override));
    MOCK_METHOD(void, onDetached, (Ogre::Entity*), (override));
};

struct AttachFixture : ::testing::Test
{
    Ogre::Entity* handModel(const std::string& name)
    {
        skinnedMesh("hands.mesh", {{"Hand", Vector3(1, 1, 0)}});
        return owner.scene->createEntity(name, "hands.mesh");
    }
    ModelViewTest::SceneOwner owner;
    Loader loader;
    Ogre::Entity* sword = owner.scene->createEntity("sword", Ogre::SceneManager::PT_CUBE);
    NiceMock<MockCallback> callback;
};
} // namespace

TEST_F(AttachFixture, AnAttachWhileTheModelLoadsWaitsAndHappensOnceAtTheLoad)
{
    Character hero(owner, loader, "hero", handModel("heroModel"));
    MovableObjectAttachToBone attacher;
    EXPECT_CALL(callback, onAttached(hero.object.entity, _)).Times(1);

    EXPECT_FALSE(attacher.attachToBone("Hand", sword, hero.view, &callback));
    EXPECT_FALSE(attacher.isAttached());
    EXPECT_FALSE(sword->isAttached());

    hero.object.complete();
    EXPECT_TRUE(attacher.isAttached());
    ASSERT_TRUE(sword->isParentTagPoint());
    EXPECT_EQ(static_cast<Ogre::TagPoint*>(sword->getParentNode())->getParent()->getName(), "Hand");
}

TEST_F(AttachFixture, AModelChangeTakesTheObjectOffAndHangsItOnTheNewModel)
{
    Character hero(owner, loader, "hero", handModel("first"));
    hero.object.complete();
    MovableObjectAttachToBone attacher;
    Ogre::Entity* second = handModel("second");
    {
        InSequence order;
        EXPECT_CALL(callback, onAttached(hero.object.entity, _));
        EXPECT_CALL(callback, onDetached(hero.object.entity));
        EXPECT_CALL(callback, onAttached(second, _));
        EXPECT_CALL(callback, onDetached(second));
    }
    EXPECT_TRUE(attacher.attachToBone("Hand", sword, hero.view, &callback));

    hero.controller->unload();
    EXPECT_FALSE(attacher.isAttached());
    EXPECT_FALSE(sword->isAttached());

    hero.object.entity = second;
    hero.controller->load("hero", true);
    hero.object.complete();
    EXPECT_TRUE(attacher.isAttached());
    EXPECT_EQ(static_cast<Ogre::TagPoint*>(sword->getParentNode())->getParentEntity(), second);
}

TEST_F(AttachFixture, AMissingBoneIsLoggedOnEveryAttempt)
{
    Character hero(owner, loader, "hero", handModel("heroModel"));
    hero.object.complete();
    MovableObjectAttachToBone attacher;
    EXPECT_CALL(callback, onAttached(_, _)).Times(0);

    EXPECT_FALSE(attacher.attachToBone("Tail", sword, hero.view, &callback));
    EXPECT_EQ(loggedCount("在模型实体[ModelView_hero]上找不到骨头[Tail]，MO名称为sword"), 1);
    // A reload tries again.
    hero.object.complete();
    EXPECT_EQ(loggedCount("上找不到骨头[Tail]"), 2);
    EXPECT_FALSE(attacher.isAttached());
    EXPECT_FALSE(sword->isAttached());
}

TEST_F(AttachFixture, AnObjectHangingElsewhereStaysWhereItIs)
{
    Character hero(owner, loader, "hero", handModel("heroModel"));
    hero.object.complete();
    Ogre::SceneNode* shelf = owner.scene->getRootSceneNode()->createChildSceneNode();
    shelf->attachObject(sword);
    MovableObjectAttachToBone attacher;

    EXPECT_FALSE(attacher.attachToBone("Hand", sword, hero.view, &callback));
    EXPECT_EQ(loggedCount("的骨头[Hand]上时，发现MO已经绑定到其他地方了，MO名称为sword"), 1);
    EXPECT_EQ(sword->getParentSceneNode(), shelf);
    EXPECT_FALSE(attacher.isAttached());
}

TEST_F(AttachFixture, TheAttacherTakesItsObjectOffWhenItGoes)
{
    Character hero(owner, loader, "hero", handModel("heroModel"));
    hero.object.complete();
    const int before = MovableObjectAttachToBone::liveCount();
    {
        auto attacher = std::make_unique<MovableObjectAttachToBone>();
        EXPECT_EQ(MovableObjectAttachToBone::liveCount(), before + 1);
        EXPECT_CALL(callback, onDetached(hero.object.entity)).Times(1);
        ASSERT_TRUE(attacher->attachToBone("Hand", sword, hero.view, &callback));
        ASSERT_TRUE(sword->isAttached());
    }
    EXPECT_EQ(MovableObjectAttachToBone::liveCount(), before);
    EXPECT_FALSE(sword->isAttached());
    EXPECT_TRUE(hero.object.entity->getAttachedObjects().empty());
    // The next load does not reach the attacher that went.
    hero.object.complete();
    EXPECT_FALSE(sword->isAttached());
}

TEST_F(AttachFixture, AViewWithoutAnInstanceControllerWaitsForOne)
{
    Ogre::ModelView* bare = owner.createModelView(Ogre::TOgreName("bare"));
    MovableObjectAttachToBone attacher;
    EXPECT_FALSE(attacher.attachToBone("Hand", sword, bare, &callback));

    Ogre::ModelViewInstanceController controller(bare);
    ModelObject object;
    object.entity = handModel("bareModel");
    loader.objects["bare"] = &object;
    EXPECT_CALL(callback, onAttached(object.entity, _)).Times(1);
    bare->registerController(&controller);
    controller.load("bare", true);
    object.complete();
    EXPECT_TRUE(attacher.isAttached());
    EXPECT_TRUE(attacher.reset());
    EXPECT_FALSE(sword->isAttached());
    // Taking the instance controller away takes the object off and waits for another.
    EXPECT_CALL(callback, onAttached(object.entity, _)).Times(1);
    EXPECT_CALL(callback, onDetached(object.entity)).Times(1);
    ASSERT_TRUE(attacher.attachToBone("Hand", sword, bare, &callback));
    bare->unregisterController(&controller);
    EXPECT_FALSE(attacher.isAttached());
    EXPECT_FALSE(sword->isAttached());
}

namespace
{
class MockMove : public BoneAnimationTracker::MoveCallback
{
public:
    MOCK_METHOD(void, onStart, (const Vector3&), (override));
    MOCK_METHOD(void, onEnd, (const Vector3&), (override));
};

struct TrackerFixture : AttachFixture
{
    void SetUp() override { addCoreResources(); }
    Ogre::FrameEvent frame(float seconds)
    {
        Ogre::FrameEvent event;
        event.timeSinceLastEvent = event.timeSinceLastFrame = seconds;
        return event;
    }
    Ogre::SceneNode* node = owner.scene->getRootSceneNode()->createChildSceneNode(Vector3(5, 0, 0));
};
} // namespace

// The carrier names count from 1 in each process (ctest runs each case on its own).
TEST_F(TrackerFixture, TheFirstTwoCarriersAreNumberedOneAndTwoAndATrackerKeepsItsCarrier)
{
    auto move = std::make_shared<NiceMock<MockMove>>();
    BoneAnimationTracker first;
    BoneAnimationTracker second;
    ASSERT_TRUE(first.track(node, sword, 1.0f, 1.0f, "Fly", move));
    Ogre::Entity* carrier = first.getCarrierEntity();
    EXPECT_EQ(carrier->getName(), "EntityAnimation_1");
    Ogre::Entity* shield = owner.scene->createEntity("shield", Ogre::SceneManager::PT_CUBE);
    ASSERT_TRUE(second.track(node, shield, 1.0f, 1.0f, "Circle", move));
    EXPECT_EQ(second.getCarrierEntity()->getName(), "EntityAnimation_2");

    ASSERT_TRUE(first.track(node, sword, 1.0f, 1.0f, "Circle", move));
    EXPECT_EQ(first.getCarrierEntity(), carrier);
    EXPECT_EQ(static_cast<Ogre::TagPoint*>(sword->getParentNode())->getParentEntity(), carrier);
    first.stop();
    second.stop();
}

TEST_F(TrackerFixture, ACarryOfTwoSecondsAtHalfSpeedEndsInTheFourthHalfSecondFrame)
{
    auto move = std::make_shared<MockMove>();
    BoneAnimationTracker tracker;
    // The carry bone stands one unit above the carrier's node at the start.
    EXPECT_CALL(*move, onStart(Vector3(5, 1, 0))).Times(1);
    ASSERT_TRUE(tracker.track(node, sword, 2.0f, 0.5f, "Fly", move));
    Ogre::AnimationState* state = tracker.getAnimationState();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->getEnabled());
    EXPECT_TRUE(state->getLoop());

    EXPECT_CALL(*move, onEnd(_)).Times(0);
    for (int i = 1; i <= 3; ++i)
    {
        EXPECT_TRUE(tracker.frameStarted(frame(0.5f)));
        EXPECT_FLOAT_EQ(state->getTimePosition(), 0.25f * i);
    }
    ::testing::Mock::VerifyAndClearExpectations(move.get());
    EXPECT_CALL(*move, onEnd(_)).Times(1);
    EXPECT_TRUE(tracker.frameStarted(frame(0.5f)));
    EXPECT_FLOAT_EQ(state->getTimePosition(), 1.0f);
    EXPECT_FLOAT_EQ(tracker.getTimeLeft(), 0.0f);
    EXPECT_TRUE(state->getEnabled());
    // Unregistered: the root's frames no longer reach it.
    EXPECT_TRUE(tracker.frameStarted(frame(0.5f)));
    EXPECT_FLOAT_EQ(state->getTimePosition(), 1.0f);
}

TEST_F(TrackerFixture, ACarryNeedsACallbackAndAClipTheCarrierHas)
{
    BoneAnimationTracker tracker;
    EXPECT_FALSE(tracker.track(node, sword, 1.0f, 1.0f, "Fly", nullptr));
    EXPECT_FALSE(sword->isAttached());
    auto move = std::make_shared<NiceMock<MockMove>>();
    EXPECT_FALSE(tracker.track(node, sword, 1.0f, 1.0f, "Swim", move));
    EXPECT_EQ(loggedCount("没有动画[Swim]"), 1);
    EXPECT_FALSE(sword->isAttached());
    EXPECT_TRUE(tracker.track(node, sword, 1.0f, 1.0f, "Fly", move));
    // Stopping lets the carrier go, and the object with it, without telling the callback.
    EXPECT_CALL(*move, onEnd(_)).Times(0);
    tracker.stop();
    EXPECT_EQ(tracker.getCarrierEntity(), nullptr);
    EXPECT_FALSE(sword->isAttached());
    EXPECT_TRUE(node->getAttachedObjects().empty());
}

// The engine's own mesh reader (the client's) takes the bundled carrier with its
// skeleton link and bone assignments.
TEST_F(TrackerFixture, TheEnginesMeshReaderTakesTheBundledCarrier)
{
    Ogre::DataStreamPtr file =
        Ogre::ResourceGroupManager::getSingleton().openResource(BoneAnimationTracker::MESH_NAME, "General");
    struct NoLoader : Ogre::ManualResourceLoader
    {
        void loadResource(Ogre::Resource*) override {}
    } none;
    Ogre::MeshPtr mesh =
        Ogre::MeshManager::getSingleton().createManual("carrier_check.mesh", "General", &none);
    mesh->load();
    Ogre::Ext::MeshSerializer().importMesh(file, mesh.get());
    EXPECT_EQ(mesh->getSkeletonName(), "NodeTrack.skeleton");
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    // The engine keeps the assignments beside OGRE's mesh: all three vertices on the root.
    const Ogre::VertexBoneAssignments& held =
        Ogre::Ext::MeshAdditions::find(*mesh)->subMesh(0).mVertexBoneAssignments;
    ASSERT_EQ(held.mBoneAssignments.size(), 3u);
    for (const Ogre::VertexBoneAssignment& a : held.mBoneAssignments)
        EXPECT_EQ(a.boneIndex, 0);
    ASSERT_TRUE(mesh->getSkeleton());
    EXPECT_TRUE(mesh->getSkeleton()->hasBone(BoneAnimationTracker::CARRY_BONE));
    EXPECT_TRUE(mesh->getSkeleton()->hasAnimation("Fly"));
    EXPECT_TRUE(mesh->getSkeleton()->hasAnimation("Circle"));
    Ogre::Ext::MeshAdditions::drop(*mesh);
    Ogre::MeshManager::getSingleton().remove(mesh);
}
