#pragma once
// The first map picture on the real engine: "Blank.s2d" loaded by the 2D operator with the
// scene canvas renderer over a plain background, static images on the merged layer "props",
// and the window's pixels read back at scene pixels.
#include "SceneWindowFixture.h"

#include "engine/canvas/sprite/ISprite.h"
#include "engine/display/operator/IProgress.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/navigator/IScene2DNavigator.h"
#include "engine/scene2d/resource/IObjectResourceManager.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"
#include "engine/scene2d/scene/Scene2D.h"

#include <OgreColourValue.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class FirstPictureFixture : public SceneWindowFixture
{
public:
    // The plain background colour of loadBlank.
    static const Ogre::ColourValue& background()
    {
        static const Ogre::ColourValue colour(0.5f, 0.5f, 0.0f, 1.0f);
        return colour;
    }

protected:
    void SetUp() override
    {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_operator = dynamic_cast<Ogre::Scene2DOperator*>(m_layer->getScene2DOperator());
        ASSERT_NE(m_operator, nullptr);
        m_manager = Ogre::Renderer::getSingletonPtr()->getSceneManager();
    }

    void TearDown() override
    {
        m_images.clear();
        if (m_operator)
            m_operator->unloadScene();
        SceneWindowFixture::TearDown();
    }

    // A texture of one colour.
    static void plainTexture(const std::string& name, int width, int height, const Ogre::ColourValue& colour)
    {
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            name, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, width, height, 0, Ogre::PF_BYTE_RGBA);
        Ogre::Image image(Ogre::PF_BYTE_RGBA, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setColourAt(colour, x, y, 0);
        texture->getBuffer()->blitFromMemory(image.getPixelBox());
    }

    // A 100 by 100 static image instance on a layer, its bottom centre at a scene pixel; its
    // depth key comes back.
    std::int32_t image(const std::string& name, const Ogre::ColourValue& colour, const Ogre::Vector2& pixel,
                       const char* layer = "props")
    {
        using Ogre::TOgreName;
        plainTexture(name + ".png", 100, 100, colour);
        Ogre::ResourcePtr made = Ogre::IObjectResourceManager::getSingletonPtr()->createManual(
            TOgreName("StaticImageObjectResource." + name), TOgreName("StaticImageObjectResource"));
        auto& resource = static_cast<Ogre::StaticImageObjectResource&>(*made);
        resource.setTextureName(TOgreName(name + ".png"));
        resource.setAnchor(Ogre::Vector2(-50, 0));
        resource.setSceneBlendType(Ogre::SBT_TRANSPARENT_ALPHA);
        m_images.emplace_back(
            new Ogre::StaticImageObjectInstance(TOgreName(name), TOgreName("StaticImageObjectResource." + name)));
        Ogre::StaticImageObjectInstance& instance = *m_images.back();
        instance.setLayerName(TOgreName(layer));
        instance.setPixelPosition(pixel);
        instance.setScene(m_operator->getScene());
        EXPECT_TRUE(instance.initialise());
        EXPECT_EQ(instance.getSprites().size(), 1u);
        return instance.getSprites().empty() ? 0 : instance.getSprites()[0]->getZOrder();
    }

    // Where a figure 3 units tall, centred on its node, stands on the ground at a scene pixel.
    Ogre::Vector3 standing(const Ogre::Vector2& pixel) const
    {
        const Ogre::Vector2 ground = m_operator->getScene()->getCoordinate()->pixelToWorld(pixel);
        return Ogre::Vector3(ground.x, 1.5f, ground.y);
    }

    void place(Ogre::MovableObject* object, const Ogre::Vector2& pixel)
    {
        object->getParentSceneNode()->setPosition(standing(pixel));
    }

    // The window pixel of a scene pixel with the view centred on m_centre.
    Ogre::ColourValue at(const Ogre::Image& image, const Ogre::Vector2& scenePixel) const
    {
        const int x = int(scenePixel.x - m_centre.x + kWidth / 2.0f);
        const int y = int(kHeight / 2.0f - (scenePixel.y - m_centre.y));
        return image.getColourAt(x, y, 0);
    }

    static bool near(const Ogre::ColourValue& a, const Ogre::ColourValue& b)
    {
        return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f;
    }

    // "Blank.s2d" with the plain background, the view centred on m_centre.
    void loadBlank(Ogre::IProgress* progress)
    {
        using Ogre::Vector3;
        m_operator->setProgress(progress);
        const float none = std::numeric_limits<float>::max();
        m_operator->loadScene(Ogre::TOgreName("Blank.s2d"), Vector3(none, none, none));
        ASSERT_NE(m_operator->getScene(), nullptr);
        ASSERT_EQ(m_operator->getScene()->getRendererKind(), Ogre::Scene2D::RENDERER_SCENE);
        plainTexture("FirstPictureBackground.png", 16, 16, background());
        m_operator->addBackground(Ogre::TOgreName("FirstPictureBackground.png"), 0, 0);
        m_operator->setCameraPosition(Vector3::ZERO, true, true);
        Ogre::IScene2DNavigator* navigator = m_operator->getScene()->getNavigator();
        navigator->setPosition(m_operator->getScene()->getCoordinate()->pixelToWorld(m_centre), nullptr);
    }

    Ogre::Scene2DOperator* m_operator = nullptr;
    Ogre::SceneManager* m_manager = nullptr;
    Ogre::Vector2 m_centre{512, 400};
    std::vector<std::unique_ptr<Ogre::StaticImageObjectInstance>> m_images;
};
