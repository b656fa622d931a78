// Node-graph scene nodes and camera shakes through real rendered frames: the root counts
// the frames and runs the controllers as it renders.
#include "../../../render/tests/glroot/GLRootFixture.h"
#include "KorvTestPath.h"

#include "engine/animation/scenenode/EntityTransformNode.h"
#include "engine/animation/scenenode/FindMovableNode.h"
#include "engine/animation/scenenode/SceneNodes.h"
#include "engine/animation/scenenode/TriggerNode.h"
#include "engine/animation/shake/CameraShake.h"
#include "engine/animation/shake/CameraShakeManager.h"
#include "engine/core/node/NodeGraph.h"
#include "engine/core/node/Plug.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <memory>

using namespace Ogre;

namespace
{
class SceneGraphGl : public RenderTest::GLWindowTest
{
protected:
    void SetUp() override
    {
        RenderTest::GLWindowTest::SetUp();
        if (!PropertySystem::getSingletonPtr())
            mProperties.reset(new PropertySystem);
        SceneNodes::registerNodes();
        scene = m_gl.root->createSceneManager();
        Camera* camera = scene->createCamera("view");
        scene->getRootSceneNode()->createChildSceneNode(Vector3(0, 0, 50))->attachObject(camera);
        m_gl.renderWindow->addViewport(camera);
        mesh = MeshManager::getSingleton().createManual("marker", RGN_DEFAULT);
        mesh->_setBounds(AxisAlignedBox(-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f));
        mesh->_setBoundingSphereRadius(0.5f);
    }
    void TearDown() override
    {
        m_gl.renderWindow->removeAllViewports();
        m_gl.root->destroySceneManager(scene);
        MeshManager::getSingleton().remove(mesh);
        SceneNodes::unregisterNodes();
    }

    Entity* entityAt(const Vector3& position, const char* name)
    {
        Entity* entity = scene->createEntity(name, mesh);
        scene->getRootSceneNode()->createChildSceneNode(position)->attachObject(entity);
        return entity;
    }
    Plug* plugOf(ComputeNode& node, const char* name)
    {
        return node.createPlug(node.getPropertySet()->findProperty(TOgreName(name)));
    }

    std::unique_ptr<PropertySystem> mProperties;
    SceneManager* scene = nullptr;
    MeshPtr mesh;
};
} // namespace

TEST_F(SceneGraphGl, TriggerReportsWhatCrossesItsSphereFrameByFrame)
{
    Entity* inside = entityAt(Vector3(0, 0, 0), "inside");
    Entity* outside = entityAt(Vector3(10, 0, 0), "outside");
    TriggerNode trigger;
    trigger.mRadius = 2.0f;
    Plug* hasIn = plugOf(trigger, "hasIn");
    ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
    hasIn->update();
    EXPECT_EQ(1u, trigger.getQueryCount());

    // One leaves and another enters between two frames: both reported once.
    inside->getParentSceneNode()->setPosition(20, 0, 0);
    outside->getParentSceneNode()->setPosition(1, 0, 0);
    ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
    hasIn->update();
    hasIn->update();
    EXPECT_EQ(2u, trigger.getQueryCount());
    EXPECT_EQ(1, trigger.mHasIn);
    EXPECT_EQ(1, trigger.mHasOut);

    ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
    hasIn->update();
    EXPECT_EQ(0, trigger.mHasIn);
    EXPECT_EQ(0, trigger.mHasOut);

    // Moved onto the other object: what is inside now has entered.
    trigger.mPosition = Vector3(20, 0, 0);
    ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
    hasIn->update();
    EXPECT_EQ(1, trigger.mHasIn);
    EXPECT_EQ(0, trigger.mHasOut);
}

TEST_F(SceneGraphGl, AnEditorSeesTheTriggerRingOnItsSphere)
{
    ResourceGroupManager& groups = ResourceGroupManager::getSingleton();
    groups.addResourceLocation(std::string(KORV_DATA_DIR) + "/media/core", "FileSystem", "TriggerRingData");
    groups.initialiseResourceGroup("TriggerRingData");
    {
        TriggerNode trigger;
        trigger.setName(TOgreName("ringTrigger"));
        trigger.mRadius = 2.0f;
        Plug* hasIn = plugOf(trigger, "hasIn");
        ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
        hasIn->update();
        EXPECT_EQ(nullptr, trigger.getRing());

        m_gl.root->setEditorFlag(true);
        trigger.mPosition = Vector3(1, 0, 0);
        ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
        hasIn->update();
        Entity* ring = trigger.getRing();
        ASSERT_NE(nullptr, ring);
        EXPECT_EQ("TriggerRing.mesh", ring->getMesh()->getName());
        EXPECT_EQ("ringTrigger", ring->getName());
        EXPECT_EQ(TriggerNode::kIgnoredQueryFlag, ring->getQueryFlags());
        EXPECT_EQ(Vector3(1, 0, 0), ring->getParentSceneNode()->getPosition());
        EXPECT_EQ(Vector3(2, 2, 2), ring->getParentSceneNode()->getScale());

        // The ring follows the sphere; a moved trigger reports what is inside as entered,
        // and the ring inside is not counted.
        trigger.mPosition = Vector3(-5, 0, 0);
        trigger.mRadius = 3.0f;
        ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
        hasIn->update();
        EXPECT_EQ(ring, trigger.getRing());
        EXPECT_EQ(Vector3(-5, 0, 0), ring->getParentSceneNode()->getPosition());
        EXPECT_EQ(Vector3(3, 3, 3), ring->getParentSceneNode()->getScale());
        EXPECT_EQ(0, trigger.mHasIn);
    }
    // The node takes its ring with it.
    EXPECT_FALSE(scene->hasEntity("ringTrigger"));
    m_gl.root->setEditorFlag(false);
    groups.destroyResourceGroup("TriggerRingData");
}

TEST_F(SceneGraphGl, GraphMovesARealEntity)
{
    Entity* entity = entityAt(Vector3(0, 0, 0), "mover");
    NodeGraph graph(TOgreName("graph"));
    auto* finder = static_cast<FindMovableNode*>(graph.createNode(TOgreName("FindMovableNode"), TOgreName("find")));
    auto* transform =
        static_cast<EntityTransformNode*>(graph.createNode(TOgreName("EntityTransformNode"), TOgreName("move")));
    ASSERT_TRUE(finder && transform);
    finder->mMovableName = "mover";
    transform->connectByPath("InEntity", "out", finder);
    plugOf(*transform, "outEntity");
    graph.addOutputNode(transform);
    plugOf(*transform, "inPosition")->setValue(Vector3(3, 4, 0));
    graph.update();
    ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
    EXPECT_EQ(Vector3(3, 4, 0), entity->getWorldBoundingBox(true).getCenter());
    EXPECT_EQ(Vector3(3, 4, 0), transform->mOutPosition);
}

TEST_F(SceneGraphGl, ShakeFollowsTheRenderedFrames)
{
    CameraShakeManager manager;
    CameraShakePara para;
    para.waveType = CameraShakePara::WAVE_SQUARE;
    para.base = 2.0f;
    para.linearDecay = 100.0f;
    CameraShake* shake = manager.createCameraShake({para});
    EXPECT_EQ(Vector3::ZERO, shake->getOffset());
    manager.setEnabled(true);
    // OGRE runs the controllers from the second rendered frame on.
    ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
    ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
    EXPECT_NEAR(2.0f / 11.0f, shake->getOffset().y, 1e-4f);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(m_gl.root->renderOneFrame(0.1f));
    // One more read, one more frame time seen: the decay only shrinks it.
    EXPECT_NEAR(2.0f / 21.0f, shake->getOffset().y, 1e-4f);
}
