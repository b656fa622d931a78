#include "engine/core/proptype/NameProperty.h"

#include "engine/core/memory/EngineMemory.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <new>

namespace Ogre
{
void NameProperty::fromString(const std::string& text, void* field)
{
    *static_cast<ValueType*>(field) = text.empty() ? TOgreName() : TOgreName(text);
}

std::string NameProperty::toString(const void* field) const
{
    return static_cast<const ValueType*>(field)->toString();
}

void* NameProperty::createValue() const
{
    return new (engineMalloc(sizeof(ValueType))) ValueType();
}

void NameProperty::destroyValue(void* value) const
{
    if (value)
        engineFree(value);
}

void NameProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.writeName(*static_cast<const ValueType*>(field));
}

void NameProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    serialiser.readName(*static_cast<ValueType*>(field));
}
} // namespace Ogre
