#pragma once
// A bool in the GUI's text form: "True"/"true" read true, anything else false.
#include "engine/core/proptype/TypedProperty.h"

namespace Ogre {

class CEGUIBoolProperty : public TypedProperty<bool, 2>
{
public:
    static constexpr std::uint32_t KIND = 0x400;

    CEGUIBoolProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                      const std::string& description, const TOgreName& groupName,
                      IPropertyNotifier* notifier = nullptr);

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
}  // namespace Ogre
