// The irregular button's mask and the grey effect drawn by CEGUI's Ogre renderer on the GL
// render system under a virtual display, read back pixel by pixel.
#include "glroot/GLRootFixture.h"
#include "KorvTestPath.h"

#include "gui/widgets/CIrregularImageButton.h"
#include "gui/widgets/CartoonImg.h"
#include "gui/widgets/WidgetRegistration.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/ImageCodec.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <cstdint>

using namespace CEGUI;
using RenderTest::GLRoot;

namespace {
class WidgetsGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = gl.openWindow();
        ASSERT_NE(window, nullptr);
        Ogre::SceneManager* scene = gl.root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("WidgetsGL");
        Ogre::Viewport* viewport = window->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue::Black);
        DefaultLogger* log = new DefaultLogger();
        log->setLogFilename("cegui-gl.log");
        renderer = &OgreRenderer::create(*window);
        System::create(*renderer, nullptr, nullptr, &OgreRenderer::createOgreImageCodec());
        WidgetRegistration::registerAll();
        sheet = WindowManager::getSingleton().createWindow("DefaultWindow", "Sheet");
        System::getSingleton().getDefaultGUIContext().setRootWindow(sheet);
    }
    void TearDown() override
    {
        if (!renderer)
            return;
        System::getSingleton().getDefaultGUIContext().setRootWindow(nullptr);
        WindowManager::getSingleton().destroyAllWindows();
        WindowManager::getSingleton().cleanDeadPool();
        WidgetRegistration::unregisterAll();
        ImageCodec* codec = &System::getSingleton().getImageCodec();
        System::destroy();
        OgreRenderer::destroyOgreImageCodec(*static_cast<OgreImageCodec*>(codec));
        OgreRenderer::destroy(*renderer);
        delete Logger::getSingletonPtr();
    }
    void drawFrame()
    {
        System::getSingleton().getDefaultGUIContext().injectTimePulse(0.016f);
        window->update(false);
        System::getSingleton().renderAllGUIContexts();
        window->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
    }
    Ogre::ColourValue at(int x, int y) const { return box.getColourAt(x, y, 0); }

    // A one-pixel image "name/img" of one RGBA colour.
    void solidImage(const char* name, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
    {
        const std::uint8_t pixel[4] = {r, g, b, a};
        Texture& texture = renderer->createTexture(name, Sizef(1, 1));
        texture.loadFromMemory(pixel, Sizef(1, 1), Texture::PF_RGBA);
        auto& image = static_cast<BasicImage&>(ImageManager::getSingleton().create("BasicImage", String(name) + "/img"));
        image.setTexture(&texture);
        image.setArea(Rectf(0, 0, 1, 1));
        image.setAutoScaled(ASM_Disabled);
    }
    CartoonImg* picture(Window* parent, const char* image, float x, float y, float w, float h)
    {
        auto* img = static_cast<CartoonImg*>(WindowManager::getSingleton().createWindow(CartoonImg::WidgetTypeName));
        img->addFrame(std::string("set:") + image + " image:img");
        img->setArea(URect(UDim(0, x), UDim(0, y), UDim(0, x + w), UDim(0, y + h)));
        parent->addChild(img);
        return img;
    }

    RenderTest::ScopedWorkDir dir;
    GLRoot gl;
    Ogre::RenderWindow* window = nullptr;
    OgreRenderer* renderer = nullptr;
    Window* sheet = nullptr;
    std::vector<Ogre::uint8> pixels = std::vector<Ogre::uint8>(GLRoot::WIDTH * GLRoot::HEIGHT * 4);
    Ogre::PixelBox box{GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data()};
};

TEST_F(WidgetsGL, IrregularButtonHitsWhereItsPictureIsSolid)
{
    auto* button = static_cast<CIrregularImageButton*>(
        WindowManager::getSingleton().createWindow(CIrregularImageButton::WidgetTypeName, "Button"));
    button->setArea(URect(UDim(0, 0), UDim(0, 0), UDim(0, 40), UDim(0, 10)));
    sheet->addChild(button);
    const std::uint8_t alphas[4] = {0, 1, 254, 255};
    const char* names[4] = {"A0", "A1", "A254", "A255"};
    for (int i = 0; i < 4; ++i) {
        solidImage(names[i], 255, 255, 255, alphas[i]);
        picture(button, names[i], 10.0f * i, 0, 10, 10);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(button->isHit(Vector2f(10.0f * i + 5, 5))) << "before the first draw, at " << i;
    drawFrame();
    ASSERT_TRUE(button->hasMask());
    const bool expected[4] = {false, true, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], button->isHit(Vector2f(10.0f * i + 5, 5))) << "alpha " << int(alphas[i]);
}

TEST_F(WidgetsGL, GreyEffectDrawsARedWindowGrey)
{
    solidImage("Red", 255, 0, 0, 255);
    // Without the program the effect changes nothing.
    Window* plain = picture(sheet, "Red", 0, 0, 20, 20);
    plain->setProperty("GeometryRenderEffectType", "GrayRenderEffect");
    drawFrame();
    EXPECT_GT(at(10, 10).r, 0.9f);
    EXPECT_LT(at(10, 10).g, 0.1f);

    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(std::string(KORV_DATA_DIR) + "/UI", "FileSystem", "GreyTest");
    groups.initialiseResourceGroup("GreyTest");
    Window* grey = picture(sheet, "Red", 40, 0, 20, 20);
    grey->setProperty("GeometryRenderEffectType", "GrayRenderEffect");
    drawFrame();
    const Ogre::ColourValue c = at(50, 10);
    EXPECT_NEAR(0.299f, c.r, 0.03f);
    EXPECT_NEAR(c.r, c.g, 0.02f);
    EXPECT_NEAR(c.r, c.b, 0.02f);
}
}  // namespace
