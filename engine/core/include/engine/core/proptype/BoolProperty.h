#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/TypedProperty.h"

namespace Ogre
{
// A bool. Text "true"/"false"; a text beginning with "true", "yes" or "1" (any case) reads as true.
class BoolProperty : public TypedProperty<bool, PT_Bool>
{
public:
    using TypedProperty::TypedProperty;

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
} // namespace Ogre
