#pragma once
#include "engine/core/propfunc/GetSetFunctionType.h"
#include "engine/core/proptype/PropertyValue.h"

#include <type_traits>

namespace Ogre
{
// The setter type of a getter-only accessor.
struct NoSetter
{
};

// A value reached through a getter and a setter member function of the object's class.
// Policy turns the object address into the object the functions are called on. A null
// setter, or NoSetter, makes a getter-only accessor whose set changes nothing.
template <class Policy, class T, class Getter, class Setter, class Kind>
class ClassPropertyValue;

template <class Policy, class T, class Getter, class Setter, int N>
class ClassPropertyValue<Policy, T, Getter, Setter, GetSetFunctionType<N>> : public PropertyValue<T>
{
    static_assert(N == 0 || N == 4, "accessor kinds 0 and 4");

public:
    ClassPropertyValue(Setter setter, Getter getter) : mSetter(setter), mGetter(getter) {}
    explicit ClassPropertyValue(Getter getter) : mSetter(), mGetter(getter) {}

    T get(const Property* property, void* object) const override
    {
        auto* target = Policy::getObject(object);
        if constexpr (N == 4)
            return static_cast<T>((target->*mGetter)(property));
        else
        {
            (void)property;
            return static_cast<T>((target->*mGetter)());
        }
    }

    void set(const Property* property, void* object, T value) override
    {
        if constexpr (std::is_same<Setter, NoSetter>::value)
        {
            (void)property;
            (void)object;
            (void)value;
        }
        else
        {
            if (!mSetter)
                return;
            auto* target = Policy::getObject(object);
            if constexpr (N == 4)
                (target->*mSetter)(property, value);
            else
            {
                (void)property;
                (target->*mSetter)(value);
            }
        }
    }

    bool canSet() const override
    {
        if constexpr (std::is_same<Setter, NoSetter>::value)
            return false;
        else
            return mSetter != nullptr;
    }

private:
    Setter mSetter;
    Getter mGetter;
};
} // namespace Ogre
