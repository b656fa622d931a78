#include "engine/core/proptype/WideStringProperty.h"

#include "engine/core/string/StringUtil.h"

namespace Ogre
{
void WideStringProperty::fromString(const std::string& text, void* field)
{
    *static_cast<ValueType*>(field) = Ext::StringUtil::toWide(text);
}

std::string WideStringProperty::toString(const void* field) const
{
    return Ext::StringUtil::toNarrow(*static_cast<const ValueType*>(field));
}
} // namespace Ogre
