#pragma once
#include "engine/core/proptype/StructProperty.h"

#include <cstddef>
#include <cstdint>

namespace Ogre
{
// A struct of Count reals (T's storage order). Text: the reals separated by blanks;
// another count of numbers gives the kind's default value. Stream: T's typed form.
template <class T, std::int32_t Code, std::size_t Count>
class RealStructProperty : public StructProperty
{
public:
    using ValueType = T;

    std::int32_t getType() const override { return Code; }
    std::size_t getSize() const override { return sizeof(T); }
    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;

protected:
    // RealProperty members with these names (none when null); defaults holds Count reals.
    RealStructProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                       const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier,
                       const char* const* memberNames, const float* defaults);

private:
    const float* mDefaults;
};
} // namespace Ogre
