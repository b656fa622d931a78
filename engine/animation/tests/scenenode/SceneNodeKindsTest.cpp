#include "../AnimationTestSupport.h"

#include "engine/animation/helper/EntityHelper.h"
#include "engine/animation/reflect/AnimationReflection.h"
#include "engine/animation/scenenode/AnimationNode.h"
#include "engine/animation/scenenode/EntityNode.h"
#include "engine/animation/scenenode/EntityTransformNode.h"
#include "engine/animation/scenenode/FindMovableNode.h"
#include "engine/animation/scenenode/PointLightNode.h"
#include "engine/animation/scenenode/SceneNodes.h"
#include "engine/animation/scenenode/SceneObjectPlug.h"
#include "engine/animation/scenenode/TriggerNode.h"
#include "engine/core/node/Plug.h"
#include "engine/core/property/PropertySet.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreLight.h>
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
struct SceneNodeFixture : ::testing::Test
{
    void SetUp() override
    {
        SceneNodes::registerNodes();
        AnimationReflection::createPropertySets();
        scene = Root::getSingleton().createSceneManager();
        mesh = MeshManager::getSingleton().createManual("SceneNodeTest" + std::to_string(++counter), RGN_DEFAULT);
        mesh->_setBounds(AxisAlignedBox(-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f));
        mesh->_setBoundingSphereRadius(0.5f);
        mesh->createAnimation("walk", 2.0f);
    }
    void TearDown() override
    {
        Ext::AdapterTable::clear();
        if (scene)
            Root::getSingleton().destroySceneManager(scene);
        // A manual mesh is never unloaded: its animation goes by hand.
        mesh->removeAllAnimations();
        MeshManager::getSingleton().remove(mesh);
        AnimationReflection::removePropertySets();
        SceneNodes::unregisterNodes();
    }

    Entity* entityAt(const Vector3& position, const char* name)
    {
        Entity* entity = scene->createEntity(name, mesh);
        scene->getRootSceneNode()->createChildSceneNode(position)->attachObject(entity);
        return entity;
    }

    // Brings the output up to date as a graph reading it would.
    static void pull(ComputeNode& node, const char* output)
    {
        Property* property = node.getPropertySet()->findProperty(TOgreName(output));
        ASSERT_NE(nullptr, property) << output;
        node.createPlug(property)->update();
    }
    static void write(ComputeNode& node, const char* input, OgreObject* value)
    {
        node.createPlug(node.getPropertySet()->findProperty(TOgreName(input)))->setValue(value);
    }

    static int counter;
    SceneManager* scene = nullptr;
    MeshPtr mesh;
};
int SceneNodeFixture::counter = 0;
} // namespace

// Later frames need a rendered frame (the root counts frames as it renders): the
// trigger's frame-to-frame reports are tested with the GL tests.
TEST_F(SceneNodeFixture, TriggerQueriesOnceAFrame)
{
    entityAt(Vector3(0, 0, 0), "inside");
    TriggerNode trigger;
    trigger.mRadius = 2.0f;
    pull(trigger, "hasIn");
    pull(trigger, "hasOut");
    pull(trigger, "hasIn");
    EXPECT_EQ(1u, trigger.getQueryCount());
    // The first evaluation only records what is inside.
    EXPECT_EQ(0, trigger.mHasIn);
    EXPECT_EQ(0, trigger.mHasOut);
}

TEST_F(SceneNodeFixture, FinderLooksUpByNameAndType)
{
    Entity* entity = entityAt(Vector3::ZERO, "hero");
    scene->createManualObject("prop");
    FindMovableNode finder;
    struct Case
    {
        const char* name;
        const char* type;
        MovableObject* expected;
    };
    const Case cases[] = {
        {"hero", "Entity", entity},
        {"nobody", "Entity", nullptr},
        {"prop", "Entity", nullptr},
        {"prop", "ManualObject", scene->getManualObject("prop")},
    };
    for (const Case& c : cases)
    {
        finder.mMovableName = c.name;
        finder.mMovableType = c.type;
        pull(finder, "out");
        EXPECT_EQ(c.expected, SceneObjectPlug::movable(finder.mOut)) << c.name << " " << c.type;
    }
}

TEST_F(SceneNodeFixture, AnimationNodeWeightSwitchesTheState)
{
    Entity* entity = entityAt(Vector3::ZERO, "walker");
    AnimationNode node;
    write(node, "InEntity", SceneObjectPlug::wrap(entity));
    node.mAnimation = TOgreName("walk");
    node.mWeight = 0.5f;
    pull(node, "out");
    AnimationState* state = entity->getAnimationState("walk");
    EXPECT_TRUE(state->getEnabled());
    EXPECT_TRUE(state->getLoop());
    EXPECT_EQ(0.5f, state->getWeight());
    EXPECT_EQ(SceneObjectPlug::wrap(entity), node.mOut);

    node.mWeight = 0.0f;
    node.setOutputsDirty(nullptr);
    pull(node, "out");
    EXPECT_FALSE(state->getEnabled());
}

TEST_F(SceneNodeFixture, TransformNodeDrivesOrReadsTheNode)
{
    Entity* entity = entityAt(Vector3::ZERO, "moved");
    SceneNode* parent = entity->getParentSceneNode();
    SceneNode* child = parent->createChildSceneNode(Vector3(1, 0, 0));
    entity->detachFromParent();
    child->attachObject(entity);
    parent->setPosition(10, 0, 0);
    parent->setScale(2, 2, 2);

    EntityTransformNode node;
    write(node, "InEntity", SceneObjectPlug::wrap(entity));
    node.mEnable = false;
    node.mRelative = false;
    pull(node, "outPosition");
    EXPECT_EQ(Vector3(12, 0, 0), node.mOutPosition);
    pull(node, "outScale");
    EXPECT_EQ(Vector3(2, 2, 2), node.mOutScale);
    // Read again on every pull: the node moved since.
    child->setPosition(2, 0, 0);
    pull(node, "outPosition");
    EXPECT_EQ(Vector3(14, 0, 0), node.mOutPosition);

    node.mEnable = true;
    node.mInPosition = Vector3(0, 5, 0);
    node.mInScale = Vector3(4, 4, 4);
    node.setOutputsDirty(nullptr);
    pull(node, "outPosition");
    EXPECT_EQ(Vector3(0, 5, 0), child->_getDerivedPosition());
    EXPECT_EQ(Vector3(4, 4, 4), child->_getDerivedScale());
    EXPECT_EQ(Vector3(0, 5, 0), node.mOutPosition);

    node.mRelative = true;
    node.setOutputsDirty(nullptr);
    pull(node, "outPosition");
    EXPECT_EQ(Vector3(0, 5, 0), child->getPosition());
}

TEST_F(SceneNodeFixture, EntityNodeFadesThroughTheHelper)
{
    Entity* entity = entityAt(Vector3::ZERO, "ghost");
    EntityNode node;
    write(node, "InEntity", SceneObjectPlug::wrap(entity));
    pull(node, "out");
    // Opaque and without a helper: left alone.
    EXPECT_EQ(nullptr, EntityHelper::findEntityHelper(entity));
    node.mTransparency = 0.25f;
    node.setOutputsDirty(nullptr);
    pull(node, "out");
    EntityHelper* helper = EntityHelper::findEntityHelper(entity);
    ASSERT_NE(nullptr, helper);
    EXPECT_EQ(0.25f, helper->getTransparency());
    node.mTransparency = 1.0f;
    node.setOutputsDirty(nullptr);
    pull(node, "out");
    EXPECT_EQ(helper, EntityHelper::findEntityHelper(entity));
    EXPECT_EQ(1.0f, helper->getTransparency());
}

TEST_F(SceneNodeFixture, LightNodeFollowsItsInputsAndForgetsADestroyedScene)
{
    PointLightNode node;
    node.mPosition = Vector3(1, 2, 3);
    node.mDiffuse = ColourValue(1, 0, 0, 1);
    node.mAttenuationLinear = 0.5f;
    pull(node, "out");
    Light* light = node.getLight();
    ASSERT_NE(nullptr, light);
    EXPECT_EQ(Light::LT_POINT, light->getType());
    EXPECT_EQ(1000.0f, light->getAttenuationRange());
    EXPECT_EQ(0.5f, light->getAttenuationLinear());
    EXPECT_EQ(ColourValue(1, 0, 0, 1), light->getDiffuseColour());
    EXPECT_EQ(Vector3(1, 2, 3), light->getParentSceneNode()->getPosition());
    EXPECT_EQ(light, SceneObjectPlug::movable(node.mOut));

    Ext::AdapterTable::clear();
    Root::getSingleton().destroySceneManager(scene);
    scene = nullptr;
    EXPECT_EQ(nullptr, node.getLight());
    // No scene any more: nothing made, nothing touched.
    node.setOutputsDirty(nullptr);
    pull(node, "out");
    EXPECT_EQ(nullptr, node.getLight());
}
