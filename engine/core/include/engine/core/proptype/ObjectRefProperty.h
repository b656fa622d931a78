#pragma once
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include <new>
#include <string>

namespace Ogre
{
// A reflected object of class T held by value inside its owner (or inside a container
// element). Its data is saved inline, followed by a nested graph of the objects it
// refers to; after loading, the object resolves those references in its postLoad,
// before the objects of the graph are post-loaded. The text form cannot be parsed back.
template <class T>
class ObjectRefProperty : public ObjectProperty
{
public:
    // Runs the embedded object's postLoad once the nested graph is loaded.
    struct ObjectRefPropertyListener : public Stream::Listener
    {
        ObjectRefPropertyListener(OgreObject* embedded, Stream* owner, Linker* linker)
            : object(embedded), stream(owner), record(linker)
        {
        }
        void objectSaved(ObjectBag&, Ext::StreamSerialiser&) override {}
        void objectLoaded(ObjectBag&, Ext::StreamSerialiser&) override {}
        void loadFinished() override { object->postLoad(*stream, record); }

        OgreObject* object;
        Stream* stream;
        Linker* record;
    };

    ObjectRefProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                      const std::string& description, const TOgreName& groupName,
                      IPropertyNotifier* notifier = nullptr)
        : ObjectProperty(offset, size, flags, name, description, groupName, notifier, nullptr)
    {
    }

    // The value keeps its content whatever the text.
    void fromString(const std::string&, void*) override {}
    std::string toString(const void* field) const override { return objectText(static_cast<const T*>(field)); }
    // Only the object's name, not its other members.
    void copyValue(const void* sourceField, void* destinationField) const override
    {
        static_cast<T*>(destinationField)->OgreObject::setName(static_cast<const T*>(sourceField)->getName());
    }
    std::size_t getSize() const override { return sizeof(T); }
    void* createValue() const override
    {
        void* memory = engineMalloc(sizeof(T));
        if (!memory)
            return nullptr;
        try
        {
            return ::new (memory) T();
        }
        catch (...)
        {
            engineFree(memory);
            throw;
        }
    }
    void destroyValue(void* value) const override { delete static_cast<T*>(value); }
    // The whole object: T's assignment.
    void setValue(void* field, const void* value) const override
    {
        *static_cast<T*>(field) = *static_cast<const T*>(value);
    }
    void getValue(const void* field, void* value) const override
    {
        *static_cast<T*>(value) = *static_cast<const T*>(field);
    }
    // The embedded object itself.
    OgreObject* getObject(const void* field) const override
    {
        return static_cast<T*>(const_cast<void*>(field));
    }

    void save(const void* field, Ext::StreamSerialiser& serialiser) const override
    {
        if (!field)
            return;
        T* object = static_cast<T*>(const_cast<void*>(field));
        Stream stream(serialiser);
        object->addToStream(stream, 0);
        // Written inline, so it is no entry of the graph. It keeps its key, though: with
        // the key 0 of "no object", every empty reference of the graph would load as a
        // reference to it.
        Stream::Bag& bag = stream.getBag();
        for (auto it = bag.begin(); it != bag.end(); ++it)
        {
            if (it->object == object)
            {
                bag.erase(it);
                break;
            }
        }
        object->save(stream);
        stream.saveSharedObjects();
        stream.saveObjects();
    }

    void load(void* field, Ext::StreamSerialiser& serialiser) const override
    {
        T* object = static_cast<T*>(field);
        Stream stream(serialiser);
        Linker* record = new Linker(object);
        ObjectRefPropertyListener listener(object, &stream, record);
        stream.setListener(&listener);
        stream.addObject(object, false, 0);
        stream.keepOwnedOutside(object);
        try
        {
            object->load(stream, record);
        }
        catch (...)
        {
            // The embedded object is no loaded object the stream may destroy.
            stream.discardObject(object, record);
            stream.setListener(nullptr);
            throw;
        }
        try
        {
            loadGraph(stream);
        }
        catch (...)
        {
            stream.setListener(nullptr);
            throw;
        }
        stream.setListener(nullptr);
    }
};
} // namespace Ogre
