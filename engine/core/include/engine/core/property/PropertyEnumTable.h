#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
// Names for the values of an integer property: entry i maps names[i] to values[i].
// Lookups are linear and the first match wins in both directions.
class PropertyEnumTable : public Ext::GeneralAllocatedObject
{
public:
    void add(const std::string& name, std::int32_t value);

    // The value of the first entry with that name; false when none.
    bool findValue(const std::string& name, std::int32_t& value) const;
    // The name of the first entry with that value; null when none.
    const std::string* findName(std::int32_t value) const;

    std::size_t size() const { return mValues.size(); }
    const std::string& getName(std::size_t index) const { return mNames[index]; }
    std::int32_t getValue(std::size_t index) const { return mValues[index]; }

private:
    std::vector<std::string, STLAllocator<std::string>> mNames;
    std::vector<std::int32_t, STLAllocator<std::int32_t>> mValues;
};
} // namespace Ogre
