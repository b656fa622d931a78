#include "gui/system/OgreRenderer.h"

#include "gui/bridge/GuiWindows.h"
#include "gui/bridge/TargetRoot.h"
#include "gui/html/HtmlModule.h"
#include "gui/system/CEGUIFontTextureFactory.h"
#include "gui/system/CEGUIOgreFontTexture.h"
#include "gui/system/CEGUIOgrePlugin.h"
#include "gui/system/EditboxValidators.h"
#include "gui/system/FontSystemFactory.h"
#include "gui/system/FontSystemFont.h"
#include "gui/system/GuiTextureFiles.h"
#include "gui/system/MM.h"
#include "gui/system/OgreResourceProvider.h"
#include "gui/system/TextureLoaderManager.h"
#include "gui/widgets/WidgetRegistration.h"
#include "gui/widgets/WindowExtensions.h"
#include "engine/canvas/font/IFontSystem.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/ImageCodec.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>

#include <OgreFrameListener.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include <memory>

namespace CEGUI {
namespace Ext {
namespace {
// Frame start: dead windows go and unused textures are unloaded; once the frame's
// targets are drawn: the GUI over them.
class GuiFrameListener : public Ogre::FrameListener
{
public:
    bool frameStarted(const Ogre::FrameEvent& event) override
    {
        WindowManager::getSingleton().cleanDeadPool();
        if (Ogre::TextureLoaderManager* loader = Ogre::TextureLoaderManager::getSingletonPtr())
            loader->update(event.timeSinceLastFrame);
        GuiTextureFiles::update();
        return true;
    }
    bool frameRenderingQueued(const Ogre::FrameEvent&) override
    {
        if (enabled)
            if (TargetRoot* root = TargetRoot::getSystemRoot()) {
                root->renderGUI();
                restoreScissor();
            }
        return true;
    }
    // CEGUI leaves the scissor test on at its last clipped batch; the next frame would
    // then clear only that rectangle and keep the rest of the old picture, hidden
    // windows included.
    static void restoreScissor()
    {
        Ogre::Root* ogre = Ogre::Root::getSingletonPtr();
        Ogre::RenderSystem* system = ogre ? ogre->getRenderSystem() : nullptr;
        if (system && system->_getViewport())
            system->setScissorTest(false);
    }
    bool enabled = true;
};

struct GuiState
{
    CEGUI::OgreRenderer* renderer = nullptr;
    bool ownsRenderer = false;
    std::unique_ptr<OgreResourceProvider> provider;
    OgreImageCodec* codec = nullptr;
    std::unique_ptr<FontSystemFactory> fontFactory;
    std::unique_ptr<EditboxValidators> validators;
    std::unique_ptr<GuiWindows> windows;
    std::unique_ptr<Ogre::TextureLoaderManager> textures;
    std::unique_ptr<TargetRoot> root;
    GuiFrameListener frames;
    bool fontTextureFactoryAdded = false;
};

GuiState& state()
{
    static GuiState gui;
    return gui;
}
}  // namespace

const char* const OgreRenderer::kLogFile = "log/cegui.log";

CEGUI::OgreRenderer& OgreRenderer::bootstrapSystem(Ogre::RenderTarget& target)
{
    if (System::getSingletonPtr())
        CEGUI_THROW(InvalidRequestException("OgreRenderer::bootstrapSystem: CEGUI::System object is already initialised."));
    CEGUI::OgreRenderer& renderer = CEGUI::OgreRenderer::create(target);
    try {
        bootstrapSystem(renderer);
    } catch (...) {
        CEGUI::OgreRenderer::destroy(renderer);
        throw;
    }
    state().ownsRenderer = true;
    return renderer;
}

CEGUI::OgreRenderer& OgreRenderer::bootstrapSystem(CEGUI::OgreRenderer& renderer)
{
    if (System::getSingletonPtr())
        CEGUI_THROW(InvalidRequestException("OgreRenderer::bootstrapSystem: CEGUI::System object is already initialised."));
    GuiState& gui = state();
    gui.renderer = &renderer;
    gui.ownsRenderer = false;
    gui.provider = std::make_unique<OgreResourceProvider>();
    gui.codec = &CEGUI::OgreRenderer::createOgreImageCodec();
    System::create(renderer, gui.provider.get(), nullptr, gui.codec, nullptr, "", kLogFile);
    // The added window types after CEGUI's own, the HTML controls first; every window
    // from here on gets the added properties, "TextParserType" "Html" its parser. Their
    // renderers come with a scheme that names a renderer set (SchemeLoader).
    // The program's window lookup by full name (findWindow).
    gui.windows = std::make_unique<GuiWindows>();
    HtmlModule::registerWindowTypes();
    WidgetRegistration::registerWithSystem();
    WindowExtensions::setHtmlParser(HtmlModule::getTextParser());

    gui.fontFactory = std::make_unique<FontSystemFactory>();
    gui.validators = std::make_unique<EditboxValidators>();

    if (Ogre::IFontSystem* fonts = Ogre::IFontSystem::getSingleton()) {
        fonts->addFontTextureFactory(new Ogre::CEGUIFontTextureFactory());
        fonts->setCurrentFontTextureFactory(Ogre::TOgreName(Ogre::CEGUIOgreFontTexture::kClassName));
        gui.fontTextureFactoryAdded = true;
    } else {
        Logger::getSingleton().logEvent("OgreRenderer::bootstrapSystem: no engine font system, FontSystem fonts "
                                        "cannot load", Warnings);
    }

    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root && root->getRenderSystem())
        root->getRenderSystem()->addListener(&MM::instance());

    // Effect and video windows and the "effect" form cell register here once they exist;
    // the grey effect came with the widgets.

    gui.textures = std::make_unique<Ogre::TextureLoaderManager>();

    // The GUI draws through the system root (sheet switch, cursor), not CEGUI's own hook.
    gui.root = std::make_unique<TargetRoot>(System::getSingleton().getDefaultGUIContext());
    TargetRoot::setSystemRoot(gui.root.get());
    renderer.setRenderingEnabled(false);
    gui.frames.enabled = true;
    if (root) {
        root->addFrameListener(&gui.frames);
        root->installPlugin(&CEGUIOgrePlugin::instance());
    }
    return renderer;
}

void OgreRenderer::destroySystem()
{
    System* system = System::getSingletonPtr();
    if (!system)
        CEGUI_THROW(InvalidRequestException(
            "OgreRenderer::destroySystem: CEGUI::System object is not created or was already destroyed."));
    GuiState& gui = state();
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root && root->getRenderSystem())
        root->getRenderSystem()->removeListener(&MM::instance());
    if (root && MM::instance().isWaitingForFrame())
        root->removeFrameListener(&MM::instance());

    if (gui.fontTextureFactoryAdded) {
        if (Ogre::IFontSystem* fonts = Ogre::IFontSystem::getSingleton()) {
            fonts->setCurrentFontTextureFactory(Ogre::TOgreName());
            fonts->removeFontTextureFactoryByName(Ogre::TOgreName(Ogre::CEGUIOgreFontTexture::kClassName));
        }
        gui.fontTextureFactoryAdded = false;
    }
    GuiTextureFiles::clear();
    gui.textures.reset();
    if (root) {
        root->removeFrameListener(&gui.frames);
        // Before the plug-in list is walked again by the root.
        auto& plugins = root->getInstalledPlugins();
        for (Ogre::Plugin* plugin : plugins)
            if (plugin == &CEGUIOgrePlugin::instance()) {
                root->uninstallPlugin(plugin);
                break;
            }
    }

    TargetRoot::setSystemRoot(nullptr);
    gui.root.reset();
    // Fonts go with the System; the GUI textures over foreign pages before the renderer.
    WindowManager::getSingleton().destroyAllWindows();
    WindowManager::getSingleton().cleanDeadPool();
    gui.validators.reset();
    gui.windows.reset();
    // With no window left, the additions go; the System removes the factories it holds.
    WindowExtensions::setHtmlParser(nullptr);
    WidgetRegistration::unregisterAll();
    HtmlModule::shutdown();
    FontManager::getSingleton().destroyAll();
    FontSystemFont::releasePageTextures();
    System::destroy();
    gui.fontFactory.reset();
    if (gui.codec)
        CEGUI::OgreRenderer::destroyOgreImageCodec(*gui.codec);
    gui.codec = nullptr;
    gui.provider.reset();
    if (gui.ownsRenderer && gui.renderer)
        CEGUI::OgreRenderer::destroy(*gui.renderer);
    gui.renderer = nullptr;
    gui.ownsRenderer = false;
}

FontSystemFactory* OgreRenderer::getFontSystemFactory()
{
    return state().fontFactory.get();
}

void OgreRenderer::setRenderingEnabled(bool enabled)
{
    state().frames.enabled = enabled;
}

}  // namespace Ext
}  // namespace CEGUI
