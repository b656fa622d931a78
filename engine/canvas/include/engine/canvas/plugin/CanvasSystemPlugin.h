#pragma once
#include "engine/render/root/Plugin.h"

namespace Ogre
{
class CanvasManager;
class CanvasResourceManager;
class HtmlSystem;
class OverlayManager;

// The canvas system as a plug-in of the rendering core. Initialise and shutdown each
// run one ordered table of steps; shutdown skips what is absent, so it is safe
// without initialise and twice. Everything holding GL resources goes in shutdown.
class CanvasSystemPlugin : public Ext::Plugin
{
public:
    static const String PLUGIN_NAME; // "CanvasSystem"

    CanvasSystemPlugin();
    ~CanvasSystemPlugin() override;

    const String& getName() const override { return PLUGIN_NAME; }
    void install() override {}
    void initialise() override;
    void shutdown() override;
    void uninstall() override {}

    OverlayManager* getOverlayManager() const { return mOverlayManager; }

private:
    using Step = void (CanvasSystemPlugin::*)();
    static const Step INITIALISE_STEPS[];
    static const Step SHUTDOWN_STEPS[];

    void defineOverlayClasses();
    void registerObjectFactories();
    void createCanvasResourceManager();
    void createCanvasManager();
    void createFontSystem();
    void createText3DFactory();
    void createOverlayManager();
    void createFontManager();
    void createHtmlSystem();

    void destroyHtmlSystem();
    void destroyOverlayManager();
    void destroyFontManager();
    void destroyText3DFactory();
    void destroyFontSystem();
    void unregisterObjectFactories();
    void destroyCanvasManager();
    void destroyCanvasResourceManager();
    void removeClassDefinitions();

    OverlayManager* mOverlayManager = nullptr;
    CanvasResourceManager* mCanvasResourceManager = nullptr;
    CanvasManager* mCanvasManager = nullptr;
    HtmlSystem* mHtmlSystem = nullptr;
};
} // namespace Ogre
