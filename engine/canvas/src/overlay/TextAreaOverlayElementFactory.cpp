#include "engine/canvas/overlay/TextAreaOverlayElementFactory.h"

#include "engine/canvas/overlay/TextAreaOverlayElement.h"

namespace Ogre
{
OverlayElement* TextAreaOverlayElementFactory::createElement(const TOgreName& name)
{
    return new TextAreaOverlayElement(name);
}

const TOgreName& TextAreaOverlayElementFactory::getTypeName() const
{
    static const TOgreName type("TextArea");
    return type;
}

const ClassInfo* TextAreaOverlayElementFactory::getElementClassInfo() const
{
    return TextAreaOverlayElement::getStaticClassInfo();
}
} // namespace Ogre
