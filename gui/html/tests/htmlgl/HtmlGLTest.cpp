// HTML drawn by CEGUI's Ogre renderer on the GL render system under a virtual display,
// read back pixel by pixel.
#include "HtmlGuiFixture.h"
#include "glroot/GLRootFixture.h"

#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlRenderedStringParser.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"

#include <CEGUI/RendererModules/Ogre/ImageCodec.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

using namespace CEGUI;
using RenderTest::GLRoot;

namespace {
class HtmlGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = gl.openWindow();
        ASSERT_NE(window, nullptr);
        Ogre::SceneManager* scene = gl.root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("HtmlGL");
        Ogre::Viewport* viewport = window->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue::Black);
        engine = std::make_unique<HtmlGuiTest::EngineHtml>();
        new HtmlGuiTest::MemoryLogger();
        renderer = &OgreRenderer::create(*window);
        System::create(*renderer, nullptr, nullptr, &OgreRenderer::createOgreImageCodec());
        HtmlGuiTest::prepareHtmlGui();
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
        HtmlModule::shutdown();
        ImageCodec* codec = &System::getSingleton().getImageCodec();
        System::destroy();
        OgreRenderer::destroyOgreImageCodec(*static_cast<OgreImageCodec*>(codec));
        OgreRenderer::destroy(*renderer);
        delete Logger::getSingletonPtr();
        engine.reset();
    }
    // Clears, draws the GUI and reads the frame back before it is shown.
    void drawFrame()
    {
        window->update(false);
        System::getSingleton().renderAllGUIContexts();
        window->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
    }
    Ogre::ColourValue at(int x, int y) const { return box.getColourAt(x, y, 0); }
    Window* place(Window* w, float x, float y, float width, float height)
    {
        sheet->addChild(w);
        w->setArea(URect(UDim(0, x), UDim(0, y), UDim(0, x + width), UDim(0, y + height)));
        return w;
    }

    RenderTest::ScopedWorkDir dir;
    GLRoot gl;
    Ogre::RenderWindow* window = nullptr;
    std::unique_ptr<HtmlGuiTest::EngineHtml> engine;
    OgreRenderer* renderer = nullptr;
    Window* sheet = nullptr;
    std::vector<Ogre::uint8> pixels = std::vector<Ogre::uint8>(GLRoot::WIDTH * GLRoot::HEIGHT * 4);
    Ogre::PixelBox box{GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data()};
};

TEST_F(HtmlGL, AWindowWithTheHtmlParserDrawsRedGlyphs)
{
    HtmlRenderedStringParser parser;
    Window* label = place(WindowManager::getSingleton().createWindow("Korvellin/Label", "Label"), 10, 10, 100, 40);
    label->setCustomRenderedStringParser(&parser);
    label->setFont("Zenhei-24");
    label->setText(String(reinterpret_cast<const utf8*>(u8"<font color=\"#FF0000\">红</font>")));
    drawFrame();
    int red = 0, other = 0;
    for (int y = 0; y < static_cast<int>(GLRoot::HEIGHT); ++y) {
        for (int x = 0; x < static_cast<int>(GLRoot::WIDTH); ++x) {
            const Ogre::ColourValue c = at(x, y);
            const bool inside = x >= 10 && x < 110 && y >= 10 && y < 50;
            if (c.r > 0.5f && c.g < 0.2f && c.b < 0.2f && inside)
                ++red;
            // Glyph edges blend red into the black background; nothing else is drawn.
            else if (!inside ? c.r + c.g + c.b > 0.1f : c.g > 0.2f || c.b > 0.2f)
                ++other;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0);
}

TEST_F(HtmlGL, ATableDrawsItsBordersAtTheComputedPixels)
{
    auto* control = static_cast<HtmlCtrl*>(
        place(WindowManager::getSingleton().createWindow("CEGUI/HtmlCtrl", "Table"), 8, 6, 140, 100));
    const char* cell = "<td bordercolor=\"#00FF00\" width=\"30\" height=\"20\"></td>";
    const std::string row = std::string("<tr>") + cell + cell + cell + "</tr>";
    control->setText("<table border=\"1\" cellspacing=\"4\">" + row + row + "</table>");
    drawFrame();

    std::vector<Ogre::HtmlContainerCell*> bordered;
    std::vector<Ogre::HtmlCell*> pending{control->getDocument()->getRootCell()};
    while (!pending.empty()) {
        Ogre::HtmlCell* c = pending.back();
        pending.pop_back();
        if (auto* container = dynamic_cast<Ogre::HtmlContainerCell*>(c); container && container->hasBorder())
            bordered.push_back(container);
        for (Ogre::HtmlCell* child = c->getFirstChild(); child; child = child->getNext())
            pending.push_back(child);
    }
    ASSERT_EQ(bordered.size(), 6u);
    const auto green = [this](int x, int y) {
        const Ogre::ColourValue c = at(x, y);
        return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f;
    };
    for (Ogre::HtmlContainerCell* c : bordered) {
        int x = 0, y = 0;
        c->getOffsetTo(nullptr, x, y);
        x += 8;
        y += 6;
        const int w = c->getWidth(), h = c->getHeight();
        ASSERT_GT(w, 4);
        ASSERT_GT(h, 4);
        EXPECT_TRUE(green(x, y + h / 2)) << "left edge at " << x << "," << y;
        EXPECT_TRUE(green(x + w - 1, y + h / 2)) << "right edge";
        EXPECT_TRUE(green(x + w / 2, y)) << "top edge";
        EXPECT_TRUE(green(x + w / 2, y + h - 1)) << "bottom edge";
        EXPECT_FALSE(green(x + w / 2, y + h / 2)) << "inside";
        EXPECT_FALSE(green(x - 2, y + h / 2)) << "outside";
    }
}
}  // namespace
