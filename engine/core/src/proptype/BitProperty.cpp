#include "engine/core/proptype/BitProperty.h"

#include "engine/core/proptype/PropertyText.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
BitProperty::BitProperty(std::int32_t offset, const TOgreName& name, const std::string& description,
                         const TOgreName& groupName, std::uint32_t mask)
    : Property(offset, sizeof(ValueType), 0, name, description, groupName, nullptr)
    , mMask(mask)
{
}

void BitProperty::assign(void* field, bool set) const
{
    ValueType& word = *static_cast<ValueType*>(field);
    word = set ? (word | mMask) : (word & ~mMask);
}

void BitProperty::fromString(const std::string& text, void* field)
{
    assign(field, PropertyText::parseBool(text));
}

std::string BitProperty::toString(const void* field) const
{
    return isSet(field) ? "true" : "false";
}

void BitProperty::copyValue(const void* sourceField, void* destinationField) const
{
    assign(destinationField, isSet(sourceField));
}

std::int32_t BitProperty::getType() const
{
    return PT_Bit;
}

void BitProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    bool set = isSet(field);
    serialiser.write(&set);
}

void BitProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    bool set = false;
    serialiser.read(&set);
    assign(field, set);
}
} // namespace Ogre
