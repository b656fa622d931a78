#include "engine/canvas/overlay/NeonTextAreaOverlayElementFactory.h"

#include "engine/canvas/overlay/NeonTextAreaOverlayElement.h"

namespace Ogre
{
OverlayElement* NeonTextAreaOverlayElementFactory::createElement(const TOgreName& name)
{
    return new NeonTextAreaOverlayElement(name);
}

const TOgreName& NeonTextAreaOverlayElementFactory::getTypeName() const
{
    static const TOgreName type("NeonTextArea");
    return type;
}

const ClassInfo* NeonTextAreaOverlayElementFactory::getElementClassInfo() const
{
    return NeonTextAreaOverlayElement::getStaticClassInfo();
}
} // namespace Ogre
