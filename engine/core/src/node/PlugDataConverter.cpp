#include "engine/core/node/PlugDataConverter.h"

#include "engine/core/node/Plug.h"
#include "engine/core/property/Property.h"
#include "engine/core/proptype/PropertyType.h"

#include <algorithm>
#include <cstring>

namespace Ogre
{
namespace
{
bool isVectorLike(std::int32_t type)
{
    return type >= PT_Vector2 && type <= PT_Quaternion;
}
} // namespace

PlugDataConverter* PlugDataConverter::getDefault()
{
    static PlugDataConverter converter;
    return &converter;
}

bool PlugDataConverter::canConvert(const Plug* source, const Plug* target)
{
    const std::int32_t from = source->getProperty()->getType();
    const std::int32_t to = target->getProperty()->getType();
    if (from == to)
        return true;
    if (from >= PT_Bool && from <= PT_Name)
        return true;
    return isVectorLike(to);
}

void PlugDataConverter::convert(const Plug* source, Plug* target)
{
    const Property* from = source->getProperty();
    Property* to = target->getProperty();
    const void* sourceValue = source->getValueAddress();
    void* targetValue = target->getValueAddress();
    const std::int32_t fromType = from->getType();
    const std::int32_t toType = to->getType();
    if (fromType == toType || (toType == PT_Real && fromType >= PT_Vector2))
    {
        to->copyValue(sourceValue, targetValue);
        return;
    }
    if (fromType >= PT_Vector2 && toType >= PT_Vector2)
    {
        const std::size_t sourceSize = from->getSize();
        const std::size_t targetSize = to->getSize();
        if (sourceSize < targetSize)
            std::memset(targetValue, 0, targetSize);
        std::memcpy(targetValue, sourceValue, std::min(sourceSize, targetSize));
        return;
    }
    to->fromString(from->toString(sourceValue), targetValue);
}
} // namespace Ogre
