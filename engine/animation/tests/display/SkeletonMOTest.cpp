#include "../EntityTestSupport.h"
#include "KorvTestPath.h"

#include "engine/animation/display/SceneNodeMovableObject.h"
#include "engine/animation/display/SceneNodeMovableObjectAdapter.h"
#include "engine/animation/display/SkeletonMO.h"
#include "engine/animation/display/SkeletonMOAdapter.h"
#include "engine/core/property/PropertySet.h"
#include "engine/render/mesh/MeshSerializer.h"
#include "engine/animation/skeleton/SkeletonInstance.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

namespace
{
// A one-bone skeleton resource.
struct OneBoneLoader : Ogre::ManualResourceLoader
{
    void loadResource(Ogre::Resource* resource) override
    {
        static_cast<Ogre::Skeleton*>(resource)->createBone("Only", 0);
    }
};

struct SkeletonDisplayFixture : ::testing::Test
{
    void SetUp() override
    {
        AnimTest::ensureMeshSupport();
        static bool located = [] {
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(std::string(KORV_DATA_DIR) + "/media/core", "FileSystem",
                                                                           "General");
            return true;
        }();
        (void)located;
        scene = Ogre::Root::getSingleton().createSceneManager();
    }
    void TearDown() override
    {
        for (Ogre::Entity* entity : entities)
            scene->destroyEntity(entity);
        Ogre::Root::getSingleton().destroySceneManager(scene);
    }
    // An entity of a mesh skinned by the named skeleton resource, with its tree record.
    Ogre::Ext::SkeletonInstance* instanceOf(const std::string& meshName)
    {
        Ogre::Entity* entity = scene->createEntity(meshName);
        entities.push_back(entity);
        records.emplace_back(new Ogre::Ext::SkeletonInstance);
        records.back()->setSkeleton(entity->getSkeleton());
        entity->getSkeleton()->_updateTransforms();
        return records.back().get();
    }
    Ogre::SkeletonMO* display(const std::string& name)
    {
        return static_cast<Ogre::SkeletonMO*>(scene->createMovableObject(name, Ogre::SkeletonMO::TYPE_NAME));
    }

    Ogre::SceneManager* scene = nullptr;
    std::vector<Ogre::Entity*> entities;
    std::vector<std::unique_ptr<Ogre::Ext::SkeletonInstance>> records;
};

TEST_F(SkeletonDisplayFixture, OneBoneGetsOneJointOneAxisAndNoLink)
{
    static OneBoneLoader loader;
    Ogre::SkeletonManager::getSingleton().create("one.skeleton", "General", true, &loader);
    Ogre::MeshPtr mesh = AnimTest::makePartsMesh("onebone.mesh", {"part"}, false);
    mesh->setSkeletonName("one.skeleton");

    Ogre::SkeletonMO* shown = display("bones");
    shown->setSkeleton(instanceOf("onebone.mesh"));
    ASSERT_EQ(shown->getBoneEntities().size(), 1u);
    const Ogre::SkeletonMO::BoneEntity& record = shown->getBoneEntities()[0];
    ASSERT_NE(record.ankle, nullptr);
    ASSERT_NE(record.axis, nullptr);
    EXPECT_EQ(record.ankle->getName(), "bones_Ankle_Only");
    EXPECT_EQ(record.axis->getName(), "bones_Axis_Only");
    EXPECT_EQ(record.axis->getMesh()->getName(), "axes.mesh");
    EXPECT_TRUE(record.children.empty());
    scene->destroyMovableObject(shown);
}

TEST_F(SkeletonDisplayFixture, TheBundledAxesModelIsInAFormatTheEngineReads)
{
    struct NoLoader : Ogre::ManualResourceLoader
    {
        void loadResource(Ogre::Resource*) override {}
    };
    static NoLoader loader;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("axes_engine_read", "General", &loader);
    mesh->load();
    Ogre::DataStreamPtr file = Ogre::ResourceGroupManager::getSingleton().openResource("axes.mesh", "General");
    Ogre::Ext::MeshSerializer().importMesh(file, mesh.get());
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    EXPECT_EQ(mesh->getSubMesh(0)->vertexData->vertexCount, 108u); // three boxes of 36 corners
    Ogre::MeshManager::getSingleton().remove(mesh);
}

TEST_F(SkeletonDisplayFixture, EveryChildGetsALinkAndTheBoxHoldsTheJoints)
{
    AnimTest::makePartsMesh("chain.mesh", {"body"}, true);
    Ogre::SkeletonMO* shown = display("chain");
    shown->setSkeleton(instanceOf("chain.mesh"));
    const auto& records = shown->getBoneEntities();
    ASSERT_EQ(records.size(), 6u);
    std::size_t links = 0;
    for (const auto& record : records)
        links += record.children.size();
    EXPECT_EQ(links, 5u); // a chain of six bones
    ASSERT_EQ(records[0].children.size(), 1u);
    EXPECT_EQ(records[0].children[0].entity->getName(), "chain_Bone_Root_Child_Spine");
    EXPECT_EQ(shown->getBoundingBox().getMinimum(), Ogre::Vector3(0, 0, 0));
    EXPECT_EQ(shown->getBoundingBox().getMaximum(), Ogre::Vector3(2, 3, 0));

    // Placed at the camera's notice: the joint where its bone is, under the parent node.
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(10, 0, 0));
    node->attachObject(shown);
    node->_update(true, false);
    Ogre::Camera* camera = scene->createCamera("eye");
    scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(10, 0, 20))->attachObject(camera);
    shown->setFixSize(false);
    shown->_notifyCurrentCamera(camera);
    EXPECT_EQ(records[3].ankleNode->_getDerivedPosition(), Ogre::Vector3(10, 3, 0));
    EXPECT_EQ(records[3].ankleNode->_getDerivedScale(), Ogre::Vector3(0.1f));
    EXPECT_FLOAT_EQ(records[0].children[0].node->getScale().z, 1.0f);

    // With fix size the joints grow with the distance.
    shown->setFixSize(true);
    shown->_notifyCurrentCamera(camera);
    const Ogre::Real near = records[0].ankleNode->getScale().x;
    camera->getParentSceneNode()->setPosition(10, 0, 40);
    camera->getParentSceneNode()->_update(true, false);
    shown->_notifyCurrentCamera(camera);
    EXPECT_NEAR(records[0].ankleNode->getScale().x, 2 * near, 1e-4f);

    shown->setSkeleton(nullptr);
    EXPECT_TRUE(shown->getBoneEntities().empty());
    EXPECT_FALSE(scene->hasEntity("chain_Ankle_Root"));
    scene->destroyMovableObject(shown);

    // The joint sphere outlives the display that made it: reloading it needs no display.
    Ogre::MeshPtr sphere = Ogre::MeshManager::getSingleton().getByName("BoneAnkle", "General");
    ASSERT_TRUE(sphere);
    sphere->reload();
    EXPECT_EQ(sphere->getNumSubMeshes(), 1u);
    EXPECT_EQ(sphere->getSubMesh(0)->vertexData->vertexCount, 36u); // 6 rings of 6 points
}

TEST_F(SkeletonDisplayFixture, TheDisplaysAreReflected)
{
    Ogre::SkeletonMO* shown = display("reflected");
    Ogre::Ext::SkeletonMOAdapter* adapter = Ogre::Ext::SkeletonMOAdapter::of(shown);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(Ogre::Ext::SkeletonMOAdapter::of(shown), adapter);
    Ogre::PropertySet* set = adapter->getPropertySet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getClassName().toString(), "SkeletonMO");
    const char* keys[] = {"DisplayAnkle", "DisplayAxis", "DisplayChild", "FixSize"};
    bool (Ogre::SkeletonMO::*flags[])() const = {&Ogre::SkeletonMO::getDisplayAnkle, &Ogre::SkeletonMO::getDisplayAxis,
                                                 &Ogre::SkeletonMO::getDisplayChild, &Ogre::SkeletonMO::getFixSize};
    for (int i = 0; i < 4; ++i)
    {
        Ogre::Property* property = set->findProperty(Ogre::TOgreName(keys[i]));
        ASSERT_NE(property, nullptr) << keys[i];
        property->fromString("false", static_cast<char*>(adapter->getPropertyBase()) + property->getOffset());
        EXPECT_FALSE((shown->*flags[i])()) << keys[i];
    }
    EXPECT_NE(set->findProperty(Ogre::TOgreName("AnkleMaterial")), nullptr);
    EXPECT_NE(set->findProperty(Ogre::TOgreName("ChildMaterial")), nullptr);
    scene->destroyMovableObject(shown);

    Ogre::SceneNodeMovableObject proxy("proxy");
    Ogre::Ext::SceneNodeMovableObjectAdapter* proxyAdapter = Ogre::Ext::SceneNodeMovableObjectAdapter::of(&proxy);
    ASSERT_NE(proxyAdapter, nullptr);
    EXPECT_NE(proxyAdapter->getPropertySet()->findProperty(Ogre::TOgreName("AttachSceneNode")), nullptr);
}
} // namespace
