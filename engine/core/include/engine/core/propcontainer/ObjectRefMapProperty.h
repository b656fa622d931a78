#pragma once
#include "engine/core/propcontainer/MapProperty.h"
#include "engine/core/proptype/ObjectRefProperty.h"

namespace Ogre
{
// A map whose values are reflected objects held by value, each an ObjectRefProperty
// value. The caller makes the key property; the map owns it.
template <class C, class Op = MapOperator<C>>
class ObjectRefMapProperty : public MapProperty<C, Op>
{
public:
    using Mapped = typename C::mapped_type;

    ObjectRefMapProperty(Property* keyProperty, std::int32_t offset, const TOgreName& name,
                         const std::string& description, const TOgreName& groupName,
                         IPropertyNotifier* notifier = nullptr)
        : MapProperty<C, Op>(keyProperty,
                             new ObjectRefProperty<Mapped>(0, sizeof(Mapped), 0, TOgreName(), "", TOgreName()),
                             offset, 0, 0, name, description, groupName, notifier)
    {
    }
};
} // namespace Ogre
