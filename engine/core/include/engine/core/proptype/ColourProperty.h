#pragma once
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/RealStructProperty.h"

#include <OgreColourValue.h>

namespace Ogre
{
// A colour r g b a: text of four numbers, or three with alpha 1; another count gives opaque
// black. The stream form is its 16 raw bytes.
class ColourProperty : public RealStructProperty<ColourValue, PT_Colour, 4>
{
public:
    static constexpr const char* MEMBER_NAMES[] = {"r", "g", "b", "a"};
    static constexpr float DEFAULTS[] = {0, 0, 0, 1};

    // Without createMembers the members are left to a subclass.
    ColourProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                   const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier = nullptr,
                   bool createMembers = true)
        : RealStructProperty(offset, size, flags, name, description, groupName, notifier,
                             createMembers ? MEMBER_NAMES : nullptr, DEFAULTS)
    {
    }

    void fromString(const std::string& text, void* field) override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
} // namespace Ogre
