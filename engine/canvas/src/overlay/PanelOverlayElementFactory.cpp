#include "engine/canvas/overlay/PanelOverlayElementFactory.h"

#include "engine/canvas/overlay/PanelOverlayElement.h"

namespace Ogre
{
OverlayElement* PanelOverlayElementFactory::createElement(const TOgreName& name)
{
    return new PanelOverlayElement(name);
}

const TOgreName& PanelOverlayElementFactory::getTypeName() const
{
    static const TOgreName type("Panel");
    return type;
}

const ClassInfo* PanelOverlayElementFactory::getElementClassInfo() const
{
    return PanelOverlayElement::getStaticClassInfo();
}
} // namespace Ogre
