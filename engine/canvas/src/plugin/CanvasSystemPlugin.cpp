#include "engine/canvas/plugin/CanvasSystemPlugin.h"

#include "engine/canvas/font/CanvasTextSteps.h"
#include "engine/canvas/manager/CanvasManager.h"
#include "engine/canvas/manager/CanvasResourceManager.h"
#include "engine/canvas/overlay/BorderPanelOverlayElement.h"
#include "engine/canvas/overlay/BorderPanelOverlayElementFactory.h"
#include "engine/canvas/overlay/OverlayFactory.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "engine/canvas/overlay/NeonTextAreaOverlayElement.h"
#include "engine/canvas/overlay/NeonTextAreaOverlayElementFactory.h"
#include "engine/canvas/overlay/PanelOverlayElementFactory.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "engine/canvas/overlay/TextAreaOverlayElementFactory.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/property/PropertySystem.h"

#include <iterator>

namespace Ogre
{
const String CanvasSystemPlugin::PLUGIN_NAME = "CanvasSystem";

namespace
{
// The reflected classes whose property sets the plug-in defines, in definition order;
// removed in reverse.
const char* const DEFINED_CLASSES[] = {"OverlayElement", "PanelOverlayElement", "BorderPanelOverlayElement",
                                       "TextAreaOverlayElement", "NeonTextAreaOverlayElement"};
} // namespace

// The HTML system takes its places in both tables when it is built.
const CanvasSystemPlugin::Step CanvasSystemPlugin::INITIALISE_STEPS[] = {
    &CanvasSystemPlugin::defineOverlayClasses,
    &CanvasSystemPlugin::registerObjectFactories,
    &CanvasSystemPlugin::createCanvasResourceManager,
    &CanvasSystemPlugin::createCanvasManager,
    &CanvasSystemPlugin::createFontSystem,
    &CanvasSystemPlugin::createText3DFactory,
    &CanvasSystemPlugin::createOverlayManager,
    &CanvasSystemPlugin::createFontManager,
    &CanvasSystemPlugin::createHtmlSystem,
};

const CanvasSystemPlugin::Step CanvasSystemPlugin::SHUTDOWN_STEPS[] = {
    &CanvasSystemPlugin::destroyHtmlSystem,
    &CanvasSystemPlugin::destroyOverlayManager,
    &CanvasSystemPlugin::destroyFontManager,
    &CanvasSystemPlugin::destroyText3DFactory,
    &CanvasSystemPlugin::destroyFontSystem,
    &CanvasSystemPlugin::destroyCanvasManager,
    &CanvasSystemPlugin::destroyCanvasResourceManager,
    &CanvasSystemPlugin::unregisterObjectFactories,
    &CanvasSystemPlugin::removeClassDefinitions,
};

CanvasSystemPlugin::CanvasSystemPlugin() = default;

CanvasSystemPlugin::~CanvasSystemPlugin() = default;

void CanvasSystemPlugin::initialise()
{
    for (Step step : INITIALISE_STEPS)
        (this->*step)();
}

void CanvasSystemPlugin::shutdown()
{
    for (Step step : SHUTDOWN_STEPS)
        (this->*step)();
}

void CanvasSystemPlugin::defineOverlayClasses()
{
    if (!PropertySystem::getSingletonPtr())
    {
        engineLog(ENGINE_LOG_ERROR, "CanvasSystem: no property system, the overlay classes have no properties");
        return;
    }
    OverlayElement::definePropertySet();
    PanelOverlayElement::definePropertySet();
    BorderPanelOverlayElement::definePropertySet();
    TextAreaOverlayElement::definePropertySet();
    NeonTextAreaOverlayElement::definePropertySet();
    CanvasTextSteps::defineFontClasses();
}

void CanvasSystemPlugin::registerObjectFactories()
{
    CanvasTextSteps::registerLogicalFontInfoFactory();
}

void CanvasSystemPlugin::createFontSystem()
{
    CanvasTextSteps::createFontSystem();
}

void CanvasSystemPlugin::createText3DFactory()
{
    CanvasTextSteps::createText3DFactory();
}

void CanvasSystemPlugin::createFontManager()
{
    CanvasTextSteps::createFontManager();
}

void CanvasSystemPlugin::destroyFontManager()
{
    CanvasTextSteps::destroyFontManager();
}

void CanvasSystemPlugin::destroyText3DFactory()
{
    CanvasTextSteps::destroyText3DFactory();
}

void CanvasSystemPlugin::destroyFontSystem()
{
    CanvasTextSteps::destroyFontSystem();
}

void CanvasSystemPlugin::unregisterObjectFactories()
{
    CanvasTextSteps::unregisterLogicalFontInfoFactory();
}

void CanvasSystemPlugin::createCanvasResourceManager()
{
    mCanvasResourceManager = new CanvasResourceManager();
}

void CanvasSystemPlugin::createCanvasManager()
{
    mCanvasManager = new CanvasManager();
}

void CanvasSystemPlugin::createOverlayManager()
{
    mOverlayManager = new OverlayManager();
    (new OverlayFactory())->registerWith(*mOverlayManager);
    (new PanelOverlayElementFactory())->registerWith(*mOverlayManager);
    (new BorderPanelOverlayElementFactory())->registerWith(*mOverlayManager);
    (new TextAreaOverlayElementFactory())->registerWith(*mOverlayManager);
    (new NeonTextAreaOverlayElementFactory())->registerWith(*mOverlayManager);
}

void CanvasSystemPlugin::destroyOverlayManager()
{
    delete mOverlayManager;
    mOverlayManager = nullptr;
}

void CanvasSystemPlugin::destroyCanvasManager()
{
    delete mCanvasManager;
    mCanvasManager = nullptr;
}

void CanvasSystemPlugin::destroyCanvasResourceManager()
{
    delete mCanvasResourceManager;
    mCanvasResourceManager = nullptr;
}

void CanvasSystemPlugin::removeClassDefinitions()
{
    PropertySystem* properties = PropertySystem::getSingletonPtr();
    if (!properties)
        return;
    CanvasTextSteps::removeFontClassDefinitions();
    for (auto it = std::rbegin(DEFINED_CLASSES); it != std::rend(DEFINED_CLASSES); ++it)
        if (properties->getPropertySet(TOgreName(*it)))
            properties->unregisterPropertySet(TOgreName(*it));
}
} // namespace Ogre
