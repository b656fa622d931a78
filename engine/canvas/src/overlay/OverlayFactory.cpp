#include "engine/canvas/overlay/OverlayFactory.h"

#include "engine/canvas/overlay/Overlay.h"

namespace Ogre
{
OverlayElement* OverlayFactory::createElement(const TOgreName& name)
{
    return new Overlay(name);
}

const TOgreName& OverlayFactory::getTypeName() const
{
    static const TOgreName type("Overlay");
    return type;
}

const ClassInfo* OverlayFactory::getElementClassInfo() const
{
    return Overlay::getStaticClassInfo();
}
} // namespace Ogre
