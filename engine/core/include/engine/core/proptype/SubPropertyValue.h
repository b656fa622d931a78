#pragma once
#include "engine/core/property/Property.h"
#include "engine/core/proptype/PropertyValue.h"

namespace Ogre
{
// One component of a struct value reached through the accessor of the enclosing struct
// property (the property's parent), which it does not own. Every write is one
// whole-struct read and one whole-struct write.
template <class S, class T, class Policy>
class SubPropertyValue : public PropertyValue<T>
{
public:
    explicit SubPropertyValue(PropertyValue<S>* structValue) : mStructValue(structValue) {}

    T get(const Property* property, void* object) const override
    {
        return Policy::get(mStructValue->get(property->getParent(), object));
    }
    void set(const Property* property, void* object, T value) override
    {
        S whole = mStructValue->get(property->getParent(), object);
        Policy::set(whole, value);
        mStructValue->set(property->getParent(), object, whole);
    }
    bool canSet() const override { return mStructValue->canSet(); }
    // One whole-struct read and one whole-struct write.
    void modify(const Property* property, void* object, const std::function<void(T&)>& edit) override
    {
        mStructValue->modify(property->getParent(), object, [&edit](S& whole) {
            T component = Policy::get(whole);
            edit(component);
            Policy::set(whole, component);
        });
    }

private:
    PropertyValue<S>* mStructValue;
};
} // namespace Ogre
