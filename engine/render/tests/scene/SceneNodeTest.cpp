#include "engine/render/scene/NodeAdapter.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/scene/SceneNode.h"
#include "engine/render/scene/SceneNodeAdapter.h"

#include "../ReflectionTestSupport.h"

#include <OgreCamera.h>
#include <OgreManualObject.h>

#include <functional>
#include <vector>

using namespace Ogre;

namespace
{
// Runs a callback when the node it listens to has updated.
class UpdateHook : public Node::Listener
{
public:
    std::function<void(Node*)> onUpdate;
    void nodeUpdated(const Node* node) override
    {
        if (onUpdate)
            onUpdate(const_cast<Node*>(node));
    }
};

class SceneNodes : public RenderTest::RenderFixture
{
protected:
    Ext::SceneManager manager{"nodes"};
    Ogre::SceneNode* parent = manager.getRootSceneNode()->createChildSceneNode("upper");
    Ogre::SceneNode* child = parent->createChildSceneNode("lower");
    UpdateHook hook;

    void updateScene() { manager.getRootSceneNode()->_update(true, false); }
};

TEST_F(SceneNodes, ManagerMakesEngineNodes)
{
    EXPECT_NE(dynamic_cast<Ext::SceneNode*>(manager.getRootSceneNode()), nullptr);
    EXPECT_NE(dynamic_cast<Ext::SceneNode*>(child), nullptr);
    EXPECT_EQ(manager.getTypeName(), "NewLife");
}

TEST_F(SceneNodes, EulerRotateReadsBack)
{
    Ext::NodeAdapter* adapter = Ext::NodeAdapter::of(child);
    ASSERT_NE(dynamic_cast<Ext::SceneNodeAdapter*>(adapter), nullptr);
    set(adapter, "EularRotate", "0 90 0");
    const Vector3 angles = Ext::NodeAdapter::getEulerRotate(*child);
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_NEAR(angles.y, 90, 1e-3);
    EXPECT_NEAR(angles.z, 0, 1e-3);
    const Vector3 forward = child->getOrientation() * Vector3::UNIT_Z;
    EXPECT_NEAR(forward.x, 1, 1e-5);
}

TEST_F(SceneNodes, SceneNodeKeysFallBackToNodeSet)
{
    Ext::NodeAdapter* adapter = Ext::NodeAdapter::of(parent);
    PropertySet* own = adapter->getPropertySet();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getClassName(), TOgreName("SceneNode"));
    EXPECT_EQ(own->getBaseClassName(), TOgreName("Node"));
    EXPECT_NE(own->findProperty(TOgreName("Position")), nullptr);
    EXPECT_EQ(own->findOwnProperty(TOgreName("Position")), nullptr);
    EXPECT_EQ(get(adapter, "Name"), "upper");
    EXPECT_EQ(get(adapter, "Children").rfind("lower,SceneNode,", 0), 0u);
    set(adapter, "InitPosition", "1 2 3");
    EXPECT_EQ(parent->getInitialPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(parent->getPosition(), Vector3::ZERO);
}

TEST_F(SceneNodes, RemovingChildrenDuringAnUpdateIsRefused)
{
    std::string message;
    hook.onUpdate = [&](Node* node) {
        try
        {
            node->getParent()->removeAllChildren();
        }
        catch (const Ogre::Exception& e)
        {
            message = e.getDescription();
        }
    };
    child->setListener(&hook);
    child->setPosition(1, 0, 0);
    updateScene();
    EXPECT_EQ(message, "正在更新过程中删除节点是不允许的，updating Node[upper]");
    EXPECT_EQ(parent->numChildren(), 1u);
    child->setListener(nullptr);
    parent->removeAllChildren();
    EXPECT_EQ(parent->numChildren(), 0u);
    manager.destroySceneNode(child);
}

TEST_F(SceneNodes, RemovingOneChildDuringAnUpdateNamesBoth)
{
    std::string message;
    hook.onUpdate = [&](Node* node) {
        try
        {
            node->getParent()->removeChild(node);
        }
        catch (const Ogre::Exception& e)
        {
            message = e.getDescription();
        }
    };
    child->setListener(&hook);
    child->setPosition(1, 0, 0);
    updateScene();
    child->setListener(nullptr);
    EXPECT_EQ(message, "正在更新过程中取消更新是不允许的，updating Node[upper]，cancelUpdate Node[lower]");
    EXPECT_EQ(parent->numChildren(), 1u);
}

TEST_F(SceneNodes, NodeMovedDuringItsParentsUpdateWaitsForTheNextFrame)
{
    Ogre::SceneNode* sibling = parent->createChildSceneNode("sibling");
    updateScene();
    int moves = 0;
    hook.onUpdate = [&](Node*) {
        if (moves++ == 0)
        {
            sibling->setPosition(5, 0, 0);
            sibling->setPosition(6, 0, 0);
        }
    };
    child->setListener(&hook);
    child->setPosition(1, 0, 0);
    updateScene();
    EXPECT_EQ(sibling->_getDerivedPosition(), Vector3::ZERO);
    Camera* camera = manager.createCamera("c");
    manager._updateSceneGraph(camera);
    EXPECT_EQ(sibling->_getDerivedPosition(), Vector3(6, 0, 0));
    child->setListener(nullptr);
}

TEST_F(SceneNodes, AttachingAnAttachedObjectNamesAllThree)
{
    ManualObject* object = manager.createManualObject("lamp");
    child->attachObject(object);
    try
    {
        parent->attachObject(object);
        FAIL() << "attached twice";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_EQ(e.getDescription(),
                  "把MovableObject[lamp]挂到SceneNode[upper]上时，发现Object already attached to a SceneNode or a Bone[lower]");
        EXPECT_EQ(e.getSource(), "SceneNode::attachObject");
    }
    EXPECT_EQ(object->getParentSceneNode(), child);
    EXPECT_EQ(parent->numAttachedObjects(), 0u);
    EXPECT_EQ(get(Ext::NodeAdapter::of(child), "AttachObjects").rfind("lamp,MovableObject,", 0), 0u);
}

// Remembers the objects it was asked about and keeps those it is told to.
class Filter : public Ext::SceneManager::MOUpdateRenderQueueListener
{
public:
    std::vector<MovableObject*> asked;
    int cleared = 0;
    bool accept = true;
    bool objectAboutToBeQueued(MovableObject* object) override
    {
        asked.push_back(object);
        return accept;
    }
    void queueCleared() override { ++cleared; }
};

TEST_F(SceneNodes, ListenerIsAskedForEachVisibleObject)
{
    ManualObject* object = manager.createManualObject("box");
    object->begin("BaseWhite", RenderOperation::OT_LINE_LIST);
    object->position(-1, -1, -1);
    object->position(1, 1, 1);
    object->end();
    child->attachObject(object);
    child->setPosition(0, 0, -500);
    ManualObject* hidden = manager.createManualObject("hidden");
    hidden->begin("BaseWhite", RenderOperation::OT_LINE_LIST);
    hidden->position(-1, -1, -1);
    hidden->position(1, 1, 1);
    hidden->end();
    Ogre::SceneNode* behind = manager.getRootSceneNode()->createChildSceneNode("behind", Vector3(0, 0, 50));
    behind->attachObject(hidden);
    Camera* camera = manager.createCamera("c");
    manager._updateSceneGraph(camera);
    // Queueing needs a render system's techniques: here the listener takes everything.
    Filter filter;
    filter.accept = false;
    manager.setMOUpdateRenderQueueListener(&filter);
    manager._findVisibleObjects(camera, nullptr, false);
    EXPECT_EQ(filter.asked, std::vector<MovableObject*>{object});
    EXPECT_EQ(filter.cleared, 1);
    manager.setMOUpdateRenderQueueListener(nullptr);
}
} // namespace
