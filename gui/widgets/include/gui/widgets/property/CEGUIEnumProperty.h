#pragma once
// GUI enumerations as engine integers with a name table: exact, case-sensitive names; a
// text that is no name reads 0, a value that has no name prints empty.
#include "engine/core/proptype/IntProperty.h"

#include <initializer_list>
#include <utility>

namespace Ogre {

class CEGUIEnumProperty : public IntProperty
{
public:
    using Entries = std::initializer_list<std::pair<const char*, std::int32_t>>;

    CEGUIEnumProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                      const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier,
                      Entries entries);

    std::string toString(const void* field) const override;
};

#define KORV_CEGUI_ENUM_PROPERTY(NAME)                                                                        \
    class NAME : public CEGUIEnumProperty                                                                   \
    {                                                                                                       \
    public:                                                                                                 \
        NAME(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,             \
             const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier = nullptr); \
    };

KORV_CEGUI_ENUM_PROPERTY(CEGUIVerticalAlignmentProperty)
KORV_CEGUI_ENUM_PROPERTY(CEGUIHorizontalAlignmentProperty)
KORV_CEGUI_ENUM_PROPERTY(CEGUIVerticalFormattingProperty)
KORV_CEGUI_ENUM_PROPERTY(CEGUIHorizontalFormattingProperty)
KORV_CEGUI_ENUM_PROPERTY(CEGUIDimensionTypeProperty)
#undef KORV_CEGUI_ENUM_PROPERTY
}  // namespace Ogre
