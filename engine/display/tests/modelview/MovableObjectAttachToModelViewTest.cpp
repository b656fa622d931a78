#include "ModelViewTestSupport.h"

#include "engine/display/modelview/MovableObjectAttachToModelView.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

using namespace ModelViewTest;

namespace
{
struct DestroyWatch : Ogre::Node::Listener
{
    void nodeDestroyed(const Ogre::Node*) override { destroyed = true; }
    bool destroyed = false;
};
} // namespace

TEST(MovableObjectAttachToModelView, TheObjectFollowsTheViewOntoANewSceneNode)
{
    SceneOwner owner;
    Ogre::ModelView* view = owner.createModelView(Ogre::TOgreName("carrier"));
    Ogre::Entity* object = owner.scene->createEntity(Ogre::SceneManager::PT_CUBE);
    Ogre::MovableObjectAttachToModelView attachment;
    EXPECT_FALSE(attachment.detach());
    ASSERT_TRUE(attachment.attachToBone(object, view));
    Ogre::SceneNode* first = object->getParentSceneNode();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), view->getSceneNode());
    DestroyWatch watch;
    first->setListener(&watch);

    Ogre::SceneNode* replacement = owner.scene->getRootSceneNode()->createChildSceneNode();
    view->setSceneNode(replacement);
    Ogre::SceneNode* second = object->getParentSceneNode();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getParent(), replacement);
    EXPECT_TRUE(watch.destroyed);

    EXPECT_TRUE(attachment.detach());
    EXPECT_EQ(object->getParentSceneNode(), nullptr);
    EXPECT_FALSE(view->getListenerIterator().hasMoreElements());
    // A later scene-node change no longer reaches it.
    view->setSceneNode(owner.scene->getRootSceneNode()->createChildSceneNode());
    EXPECT_EQ(object->getParentSceneNode(), nullptr);
}

TEST(MovableObjectAttachToModelView, LiveAttachmentsAreCounted)
{
    const int before = Ogre::MovableObjectAttachToModelView::liveCount();
    {
        Ogre::MovableObjectAttachToModelView first;
        auto second = std::make_unique<Ogre::MovableObjectAttachToModelView>();
        EXPECT_EQ(Ogre::MovableObjectAttachToModelView::liveCount(), before + 2);
        second.reset();
        EXPECT_EQ(Ogre::MovableObjectAttachToModelView::liveCount(), before + 1);
    }
    EXPECT_EQ(Ogre::MovableObjectAttachToModelView::liveCount(), before);
}
