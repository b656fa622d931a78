#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/TypedProperty.h"

namespace Ogre
{
// A 32-bit float, printed at precision 6; a text that is not a number gives 0.
class RealProperty : public TypedProperty<float, PT_Real>
{
public:
    using TypedProperty::TypedProperty;

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
} // namespace Ogre
