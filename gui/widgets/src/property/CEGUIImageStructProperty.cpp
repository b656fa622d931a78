#include "gui/widgets/property/CEGUIImageStructProperty.h"

#include "engine/core/stream/StreamSerialiser.h"
#include "gui/widgets/GuiValueText.h"
#include "gui/widgets/property/CEGUIStringProperty.h"

namespace Ogre {
CEGUIImageStructProperty::CEGUIImageStructProperty(std::int32_t offset, std::size_t size, std::uint32_t flags,
                                                   const TOgreName& name, const std::string& description,
                                                   const TOgreName& groupName, IPropertyNotifier* notifier)
    : TypedProperty(offset, size, flags | KIND, name, description, groupName, notifier)
{
}

namespace {
CEGUIImageStructProperty::Names parse(const std::string& text)
{
    std::string set;
    std::string image;
    CEGUI::GuiValueText::splitImageName(text, set, image);
    return CEGUIImageStructProperty::Names(CEGUIStringProperty::fromUtf8(set), CEGUIStringProperty::fromUtf8(image));
}
}  // namespace

void CEGUIImageStructProperty::fromString(const std::string& text, void* field)
{
    *static_cast<Names*>(field) = parse(text);
}

std::string CEGUIImageStructProperty::toString(const void* field) const
{
    const Names& names = *static_cast<const Names*>(field);
    if (names.first.empty() || names.second.empty())
        return std::string();
    return CEGUIStringProperty::toUtf8(names.first) + "." + CEGUIStringProperty::toUtf8(names.second);
}

void CEGUIImageStructProperty::copyValue(const void* source, void* target) const
{
    *static_cast<Names*>(target) = *static_cast<const Names*>(source);
}

void CEGUIImageStructProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    const std::string text = toString(field);
    serialiser.write(&text);
}

void CEGUIImageStructProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    std::string text;
    serialiser.read(&text);
    *static_cast<Names*>(field) = parse(text);
}
}  // namespace Ogre
