#pragma once
// An image of the GUI (not owned), written "set.image" and read in that form or as
// " set:S image:I"; a name that no loaded imageset defines is no image.
#include "engine/core/proptype/TypedProperty.h"

namespace CEGUI {
class Image;
}

namespace Ogre {

class CEGUIImageProperty : public TypedProperty<const CEGUI::Image*, 8>
{
public:
    static constexpr std::uint32_t KIND = 0x200;

    CEGUIImageProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                       const std::string& description, const TOgreName& groupName,
                       IPropertyNotifier* notifier = nullptr);

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void* createValue() const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;
};
}  // namespace Ogre
