#pragma once
#include "engine/core/property/Property.h"

#include <cstdint>

namespace Ogre
{
// The code and the size of a property kind whose field is one T.
template <class T, std::int32_t Code>
class TypedProperty : public Property
{
public:
    using ValueType = T;

    TypedProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                  const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier = nullptr)
        : Property(offset, size, flags, name, description, groupName, notifier)
    {
    }

    std::int32_t getType() const override { return Code; }
    std::size_t getSize() const override { return sizeof(T); }
};
} // namespace Ogre
