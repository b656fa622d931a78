#include "engine/core/proptype/ObjectProperty.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/PropertyText.h"
#include "engine/core/proptype/PropertyType.h"
#include "engine/core/stream/Stream.h"

#include <new>

namespace Ogre
{
ObjectProperty::ObjectProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                               const std::string& description, const TOgreName& groupName,
                               IPropertyNotifier* notifier, const ClassInfo* requiredClass)
    : Property(offset, size, flags, name, description, groupName, notifier)
    , mRequiredClass(requiredClass)
{
}

std::int32_t ObjectProperty::getType() const
{
    return PT_Object;
}

void* ObjectProperty::createValue() const
{
    return new (engineMalloc(sizeof(ValueType))) ValueType(nullptr);
}

OgreObject* ObjectProperty::getObject(const void* field) const
{
    return *static_cast<const ValueType*>(field);
}

void ObjectProperty::fromString(const std::string& text, void* field)
{
    ValueType& object = *static_cast<ValueType*>(field);
    if (object)
    {
        // An object whose class has no factory is left to whoever else knows it.
        OgreObject::destroyObject(object);
        object = nullptr;
    }
    std::vector<std::string> parts = PropertyText::split(text, ",");
    if (parts.size() == 2)
        object = OgreObject::createObject(TOgreName(parts[0]), TOgreName(parts[1]));
}

std::string ObjectProperty::toString(const void* field) const
{
    // Not the virtual getObject: a member-function property passes a value of its own.
    return objectText(ObjectProperty::getObject(field));
}

void ObjectProperty::save(const void* field, Ext::StreamSerialiser& serialiser) const
{
    saveObject(ObjectProperty::getObject(field), serialiser);
}

void ObjectProperty::load(void* field, Ext::StreamSerialiser& serialiser) const
{
    ValueType& object = *static_cast<ValueType*>(field);
    object = nullptr;
    if (nothingSaved(serialiser))
        return;
    Stream stream(serialiser);
    OgreObject* loaded = loadGraph(stream);
    if (loaded && stream.isHandleOwned(loaded))
    {
        // A shared handle of the stream frees it with the stream: a plain pointer cannot keep it.
        engineLog(ENGINE_LOG_CRITICAL, "ObjectProperty::load " + getName().toString() +
                                           ": the loaded object is shared and cannot be held by a plain pointer");
        return;
    }
    object = loaded;
}

std::string ObjectProperty::objectText(const OgreObject* object)
{
    if (!object)
        return std::string();
    const TOgreName& className = object->getClassInfo()->getName();
    std::string text = className.toString();
    const PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return text;
    Property::PropertyList properties;
    system->getProperties(className, true, properties);
    const char* base = static_cast<const char*>(object->getPropertyBase());
    for (const Property* property : properties)
    {
        if (property->getType() < PT_Array)
            text += "," + property->toString(base + property->getOffset());
    }
    return text;
}

void ObjectProperty::saveObject(OgreObject* object, Ext::StreamSerialiser& serialiser)
{
    if (!object)
        return;
    Stream stream(serialiser);
    object->addToStream(stream, 0);
    stream.saveSharedObjects();
    stream.saveObjects();
}

void ObjectProperty::writeNullObject(Ext::StreamSerialiser& serialiser)
{
    Stream stream(serialiser);
    stream.saveSharedObjects();
    stream.saveObjects();
}

bool ObjectProperty::nothingSaved(Ext::StreamSerialiser& serialiser)
{
    const Ext::StreamSerialiser::Chunk* chunk = serialiser.getCurrentChunk();
    return chunk ? serialiser.isEndOfChunk(chunk->id) : serialiser.eof();
}

OgreObject* ObjectProperty::loadGraph(Stream& stream)
{
    bool loaded = false;
    try
    {
        loaded = stream.loadAll();
    }
    catch (...)
    {
        stream.destroyLoadedObjects();
        throw;
    }
    if (!loaded)
    {
        stream.destroyLoadedObjects();
        return nullptr;
    }
    OgreObject* root = stream.getRootObject();
    // Once their references are resolved the objects may own each other: destroying them
    // one by one could free one twice, so a rootless (damaged) graph is only reported.
    if (!root && !stream.getBag().empty())
        engineLog(ENGINE_LOG_ERROR, "ObjectProperty::loadGraph: the graph has no root object");
    return root;
}
} // namespace Ogre
