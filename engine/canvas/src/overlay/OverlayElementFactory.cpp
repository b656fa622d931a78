#include "engine/canvas/overlay/OverlayElementFactory.h"

#include "engine/canvas/overlay/OverlayElement.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/core/log/EngineLog.h"

namespace Ogre
{
OgreObject* OverlayElementFactory::createInstance(const TOgreName& name)
{
    return createElement(name);
}

void OverlayElementFactory::destroyElement(OverlayElement* element)
{
    delete element;
}

void OverlayElementFactory::registerWith(OverlayManager& manager)
{
    manager.addElementFactory(this);
    OgreObject::registerOgreFactory(getElementClassInfo(), this);
    engineLog(ENGINE_LOG_NORMAL, "OverlayElementFactory for type " + getTypeName().toString() + " registered.");
}
} // namespace Ogre
