// Glyph pages on GL: the device textures the engine's factory makes, their upload and
// their refill after a reload.
#include "../../../render/tests/glroot/GLRootFixture.h"

#include "engine/canvas/font/CanvasTextSteps.h"
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/MemoryFontTexture.h"
#include "engine/canvas/font/OgreFontTexture.h"
#include "engine/canvas/font/Text3D.h"
#include "engine/render/target/RenderTargetListener.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"
#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreDataStream.h>
#include <OgreTextureManager.h>
#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
using Ogre::TOgreName;

class FontTextureGL : public RenderTest::GLWindowTest
{
protected:
    void SetUp() override
    {
        RenderTest::GLWindowTest::SetUp();
        std::filesystem::create_directory("config");
        // The engine root brings the engine's archives and resource locations.
        ASSERT_NE(Ogre::BaseResourceGroupManager::getSingletonPtr(), nullptr);
        Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation("/usr/share/fonts/truetype/wqy",
                                                                           "FileSystem");
        if (!Ogre::PropertySystem::getSingletonPtr())
            properties.reset(new Ogre::PropertySystem());
        Ogre::CanvasTextSteps::defineFontClasses();
        ASSERT_TRUE(Ogre::CanvasTextSteps::createFontSystem());
        Ogre::CanvasTextSteps::createFontManager();
    }
    void TearDown() override
    {
        Ogre::CanvasTextSteps::destroyFontManager();
        Ogre::CanvasTextSteps::destroyFontSystem();
        Ogre::CanvasTextSteps::removeFontClassDefinitions();
    }

    std::unique_ptr<Ogre::PropertySystem> properties;

    // The alpha of every pixel of a glyph's rectangle, from the page in memory or from
    // the GL texture.
    std::vector<Ogre::uint16> fromTexture(Ogre::IFontTexture& texture, const Ogre::Font::GlyphRecord& glyph)
    {
        const std::uint32_t w = glyph.right - glyph.left, h = glyph.bottom - glyph.top;
        std::vector<Ogre::uint16> pixels(w * h);
        texture.blitToMemory(Ogre::Box(glyph.left, glyph.top, 0, glyph.right, glyph.bottom, 1),
                             Ogre::PixelBox(w, h, 1, Ogre::PF_A4R4G4B4, pixels.data()));
        return pixels;
    }

};

TEST_F(FontTextureGL, PagesUploadIntoGLTexturesAndRefillAfterAReload)
{
    const std::string script = "CJK\n{\n type truetype\n source wqy-zenhei.ttc\n size 16\n}\n";
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("cjk.fontdef", const_cast<char*>(script.data()),
                                                          script.size(), false, true));
    Ogre::FontManager::getSingletonPtr()->parseScript(stream, "");
    Ogre::Font::FontPtr font = Ogre::FontManager::getSingletonPtr()->getFont(TOgreName("CJK"));
    ASSERT_NE(font, nullptr);
    font->load();
    Ogre::Font::GlyphRecord glyph;
    ASSERT_TRUE(font->findGlyph(0x6D4B, glyph)); // 测
    ASSERT_GT(glyph.right - glyph.left, 8);
    Ogre::TexturePtr texture = Ogre::Font::getGlyphTexture(glyph);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWidth(), 512u);
    EXPECT_EQ(texture->getFormat(), Ogre::PF_A4R4G4B4);

    Ogre::FreeTypeFontSystem& system = *Ogre::FreeTypeFontSystem::getInstance();
    ASSERT_EQ(system.getFontBuffers().size(), 1u);
    Ogre::FreeTypeFontBuffer& page = *system.getFontBuffers().front();
    system.updateFontTextures();
    EXPECT_FALSE(page.isDirty());
    const std::vector<Ogre::uint16> expected = fromTexture(*page.getMemoryTexture(), glyph);
    auto* device = Ogre::OgreFontTexture::castFrom(glyph.texture.get());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(fromTexture(*device, glyph), expected);
    int inked = 0;
    for (Ogre::uint16 pixel : expected)
        inked += (pixel >> 12) != 0 ? 1 : 0;
    EXPECT_GT(inked, 20);

    // A lost device: the texture is made again, empty, and the page fills it anew.
    device->getTexture()->freeInternalResources();
    device->loadResource(device->getTexture().get());
    EXPECT_TRUE(page.isDirty());
    EXPECT_TRUE(system.isTexturesDirty());
    system.updateFontTextures();
    EXPECT_EQ(fromTexture(*device, glyph), expected);

    // Out of the texture: the font error, nothing read.
    try
    {
        std::vector<Ogre::uint16> pixels(4);
        device->blitToMemory(Ogre::Box(511, 511, 0, 513, 513, 1), Ogre::PixelBox(2, 2, 1, Ogre::PF_A4R4G4B4, pixels.data()));
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        EXPECT_EQ(e.getSource(), "OgreFontTexture::blitToMemory");
    }
    font->unload();
}
} // namespace

namespace
{
TEST_F(FontTextureGL, AText3DInTheSceneDraws)
{
    Ogre::CanvasTextSteps::createText3DFactory();
    const std::string script = "Text3D\n{\n type truetype\n source wqy-zenhei.ttc\n size 24\n}\n";
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("text3d.fontdef", const_cast<char*>(script.data()),
                                                          script.size(), false, true));
    Ogre::FontManager::getSingletonPtr()->parseScript(stream, "");

    Ogre::SceneManager* scene = m_gl.root->createSceneManager();
    Ogre::Camera* camera = scene->createCamera("camera");
    camera->setNearClipDistance(0.1f);
    Ogre::SceneNode* cameraNode = scene->getRootSceneNode()->createChildSceneNode();
    cameraNode->attachObject(camera);
    cameraNode->setPosition(0, 0, 10);
    Ogre::Viewport* viewport = m_gl.renderWindow->addViewport(camera);
    viewport->setBackgroundColour(Ogre::ColourValue::Black);
    auto* text = static_cast<Ogre::Text3D*>(scene->createMovableObject("label", "Text3D"));
    text->setText(u"\u6D4B\u8BD5 ok");
    text->setColours({0xFF00FF00});
    text->setCharHeight(4);
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
    node->attachObject(text);
    node->setPosition(0, 2, 0);

    std::vector<Ogre::uint8> pixels(RenderTest::GLRoot::WIDTH * RenderTest::GLRoot::HEIGHT * 4);
    Ogre::PixelBox box(RenderTest::GLRoot::WIDTH, RenderTest::GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data());
    struct ReadBack : Ogre::Ext::RenderTargetListener
    {
        explicit ReadBack(const Ogre::PixelBox& target) : box(target) {}
        void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override
        {
            Ogre::FreeTypeFontSystem::getInstance()->updateFontTextures();
            evt.source->copyContentsToMemory(box, box);
            ++frames;
        }
        Ogre::PixelBox box;
        int frames = 0;
    } readBack(box);
    Ogre::Ext::RenderTargetListenerMultiplexer::addListener(m_gl.renderWindow, &readBack);
    // The first frame lays the text out and fills the page; the second draws the page.
    ASSERT_TRUE(m_gl.root->renderOneFrame());
    ASSERT_TRUE(m_gl.root->renderOneFrame());
    Ogre::Ext::RenderTargetListenerMultiplexer::removeListener(m_gl.renderWindow, &readBack);
    EXPECT_EQ(text->getLayout().size(), 5u);
    int green = 0, other = 0;
    for (std::size_t y = 0; y < box.getHeight(); ++y)
        for (std::size_t x = 0; x < box.getWidth(); ++x)
        {
            const Ogre::ColourValue c = box.getColourAt(x, y, 0);
            if (c.g > 0.5f && c.r < 0.2f && c.b < 0.2f)
                ++green;
            else if (c.r > 0.2f || c.b > 0.2f)
                ++other;
        }
    EXPECT_GT(green, 50);
    EXPECT_EQ(other, 0);
    scene->destroyMovableObject(text);
    m_gl.root->destroySceneManager(scene);
    Ogre::CanvasTextSteps::destroyText3DFactory();
}
} // namespace
