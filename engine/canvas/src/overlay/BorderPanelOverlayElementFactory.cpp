#include "engine/canvas/overlay/BorderPanelOverlayElementFactory.h"

#include "engine/canvas/overlay/BorderPanelOverlayElement.h"

namespace Ogre
{
OverlayElement* BorderPanelOverlayElementFactory::createElement(const TOgreName& name)
{
    return new BorderPanelOverlayElement(name);
}

const TOgreName& BorderPanelOverlayElementFactory::getTypeName() const
{
    static const TOgreName type("BorderPanel");
    return type;
}

const ClassInfo* BorderPanelOverlayElementFactory::getElementClassInfo() const
{
    return BorderPanelOverlayElement::getStaticClassInfo();
}
} // namespace Ogre
