#include "gui/widgets/property/CEGUIImageProperty.h"

#include "engine/core/stream/StreamSerialiser.h"
#include "gui/widgets/GuiValueText.h"

namespace Ogre {
CEGUIImageProperty::CEGUIImageProperty(std::int32_t offset, std::size_t size, std::uint32_t flags,
                                       const TOgreName& name, const std::string& description,
                                       const TOgreName& groupName, IPropertyNotifier* notifier)
    : TypedProperty(offset, size, flags | KIND, name, description, groupName, notifier)
{
}

void CEGUIImageProperty::fromString(const std::string& text, void* field)
{
    *static_cast<const CEGUI::Image**>(field) = CEGUI::GuiValueText::toImage(text);
}

std::string CEGUIImageProperty::toString(const void* field) const
{
    return CEGUI::GuiValueText::fromImage(*static_cast<const CEGUI::Image* const*>(field));
}

void* CEGUIImageProperty::createValue() const
{
    void* value = TypedProperty::createValue();
    *static_cast<const CEGUI::Image**>(value) = nullptr;
    return value;
}

void CEGUIImageProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    const std::string text = toString(field);
    serialiser.write(&text);
}

void CEGUIImageProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    std::string text;
    serialiser.read(&text);
    *static_cast<const CEGUI::Image**>(field) = CEGUI::GuiValueText::toImage(text);
}
}  // namespace Ogre
