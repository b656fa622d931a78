#include "gui/widgets/property/CEGUIBoolProperty.h"

#include "engine/core/stream/StreamSerialiser.h"
#include "gui/widgets/GuiValueText.h"

namespace Ogre {
CEGUIBoolProperty::CEGUIBoolProperty(std::int32_t offset, std::size_t size, std::uint32_t flags,
                                     const TOgreName& name, const std::string& description,
                                     const TOgreName& groupName, IPropertyNotifier* notifier)
    : TypedProperty(offset, size, flags | KIND, name, description, groupName, notifier)
{
}

void CEGUIBoolProperty::fromString(const std::string& text, void* field)
{
    *static_cast<bool*>(field) = CEGUI::GuiValueText::toBool(text);
}

std::string CEGUIBoolProperty::toString(const void* field) const
{
    return CEGUI::GuiValueText::fromBool(*static_cast<const bool*>(field));
}

void CEGUIBoolProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.write(static_cast<const bool*>(field));
}

void CEGUIBoolProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.read(static_cast<bool*>(field));
}
}  // namespace Ogre
