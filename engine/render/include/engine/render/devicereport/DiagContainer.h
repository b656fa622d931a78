#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
namespace Ext
{
// One named value of the machine's diagnostics tree.
struct DiagProperty
{
    enum Kind
    {
        STRING,
        INT32,
        UINT32,
        BOOL,
        OTHER,
    };
    std::string name;
    Kind kind = STRING;
    std::string text;         // STRING
    std::uint32_t number = 0; // INT32 (as its bits), UINT32, BOOL (0 or 1)
    bool readable = true;     // false: the value could not be read, the property is left out
};

// A container of the diagnostics tree: named properties and named children, in the
// provider's order.
struct DiagContainer
{
    std::string name;
    std::vector<DiagProperty> properties;
    std::vector<DiagContainer> children;

    DiagProperty& addText(const std::string& key, const std::string& value);
    DiagProperty& addNumber(const std::string& key, std::uint32_t value, DiagProperty::Kind kind = DiagProperty::UINT32);
};
} // namespace Ext
} // namespace Ogre
