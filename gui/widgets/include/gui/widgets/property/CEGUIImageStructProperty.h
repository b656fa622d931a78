#pragma once
// Two GUI names held as a pair (imageset and image, or widget and property), written joined
// by "." and empty when either is empty.
#include "engine/core/proptype/TypedProperty.h"

#include <CEGUI/String.h>

#include <utility>

namespace Ogre {

class CEGUIImageStructProperty : public TypedProperty<std::pair<CEGUI::String, CEGUI::String>, 8>
{
public:
    static constexpr std::uint32_t KIND = 0x200;
    using Names = std::pair<CEGUI::String, CEGUI::String>;

    CEGUIImageStructProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                             const std::string& description, const TOgreName& groupName,
                             IPropertyNotifier* notifier = nullptr);

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void copyValue(const void* source, void* target) const override;
    void* createValue() const override { return new Names(); }
    void destroyValue(void* value) const override { delete static_cast<Names*>(value); }
    void setValue(void* field, const void* value) const override { copyValue(value, field); }
    void getValue(const void* field, void* value) const override { copyValue(field, value); }
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
}  // namespace Ogre
