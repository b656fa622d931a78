#pragma once
#include "engine/core/proptype/PropertyValue.h"

#include <functional>

namespace Ogre
{
namespace Ext
{
// A value of an adapter reached through two callables, which call the public getter
// and setter of the OGRE object behind the adapter. A is the adapter's (most derived)
// class; the object address the property system passes is the adapter's.
template <class A, class T>
class AccessorValue : public PropertyValue<T>
{
public:
    using Getter = std::function<T(A&)>;
    using Setter = std::function<void(A&, const T&)>;

    AccessorValue(Getter getter, Setter setter) : mGetter(std::move(getter)), mSetter(std::move(setter)) {}

    T get(const Property*, void* object) const override { return mGetter(*static_cast<A*>(object)); }
    void set(const Property*, void* object, T value) override
    {
        if (mSetter)
            mSetter(*static_cast<A*>(object), value);
    }
    bool canSet() const override { return static_cast<bool>(mSetter); }

private:
    Getter mGetter;
    Setter mSetter;
};
} // namespace Ext
} // namespace Ogre
