#include "HeadElements.h"

#include "client/living/head/CAnimation.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"

#include <new>

namespace HeadElements
{
std::string serialName(const char* kind)
{
    return kind + std::to_string(CAnimation::nextHeadPanelSerial());
}

Ogre::PanelOverlayElement* makePanel(const char* kind)
{
    Ogre::PanelOverlayElement* e = nullptr;
    try
    {
        e = new Ogre::PanelOverlayElement(Ogre::TOgreName(serialName(kind)));
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
    e->setMetricsMode(Ogre::OverlayElement::GMM_PIXELS);
    return e;
}

Ogre::TextAreaOverlayElement* makeText(const char* kind)
{
    Ogre::TextAreaOverlayElement* e = nullptr;
    try
    {
        e = new Ogre::TextAreaOverlayElement(Ogre::TOgreName(serialName(kind)));
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
    e->setMetricsMode(Ogre::OverlayElement::GMM_PIXELS);
    // The size is measured by the panels, not taken from the drawn text.
    e->setAutoSize(false);
    return e;
}
} // namespace HeadElements
