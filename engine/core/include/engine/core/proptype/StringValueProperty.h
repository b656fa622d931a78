#pragma once
#include "engine/core/proptype/TypedProperty.h"

namespace Ogre
{
// A string field of type T: copied by assignment, value buffers are strings of their
// own, the stream form is the serialiser's string form (a u32 count, then the units).
template <class T, std::int32_t Code>
class StringValueProperty : public TypedProperty<T, Code>
{
public:
    using TypedProperty<T, Code>::TypedProperty;

    void copyValue(const void* sourceField, void* destinationField) const override;
    // A new empty string; destroyValue deletes it.
    void* createValue() const override;
    void destroyValue(void* value) const override;
    void setValue(void* field, const void* value) const override;
    void getValue(const void* field, void* value) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
} // namespace Ogre
