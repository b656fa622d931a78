#pragma once
#include "engine/core/proptype/IntProperty.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
namespace Ext
{
// The integer property of the rendering core's reflected classes: a value outside its
// table reads as the empty text (which parses to 0), where the engine's own integer
// property prints "INVALID".
class TableIntProperty : public IntProperty
{
public:
    using Table = std::vector<std::pair<std::string, std::int32_t>>;
    using IntProperty::IntProperty;

    std::string toString(const void* field) const override;
    void addTable(const Table& table);
};
} // namespace Ext
} // namespace Ogre
