// The GUI on CEGUI's OGRE renderer in the engine's GL window: start and stop, the
// client's scheme with engine-font fonts, pixels of a form, the plug-in's messages.
#include "glroot/GLRootFixture.h"
#include "KorvTestPath.h"
#include "FakeFont.h"

#include "gui/bridge/GuiWindows.h"
#include "gui/bridge/TargetRoot.h"
#include "gui/html/HtmlManager.h"
#include "gui/html/HtmlModule.h"
#include "gui/system/CEGUIOgrePlugin.h"
#include "gui/system/FontSystemFactory.h"
#include "gui/system/FontSystemFont.h"
#include "gui/system/GuiTextureFiles.h"
#include "gui/system/TextureLoaderManager.h"
#include "gui/system/MM.h"
#include "gui/system/OgreRenderer.h"
#include "gui/system/SchemeLoader.h"
#include "gui/widgets/property/PropertySystem.h"
#include "engine/canvas/font/CanvasTextSteps.h"
#include "engine/canvas/font/FontManager.h"
#include "engine/canvas/font/IFontSystem.h"
#include "engine/canvas/html/HtmlSystem.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/baseroot/BaseRoot.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/core/property/PropertySystem.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>

#include <OgreDataStream.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreTimer.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
using RenderTest::GLRoot;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GuiSystemGL : public RenderTest::GLWindowTest
{
protected:
    void SetUp() override
    {
        RenderTest::GLWindowTest::SetUp();
        std::filesystem::create_directory("log");
        Ogre::BaseResourceGroupManager& files = Ogre::BaseResourceGroupManager::getSingleton();
        files.addResourceLocation("/usr/share/fonts/truetype/wqy", "FileSystem");
        files.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem");
        files.addResourceLocation(std::string(KORV_DATA_DIR) + "/UI", "FileSystem");
        // OGRE's loaders see the engine's files as they are now.
        Ogre::BaseRoot::getSingletonPtr()->attachToOgre(Ogre::Ext::ResourceManagerHelper::getGroup());
        if (!Ogre::PropertySystem::getSingletonPtr())
            properties.reset(new Ogre::PropertySystem());
        Ogre::CanvasTextSteps::defineFontClasses();
        ASSERT_TRUE(Ogre::CanvasTextSteps::createFontSystem());
        Ogre::CanvasTextSteps::createFontManager();
        const std::string script = readFile(std::string(KORV_DATA_DIR) + "/media/fonts/fonts.fontdef");
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("fonts.fontdef", const_cast<char*>(script.data()),
                                                              script.size(), false, true));
        Ogre::FontManager::getSingletonPtr()->parseScript(stream, "");
        // The client's window always has the display layer's viewport.
        Ogre::SceneManager* scene = m_gl.root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("camera");
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        m_gl.renderWindow->addViewport(camera)->setBackgroundColour(Ogre::ColourValue::Black);
        CEGUI::Ext::OgreRenderer::bootstrapSystem(*m_gl.renderWindow);
    }
    void TearDown() override
    {
        if (CEGUI::System::getSingletonPtr())
            CEGUI::Ext::OgreRenderer::destroySystem();
        Ogre::CanvasTextSteps::destroyFontManager();
        Ogre::CanvasTextSteps::destroyFontSystem();
        Ogre::CanvasTextSteps::removeFontClassDefinitions();
    }

    void loadScheme()
    {
        CEGUI::Font::setDefaultResourceGroup("UI");
        CEGUI::SchemeLoader::load("RuruzAvev.scheme", "");
        // The engine-font fonts and the imageset's texture came from our passes.
        ASSERT_EQ(CEGUI::FontManager::getSingleton().get("Font6").getTypeName(), "FontSystem");
        ASSERT_EQ(Ogre::TextureLoaderManager::getSingletonPtr()->getTextures().size(), 1u);
    }

    // The frame as the GUI leaves it in the back buffer; x, y from the top-left corner.
    Ogre::ColourValue drawAndRead(int x, int y)
    {
        if (pixels.empty()) {
            // The first frame asks for the glyphs; their pages reach the device before the
            // next one, as the display layer does each frame.
            m_gl.root->renderOneFrame();
            Ogre::IFontSystem::getSingleton()->updateFontTextures();
            m_gl.root->renderOneFrame();
            CEGUI::TargetRoot::getSystemRoot()->renderGUI();
            pixels.resize(GLRoot::WIDTH * GLRoot::HEIGHT * 4);
            Ogre::PixelBox box(GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data());
            m_gl.renderWindow->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
        }
        Ogre::PixelBox box(GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data());
        return box.getColourAt(x, y, 0);
    }

    std::unique_ptr<Ogre::PropertySystem> properties;
    std::vector<Ogre::uint8> pixels;
};

TEST_F(GuiSystemGL, StartsOnceWithItsLogAndPluginAndStopsOnce)
{
    ASSERT_NE(CEGUI::System::getSingletonPtr(), nullptr);
    EXPECT_TRUE(std::filesystem::exists("log/cegui.log"));
    EXPECT_NE(CEGUI::TargetRoot::getSystemRoot(), nullptr);
    const auto& plugins = m_gl.root->getInstalledPlugins();
    EXPECT_NE(std::find(plugins.begin(), plugins.end(), &CEGUI::CEGUIOgrePlugin::instance()), plugins.end());

    try {
        CEGUI::Ext::OgreRenderer::bootstrapSystem(*m_gl.renderWindow);
        ADD_FAILURE() << "a second start went through";
    } catch (const CEGUI::InvalidRequestException& e) {
        EXPECT_EQ(e.getMessage(), "OgreRenderer::bootstrapSystem: CEGUI::System object is already initialised.");
    }

    CEGUI::Ext::OgreRenderer::destroySystem();
    EXPECT_EQ(CEGUI::System::getSingletonPtr(), nullptr);
    EXPECT_EQ(CEGUI::TargetRoot::getSystemRoot(), nullptr);
    const auto& after = m_gl.root->getInstalledPlugins();
    EXPECT_EQ(std::find(after.begin(), after.end(), &CEGUI::CEGUIOgrePlugin::instance()), after.end());
    EXPECT_THROW(CEGUI::Ext::OgreRenderer::destroySystem(), CEGUI::InvalidRequestException);
}

TEST_F(GuiSystemGL, SchemeFontsTakeTheEngineFontsMetricsAndRange)
{
    loadScheme();
    CEGUI::Font& font = CEGUI::FontManager::getSingleton().get("Font1");
    EXPECT_EQ(font.getTypeName(), "FontSystem");
    std::shared_ptr<Ogre::Font> engine = Ogre::FontManager::getSingletonPtr()->getFont(Ogre::TOgreName("CJK12"));
    ASSERT_NE(engine, nullptr);
    EXPECT_FLOAT_EQ(font.getBaseline(), engine->getBoxTop());
    EXPECT_FLOAT_EQ(font.getLineSpacing(), engine->getLineHeight());
    EXPECT_EQ(font.getNativeResolution(), CEGUI::Sizef(1024, 768));
    // The whole range is available before any glyph is made; beyond it nothing is.
    EXPECT_TRUE(font.isCodepointAvailable(0x6D4B));
    EXPECT_TRUE(font.isCodepointAvailable(engine->getLastChar()));
    EXPECT_FALSE(font.isCodepointAvailable(static_cast<CEGUI::utf32>(engine->getLastChar()) + 1));
    // Each code keeps its own glyph.
    const CEGUI::FontGlyph* a = font.getGlyphData('A');
    const CEGUI::FontGlyph* b = font.getGlyphData(0x6D4B);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a->getImage(), b->getImage());
    EXPECT_GT(b->getAdvance(), a->getAdvance());
}

TEST_F(GuiSystemGL, ADefinitionWithoutNativeResolutionTakes640By480)
{
    CEGUI::XMLAttributes attributes;
    attributes.add("name", "Plain");
    attributes.add("type", "FontSystem");
    attributes.add("filename", "CJK10");
    std::unique_ptr<CEGUI::Font> font(CEGUI::Ext::OgreRenderer::getFontSystemFactory()->create(attributes));
    std::shared_ptr<Ogre::Font> engine = Ogre::FontManager::getSingletonPtr()->getFont(Ogre::TOgreName("CJK10"));
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(font->getNativeResolution(), CEGUI::Sizef(640, 480));
    EXPECT_EQ(font->getAutoScaled(), CEGUI::ASM_Disabled);
    EXPECT_FLOAT_EQ(font->getBaseline(), engine->getBoxTop());
    EXPECT_FLOAT_EQ(font->getFontHeight(), engine->getBoxTop() - engine->getBoxBottom());
}

TEST_F(GuiSystemGL, ARestoredDeviceRepaintsOnceAtTheNextFrame)
{
    CEGUI::MM& listener = CEGUI::MM::instance();
    listener.eventOccurred("DeviceLost");
    EXPECT_FALSE(listener.isWaitingForFrame());
    listener.eventOccurred("DeviceRestored");
    EXPECT_TRUE(listener.isWaitingForFrame());
    // No sheet: the listener just leaves again.
    m_gl.root->renderOneFrame();
    EXPECT_FALSE(listener.isWaitingForFrame());
}

TEST_F(GuiSystemGL, GlyphQuadsAndTheSpaceExtra)
{
    loadScheme();
    CEGUI::Font& font = CEGUI::FontManager::getSingleton().get("Font1");
    CEGUI::GeometryBuffer& buffer = CEGUI::System::getSingleton().getRenderer()->createGeometryBuffer();
    const CEGUI::ColourRect white(CEGUI::Colour(1, 1, 1, 1));
    const float plain = font.drawText(buffer, "a b", CEGUI::Vector2f(0, 0), nullptr, white, 0.0f);
    // Six vertices a glyph with ink; the space has none to draw, only its advance.
    EXPECT_EQ(buffer.getVertexCount(), 2u * 6u);
    buffer.reset();
    const float spaced = font.drawText(buffer, "a b", CEGUI::Vector2f(0, 0), nullptr, white, 3.0f);
    EXPECT_FLOAT_EQ(spaced - plain, 3.0f);
    buffer.reset();
    // Scaled twice as wide: the pen moves twice as far.
    const float wide = font.drawText(buffer, "ab", CEGUI::Vector2f(0, 0), nullptr, white, 0.0f, 2.0f, 1.0f);
    buffer.reset();
    const float narrow = font.drawText(buffer, "ab", CEGUI::Vector2f(0, 0), nullptr, white, 0.0f);
    EXPECT_FLOAT_EQ(wide, 2.0f * narrow);
    // A glyph wholly outside the clip adds nothing.
    buffer.reset();
    const CEGUI::Rectf clip(500, 500, 600, 600);
    font.drawText(buffer, "a", CEGUI::Vector2f(0, 0), &clip, white, 0.0f);
    EXPECT_EQ(buffer.getVertexCount(), 0u);
    CEGUI::System::getSingleton().getRenderer()->destroyGeometryBuffer(buffer);
}

TEST_F(GuiSystemGL, AGlyphWhosePageHadNoTextureIsMadeOnceThePageHasOne)
{
    // Fake engine fonts in place of the client's.
    Ogre::CanvasTextSteps::destroyFontManager();
    auto fonts = std::make_unique<FontTest::TestFontManager>();
    FontTest::FakeFont* engine = FontTest::addFakeFont(*fonts, "Fake");
    const Ogre::FontTexturePtr page = engine->pageB;
    engine->pageB.release();
    {
        CEGUI::FontSystemFont font("Fake", "Fake", "");
        font.load();
        EXPECT_NE(font.getGlyphData('a'), nullptr);
        EXPECT_EQ(font.getGlyphData('c'), nullptr) << "its page has no texture yet";
        engine->pageB = page;
        const CEGUI::FontGlyph* c = font.getGlyphData('c');
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->getImage(), nullptr);
        EXPECT_FLOAT_EQ(c->getAdvance(), 10.0f);
        EXPECT_FLOAT_EQ(c->getImage()->getRenderedSize().d_width, 10.0f);
    }
    CEGUI::FontSystemFont::releasePageTextures();
    fonts.reset();
}

TEST_F(GuiSystemGL, UnknownEngineFontIsRefusedByName)
{
    CEGUI::FontSystemFactory& factory = *CEGUI::Ext::OgreRenderer::getFontSystemFactory();
    std::unique_ptr<CEGUI::Font> font(factory.create("Missing", "NoSuchFont", ""));
    auto* fontSystem = static_cast<CEGUI::FontSystemFont*>(font.get());
    EXPECT_FALSE(fontSystem->isLoaded());
    try {
        fontSystem->load();
        ADD_FAILURE() << "loaded a font that does not exist";
    } catch (const CEGUI::GenericException& e) {
        // "FontSystemFont::updateFont 无法打开字体 'NoSuchFont'。"
        EXPECT_EQ(e.getMessage(), CEGUI::String(reinterpret_cast<const CEGUI::utf8*>(
                                      "FontSystemFont::updateFont \xe6\x97\xa0\xe6\xb3\x95\xe6\x89\x93\xe5\xbc\x80"
                                      "\xe5\xad\x97\xe4\xbd\x93 'NoSuchFont'\xe3\x80\x82")));
    }
    EXPECT_FALSE(fontSystem->isLoaded());
}

TEST_F(GuiSystemGL, AFormDrawsItsFrameColourAndItsLabelsGlyphs)
{
    loadScheme();
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* sheet = windows.createWindow("DefaultWindow", "Root");
    CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(sheet);
    CEGUI::Window* frame = windows.createWindow("RuruzAvev/Frame", "Form");
    frame->setArea(CEGUI::URect(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10), CEGUI::UDim(0, 150), CEGUI::UDim(0, 110)));
    sheet->addChild(frame);
    CEGUI::Window* label = windows.createWindow("RuruzAvev/Label", "Label");
    label->setArea(CEGUI::URect(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10), CEGUI::UDim(0, 130), CEGUI::UDim(0, 40)));
    label->setFont("Font1");
    label->setText(reinterpret_cast<const CEGUI::utf8*>("\xe5\xb8\x90\xe5\x8f\xb7 ID"));  // 帐号 ID
    frame->addChild(label);

    // The imageset's texture came through the texture loader, which keeps it in use.
    ASSERT_NE(Ogre::TextureLoaderManager::getSingletonPtr(), nullptr);
    EXPECT_EQ(Ogre::TextureLoaderManager::getSingletonPtr()->getTextures().count(Ogre::TOgreName("RuruzAvev.png")), 1u);
    EXPECT_FALSE(CEGUI::GuiTextureFiles::isWaiting("RuruzAvev"));
    const Ogre::ColourValue frameColour(0x2A / 255.0f, 0x4B / 255.0f, 0x7C / 255.0f);
    const Ogre::ColourValue corner = drawAndRead(140, 100);
    EXPECT_NEAR(corner.r, frameColour.r, 0.02f);
    EXPECT_NEAR(corner.g, frameColour.g, 0.02f);
    EXPECT_NEAR(corner.b, frameColour.b, 0.02f);
    int bright = 0;
    for (int y = 20; y < 50; ++y)
        for (int x = 20; x < 140; ++x)
            bright += drawAndRead(x, y).r > 0.8f ? 1 : 0;
    EXPECT_GT(bright, 20) << "no glyph pixels in the label";

    // "DisableGUI" with a false value switches the sheet's drawing off, and answers.
    Ogre::String result;
    EXPECT_TRUE(CEGUI::CEGUIOgrePlugin::instance().handleMessage("DisableGUI", "0", &result));
    EXPECT_FALSE(CEGUI::TargetRoot::getSystemRoot()->isSheetRenderingEnabled());
}

// One frame as the root runs it, with the colours of the back buffer read just before
// the swap, once the GUI is drawn.
std::vector<Ogre::uint8> frameAndRead(Ogre::Root& root, Ogre::RenderWindow& window)
{
    std::vector<Ogre::uint8> pixels(GLRoot::WIDTH * GLRoot::HEIGHT * 4);
    root._fireFrameStarted();
    root.getRenderSystem()->_updateAllRenderTargets(false);
    root._fireFrameRenderingQueued();
    Ogre::PixelBox box(GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA, pixels.data());
    window.copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
    root.getRenderSystem()->_swapAllRenderTargetBuffers();
    root._fireFrameEnded();
    return pixels;
}

TEST_F(GuiSystemGL, EveryFrameStartsFromTheViewsBackgroundSoHiddenWindowsLeaveNoTrace)
{
    loadScheme();
    const Ogre::ColourValue background(0.0f, 0.5f, 0.0f);
    m_gl.renderWindow->getViewport(0)->setBackgroundColour(background);
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* sheet = windows.createWindow("DefaultWindow", "Root");
    CEGUI::TargetRoot::getSystemRoot()->setGUISheet(sheet);
    CEGUI::Window* form = windows.createWindow("RuruzAvev/Frame", "Form");
    form->setArea(CEGUI::URect(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10), CEGUI::UDim(0, 150), CEGUI::UDim(0, 110)));
    sheet->addChild(form);
    CEGUI::Window* button = windows.createWindow("RuruzAvev/Button", "Cancel");
    button->setArea(CEGUI::URect(CEGUI::UDim(0, 70), CEGUI::UDim(0, 60), CEGUI::UDim(0, 130), CEGUI::UDim(0, 90)));
    button->setText("Cancel");
    form->addChild(button);

    auto at = [](const std::vector<Ogre::uint8>& pixels, int x, int y) {
        Ogre::PixelBox box(GLRoot::WIDTH, GLRoot::HEIGHT, 1, Ogre::PF_BYTE_RGBA,
                           const_cast<Ogre::uint8*>(pixels.data()));
        return box.getColourAt(x, y, 0);
    };
    auto isBackground = [&](const Ogre::ColourValue& c) {
        return std::abs(c.r - background.r) < 0.02f && std::abs(c.g - background.g) < 0.02f &&
               std::abs(c.b - background.b) < 0.02f;
    };
    // The form shows, over two frames (the first asks for the glyphs).
    frameAndRead(*m_gl.root, *m_gl.renderWindow);
    Ogre::IFontSystem::getSingleton()->updateFontTextures();
    std::vector<Ogre::uint8> shown = frameAndRead(*m_gl.root, *m_gl.renderWindow);
    ASSERT_FALSE(isBackground(at(shown, 20, 20))) << "the form is not drawn";
    ASSERT_FALSE(isBackground(at(shown, 100, 75))) << "the button is not drawn";

    form->hide();
    for (int frame = 0; frame < 2; ++frame) {
        const std::vector<Ogre::uint8> hidden = frameAndRead(*m_gl.root, *m_gl.renderWindow);
        for (const auto& point : {std::make_pair(20, 20), std::make_pair(140, 100), std::make_pair(100, 75),
                                  std::make_pair(155, 115)})
            EXPECT_TRUE(isBackground(at(hidden, point.first, point.second)))
                << "frame " << frame << " at " << point.first << "," << point.second << ": "
                << at(hidden, point.first, point.second);
    }
}

TEST_F(GuiSystemGL, AnImagesetsFileIsAskedForWhileWindowsDrawWithItAndLoadedAgainWhenDrawnAgain)
{
    loadScheme();
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* sheet = windows.createWindow("DefaultWindow", "Root");
    CEGUI::TargetRoot::getSystemRoot()->setGUISheet(sheet);
    auto showForm = [&] {
        CEGUI::Window* form = windows.createWindow("RuruzAvev/Frame");
        form->setArea(CEGUI::URect(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10), CEGUI::UDim(0, 90), CEGUI::UDim(0, 60)));
        sheet->addChild(form);
        m_gl.root->renderOneFrame();
        return form;
    };
    // The loader's last use of the file after a frame start one clock tick later.
    const Ogre::TOgreName png("RuruzAvev.png");
    auto useAfterATick = [&] {
        Ogre::Timer* timer = Ogre::BaseRoot::getSingletonPtr()->getTimer();
        const unsigned long start = timer->getMilliseconds();
        while (timer->getMilliseconds() == start) {
        }
        CEGUI::GuiTextureFiles::update();
        return Ogre::TextureLoaderManager::getSingletonPtr()->getTextures().at(png).lastUse;
    };
    EXPECT_FALSE(CEGUI::GuiTextureFiles::isDrawn("RuruzAvev"));
    CEGUI::Window* form = showForm();
    EXPECT_TRUE(CEGUI::GuiTextureFiles::isDrawn("RuruzAvev"));
    const std::uint32_t drawn = useAfterATick();
    EXPECT_NE(useAfterATick(), drawn) << "a drawn file's use is renewed";

    // The window goes: nothing draws with the file, so it is no longer asked for and the
    // loader will unload it once that use is old.
    windows.destroyWindow(form);
    m_gl.root->renderOneFrame();
    EXPECT_FALSE(CEGUI::GuiTextureFiles::isDrawn("RuruzAvev"));
    const std::uint32_t gone = useAfterATick();
    EXPECT_EQ(useAfterATick(), gone);

    // Unloaded as the loader does with a file unused for long; a window drawing with it
    // again brings it back at the next frame start.
    Ogre::TexturePtr file = Ogre::TextureManager::getSingleton().getByName("RuruzAvev.png", Ogre::RGN_AUTODETECT);
    ASSERT_TRUE(file);
    file->unload();
    showForm();
    EXPECT_TRUE(CEGUI::GuiTextureFiles::isDrawn("RuruzAvev"));
    m_gl.root->renderOneFrame();
    EXPECT_TRUE(file->isLoaded());
}

TEST_F(GuiSystemGL, TheAddedTypesParserAndPropertiesComeWithTheSystemAndGoWithIt)
{
    CEGUI::WindowFactoryManager& factories = CEGUI::WindowFactoryManager::getSingleton();
    for (const char* type : {"CEGUI/HtmlCtrl", "CEGUI/HtmlBrowser", "CEGUI/ProgressBarEx", "CEGUI/IrregularImageButton",
                             "CEGUI/CartoonImg", "CEGUI/EditboxEx"})
        EXPECT_TRUE(factories.isFactoryPresent(type)) << type;
    EXPECT_TRUE(CEGUI::RenderEffectManager::getSingleton().isEffectAvailable("GrayRenderEffect"));
    // The renderers wait for a scheme that names a renderer set.
    EXPECT_FALSE(CEGUI::WindowRendererManager::getSingleton().isFactoryPresent("Falagard/HtmlCtrl"));
    ASSERT_NE(CEGUI::PropertySystem::getSingletonPtr(), nullptr);
    ASSERT_NE(CEGUI::HtmlModule::getTextParser(), nullptr);

    // Every new window carries the added properties; "Html" takes the HTML parser.
    CEGUI::Window* window = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Plain");
    ASSERT_TRUE(window->isPropertyPresent("TextParserType"));
    EXPECT_EQ(window->getProperty("TextParserType"), "Basic");
    window->setProperty("TextParserType", "Html");
    EXPECT_EQ(window->getProperty("TextParserType"), "Html");
    EXPECT_EQ(window->getCustomRenderedStringParser(), CEGUI::HtmlModule::getTextParser());
    // Full names resolve from the sheet.
    CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(
        CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Root"));
    CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow()->addChild(window);
    EXPECT_EQ(CEGUI::findWindow("Plain"), window);

    CEGUI::Ext::OgreRenderer::destroySystem();
    EXPECT_EQ(CEGUI::findWindow("Plain"), nullptr);
    EXPECT_EQ(CEGUI::PropertySystem::getSingletonPtr(), nullptr);
    EXPECT_EQ(CEGUI::HtmlManager::getSingletonPtr(), nullptr);
    EXPECT_EQ(CEGUI::HtmlModule::getTextParser(), nullptr);
    // A second start registers everything afresh.
    CEGUI::Ext::OgreRenderer::bootstrapSystem(*m_gl.renderWindow);
    EXPECT_TRUE(CEGUI::WindowFactoryManager::getSingleton().isFactoryPresent("CEGUI/EditboxEx"));
    EXPECT_TRUE(CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow")->isPropertyPresent("TextParserType"));
}

TEST_F(GuiSystemGL, TheSchemePassBringsTheRenderersItsSetsAskForAndTheHtmlMappings)
{
    // A renderer set that lists one renderer gets only that one of ours.
    {
        std::ofstream only("Only.scheme");
        only << "<?xml version=\"1.0\" ?><GUIScheme version=\"5\" name=\"Only\">"
                "<WindowRendererSet filename=\"CEGUICoreWindowRendererSet\">"
                "<WindowRendererFactory name=\"Falagard/EditboxEx\" /></WindowRendererSet></GUIScheme>";
    }
    Ogre::BaseResourceGroupManager::getSingleton().addResourceLocation(std::filesystem::current_path().string(),
                                                                         "FileSystem");
    Ogre::BaseRoot::getSingletonPtr()->attachToOgre(Ogre::Ext::ResourceManagerHelper::getGroup());
    CEGUI::WindowRendererManager& renderers = CEGUI::WindowRendererManager::getSingleton();
    EXPECT_EQ(CEGUI::SchemeLoader::registerSchemeRenderers("Only.scheme", ""), 1);
    EXPECT_TRUE(renderers.isFactoryPresent("Falagard/EditboxEx"));
    EXPECT_FALSE(renderers.isFactoryPresent("Falagard/HtmlCtrl"));
    EXPECT_EQ(CEGUI::SchemeLoader::registerSchemeRenderers("Missing.scheme", ""), 0);

    // The client's scheme lists none: all four.
    const std::size_t logged = readFile("log/cegui.log").size();
    loadScheme();
    for (const char* type : {"Falagard/HtmlCtrl", "Falagard/HtmlBrowser", "Falagard/EditboxEx",
                             "Falagard/SimpleStaticText"})
        EXPECT_TRUE(renderers.isFactoryPresent(type)) << type;
    EXPECT_EQ(CEGUI::HtmlManager::getSingleton().getInputMapping("password").second, "VizeZida/Editbox");
    EXPECT_EQ(CEGUI::HtmlManager::getSingleton().getInputMapping("submit").second,
              "VizeZida/liaotian_anniu_dangqianButton");
    // CEGUI's own reader got the scheme without the client's elements: its mappings
    // stand and its log has no error line.
    EXPECT_TRUE(CEGUI::WindowFactoryManager::getSingleton().isFalagardMappedType("VizeZida/Editbox"));
    const std::string log = readFile("log/cegui.log").substr(logged);
    EXPECT_NE(log.find("RuruzAvev"), std::string::npos);
    EXPECT_EQ(log.find("(Error)"), std::string::npos) << log;
}

TEST_F(GuiSystemGL, MessageBoxPartsTakeTheirPropertiesAndTheContentDrawsHtml)
{
    // The canvas plug-in's HTML system, as the display layer starts it in the client.
    Ogre::HtmlSystem html;
    html.initialise();
    loadScheme();
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* sheet = windows.createWindow("DefaultWindow", "Root");
    CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(sheet);
    CEGUI::Window* box = windows.createWindow("VizeZida/tongyongwaikuang_1", "Box");
    box->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    sheet->addChild(box);
    // Each part as the message boxes make it, with the properties they set.
    const struct
    {
        const char* type;
        const char* name;
        std::vector<std::pair<const char*, const char*>> properties;
    } parts[] = {
        {"VizeZida/Titlebar", "TitleBar", {{"ClippedByParent", "False"}}},
        {"VizeZida/tongyongbiaotilan", "TitleBG", {{"MousePassThroughEnabled", "True"}}},
        {"VizeZida/StaticImage", "Corner", {{"FrameEnabled", "False"}, {"Image", "RuruzAvev/White"}}},
        {"VizeZida/StaticText",
         "Title",
         {{"Font", "Font6"}, {"TextColours", "tl:FFFFED9F tr:FFFFED9F bl:FFFFED9F br:FFFFED9F"},
          {"HorzFormatting", "CentreAligned"}, {"TextParserType", "Html"}}},
        {"VizeZida/ImageButton", "Close", {{"NormalImage", "RuruzAvev/White"}, {"HoverImage", "RuruzAvev/White"}}},
        {"VizeZida/liaotian_anniu_dangqianButton", "Confirm", {{"Font", "Font3"}, {"NormalTextColour", "FFEEDF8E"}}},
        {"VizeZida/Editbox",
         "Edit",
         {{"Font", "Font4"}, {"NormalTextColour", "FFFFFFFF"}, {"MaxTextLength", "8"},
          {"ValidationString", "[0123456789]*"}}},
    };
    for (const auto& part : parts) {
        CEGUI::Window* window = windows.createWindow(part.type, part.name);
        box->addChild(window);
        for (const auto& property : part.properties) {
            window->setProperty(property.first, property.second);
            // Booleans read back in lower case.
            std::string read = window->getProperty(property.first).c_str();
            std::string written = property.second;
            if (written == "True" || written == "False")
                written[0] = static_cast<char>(std::tolower(written[0]));
            EXPECT_EQ(read, written) << part.type << " " << property.first;
        }
        window->setVisible(false);
    }
    // The content: HTML text in an HTML control, drawn in its own colour.
    CEGUI::Window* content = windows.createWindow("VizeZida/HtmlCtrl", "Content");
    content->setArea(CEGUI::URect(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10), CEGUI::UDim(0, 150), CEGUI::UDim(0, 60)));
    box->addChild(content);
    box->setProperty("FrameColour", "tl:FF000000 tr:FF000000 bl:FF000000 br:FF000000");
    content->setText(reinterpret_cast<const CEGUI::utf8*>(
        "<font name=\"Font4\" color=\"#FF0000\">\xe8\xb4\xa6\xe5\x8f\xb7\xe5\xb7\xb2\xe5\x9c\xa8\xe7\xba\xbf</font>"));
    int red = 0;
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 150; ++x) {
            const Ogre::ColourValue c = drawAndRead(x, y);
            red += c.r > 0.7f && c.g < 0.3f && c.b < 0.3f ? 1 : 0;
        }
    EXPECT_GT(red, 20) << "no red glyph pixels in the HTML content";
    CEGUI::Ext::OgreRenderer::destroySystem();
    html.shutdown();
}
}  // namespace
