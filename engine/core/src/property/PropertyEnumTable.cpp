#include "engine/core/property/PropertyEnumTable.h"

namespace Ogre
{
void PropertyEnumTable::add(const std::string& name, std::int32_t value)
{
    mNames.push_back(name);
    mValues.push_back(value);
}

bool PropertyEnumTable::findValue(const std::string& name, std::int32_t& value) const
{
    for (std::size_t i = 0; i < mNames.size(); ++i)
    {
        if (mNames[i] == name)
        {
            value = mValues[i];
            return true;
        }
    }
    return false;
}

const std::string* PropertyEnumTable::findName(std::int32_t value) const
{
    for (std::size_t i = 0; i < mValues.size(); ++i)
    {
        if (mValues[i] == value)
            return &mNames[i];
    }
    return nullptr;
}
} // namespace Ogre
