#include "../EntityTestSupport.h"
#include "GlAnimationEnvironment.h"

#include "engine/animation/display/SkeletonMO.h"
#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/animation/helper/EntityHelper.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/animation/tree/AnimNodeSkeleton.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreGpuProgramManager.h>
#include <OgreManualObject.h>
#include <OgrePass.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

using Ogre::EntityHelper;
using Ogre::TOgreName;

namespace
{
// Keeps the centre pixel of every frame drawn, read before the buffers swap.
struct CentrePixel : Ogre::RenderTargetListener
{
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override
    {
        Ogre::PixelBox box(64, 64, 1, Ogre::PF_BYTE_RGBA, pixels);
        event.source->copyContentsToMemory(box, box);
        const Ogre::uint8* centre = pixels + (32 * 64 + 32) * 4;
        colour = Ogre::ColourValue(centre[0] / 255.0f, centre[1] / 255.0f, centre[2] / 255.0f);
    }
    Ogre::uint8 pixels[64 * 64 * 4];
    Ogre::ColourValue colour;
};

struct GlSceneFixture : ::testing::Test
{
    void SetUp() override
    {
        scene = Ogre::Root::getSingleton().createSceneManager();
        scene->setAmbientLight(Ogre::ColourValue::Black);
        camera = scene->createCamera("eye");
        camera->setNearClipDistance(0.1f);
        scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0.5f, 0.5f, 3))->attachObject(camera);
        viewport = AnimTest::GlAnimationEnvironment::window()->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue::Red);
        AnimTest::GlAnimationEnvironment::window()->addListener(&pixel);
    }
    void TearDown() override
    {
        AnimTest::GlAnimationEnvironment::window()->removeListener(&pixel);
        AnimTest::GlAnimationEnvironment::window()->removeAllViewports();
        for (Ogre::Entity* entity : entities)
            EntityHelper::destroyEntity(entity);
        Ogre::Root::getSingleton().destroySceneManager(scene);
    }
    Ogre::Entity* show(const std::string& name, const std::string& mesh)
    {
        Ogre::Entity* entity = scene->createEntity(name, mesh);
        entities.push_back(entity);
        scene->getRootSceneNode()->attachObject(entity);
        return entity;
    }
    void frame() { ASSERT_TRUE(Ogre::Root::getSingleton().renderOneFrame()); }

    Ogre::SceneManager* scene = nullptr;
    Ogre::Camera* camera = nullptr;
    Ogre::Viewport* viewport = nullptr;
    CentrePixel pixel;
    std::vector<Ogre::Entity*> entities;
};


TEST_F(GlSceneFixture, ATreeDrivenEntityIsDrawnInItsTreesPose)
{
    if (!Ogre::AnimTreeResourceManager::getSingletonPtr()->getTree(TOgreName("RunTree")))
        AnimTest::registerRunTree("RunTree");
    AnimTest::makePartsMesh("runner.mesh", {"body"}, true);
    Ogre::Entity* runner = show("runner", "runner.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(runner);
    helper->setAnimTreeName(TOgreName("RunTree"));
    ASSERT_NE(helper->getAnimEntity(), nullptr);
    auto* leaf = Ogre::AnimNodeSkeleton::castFrom(helper->getAnimEntity()->getRoot()->getInput(0));
    ASSERT_NE(leaf, nullptr);
    leaf->play();
    helper->getAnimEntity()->update(2.0f);
    // Nothing moves the bones before the entity is drawn.
    EXPECT_NEAR(runner->getSkeleton()->getBone("Spine")->getPosition().y, 1.0f, 1e-4f);
    frame();
    EXPECT_NEAR(runner->getSkeleton()->getBone("Spine")->getPosition().y, 3.0f, 1e-4f);
    EXPECT_NEAR(runner->getSkeleton()->getBone("Spine")->_getDerivedPosition().y, 3.0f, 1e-4f);
}

TEST_F(GlSceneFixture, AHalfTransparentEntityBlendsWithWhatIsBehind)
{
    Ogre::MaterialPtr white = Ogre::MaterialManager::getSingleton().create("GlWhite", "General");
    Ogre::Pass* pass = white->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(true);
    pass->setSelfIllumination(Ogre::ColourValue::White);
    pass->setDiffuse(Ogre::ColourValue::White);
    Ogre::ManualObject quad("quad");
    quad.begin("GlWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, "General");
    const Ogre::Vector3 corners[4] = {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}};
    for (const Ogre::Vector3& corner : corners)
    {
        quad.position(corner);
        quad.normal(Ogre::Vector3::UNIT_Z);
    }
    quad.quad(0, 1, 2, 3);
    quad.end();
    quad.convertToMesh("wall.mesh", "General");
    Ogre::Entity* wall = show("wall", "wall.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(wall);
    helper->getCloneMaterial(wall->getSubEntity(0));

    frame();
    EXPECT_NEAR(pixel.colour.g, 1.0f, 0.02f) << "opaque white";
    helper->setTransparency(0.5f);
    frame();
    frame();
    EXPECT_NEAR(pixel.colour.r, 1.0f, 0.02f);
    EXPECT_NEAR(pixel.colour.g, 0.5f, 0.03f);
    EXPECT_NEAR(pixel.colour.b, 0.5f, 0.03f);
    helper->setTransparency(1.0f);
    frame();
    frame();
    EXPECT_NEAR(pixel.colour.g, 1.0f, 0.02f) << "opaque again";
}

TEST_F(GlSceneFixture, TheSilhouetteTechniqueCompilesItsPrograms)
{
    AnimTest::makePartsMesh("outlined.mesh", {"body"}, false);
    Ogre::Entity* outlined = show("outlined", "outlined.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(outlined);
    helper->getCloneMaterial(outlined->getSubEntity(0));
    helper->buildSilhouetteTechniques();
    ASSERT_TRUE(helper->hasSilhouette());
    Ogre::MaterialPtr material = outlined->getSubEntity(0)->getMaterial();
    Ogre::Technique* outline = material->getTechnique(material->getNumTechniques() - 1);
    EXPECT_EQ(outline->getSchemeName(), "ImageSilhouette");
    ASSERT_TRUE(outline->getPass(0)->hasVertexProgram());
    EXPECT_EQ(outline->getPass(0)->getVertexProgramName(), "ImageSilhouette_VS");
    EXPECT_EQ(outline->getPass(0)->getFragmentProgramName(), "ImageSilhouette_PS");
    EXPECT_FALSE(outline->getPass(0)->getVertexProgram()->hasCompileError());
    EXPECT_FALSE(outline->getPass(0)->getFragmentProgram()->hasCompileError());
    viewport->setMaterialScheme("ImageSilhouette");
    camera->getParentSceneNode()->setPosition(0.25f, 0.25f, 3); // inside the triangle
    frame();
    EXPECT_GT(pixel.colour.g, 0.9f) << "the outline mask draws white";
    helper->removeSilhouette();
    EXPECT_FALSE(helper->hasSilhouette());
}

TEST_F(GlSceneFixture, SubEntityTexturesChangeOnlyTheEntitysCopy)
{
    Ogre::MaterialPtr source = Ogre::MaterialManager::getSingleton().create("GlTextured", "General");
    source->getTechnique(0)->getPass(0)->createTextureUnitState();
    AnimTest::makePartsMesh("textured.mesh", {"cloak"}, false, "GlTextured");
    Ogre::Entity* cloaked = show("cloaked", "textured.mesh");
    EntityHelper* helper = EntityHelper::getEntityHelper(cloaked);
    EXPECT_FALSE(helper->setSubEntityTextureByName("cloak", "", false, -1, 0));
    ASSERT_TRUE(helper->setSubEntityTexture(cloaked->getSubEntity(0), "tex_not_found.dds", true, -1, 0));
    Ogre::Pass* pass = cloaked->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
    EXPECT_NE(cloaked->getSubEntity(0)->getMaterial(), source);
    EXPECT_EQ(pass->getTextureUnitState(0)->getTextureName(), "tex_not_found.dds");
    EXPECT_EQ(pass->getAlphaRejectFunction(), Ogre::CMPF_GREATER);
    EXPECT_EQ(pass->getAlphaRejectValue(), 125);
    EXPECT_EQ(source->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), "");
    EXPECT_FALSE(helper->setSubEntityTexture(cloaked->getSubEntity(0), "tex_not_found.dds", false, 2, 0));
    frame();
}

TEST_F(GlSceneFixture, TheSkeletonDisplayDrawsItsJointsInTheirColour)
{
    AnimTest::makePartsMesh("shown.mesh", {"body"}, true);
    Ogre::Entity* body = scene->createEntity("shown_body", "shown.mesh"); // not drawn itself
    entities.push_back(body);
    body->getSkeleton()->_updateTransforms();
    Ogre::Ext::SkeletonInstance record;
    record.setSkeleton(body->getSkeleton());
    auto* bones = static_cast<Ogre::SkeletonMO*>(scene->createMovableObject("bones", Ogre::SkeletonMO::TYPE_NAME));
    bones->setSkeleton(&record);
    bones->setFixSize(false);
    scene->getRootSceneNode()->attachObject(bones);
    camera->getParentSceneNode()->setPosition(0, 0, 0.3f); // right before the root joint
    frame();
    EXPECT_NEAR(pixel.colour.r, 1.0f, 0.02f);
    EXPECT_NEAR(pixel.colour.g, 1.0f, 0.02f) << "the joint, not the red background";
    EXPECT_NEAR(pixel.colour.b, 0.0f, 0.02f);
    scene->destroyMovableObject(bones);
}
} // namespace
