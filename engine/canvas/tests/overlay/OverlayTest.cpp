// Overlays, their elements and panels, overlay scripts and the plug-in's start and stop.
#include "CanvasTestSupport.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/overlay/BorderPanelOverlayElement.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/canvas/overlay/OverlayResource.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "engine/canvas/renderer/OverlayCanvasRenderer.h"
#include "engine/canvas/manager/CanvasManager.h"
#include "engine/canvas/sprite/MaterialRectSprite.h"
#include "engine/canvas/sprite/RectBorderSprite.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace
{
using namespace CanvasTest;
using Ogre::TOgreName;

class Overlays : public ::testing::Test
{
protected:
    CanvasSetup setup;
    Ogre::OverlayManager& manager = *Ogre::OverlayManager::getSingletonPtr();
    Ogre::SceneManager* scene = setup.ogre.root.createSceneManager();
    Ogre::Camera* camera = scene->createCamera("eye");
    FakeTarget target{"target", 1024, 768};
    Ogre::Viewport* viewport = target.addViewport(camera);

    ~Overlays() override
    {
        manager.destroyAllOverlays();
        target.removeAllViewports();
        setup.ogre.root.destroySceneManager(scene);
    }

    void parse(const std::string& name, const std::string& text)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(name, const_cast<char*>(text.data()), text.size(), false, true));
        manager.parseScript(stream, "");
    }
    std::size_t logged(const std::string& prefix) { return setup.ogre.linesStarting(prefix).size(); }
    Ogre::Overlay* prototype(const std::string& name)
    {
        auto* resource = dynamic_cast<Ogre::OverlayResource*>(manager.Ogre::Ext::ResourceManager::getByName(TOgreName(name)).get());
        return resource ? resource->getPrototype() : nullptr;
    }
    Ogre::PanelOverlayElement* pixelPanel(const std::string& name, float width, float height)
    {
        auto* panel = new Ogre::PanelOverlayElement(TOgreName(name));
        panel->setMetricsMode(Ogre::OverlayElement::GMM_PIXELS);
        panel->setDimensions(width, height);
        return panel;
    }
};

TEST_F(Overlays, ScriptBuildsATemplateWithZOrderAndAttributes)
{
    parse("hud.overlay", "// the heads-up display\n"
                         "Hud\n{\n    zorder 300\n    container Panel(Root)\n    {\n        LEFT 0.1\n"
                         "\n        // inside the body too\n        texture hud.png\n    }\n}\n");
    Ogre::Overlay* hud = prototype("Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getZOrder(), 300);
    auto* root = Ogre::PanelOverlayElement::castFrom(hud->getChild(TOgreName("Root")));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getZOrder(), 301);
    EXPECT_FLOAT_EQ(root->getLeft(), 0.1f);
    EXPECT_EQ(root->getTextureName(), TOgreName("hud.png"));
    EXPECT_TRUE(manager.isScriptLoaded(TOgreName("hud.overlay")));

    // A live copy with its own canvas and the same tree.
    Ogre::Overlay* live = manager.createOverlayFromTemplate(TOgreName("Hud"), TOgreName("HudLive"));
    ASSERT_NE(live, hud);
    EXPECT_EQ(live->getName(), TOgreName("HudLive"));
    EXPECT_EQ(live->getZOrder(), 300);
    auto* copied = Ogre::PanelOverlayElement::castFrom(live->getChild(TOgreName("Root")));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getOverlay(), live);
    EXPECT_FLOAT_EQ(copied->getLeft(), 0.1f);
    EXPECT_NE(live->getCanvas(), hud->getCanvas());
    EXPECT_THROW(manager.createOverlayFromTemplate(TOgreName("Hud"), TOgreName("HudLive")), Ogre::ItemIdentityException);
    EXPECT_THROW(manager.createOverlayFromTemplate(TOgreName("Nothing"), TOgreName("Minimap")), Ogre::ItemIdentityException);
}

TEST_F(Overlays, CopiesKeepEveryKindsFields)
{
    parse("frame.overlay", "Frame\n{\n    container BorderPanel(Edge)\n    {\n        border_size 3 4 5 6\n"
                           "        element Panel(Inside)\n        {\n            uv_coords 0.25 0 0.75 1\n"
                           "            material Frame/Inside\n        }\n    }\n}\n");
    Ogre::Overlay* copy = manager.createOverlayFromTemplate(TOgreName("Frame"), TOgreName("FrameLive"));
    auto* edge = Ogre::BorderPanelOverlayElement::castFrom(copy->getChild(TOgreName("Edge")));
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->getBorderSize(), Ogre::Vector4(3, 4, 5, 6));
    auto* inside = Ogre::PanelOverlayElement::castFrom(edge->getChild(TOgreName("Inside")));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->getOverlay(), copy);
    EXPECT_EQ(inside->getZOrder(), 2);
    EXPECT_EQ(inside->getMaterialName(), TOgreName("Frame/Inside"));
    float u1, v1, u2, v2;
    inside->getUV(u1, v1, u2, v2);
    EXPECT_FLOAT_EQ(u1, 0.25f);
    EXPECT_FLOAT_EQ(u2, 0.75f);

    // A template resource copies through an object stream with its prototype.
    auto* resource = dynamic_cast<Ogre::OverlayResource*>(
        manager.Ogre::Ext::ResourceManager::getByName(TOgreName("Frame")).get());
    ASSERT_NE(resource, nullptr);
    std::unique_ptr<Ogre::OgreObject> cloned(resource->clone());
    auto* copiedResource = dynamic_cast<Ogre::OverlayResource*>(cloned.get());
    ASSERT_NE(copiedResource, nullptr);
    ASSERT_NE(copiedResource->getPrototype(), nullptr);
    EXPECT_TRUE(copiedResource->getPrototype()->hasChild(TOgreName("Edge")));
}

TEST_F(Overlays, DeeplyNestedScriptsAreRefusedNotRecursedInto)
{
    std::string text = "Deep\n{\n";
    for (int i = 0; i < 200; ++i)
        text += "container Panel(level" + std::to_string(i) + ")\n{\n";
    text += "}\n}\n";
    parse("deep.overlay", text);
    EXPECT_GE(logged("Overlay elements nested too deeply"), 1u);
    Ogre::Overlay* deep = prototype("Deep");
    ASSERT_NE(deep, nullptr);
    int depth = 0;
    for (const Ogre::OverlayElement* element = deep; !element->getChildren().empty();
         element = element->getChildren().begin()->second)
        ++depth;
    EXPECT_EQ(depth, Ogre::OverlayManager::MAX_NESTING);
}

TEST_F(Overlays, DebugPanelsShowAMaterialOrATexture)
{
    Ogre::Overlay* shown = manager.showDebugMaterial(TOgreName("Some/Material"), 1, 2, 30, 40,
                                                     Ogre::OverlayElement::GMM_PIXELS);
    EXPECT_EQ(shown->getName(), TOgreName("DebugMaterial_Some/Material"));
    auto* panel = Ogre::PanelOverlayElement::castFrom(shown->getChild(TOgreName("DebugMaterialPanel_Some/Material")));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMaterialName(), TOgreName("Some/Material"));
    EXPECT_EQ(manager.showDebugMaterial(TOgreName("Some/Material"), 5, 2, 30, 40, Ogre::OverlayElement::GMM_PIXELS),
              shown);
    EXPECT_FLOAT_EQ(panel->getLeft(), 5);
    Ogre::Overlay* texture = manager.showDebugTexture(TOgreName("debug.png"), 0, 0, 16, 16,
                                                      Ogre::OverlayElement::GMM_PIXELS);
    EXPECT_EQ(texture->getName(), TOgreName("DebugMaterial_DebugTexture_debug.png"));
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(
        "DebugTexture_debug.png", Ogre::Ext::ResourceManagerHelper::getGroup());
    ASSERT_TRUE(material);
    EXPECT_EQ(material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), "debug.png");
}

TEST_F(Overlays, BadLinesAreLoggedAndSkipped)
{
    parse("bad.overlay", "Menu\n{\n    element TextArea(Name)\n    container Panel(Alpha) : Beta\n    {\n"
                         "        nosuch 1\n        container Panel(C) D E\n        {\n        }\n    }\n"
                         "    container Panel\n    {\n        left 1\n    }\n}\n"
                         "template container Panel(Base)\n{\n    element Panel(Inner)\n    {\n    }\n}\n");
    EXPECT_EQ(setup.ogre.linesWith("Bad overlay attribute line: 'element TextArea(Name)' for overlay Menu").size(), 1u);
    EXPECT_EQ(setup.ogre.linesWith("Bad element attribute line: 'nosuch 1' for element Alpha in overlay Menu").size(), 1u);
    EXPECT_EQ(setup.ogre.linesWith("Bad element/container line: 'container Panel(C) D E' in PanelOverlayElement Alpha, "
                                   "expecting ':' for element inheritance")
                  .size(),
              1u);
    // Directly in the overlay: no parent element to name.
    EXPECT_EQ(setup.ogre.linesWith("Bad element/container line: 'container Panel' in Overlay Menu, expecting "
                                   "'element type(name)'")
                  .size(),
              1u);
    Ogre::Overlay* menu = prototype("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->hasChild(TOgreName("Alpha")));
    EXPECT_EQ(menu->getChildren().size(), 1u);
    // The top-level template's elements belong to nothing: they are freed (the sanitizer
    // tree reports a leak otherwise) and no template resource is made.
    EXPECT_EQ(prototype("template container Panel(Base)"), nullptr);
}

TEST_F(Overlays, ScriptsAreReadOnceEvenWhenTheyIncludeThemselves)
{
    const std::string text = "#include <self.overlay>\nSelf\n{\n}\n";
    setup.ogre.root.getRenderSystem();
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    EngineTest::ScopedWorkDir dir;
    {
        std::ofstream file(dir.path() + "/self.overlay");
        file << text;
    }
    groups.addResourceLocation(dir.path(), "FileSystem", "CanvasTest");
    Ogre::DataStreamPtr stream = groups.openResource("self.overlay", "CanvasTest");
    manager.parseScript(stream, "CanvasTest");
    EXPECT_EQ(logged("Skipping loading overlay include: 'self.overlay as it is already loaded."), 1u);
    EXPECT_NE(prototype("Self"), nullptr);
    // Read again only after the live overlays and the record of read scripts go.
    stream = groups.openResource("self.overlay", "CanvasTest");
    manager.parseScript(stream, "CanvasTest");
    EXPECT_EQ(logged("Skipping loading overlay include: 'self.overlay"), 2u);
    manager.destroyAllOverlays();
    EXPECT_FALSE(manager.isScriptLoaded(TOgreName("self.overlay")));
    groups.destroyResourceGroup("CanvasTest");
}

TEST_F(Overlays, LiveOverlaysByName)
{
    Ogre::Overlay* x = manager.createOverlay(TOgreName("Minimap"));
    try
    {
        manager.createOverlay(TOgreName("Minimap"));
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "Overlay with name 'Minimap' already exists!");
    }
    EXPECT_EQ(manager.getByName(TOgreName("Minimap")), x);
    Ogre::Overlay stray(TOgreName("stray"));
    EXPECT_THROW(manager.destroy(&stray), Ogre::ItemIdentityException);
    EXPECT_THROW(manager.createOverlayElement(TOgreName("Nothing"), TOgreName("n")), Ogre::ItemIdentityException);
    manager.destroy(TOgreName("Minimap"));
    EXPECT_EQ(manager.getByName(TOgreName("Minimap")), nullptr);
    EXPECT_THROW(manager.destroy(TOgreName("Minimap")), Ogre::ItemIdentityException);
}

TEST_F(Overlays, PixelMetricsRoundPositionsAndKeepSizes)
{
    Ogre::Overlay* overlay = manager.createOverlay(TOgreName("O"));
    overlay->setViewport(viewport);
    Ogre::PanelOverlayElement* panel = pixelPanel("p", 100.4f, 16);
    panel->setPosition(10.5f, -2.5f);
    overlay->addChild(panel);
    EXPECT_FLOAT_EQ(panel->getDerivedLeft(), 11.0f / 1024);
    EXPECT_FLOAT_EQ(panel->getCanvasTop(), 1 + 3.0f / 768);
    EXPECT_FLOAT_EQ(panel->getRelativeWidth(), 100.4f / 1024);
    // Within FLT_EPSILON nothing changes.
    panel->setPosition(10.5f + 1e-8f, -2.5f);
    EXPECT_FALSE(panel->isPositionOutdated());
    panel->setLeft(10.6f);
    EXPECT_TRUE(panel->isPositionOutdated());
}

TEST_F(Overlays, APixelPanelReportsItsSizeRightAfterAddChild)
{
    Ogre::Overlay* overlay = manager.createOverlay(TOgreName("O"));
    Ogre::PanelOverlayElement* early = pixelPanel("early", 48, 16);
    overlay->addChild(early);
    // No viewport yet: not updated.
    EXPECT_FLOAT_EQ(early->getWidth(), 1);
    EXPECT_TRUE(early->isDimensionsOutdated());
    overlay->setViewport(viewport);
    Ogre::PanelOverlayElement* panel = pixelPanel("panel", 48, 16);
    overlay->addChild(panel);
    EXPECT_NEAR(panel->getWidth(), 48, 1e-3);
    EXPECT_NEAR(panel->getHeight(), 16, 1e-3);
    EXPECT_NEAR(early->getWidth(), 48, 1e-3);
}

TEST_F(Overlays, PanelsBecomeSpritesOnTheOverlayCanvas)
{
    Ogre::TextureManager::getSingleton().createManual("panel.png", Ogre::Ext::ResourceManagerHelper::getGroup(),
                                                      Ogre::TEX_TYPE_2D, 4, 4, 0, Ogre::PF_A8R8G8B8);
    Ogre::Overlay* overlay = manager.createOverlay(TOgreName("O"));
    overlay->setViewport(viewport);
    auto* parent = new Ogre::PanelOverlayElement(TOgreName("parent"));
    parent->setPosition(0.2f, 0.3f);
    overlay->addChild(parent);
    Ogre::PanelOverlayElement* panel = pixelPanel("panel", 32, 32);
    panel->setPosition(256, 192);
    parent->addChild(panel);
    overlay->_update();
    Ogre::Canvas* canvas = overlay->getCanvas();
    // Without a source nothing is drawn, yet children are placed relative to it.
    EXPECT_EQ(canvas->getSprites().size(), 0u);
    EXPECT_NEAR(panel->getDerivedLeft(), 0.45f, 1e-6);
    EXPECT_NEAR(panel->getCanvasTop(), 0.45f, 1e-6);
    panel->setTextureName(TOgreName("panel.png"));
    overlay->_update();
    ASSERT_NE(panel->getSprite(), nullptr);
    EXPECT_EQ(canvas->getSprite(TOgreName("panel")), panel->getSprite());
    EXPECT_EQ(panel->getSprite()->getZOrder(), -2);
    EXPECT_EQ(panel->getSprite()->getBlendType(), 0);
    EXPECT_TRUE(panel->getSprite()->getPosition().positionEquals(Ogre::Vector2(0.45f, 0.45f), 1e-6f));
    panel->setMaterialName(TOgreName("nomaterial"));
    overlay->_update();
    EXPECT_NE(Ogre::MaterialRectSprite::castFrom(panel->getSprite()), nullptr);
    EXPECT_TRUE(panel->getTextureName().isNone());
    // Removing the child takes its sprite off the canvas it leaves.
    parent->removeChild(TOgreName("panel"));
    EXPECT_EQ(canvas->getSprite(TOgreName("panel")), nullptr);
    EXPECT_EQ(panel->getOverlay(), nullptr);
    // Outside any overlay an element updates nothing.
    panel->_update();
    EXPECT_TRUE(panel->isPositionOutdated());
    delete panel;
}

TEST_F(Overlays, BorderPanelsScaleTheirBordersToTheViewport)
{
    target.resize(800, 600);
    Ogre::Overlay* overlay = manager.createOverlay(TOgreName("O"));
    overlay->setViewport(viewport);
    auto* border = new Ogre::BorderPanelOverlayElement(TOgreName("frame"));
    EXPECT_EQ(border->getMetricsMode(), Ogre::OverlayElement::GMM_PIXELS);
    EXPECT_EQ(border->getColour(), Ogre::ColourValue(1, 0, 0, 1));
    border->setBorderSize(2, 2, 2, 2);
    border->setDimensions(100, 50);
    overlay->addChild(border);
    overlay->_update();
    const Ogre::Vector4& relative = border->getRelativeBorderSize();
    EXPECT_FLOAT_EQ(relative.x, 0.0025f);
    EXPECT_FLOAT_EQ(relative.y, 2.0f / 600);
    ASSERT_NE(border->getSprite(), nullptr);
    EXPECT_FLOAT_EQ(border->getSprite()->getWidths().z, 0.0025f);
}

TEST_F(Overlays, ViewportsDecideWhereAnOverlayDraws)
{
    FakeTarget other{"other", 640, 480};
    Ogre::Viewport* second = other.addViewport(camera);
    Ogre::Overlay* overlay = manager.createOverlay(TOgreName("O"));
    Ogre::OverlayCanvasRenderer* renderer = overlay->getRenderer();
    overlay->setViewport(viewport);
    EXPECT_EQ(renderer->getRenderTargets().count(&target), 1u);
    // Moving to another viewport leaves the former target.
    overlay->setViewport(second);
    EXPECT_EQ(renderer->getRenderTargets().size(), 1u);
    EXPECT_EQ(renderer->getRenderTargets().count(&other), 1u);
    overlay->hide();
    EXPECT_TRUE(renderer->getRenderTargets().empty());
    overlay->show();
    EXPECT_EQ(renderer->getRenderTargets().count(&other), 1u);
    overlay->setViewport(nullptr);
    EXPECT_TRUE(renderer->getRenderTargets().empty());
    other.removeAllViewports();
}

TEST_F(Overlays, AZeroPixelViewportSkipsMetrics)
{
    target.resize(0, 0);
    Ogre::Overlay* overlay = manager.createOverlay(TOgreName("O"));
    overlay->setViewport(viewport);
    Ogre::PanelOverlayElement* panel = pixelPanel("p", 48, 16);
    overlay->addChild(panel);
    overlay->_update();
    EXPECT_FLOAT_EQ(panel->getPixelScaleX(), 1);
    EXPECT_TRUE(panel->isDimensionsOutdated());
    target.resize(480, 320);
    overlay->_update();
    EXPECT_FLOAT_EQ(panel->getPixelScaleX(), 1.0f / 480);
    EXPECT_NEAR(panel->getWidth(), 48, 1e-3);
}

TEST_F(Overlays, HidingAndShowingReachEveryDescendant)
{
    Ogre::Overlay* overlay = manager.createOverlay(TOgreName("O"));
    overlay->setViewport(viewport);
    auto* parent = new Ogre::PanelOverlayElement(TOgreName("parent"));
    overlay->addChild(parent);
    auto* child = new Ogre::PanelOverlayElement(TOgreName("child"));
    parent->addChild(child);
    child->hide();
    parent->hide();
    EXPECT_FALSE(child->isVisible());
    parent->show();
    EXPECT_TRUE(child->isVisible());
    EXPECT_THROW(parent->addChild(new Ogre::PanelOverlayElement(TOgreName("child"))), Ogre::ItemIdentityException);
    EXPECT_EQ(parent->getChild(TOgreName("child")), child);
    parent->destroyChild(TOgreName("child"));
    EXPECT_FALSE(parent->hasChild(TOgreName("child")));
    EXPECT_THROW(parent->getChild(TOgreName("child")), Ogre::ItemIdentityException);
}

TEST(CanvasPlugin, ShutdownWithoutInitialiseAndAfterItLeavesNothing)
{
    CanvasTest::RecordingRenderSystem renderSystem;
    RenderTest::OgreSetup ogre;
    Ogre::PropertySystem properties;
    {
        Ogre::CanvasSystemPlugin plugin;
        plugin.shutdown();
        EXPECT_EQ(Ogre::OverlayManager::getSingletonPtr(), nullptr);
        plugin.initialise();
        EXPECT_NE(Ogre::OverlayManager::getSingletonPtr(), nullptr);
        EXPECT_NE(properties.getPropertySet(TOgreName("PanelOverlayElement")), nullptr);
        EXPECT_TRUE(Ogre::OgreObject::hasFactory(TOgreName("BorderPanelOverlayElement")));
        EXPECT_EQ(ogre.linesWith("OverlayElementFactory for type Panel registered.").size(), 1u);
        plugin.shutdown();
        plugin.shutdown();
    }
    for (const char* name : {"OverlayElement", "PanelOverlayElement", "BorderPanelOverlayElement"})
        EXPECT_EQ(properties.getPropertySet(TOgreName(name)), nullptr) << name;
    EXPECT_FALSE(Ogre::OgreObject::hasFactory(TOgreName("PanelOverlayElement")));
    EXPECT_EQ(Ogre::OverlayManager::getSingletonPtr(), nullptr);
    EXPECT_EQ(Ogre::CanvasManager::getSingletonPtr(), nullptr);
}
} // namespace
