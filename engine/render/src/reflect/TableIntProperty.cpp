#include "engine/render/reflect/TableIntProperty.h"

#include "engine/core/property/PropertyEnumTable.h"

namespace Ogre
{
namespace Ext
{
std::string TableIntProperty::toString(const void* field) const
{
    if (!getEnumTable())
        return IntProperty::toString(field);
    const std::string* name = getEnumTable()->findName(*static_cast<const ValueType*>(field));
    return name ? *name : std::string();
}

void TableIntProperty::addTable(const Table& table)
{
    for (const auto& entry : table)
        addEnumValue(entry.first, entry.second);
}
} // namespace Ext
} // namespace Ogre
