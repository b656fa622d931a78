#include "engine/core/object/OgreObject.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/property/Property.h"
#include "engine/core/proppath/PropertyPath.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "object/FactoryLookup.h"

#include <map>
#include <mutex>

namespace Ogre
{
namespace
{
// The factory registry. Built on first use and never destroyed, so registrars that run
// during static initialisation or destruction find it.
struct FactoryRegistry
{
    using Map = std::map<TOgreName, ObjectFactory*, std::less<TOgreName>,
                         STLAllocator<std::pair<const TOgreName, ObjectFactory*>>>;
    std::mutex lock;
    Map factories;
};

FactoryRegistry& factoryRegistry()
{
    static FactoryRegistry* registry = new FactoryRegistry;
    return *registry;
}

// Visits the properties saved, copied and notified: those of the object's class with
// its bases (hidden ones left out), starting from the nearest class that has a set. The
// same list as PropertySystem::getProperties, without building it.
template <class Visit>
void forEachListedProperty(const OgreObject& object, Visit visit)
{
    const PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return;
    for (const PropertySet* set = object.getPropertySet(); set;)
    {
        for (Property* property : set->getProperties())
        {
            if (!(property->getFlags() & Property::PF_HIDDEN))
                visit(property);
        }
        if (set->getBaseClassName().isNone())
            return;
        set = system->getPropertySet(set->getBaseClassName());
    }
}
} // namespace

OgreObject::~OgreObject() = default;

void OgreObject::setName(const TOgreName& name)
{
    mName = name;
}

PropertySet* OgreObject::getPropertySet() const
{
    const PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return nullptr;
    for (const ClassInfo* record = getClassInfo(); record; record = record->getParent())
    {
        if (PropertySet* set = system->getPropertySet(record->getName()))
            return set;
    }
    return nullptr;
}

bool OgreObject::load(Stream& stream, Linker* linker)
{
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    std::uint32_t key = 0;
    serialiser.readData(&key, sizeof(key), 1);
    serialiser.readName(mName);
    stream.registerObject(key, linker);
    return true;
}

bool OgreObject::save(Stream& stream)
{
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    std::uint32_t key = stream.getObjectKey(this);
    serialiser.writeData(&key, sizeof(key), 1);
    serialiser.writeName(mName);
    return true;
}

void OgreObject::notifyAllPropertiesChanged()
{
    forEachListedProperty(*this, [this](Property* property) { property->notifyChanged(this); });
}

void OgreObject::copyProperties(OgreObject* target) const
{
    const char* source = static_cast<const char*>(getPropertyBase());
    char* destination = static_cast<char*>(target->getPropertyBase());
    forEachListedProperty(*this, [&](const Property* property) {
        if (!(property->getFlags() & Property::PF_TRANSIENT))
            property->copyValue(source + property->getOffset(), destination + property->getOffset());
    });
}

void OgreObject::saveProperties(Ext::StreamSerialiser& serialiser) const
{
    const char* base = static_cast<const char*>(getPropertyBase());
    serialiser.writeChunkBegin(ChunkId::PPTR, 1);
    forEachListedProperty(*this, [&](const Property* property) {
        if (property->getFlags() & Property::PF_TRANSIENT)
            return;
        serialiser.writeChunkBegin(ChunkId::PPTP, 1);
        serialiser.writeName(property->getName());
        property->save(base + property->getOffset(), serialiser);
        serialiser.writeChunkEnd(ChunkId::PPTP);
    });
    serialiser.writeChunkEnd(ChunkId::PPTR);
}

void OgreObject::loadProperties(Ext::StreamSerialiser& serialiser)
{
    if (!serialiser.readChunkBegin(ChunkId::PPTR, 1))
        return;
    const PropertySet* set = getPropertySet();
    void* base = getPropertyBase();
    while (!serialiser.isEndOfChunk(ChunkId::PPTR))
    {
        if (!serialiser.readChunkBegin(ChunkId::PPTP, 1))
            break;
        std::string text;
        serialiser.read(&text);
        // Only looked up: a name the pool does not know cannot be one of ours.
        TOgreName name(text.data(), text.size(), TOgreName::NO_NUMBER, FNAME_Find, true);
        const Property* property = (set && !name.isNone()) ? set->findProperty(name) : nullptr;
        if (property)
            property->load(static_cast<char*>(base) + property->getOffset(), serialiser);
        serialiser.readChunkEnd(ChunkId::PPTP);
    }
    serialiser.readChunkEnd(ChunkId::PPTR);
}

bool OgreObject::getPropertyValue(const TOgreName& name, void* buffer) const
{
    const PropertySet* set = getPropertySet();
    const Property* property = set ? set->findOwnProperty(name) : nullptr;
    if (!property)
        return false;
    property->copyValue(static_cast<const char*>(getPropertyBase()) + property->getOffset(), buffer);
    return true;
}

bool OgreObject::setPropertyValue(const TOgreName& name, const void* buffer)
{
    const PropertySet* set = getPropertySet();
    const Property* property = set ? set->findOwnProperty(name) : nullptr;
    if (!property)
        return false;
    property->copyValue(buffer, static_cast<char*>(getPropertyBase()) + property->getOffset());
    return true;
}

OgreObject* OgreObject::clone()
{
    Ext::DataStreamPtr data(new DynamicMemoryDataStream(1024));
    {
        Stream saving(data);
        addToStream(saving, 1);
        bool saved = saving.saveSharedObjects();
        saved = saving.saveObjects() && saved;
        // An incomplete save is not meant to be read.
        if (!saved)
            return nullptr;
    }
    data->seek(0);
    Stream loading(data);
    bool loaded = false;
    try
    {
        loaded = loading.loadAll();
    }
    catch (...)
    {
        loading.destroyLoadedObjects();
        throw;
    }
    OgreObject* result = loaded ? loading.getRootObject() : nullptr;
    if (!result)
    {
        loading.destroyLoadedObjects();
        return nullptr;
    }
    if (loading.isHandleOwned(result))
    {
        // A shared handle of the loading stream owns it and frees it with the stream.
        engineLog(ENGINE_LOG_CRITICAL, "OgreObject::clone " + mName.toString() + ": the copy is held by a shared handle");
        return nullptr;
    }
    return result;
}

bool OgreObject::addToStream(Stream& stream, std::uint8_t include)
{
    return stream.addObject(this, false, include);
}

bool OgreObject::postLoad(Stream& /*stream*/, Linker* /*linker*/)
{
    return true;
}

void OgreObject::onPropertyChanged(Property* /*property*/)
{
}

bool OgreObject::isKindOf(const ClassInfo* info) const
{
    return getClassInfo()->isDerivedFrom(info);
}

bool OgreObject::getPropertyByPath(const std::string& path, std::string& value)
{
    return PropertyPath::getValueByPath(this, path, value);
}

bool OgreObject::setPropertyByPath(const std::string& path, const std::string& value)
{
    return PropertyPath::setValueByPath(this, path, value);
}

// ---------------------------------------------------------------------------------------
// Factory registry

void OgreObject::registerOgreFactory(const TOgreName& className, ObjectFactory* factory)
{
    {
        FactoryRegistry& registry = factoryRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        registry.factories[className] = factory;
    }
    engineLog(ENGINE_LOG_NORMAL, "registerOgreFactory " + className.toString());
}

void OgreObject::registerOgreFactory(const ClassInfo* info, ObjectFactory* factory)
{
    registerOgreFactory(info->getName(), factory);
}

std::size_t OgreObject::unregisterOgreFactory(const TOgreName& className)
{
    engineLog(ENGINE_LOG_NORMAL, "unregisterOgreFactory " + className.toString());
    FactoryRegistry& registry = factoryRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    return registry.factories.erase(className);
}

std::size_t OgreObject::unregisterOgreFactory(const ClassInfo* info)
{
    return unregisterOgreFactory(info->getName());
}

void OgreObject::destroyFactory(const TOgreName& className)
{
    engineLog(ENGINE_LOG_NORMAL, "destroyFactory " + className.toString());
    ObjectFactory* factory = nullptr;
    {
        FactoryRegistry& registry = factoryRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto it = registry.factories.find(className);
        if (it == registry.factories.end())
            return;
        factory = it->second;
        registry.factories.erase(it);
    }
    delete factory;
}

void OgreObject::destroyFactory(const ClassInfo* info)
{
    destroyFactory(info->getName());
}

ObjectFactory* OgreObject::getFactory(const TOgreName& className)
{
    {
        FactoryRegistry& registry = factoryRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto it = registry.factories.find(className);
        if (it != registry.factories.end())
            return it->second;
    }
    throwFactoryNotFound(className.toString());
}

bool OgreObject::hasFactory(const TOgreName& className)
{
    FactoryRegistry& registry = factoryRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    return registry.factories.count(className) != 0;
}

OgreObject* OgreObject::createObject(const TOgreName& className, const TOgreName& objectName)
{
    ObjectFactory* factory = nullptr;
    {
        FactoryRegistry& registry = factoryRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto it = registry.factories.find(className);
        if (it == registry.factories.end())
            return nullptr;
        factory = it->second;
    }
    return factory->createInstance(objectName);
}

bool OgreObject::destroyObject(OgreObject* object)
{
    if (!object)
        return false; // nothing to destroy
    ObjectFactory* factory = nullptr;
    {
        FactoryRegistry& registry = factoryRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto it = registry.factories.find(object->getClassInfo()->getName());
        if (it == registry.factories.end())
            return false;
        factory = it->second;
    }
    factory->destroyInstance(object);
    return true;
}

void throwFactoryNotFound(const std::string& className)
{
    ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, className + "这个类工厂找不到!",
                  "OgreObject::getFactory");
}

ObjectFactory* findFactoryForLoading(const std::string& className)
{
    TOgreName name(className.data(), className.size(), TOgreName::NO_NUMBER, FNAME_Find, true);
    if (name.isNone() || !OgreObject::hasFactory(name))
        throwFactoryNotFound(className);
    return OgreObject::getFactory(name);
}
} // namespace Ogre
