#include "engine/display/renderer/DisplayOverlays.h"

#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "engine/core/log/EngineLog.h"

namespace Ogre
{
namespace
{
const char* const DEBUG_TEXT_NAME = "StText";

TextAreaOverlayElement* debugTextOf(const Overlay* debugOverlay)
{
    if (!debugOverlay)
        return nullptr;
    const auto found = debugOverlay->getChildren().find(TOgreName(DEBUG_TEXT_NAME));
    return found == debugOverlay->getChildren().end() ? nullptr
                                                      : dynamic_cast<TextAreaOverlayElement*>(found->second);
}
} // namespace

Overlay* DisplayOverlays::create(const std::string& name)
{
    OverlayManager* overlays = OverlayManager::getSingletonPtr();
    if (!overlays)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] no canvas system: no overlay " + name);
        return nullptr;
    }
    const TOgreName overlayName(name.c_str());
    if (Overlay* existing = overlays->getByName(overlayName))
        return existing;
    return overlays->createOverlay(overlayName);
}

Overlay* DisplayOverlays::createDebugOverlay(Viewport* viewport)
{
    Overlay* debug = create("DebugOverlay");
    if (!debug)
        return nullptr;
    if (!debugTextOf(debug))
    {
        OverlayElement* element =
            OverlayManager::getSingleton().createOverlayElement(TOgreName("TextArea"), TOgreName(DEBUG_TEXT_NAME));
        auto* text = dynamic_cast<TextAreaOverlayElement*>(element);
        if (!text)
        {
            delete element;
            engineLog(ENGINE_LOG_ERROR, "[3D] no text area element: the debug text is not drawn");
        }
        else
        {
            text->setMetricsMode(OverlayElement::GMM_PIXELS);
            text->setDimensions(800, 16);
            text->setFontName(TOgreName("DefaultFont"));
            text->setPosition(100, 100);
            text->setColour(ColourValue(0, 1, 0, 1));
            debug->addChild(text);
        }
    }
    debug->setViewport(viewport);
    debug->hide();
    return debug;
}

void DisplayOverlays::destroy(const std::string& name)
{
    OverlayManager* overlays = OverlayManager::getSingletonPtr();
    const TOgreName overlayName(name.c_str());
    if (overlays && overlays->getByName(overlayName))
        overlays->destroy(overlayName);
}

void DisplayOverlays::bind(Overlay* overlay, Viewport* viewport)
{
    if (overlay)
        overlay->setViewport(viewport);
}

void DisplayOverlays::setVisible(Overlay* overlay, bool visible)
{
    if (!overlay)
        return;
    if (visible)
        overlay->show();
    else
        overlay->hide();
}

bool DisplayOverlays::isVisible(const Overlay* overlay)
{
    return overlay && overlay->isVisible();
}

void DisplayOverlays::setDebugText(Overlay* debugOverlay, const std::string& text)
{
    TextAreaOverlayElement* element = debugTextOf(debugOverlay);
    if (!element)
        return;
    // The debug text is ASCII: each byte is its own character.
    element->setCaption(std::u16string(text.begin(), text.end()));
}
} // namespace Ogre
