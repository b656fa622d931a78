#pragma once
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/property/IPropertyNotifier.h"

#include <new>

namespace Ogre
{
// Calls one member function of the changed object, whatever property changed. T is
// the reflected class that owns the property.
template <class T>
class PropertyNotifier : public IPropertyNotifier
{
public:
    using Function = void (T::*)();

    // Made in engine memory, where the property that holds it releases it. Null when the
    // allocator gives nothing.
    static PropertyNotifier* create(Function function)
    {
        void* memory = engineMalloc(sizeof(PropertyNotifier));
        return memory ? ::new (memory) PropertyNotifier(function) : nullptr;
    }

    explicit PropertyNotifier(Function function) : mFunction(function) {}

    void propertyChanged(OgreObject* object, Property* /*property*/) override { (static_cast<T*>(object)->*mFunction)(); }

private:
    Function mFunction;
};
} // namespace Ogre
