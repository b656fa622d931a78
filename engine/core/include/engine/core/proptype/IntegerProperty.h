#pragma once
#include "engine/core/proptype/TypedProperty.h"

namespace Ogre
{
// A signed integer of T's width. A number text keeps the integer's low bits; any other
// text gives 0. It prints in decimal and travels as its raw bytes.
template <class T, std::int32_t Code>
class IntegerProperty : public TypedProperty<T, Code>
{
public:
    using TypedProperty<T, Code>::TypedProperty;

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
} // namespace Ogre
