#include "engine/core/node/PlugDataConverter.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/node/Plug.h"
#include "engine/core/property/Property.h"
#include "engine/core/proptype/ObjectPtrProperty.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/proptype/StringValueProperty.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Ogre
{
namespace
{
bool isVectorLike(std::int32_t type)
{
    return type >= PT_Vector2 && type <= PT_Quaternion;
}

// Whether two properties of one type code hold the same C++ value, so that one's
// copyValue may read the other's field: narrow and UTF-16 strings, raw and shared
// object pointers, or Vector3 and rotation fields share a code but not a layout.
bool sameRepresentation(const Property* a, const Property* b)
{
    auto wide = [](const Property* p) { return dynamic_cast<const StringValueProperty<std::u16string, PT_String>*>(p); };
    auto shared = [](const Property* p) { return dynamic_cast<const ObjectPtrProperty*>(p); };
    return a->getSize() == b->getSize() && !wide(a) == !wide(b) && !shared(a) == !shared(b);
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
    {
        if (sameRepresentation(source->getProperty(), target->getProperty()))
            return true;
        engineLog(ENGINE_LOG_ERROR, "PlugDataConverter: " + source->getProperty()->getName().toString() + " and " +
                                        target->getProperty()->getName().toString() +
                                        " share a type code but not a value type, not connected");
        return false;
    }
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
    if (fromType == toType && !sameRepresentation(from, to))
        return; // refused by canConvert; a converter set by hand may still ask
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
