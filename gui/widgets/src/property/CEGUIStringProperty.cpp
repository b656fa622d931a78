#include "gui/widgets/property/CEGUIStringProperty.h"

#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre {
CEGUIStringProperty::CEGUIStringProperty(std::int32_t offset, std::size_t size, std::uint32_t flags,
                                         const TOgreName& name, const std::string& description,
                                         const TOgreName& groupName, IPropertyNotifier* notifier)
    : TypedProperty(offset, size, flags | KIND, name, description, groupName, notifier)
{
}

CEGUI::String CEGUIStringProperty::fromUtf8(const std::string& text)
{
    return CEGUI::String(reinterpret_cast<const CEGUI::utf8*>(text.c_str()));
}

std::string CEGUIStringProperty::toUtf8(const CEGUI::String& text) { return std::string(text.c_str()); }

void CEGUIStringProperty::fromString(const std::string& text, void* field)
{
    *static_cast<CEGUI::String*>(field) = fromUtf8(text);
}

std::string CEGUIStringProperty::toString(const void* field) const
{
    return toUtf8(*static_cast<const CEGUI::String*>(field));
}

void CEGUIStringProperty::copyValue(const void* source, void* target) const
{
    *static_cast<CEGUI::String*>(target) = *static_cast<const CEGUI::String*>(source);
}

void* CEGUIStringProperty::createValue() const { return new CEGUI::String(); }

void CEGUIStringProperty::destroyValue(void* value) const { delete static_cast<CEGUI::String*>(value); }

void CEGUIStringProperty::setValue(void* field, const void* value) const { copyValue(value, field); }

void CEGUIStringProperty::getValue(const void* field, void* value) const { copyValue(field, value); }

void CEGUIStringProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    const std::string text = toString(field);
    serialiser.write(&text);
}

void CEGUIStringProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    std::string text;
    serialiser.read(&text);
    *static_cast<CEGUI::String*>(field) = fromUtf8(text);
}
}  // namespace Ogre
