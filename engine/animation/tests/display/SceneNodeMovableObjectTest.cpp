#include "../AnimationTestSupport.h"

#include "engine/animation/display/SceneNodeMovableObject.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

using Ogre::AxisAlignedBox;
using Ogre::Vector3;

namespace
{
// A movable object of a fixed unit box around its node.
struct BoxObject : Ogre::MovableObject
{
    explicit BoxObject(const Ogre::String& name) : MovableObject(name), box(Vector3(-1, -1, -1), Vector3(1, 1, 1)) {}
    const Ogre::String& getMovableType() const override
    {
        static const Ogre::String type = "TestBox";
        return type;
    }
    const AxisAlignedBox& getBoundingBox() const override { return box; }
    Ogre::Real getBoundingRadius() const override { return 2.0f; }
    void _updateRenderQueue(Ogre::RenderQueue*) override { ++queued; }
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}
    AxisAlignedBox box;
    int queued = 0;
};

struct ProxyFixture : ::testing::Test
{
    void SetUp() override { scene = Ogre::Root::getSingleton().createSceneManager(); }
    void TearDown() override { Ogre::Root::getSingleton().destroySceneManager(scene); }
    Ogre::SceneManager* scene = nullptr;
};

TEST_F(ProxyFixture, WithoutASubtreeTheBoxesAreNull)
{
    Ogre::SceneNodeMovableObject proxy("proxy");
    EXPECT_TRUE(proxy.getBoundingBox().isNull());
    Ogre::SceneNode* empty = scene->createSceneNode();
    proxy.setAttachSceneNode(empty);
    EXPECT_TRUE(proxy.getWorldBoundingBox().isNull());
    scene->destroySceneNode(empty);
}

TEST_F(ProxyFixture, SubtreeFollowsTheParentAndReportsItsBounds)
{
    Ogre::SceneNode* holder = scene->getRootSceneNode()->createChildSceneNode(Vector3(10, 0, 0));
    Ogre::SceneNode* subtree = scene->createSceneNode();
    Ogre::SceneNode* below = subtree->createChildSceneNode(Vector3(0, 5, 0));
    BoxObject box("box");
    below->attachObject(&box);
    Ogre::SceneNodeMovableObject proxy("proxy");
    proxy.setAttachSceneNode(subtree);
    holder->attachObject(&proxy);
    holder->_update(true, false);
    EXPECT_EQ(subtree->_getDerivedPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(proxy.getWorldBoundingBox().getCenter(), Vector3(10, 5, 0));
    EXPECT_EQ(proxy.getBoundingBox().getCenter(), Vector3(0, 5, 0));

    holder->setPosition(Vector3(0, 0, 20)); // moving the parent moves the whole subtree
    holder->_update(true, false);
    EXPECT_EQ(proxy.getWorldBoundingBox().getCenter(), Vector3(0, 5, 20));
    EXPECT_NEAR(proxy.getWorldBoundingSphere().getCenter().z, 20.0f, 1e-5f);

    proxy._updateRenderQueue(nullptr);
    EXPECT_EQ(box.queued, 1);
    box.setVisible(false);
    proxy._updateRenderQueue(nullptr);
    EXPECT_EQ(box.queued, 1);

    holder->detachObject(&proxy);
    below->detachObject(&box);
    scene->destroySceneNode(below);
    scene->destroySceneNode(subtree);
}
TEST_F(ProxyFixture, TheRootMakesProxiesByType)
{
    Ogre::MovableObject* made = scene->createMovableObject("made", Ogre::SceneNodeMovableObject::TYPE_NAME);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getMovableType(), "SceneNodeMovableObject");
    scene->destroyMovableObject(made);
}
} // namespace
