#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/TypedProperty.h"

#include <OgreMath.h>

namespace Ogre
{
// An angle stored in radians. Texts are in the engine's angle unit (degrees unless OGRE's Math
// is switched to radians).
class RadianProperty : public TypedProperty<Radian, PT_Radian>
{
public:
    using TypedProperty::TypedProperty;

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
} // namespace Ogre
