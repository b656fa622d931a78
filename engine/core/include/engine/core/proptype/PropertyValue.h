#pragma once
#include "engine/core/memory/AllocatedObject.h"

#include <functional>

namespace Ogre
{
class Property;

// Reads and writes one value of type T of an object on behalf of a member-function
// property. object is the object's address; property the property that asks.
template <class T>
class PropertyValue : public Ext::GeneralAllocatedObject
{
public:
    virtual ~PropertyValue() = default;

    virtual T get(const Property* property, void* object) const = 0;
    virtual void set(const Property* property, void* object, T value) = 0;
    // False for a getter-only accessor, whose set changes nothing.
    virtual bool canSet() const { return true; }
    // Reads the value, lets edit change it and writes it back: one get and one set (a
    // getter-only accessor gets and stops).
    virtual void modify(const Property* property, void* object, const std::function<void(T&)>& edit)
    {
        T value = get(property, object);
        if (!canSet())
            return;
        edit(value);
        set(property, object, value);
    }
};
} // namespace Ogre
