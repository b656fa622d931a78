#pragma once
#include "engine/core/propcontainer/VectorProperty.h"
#include "engine/core/proptype/ObjectRefProperty.h"

namespace Ogre
{
// A vector of reflected objects held by value; each element is an ObjectRefProperty
// value (text: class name and simple properties, which cannot be parsed back; stream:
// the object inline, then its nested graph). Copies copy whole elements.
template <class C, class Op = VectorOperator<C>>
class ObjectRefVectorProperty : public VectorProperty<C, Op>
{
public:
    using Element = typename C::value_type;

    ObjectRefVectorProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                            const std::string& description, const TOgreName& groupName,
                            IPropertyNotifier* notifier = nullptr)
        : VectorProperty<C, Op>(new ObjectRefProperty<Element>(0, sizeof(Element), 0, TOgreName(), "", TOgreName()),
                                offset, size, flags, name, description, groupName, notifier)
    {
    }
};
} // namespace Ogre
