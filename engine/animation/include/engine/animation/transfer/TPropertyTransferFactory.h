#pragma once
// The factory of a property transfer class: registered under the class's name, it makes
// transfers that take the given name; loading is the base factory's.
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/proptype/PropertyTransfer.h"

#include <type_traits>

namespace Ogre
{
template <class T> class TPropertyTransferFactory : public ObjectFactory
{
    static_assert(std::is_base_of<PropertyTransfer, T>::value, "a property transfer class");

public:
    OgreObject* createInstance(const TOgreName& name) override { return new T(name); }
};
} // namespace Ogre
