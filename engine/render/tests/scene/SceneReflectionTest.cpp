#include "engine/render/scene/CameraAdapter.h"
#include "engine/render/scene/MeshAdapter.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/render/scene/SceneManager.h"

#include "../ReflectionTestSupport.h"

#include <OgreCamera.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreStaticGeometry.h>

using namespace Ogre;

namespace
{
class SceneReflection : public RenderTest::RenderFixture
{
protected:
    Ext::SceneManager manager{"reflect"};
    Camera* camera = manager.createCamera("cam");
};

TEST_F(SceneReflection, OrthoSizeIsWidthAndHeight)
{
    camera->setOrthoWindowHeight(10);
    camera->setAspectRatio(1.5f);
    Ext::MovableObjectAdapter* adapter = Ext::MovableObjectAdapter::of(camera);
    ASSERT_NE(dynamic_cast<Ext::CameraAdapter*>(adapter), nullptr);
    EXPECT_EQ(get(adapter, "OrthoSize"), "15 10");
    set(adapter, "OrthoSize", "20 10");
    EXPECT_FLOAT_EQ(camera->getAspectRatio(), 2.0f);
    std::string height;
    ASSERT_TRUE(adapter->getPropertyByPath("OrthoSize.Height", height));
    EXPECT_EQ(height, "10");
    ASSERT_TRUE(adapter->setPropertyByPath("OrthoSize.Width", "30"));
    EXPECT_FLOAT_EQ(camera->getAspectRatio(), 3.0f);
    EXPECT_EQ(get(adapter, "name"), "cam");
    EXPECT_EQ(get(adapter, "ProjectType"), "PT_PERSPECTIVE");
}

TEST_F(SceneReflection, ZeroDirectionIsIgnored)
{
    Ext::CameraAdapter* adapter = Ext::CameraAdapter::of(camera);
    set(adapter, "Direction", "1 0 0");
    const std::string before = get(adapter, "Direction");
    set(adapter, "Direction", "0 0 0");
    EXPECT_EQ(get(adapter, "Direction"), before);
}

TEST_F(SceneReflection, EngineStaticGeometryIsListedByName)
{
    StaticGeometry* geometry = manager.createEngineStaticGeometry("batch");
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(manager.getEngineStaticGeometry("batch"), geometry);
    EXPECT_THROW(manager.createEngineStaticGeometry("batch"), Ogre::Exception);
    EXPECT_EQ(manager.getEngineStaticGeometries().size(), 1u);
    manager.destroyEngineStaticGeometry("batch");
    EXPECT_EQ(manager.getEngineStaticGeometry("batch"), nullptr);
}

TEST_F(SceneReflection, MeshListsItsSubMeshes)
{
    MeshPtr mesh = MeshManager::getSingleton().createManual("box.mesh", RGN_DEFAULT);
    mesh->createSubMesh("body");
    mesh->createSubMesh("head");
    mesh->setSkeletonName("box.skeleton");
    Ext::MeshAdapter* adapter = Ext::MeshAdapter::of(mesh.get());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->mSubMeshes.size(), 2u);
    EXPECT_EQ(adapter->mSubMeshNames.at(TOgreName("head")), 1);
    EXPECT_EQ(get(adapter, "SkeletonName"), "box.skeleton");
    EXPECT_EQ(adapter->getPropertySet()->getBaseClassName(), TOgreName("Resource"));
    Ext::AdapterTable::dropGroup(mesh.get());
    // OGRE frees the sub-meshes of a mesh it loaded only.
    mesh->destroySubMesh(1);
    mesh->destroySubMesh(0);
    MeshManager::getSingleton().remove(mesh);
}

TEST_F(SceneReflection, MovableObjectProperties)
{
    ManualObject* object = manager.createManualObject("thing");
    Ogre::SceneNode* node = manager.getRootSceneNode()->createChildSceneNode("holder");
    node->attachObject(object);
    Ext::MovableObjectAdapter* adapter = Ext::MovableObjectAdapter::of(object);
    EXPECT_EQ(get(adapter, "name"), "thing");
    EXPECT_EQ(get(adapter, "parent").rfind("SceneNode,", 0), 0u);
    set(adapter, "Visible", "false");
    EXPECT_FALSE(object->getVisible());
    Ext::AdapterTable::drop(object);
}
} // namespace
