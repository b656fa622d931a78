#pragma once
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/property/IPropertyNotifier.h"
#include "engine/core/proptype/PropertyTransfer.h"

#include <new>

namespace Ogre
{
// The changed object is a key K (a PropertyTransfer). With a target the key is handed to
// a member function of the target (a T); without one the key's own onPropertyChanged
// hears of the property. The target is read at each call.
template <class T, class K = PropertyTransfer>
class PropertyTransferNotifier : public IPropertyNotifier
{
public:
    using Function = void (T::*)(K*);

    static PropertyTransferNotifier* create(Function function)
    {
        void* memory = engineMalloc(sizeof(PropertyTransferNotifier));
        return memory ? ::new (memory) PropertyTransferNotifier(function) : nullptr;
    }

    explicit PropertyTransferNotifier(Function function) : mFunction(function) {}

    void propertyChanged(OgreObject* object, Property* property) override
    {
        K* key = static_cast<K*>(object);
        if (OgreObject* target = key->getTarget())
            (static_cast<T*>(target)->*mFunction)(key);
        else
            key->onPropertyChanged(property);
    }

private:
    Function mFunction;
};
} // namespace Ogre
