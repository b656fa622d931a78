// Own program: mask names come from a counter of the process.
#include "../block/SceneStub.h"

#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"

#include <gtest/gtest.h>

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

namespace
{
using Ogre::TOgreName;

TEST(LayerMask, MasksAreNumberedAndTakenDown)
{
    SceneFixture fixture;
    // Setting the mask texture asks for the texture; no render system runs here.
    Ogre::DefaultTextureManager textures;
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    materials.create("LayerMask", Ogre::RGN_DEFAULT)->getTechnique(0)->getPass(0)->createTextureUnitState();
    Ogre::LayerManager manager(&fixture.scene);
    fixture.scene.layers = &manager;
    manager.CreateLayer(TOgreName("a"));
    manager.CreateLayer(TOgreName("b"));
    auto* a = static_cast<Ogre::Layer*>(manager.getLayer(0));
    auto* b = static_cast<Ogre::Layer*>(manager.getLayer(1));

    a->setMask(TOgreName("maskA.png"));
    b->setMask(TOgreName("maskB.png"));
    EXPECT_EQ(a->getMaskObjectName(), TOgreName("MaskObject0"));
    EXPECT_EQ(b->getMaskObjectName(), TOgreName("MaskObject1"));
    ASSERT_TRUE(fixture.manager->hasManualObject("MaskObject0"));
    Ogre::ManualObject* object = fixture.manager->getManualObject("MaskObject0");
    EXPECT_EQ(object->getQueryFlags(), 0x80000u);
    EXPECT_EQ(object->getNumSections(), 1u);
    Ogre::MaterialPtr clone = materials.getByName("MaskObject0 Material", Ogre::RGN_DEFAULT);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), "maskA.png");

    Ogre::Renderable* geometry = nullptr;
    Ogre::Pass* pass = nullptr;
    ASSERT_TRUE(a->getMaskGeometry(geometry, pass));
    EXPECT_EQ(geometry, object->getSection(0));
    EXPECT_EQ(pass, clone->getTechnique(0)->getPass(0));

    a->setMask(TOgreName());
    EXPECT_FALSE(a->getMaskGeometry(geometry, pass));
    EXPECT_EQ(geometry, nullptr);
    EXPECT_FALSE(a->hasMask());
    EXPECT_FALSE(fixture.manager->hasManualObject("MaskObject0"));
    EXPECT_FALSE(materials.resourceExists("MaskObject0 Material", Ogre::RGN_DEFAULT));

    // Unloading takes the mask object down and keeps the texture for the next prepare.
    b->unload();
    EXPECT_FALSE(fixture.manager->hasManualObject("MaskObject1"));
    EXPECT_EQ(b->getMaskTexture(), TOgreName("maskB.png"));
    manager.prepare();
    EXPECT_EQ(b->getMaskObjectName(), TOgreName("MaskObject2"));
}
} // namespace
