#pragma once
#include "engine/core/propfunc/ClassPropertyValue.h"
#include "engine/core/propfunc/GetClassPolicy.h"
#include "engine/core/propfunc/MemberFunctionProperty.h"
#include "engine/core/propfunc/ObjectMemberFunctionProperty.h"
#include "engine/core/propfunc/PropertyClassOf.h"

#include <memory>
#include <type_traits>

namespace Ogre
{
// The class and the value type of a getter member function.
template <class Getter>
struct GetterTraits;
template <class C, class R>
struct GetterTraits<R (C::*)() const>
{
    using Class = C;
    using Value = std::decay_t<R>;
};
template <class C, class R>
struct GetterTraits<R (C::*)()>
{
    using Class = C;
    using Value = std::decay_t<R>;
};

// The member-function property of PropT over T with the given accessor (owned by the
// result). Object kinds are the object variant; those over a plain pointer get flags 9
// (output, transient) and no notifier. The accessor is deleted when construction throws.
template <class PropT, class T>
Property* createMemberFunctionPropertyWithValue(PropertyValue<T>* value, const TOgreName& name,
                                                const std::string& description, const TOgreName& groupName,
                                                IPropertyNotifier* notifier)
{
    std::unique_ptr<PropertyValue<T>> owned(value);
    Property* property;
    if constexpr (std::is_same<PropT, ObjectProperty>::value)
    {
        property = new ObjectMemberFunctionProperty<PropT, T>(value, 0, sizeof(T),
                                                              Property::PF_OUTPUT | Property::PF_TRANSIENT, name,
                                                              description, groupName, nullptr);
    }
    else if constexpr (std::is_base_of<ObjectProperty, PropT>::value)
    {
        property =
            new ObjectMemberFunctionProperty<PropT, T>(value, 0, sizeof(T), 0, name, description, groupName, notifier);
    }
    else
    {
        property = new MemberFunctionProperty<PropT, T>(value, 0, sizeof(T), 0, name, description, groupName, notifier);
    }
    owned.release();
    return property;
}

// A property bound to a getter and a setter of the class that defines it (accessor
// kind 0). PropT defaults to the property class of the getter's value type.
template <class PropT = void, class Setter, class Getter>
Property* createMemberFunctionProperty(const TOgreName& name, const std::string& description,
                                       const TOgreName& groupName, IPropertyNotifier* notifier, Setter setter,
                                       Getter getter)
{
    using Traits = GetterTraits<Getter>;
    using T = typename Traits::Value;
    using Kind = std::conditional_t<std::is_void<PropT>::value, typename PropertyClassOf<T>::type, PropT>;
    using Value = ClassPropertyValue<GetClassPolicy<typename Traits::Class>, T, Getter, Setter, GetSetFunctionType<0>>;
    return createMemberFunctionPropertyWithValue<Kind, T>(new Value(setter, getter), name, description, groupName,
                                                          notifier);
}

template <class PropT = void, class Setter, class Getter>
Property* createMemberFunctionProperty(const TOgreName& name, const std::string& description,
                                       const TOgreName& groupName, Setter setter, Getter getter)
{
    return createMemberFunctionProperty<PropT>(name, description, groupName, nullptr, setter, getter);
}

// A getter-only property: setting it changes nothing.
template <class PropT = void, class Getter>
Property* createMemberFunctionProperty(const TOgreName& name, const std::string& description,
                                       const TOgreName& groupName, Getter getter)
{
    return createMemberFunctionProperty<PropT>(name, description, groupName, nullptr, NoSetter(), getter);
}

// A read-only reference to an object that the getter yields (flags 9: copying and saving
// skip it; a property path steps through it into the object).
template <class Getter>
Property* createObjectMemberFunctionProperty(const TOgreName& name, const std::string& description,
                                             const TOgreName& groupName, Getter getter)
{
    using Traits = GetterTraits<Getter>;
    using Value = ClassPropertyValue<GetClassPolicy<typename Traits::Class>, OgreObject*, Getter, NoSetter,
                                     GetSetFunctionType<0>>;
    return createMemberFunctionPropertyWithValue<ObjectProperty, OgreObject*>(new Value(NoSetter(), getter), name,
                                                                             description, groupName, nullptr);
}
} // namespace Ogre
