#include "engine/core/proptype/PropertyNotifierWrapper.h"

#include "engine/core/memory/EngineMemory.h"

#include <new>

namespace Ogre
{
PropertyNotifierWrapper* PropertyNotifierWrapper::create(IPropertyNotifier* target)
{
    void* memory = engineMalloc(sizeof(PropertyNotifierWrapper));
    return memory ? ::new (memory) PropertyNotifierWrapper(target) : nullptr;
}

void PropertyNotifierWrapper::propertyChanged(OgreObject* object, Property* property)
{
    mTarget->propertyChanged(object, property);
}
} // namespace Ogre
