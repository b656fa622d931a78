#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/TypedProperty.h"

namespace Ogre
{
// A pooled name. Parsing interns the text (a trailing number becomes the instance number,
// as the stream reader does); the stream form is the text.
class NameProperty : public TypedProperty<TOgreName, PT_Name>
{
public:
    using TypedProperty::TypedProperty;

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    // A new None name; destroyValue deletes it.
    void* createValue() const override;
    void destroyValue(void* value) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
} // namespace Ogre
