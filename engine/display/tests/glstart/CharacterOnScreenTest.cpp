// A character made through the display layer's manager wrapper, on screen: frames of the
// renderer move it, and its depth against a sprite decides what is seen.
#include "ClientWindowFixture.h"
#include "../FakeEObject.h"

#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"
#include "engine/display/wrapper/IModelViewWrapper.h"

#include <OgreCamera.h>
#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace DisplayTest;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace
{
// Unlit, one colour on both faces.
void flatColour(const std::string& name, const Ogre::ColourValue& colour)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, "General");
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setCullingMode(Ogre::CULL_NONE);
    pass->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT,
                                                         colour);
}

class CharacterOnScreenTest : public ClientWindowFixture
{
protected:
    void SetUp() override
    {
        ClientWindowFixture::SetUp();
        ASSERT_TRUE(start());
    }

    // Counts pixels of the view's centre whose colour is near the given one.
    int pixelsNear(const Ogre::ColourValue& colour)
    {
        Ogre::IRenderer* renderer = m_layer->getRenderer();
        renderer->beginScreenCapture();
        const Ogre::ScreenCapture shot = renderer->captureScreen(0, 0, 320, 240, "png");
        EXPECT_FALSE(shot.empty());
        Ogre::DataStreamPtr stream(
            new Ogre::MemoryDataStream(const_cast<char*>(shot.bytes.data()), shot.bytes.size()));
        Ogre::Image image;
        image.load(stream, "png");
        int count = 0;
        for (std::uint32_t y = 100; y < 140; ++y)
            for (std::uint32_t x = 140; x < 180; ++x)
            {
                const Ogre::ColourValue c = image.getColourAt(x, y, 0);
                count += std::fabs(c.r - colour.r) + std::fabs(c.g - colour.g) + std::fabs(c.b - colour.b) < 0.2f;
            }
        return count;
    }
};
} // namespace

TEST_F(CharacterOnScreenTest, TheCharacterMovesBehindAndInFrontOfASprite)
{
    Ogre::IModelViewManagerWrapper* characters = m_layer->getModelViewManagerWrapper();
    ASSERT_NE(characters, nullptr);
    Ogre::SceneManager* scene = characters->getSceneManager();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene, Ogre::Renderer::getSingletonPtr()->getSceneManager());

    // Without scene objects every model is refused, as the pages expect.
    EXPECT_THROW(characters->createCharacter(Ogre::TOgreName("hero"), Ogre::TOgreName("hero.mesh"), 1),
                 Ogre::InvalidParametersException);
    EXPECT_EQ(m_log.count("资源[hero.mesh]载入失败"), 1);

    const Ogre::ColourValue white(1, 1, 1), red(1, 0, 0);
    flatColour("CharacterWhite", white);
    flatColour("SpriteRed", red);
    EObjectTest::FakeObject model;
    model.entity = scene->createEntity("heroBody", Ogre::SceneManager::PT_CUBE);
    model.entity->setMaterialName("CharacterWhite");
    NiceMock<EObjectTest::MockLoader> loader;
    ON_CALL(loader, createEntityObject("hero.mesh")).WillByDefault(Return(&model));
    Ogre::IModelViewWrapper* hero =
        characters->createCharacter(Ogre::TOgreName("hero"), Ogre::TOgreName("hero.mesh"), 1);
    ASSERT_NE(hero, nullptr);
    // Placed by hand, as the pages place theirs: a new character falls in move mode 0,
    // and here is no ground to land on.
    hero->setMoveMode(2, 0.0f);
    model.complete();
    ASSERT_TRUE(hero->isModelLoaded());

    // Sprite A: a red card across the view at depth 0.
    Ogre::ManualObject* sprite = scene->createManualObject("spriteA");
    sprite->begin("SpriteRed", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    sprite->position(-3, -3, 0);
    sprite->position(3, -3, 0);
    sprite->position(3, 3, 0);
    sprite->position(-3, 3, 0);
    sprite->quad(0, 1, 2, 3);
    sprite->end();
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(sprite);
    Ogre::Camera* camera = m_layer->getCamera();
    camera->getParentSceneNode()->setPosition(0, 0, 10);
    camera->getParentSceneNode()->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    camera->setNearClipDistance(0.1f);

    // The cube (100 units a side) shrunk to 2 units.
    hero->setScale(Ogre::Vector3(0.02f));
    hero->setPosition(Ogre::Vector3(0, 0, -3));
    m_layer->getRenderer()->renderOneFrame();
    m_layer->getRenderer()->renderOneFrame();
    EXPECT_EQ(pixelsNear(white), 0);
    EXPECT_GT(pixelsNear(red), 1000);

    hero->setPosition(Ogre::Vector3(0, 0, 3));
    m_layer->getRenderer()->renderOneFrame();
    EXPECT_GT(pixelsNear(white), 1000);
    EXPECT_EQ(characters->getModelViewCount(), 1);

    characters->destroyModelView(hero);
    m_layer->getRenderer()->renderOneFrame(); // the flush
    EXPECT_EQ(characters->getModelViewCount(), 0);
    EXPECT_EQ(pixelsNear(white), 0);
    EXPECT_FALSE(scene->hasSceneNode("ModelView_hero"));
}
