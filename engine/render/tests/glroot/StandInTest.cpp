#include "GLRootFixture.h"

#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/staticgeom/StaticGeometry.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSubMesh.h>
#include <OgreTextureManager.h>

namespace
{
using RenderTest::GLRoot;

class StandInTest : public RenderTest::GLWindowTest
{
protected:
    // A one-triangle mesh whose only sub-mesh names the material; read from a file, the
    // mesh's side record also keeps the name.
    Ogre::MeshPtr triangleMesh(Ogre::SceneManager* scene, const std::string& name, const std::string& material,
                               bool fromFile = true)
    {
        Ogre::ManualObject* manual = scene->createManualObject();
        manual->begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
        manual->position(0, 0, 0);
        manual->position(1, 0, 0);
        manual->position(0, 1, 0);
        manual->triangle(0, 1, 2);
        manual->end();
        Ogre::MeshPtr mesh = manual->convertToMesh(name);
        scene->destroyManualObject(manual);
        // As a mesh file names it: OGRE keeps no material when the name is unknown.
        mesh->getSubMesh(0)->setMaterialName(material);
        if (fromFile)
            Ogre::Ext::MeshAdditions::of(*mesh).subMesh(0).mMaterialName = material;
        return mesh;
    }
};

TEST_F(StandInTest, MissingImageFilesAreReadFromTheDDSStandIn)
{
    GLRoot::addCoreData();
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    RenderTest::LogLines log;
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();

    // OGRE decodes by the name's extension: the PNG's stand-in is recognised as DDS.
    for (const char* name : {"missing.png", "missing.dds", "Missing.TGA"})
    {
        Ogre::TexturePtr texture = textures.load(name, Ogre::RGN_DEFAULT);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->getOrigin(), "tex_not_found.dds") << name;
        EXPECT_EQ(texture->getWidth(), 8u) << name;
        EXPECT_EQ(texture->getHeight(), 8u) << name;
        EXPECT_EQ(log.count(std::string("纹理打开失败：") + name + "，使用默认纹理代替"), 1) << name;
    }
    // A file that exists is read as itself.
    Ogre::TexturePtr own = textures.load("tex_not_found.dds", Ogre::RGN_DEFAULT);
    EXPECT_EQ(own->getOrigin(), "");
}

TEST_F(StandInTest, WithoutTheStandInTheMissingFileIsReported)
{
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    EXPECT_THROW(Ogre::TextureManager::getSingleton().load("missing.png", Ogre::RGN_DEFAULT),
                 Ogre::FileNotFoundException);
}

TEST_F(StandInTest, StaticGeometryDrawsMissingMaterialsWithTheCoreStandIn)
{
    GLRoot::addCoreData();
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    Ogre::SceneManager* scene = m_gl.root->createSceneManager();
    Ogre::MeshPtr lost = triangleMesh(scene, "lost", "Nowhere/Material");
    Ogre::MeshPtr kept = triangleMesh(scene, "kept", "BaseWhiteNoLighting");
    RenderTest::LogLines log;

    Ogre::Ext::StaticGeometry geometry(scene, "batch");
    geometry.addEntity(scene->createEntity(lost), Ogre::Vector3::ZERO);
    geometry.addEntity(scene->createEntity(kept), Ogre::Vector3::ZERO);
    geometry.addEntity(scene->createEntity(lost), Ogre::Vector3(5, 0, 0));
    geometry.build();

    const auto& queued = geometry.getQueuedMeshes();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].meshName, "lost");
    EXPECT_EQ(queued[0].materialName, "Core/mat_not_found");
    EXPECT_EQ(queued[1].materialName, "BaseWhiteNoLighting");
    EXPECT_EQ(queued[2].position, Ogre::Vector3(5, 0, 0));
    EXPECT_EQ(log.count("找不到材质:Nowhere/Material,将使用默认材质.请检查resource.cfg和材质文件!"), 1);
    EXPECT_EQ(log.count("找不到材质:lost#0"), 0);

    // Two materials, two buckets in the one region.
    auto regions = geometry.getRegionIterator();
    ASSERT_TRUE(regions.hasMoreElements());
    auto lods = regions.getNext()->getLODIterator();
    ASSERT_TRUE(lods.hasMoreElements());
    auto buckets = lods.getNext()->getMaterialIterator();
    std::set<std::string> names;
    while (buckets.hasMoreElements())
        names.insert(buckets.getNext()->getMaterialName());
    EXPECT_EQ(names, (std::set<std::string>{"Core/mat_not_found", "BaseWhiteNoLighting"}));
}

TEST_F(StandInTest, WithoutTheCoreMaterialStaticGeometryKeepsOgresDefaultAndSaysSo)
{
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    Ogre::SceneManager* scene = m_gl.root->createSceneManager();
    // Made in code, the mesh has no side record: its name and the index stand in.
    Ogre::MeshPtr lost = triangleMesh(scene, "lost", "Nowhere/Material", false);
    RenderTest::LogLines log;

    Ogre::Ext::StaticGeometry geometry(scene, "batch");
    geometry.addEntity(scene->createEntity(lost), Ogre::Vector3::ZERO);
    geometry.build();
    ASSERT_EQ(geometry.getQueuedMeshes().size(), 1u);
    EXPECT_EQ(geometry.getQueuedMeshes()[0].materialName, "BaseWhite");
    EXPECT_EQ(log.count("找不到材质:lost#0,也没有Core/mat_not_found,将使用BaseWhite"), 1);
}
} // namespace
