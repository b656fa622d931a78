#pragma once
#include "engine/core/property/Property.h"

namespace Ogre
{
// One flag of a 32-bit word: the bits of the mask. Text and stream forms are a bool
// (any mask bit set); writing sets or clears every mask bit and keeps the others.
class BitProperty : public Property
{
public:
    using ValueType = std::uint32_t;

    BitProperty(std::int32_t offset, const TOgreName& name, const std::string& description,
                const TOgreName& groupName, std::uint32_t mask);

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    // Copies the flag, not the whole word; setValue and getValue copy the word.
    void copyValue(const void* sourceField, void* destinationField) const override;
    std::int32_t getType() const override;
    std::size_t getSize() const override { return sizeof(ValueType); }
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;

    std::uint32_t getMask() const { return mMask; }

private:
    bool isSet(const void* field) const { return (*static_cast<const ValueType*>(field) & mMask) != 0; }
    void assign(void* field, bool set) const;

    std::uint32_t mMask;
};
} // namespace Ogre
