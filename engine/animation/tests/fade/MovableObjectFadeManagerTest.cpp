#include "../AnimationTestSupport.h"

#include "engine/animation/fade/MovableObjectFadeManager.h"
#include "engine/animation/helper/EntityHelper.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

using namespace Ogre;

namespace
{
struct FadeFixture : ::testing::Test
{
    void SetUp() override
    {
        scene = Root::getSingleton().createSceneManager();
        mesh = MeshManager::getSingleton().createManual("FadeTest" + std::to_string(++counter),
                                                        ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        mesh->_setBounds(AxisAlignedBox(-1, -1, -1, 1, 1, 1));
    }
    void TearDown() override
    {
        fades.reset();
        Root::getSingleton().destroySceneManager(scene);
        MeshManager::getSingleton().remove(mesh);
    }

    Entity* placedEntity(const Vector3& position)
    {
        Entity* entity = scene->createEntity(mesh);
        SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(position);
        node->attachObject(entity);
        return entity;
    }

    static int counter;
    SceneManager* scene = nullptr;
    MeshPtr mesh;
    std::unique_ptr<MovableObjectFadeManager> fades{new MovableObjectFadeManager};
};
int FadeFixture::counter = 0;

struct RecordingListener : MovableObject::Listener
{
    int destroyed = 0;
    void objectDestroyed(MovableObject*) override { ++destroyed; }
};
} // namespace

TEST_F(FadeFixture, FadeOutStepsTheEntityHelperEachFrame)
{
    Entity* entity = placedEntity(Vector3::ZERO);
    EntityHelper& helper = *EntityHelper::getEntityHelper(entity);
    fades->fadeOut(entity, 2.0f);
    for (float expected : {0.75f, 0.5f, 0.25f})
    {
        FrameEvent event;
        event.timeSinceLastFrame = 0.5f;
        ASSERT_TRUE(Root::getSingleton()._fireFrameStarted(event));
        EXPECT_FLOAT_EQ(expected, helper.getTransparency());
        EXPECT_EQ(1u, fades->getFades().size());
    }
    fades->advance(0.5f);
    EXPECT_FLOAT_EQ(0.0f, helper.getTransparency());
    EXPECT_TRUE(fades->getFades().empty());
    EXPECT_TRUE(scene->hasEntity(entity->getName()));
}

TEST_F(FadeFixture, AlphaOutsideTheUnitRangeIsClamped)
{
    Entity* entity = placedEntity(Vector3::ZERO);
    EntityHelper& helper = *EntityHelper::getEntityHelper(entity);
    fades->fade(entity, 2.0f, -1.0f, 3.0f, false, 0);
    const float expected[] = {1.0f, 0.0f, 0.0f};
    for (float value : expected)
    {
        fades->advance(1.0f);
        EXPECT_FLOAT_EQ(value, helper.getTransparency());
    }
    // Halfway through the second second the value is 0.5.
    fades->fade(entity, 2.0f, -1.0f, 3.0f, false, 0);
    fades->advance(1.5f);
    EXPECT_FLOAT_EQ(0.5f, helper.getTransparency());
}

TEST_F(FadeFixture, ZeroDurationAndMissingNodeAct)
{
    Entity* entity = placedEntity(Vector3::ZERO);
    fades->fadeIn(entity, 0.0f);
    EXPECT_TRUE(fades->getFades().empty());

    // Without a parent node a destroying fade destroys at once and tells the listener.
    ManualObject* loose = scene->createManualObject("loose");
    RecordingListener listener;
    loose->setListener(&listener);
    fades->fadeOutAndDestroy(loose, 1.0f, 0);
    EXPECT_TRUE(fades->getFades().empty());
    EXPECT_FALSE(scene->hasManualObject("loose"));
    EXPECT_EQ(1, listener.destroyed);

    const std::string name = entity->getName();
    fades->fadeOutAndDestroy(entity, 0.0f, 0);
    EXPECT_FALSE(scene->hasEntity(name));
}

TEST_F(FadeFixture, DestroyingFadeMovesToItsOwnNodeAndRefusesAnother)
{
    ManualObject* object = scene->createManualObject("going");
    SceneNode* parent = scene->getRootSceneNode()->createChildSceneNode(Vector3(1, 2, 3));
    parent->setScale(2, 2, 2);
    parent->attachObject(object);
    RecordingListener listener;
    object->setListener(&listener);

    fades->fadeOutAndDestroy(object, 1.0f, 7);
    ASSERT_EQ(1u, fades->getFades().size());
    const MovableObjectFadeManager::FadeMovableObject record = fades->getFades().begin()->second;
    ASSERT_NE(nullptr, record.node);
    EXPECT_EQ(record.node, object->getParentSceneNode());
    EXPECT_EQ(Vector3(1, 2, 3), record.node->getPosition());
    EXPECT_EQ(Vector3(2, 2, 2), record.node->getScale());
    EXPECT_EQ(0u, parent->numAttachedObjects());
    EXPECT_EQ(1, listener.destroyed);
    EXPECT_EQ(nullptr, object->getListener());

    // The parent may go now: the object stays on its own node.
    scene->destroySceneNode(parent);
    fades->fadeOutAndDestroy(object, 5.0f, 0);
    fades->fadeIn(object, 5.0f);
    EXPECT_TRUE(AnimTest::logged("已经有正在淡出销毁的MO对象going"));
    EXPECT_EQ(1.0f, fades->getFades().begin()->second.duration);
    EXPECT_TRUE(fades->getFades().begin()->second.destroyAtEnd);

    EXPECT_EQ(1u, scene->getRootSceneNode()->numChildren());
    fades->advance(1.0f);
    EXPECT_TRUE(fades->getFades().empty());
    EXPECT_FALSE(scene->hasManualObject("going"));
    EXPECT_EQ(0u, scene->getRootSceneNode()->numChildren());
}

TEST_F(FadeFixture, ManagerGoingDestroysWhatWasToBeDestroyed)
{
    ManualObject* object = scene->createManualObject("pending");
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(object);
    Entity* kept = placedEntity(Vector3::ZERO);
    fades->fadeOutAndDestroy(object, 10.0f, 0);
    fades->fadeOut(kept, 10.0f);
    fades.reset();
    EXPECT_FALSE(scene->hasManualObject("pending"));
    EXPECT_TRUE(scene->hasEntity(kept->getName()));
    EXPECT_EQ(nullptr, MovableObjectFadeManager::getSingletonPtr());
}
