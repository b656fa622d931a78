#include "gui/widgets/property/CEGUIEnumProperty.h"

#include "engine/core/property/PropertyEnumTable.h"

namespace Ogre {
CEGUIEnumProperty::CEGUIEnumProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                                     const std::string& description, const TOgreName& groupName,
                                     IPropertyNotifier* notifier, Entries entries)
    : IntProperty(offset, size, flags, name, description, groupName, notifier)
{
    for (const auto& entry : entries)
        addEnumValue(entry.first, entry.second);
}

std::string CEGUIEnumProperty::toString(const void* field) const
{
    const std::string* name = mEnumTable ? mEnumTable->findName(*static_cast<const std::int32_t*>(field)) : nullptr;
    return name ? *name : std::string();
}

#define KORV_CEGUI_ENUM_CTOR(NAME, ...)                                                                        \
    NAME::NAME(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,           \
               const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier)     \
        : CEGUIEnumProperty(offset, size, flags, name, description, groupName, notifier, {__VA_ARGS__}) \
    {                                                                                                      \
    }

KORV_CEGUI_ENUM_CTOR(CEGUIVerticalAlignmentProperty, {"Centre", 1}, {"Bottom", 2}, {"Top", 0})
KORV_CEGUI_ENUM_CTOR(CEGUIHorizontalAlignmentProperty, {"Centre", 1}, {"Right", 2}, {"Left", 0})
KORV_CEGUI_ENUM_CTOR(CEGUIVerticalFormattingProperty, {"CentreAligned", 1}, {"BottomAligned", 2}, {"Tiled", 4},
                     {"Stretched", 3}, {"TopAligned", 0})
KORV_CEGUI_ENUM_CTOR(CEGUIHorizontalFormattingProperty, {"CentreAligned", 1}, {"RightAligned", 2}, {"Tiled", 4},
                     {"Stretched", 3}, {"LeftAligned", 0})
KORV_CEGUI_ENUM_CTOR(CEGUIDimensionTypeProperty, {"LeftEdge", 0}, {"XPosition", 1}, {"TopEdge", 2},
                     {"YPosition", 3}, {"RightEdge", 4}, {"BottomEdge", 5}, {"Width", 6}, {"Height", 7},
                     {"XOffset", 8}, {"YOffset", 9})
#undef KORV_CEGUI_ENUM_CTOR
}  // namespace Ogre
