#pragma once
#include "engine/core/object/OgreObject.h"
#include "engine/core/property/Property.h"
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/stream/Stream.h"

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Ogre
{
// Drops an object that a container of T pointers cannot hold: destroyed through its
// factory (deleted when it has none), with a log line. Returns false then.
bool refuseContainerObject(OgreObject* object, const char* elementClass);
// Destroys each object of the list once, in list order (through its factory; one
// without a factory is left alone), skipping null and the objects that keep lists.
void destroyContainerObjects(std::vector<OgreObject*> objects, std::vector<OgreObject*> keep);

// How a container hands one element of type E to its element property: directly.
template <class E>
struct DirectContainerElement
{
    static void fromText(Property* property, const std::string& text, E& element)
    {
        property->fromString(text, &element);
    }
    static std::string toText(const Property* property, const E& element) { return property->toString(&element); }
    static void save(const Property* property, const E& element, Ext::StreamSerialiser& serialiser)
    {
        property->save(&element, serialiser);
    }
    static void load(const Property* property, Ext::StreamSerialiser& serialiser, E& element)
    {
        property->load(&element, serialiser);
    }
    static void destroyObject(E&) {}
};

template <class E, class Enable = void>
struct ContainerElement : DirectContainerElement<E>
{
};

// Pointers to reflected objects go through an OgreObject pointer, so an object of
// another class never lands in a T slot; an empty element is saved as an empty graph so
// that the elements after it stay in step.
template <class T>
struct ContainerElement<T*, std::enable_if_t<std::is_base_of<OgreObject, T>::value>>
{
    static T* adopt(OgreObject* object)
    {
        if (!object)
            return nullptr;
        if (T* typed = dynamic_cast<T*>(object))
            return typed;
        refuseContainerObject(object, typeid(T).name());
        return nullptr;
    }
    static void fromText(Property* property, const std::string& text, T*& element)
    {
        OgreObject* object = element;
        property->fromString(text, &object);
        element = adopt(object);
    }
    static std::string toText(const Property* property, T* const& element)
    {
        OgreObject* object = element;
        return property->toString(&object);
    }
    static void save(const Property* property, T* const& element, Ext::StreamSerialiser& serialiser)
    {
        if (!element)
        {
            ObjectProperty::writeNullObject(serialiser);
            return;
        }
        OgreObject* object = element;
        property->save(&object, serialiser);
    }
    static void load(const Property* property, Ext::StreamSerialiser& serialiser, T*& element)
    {
        OgreObject* object = nullptr;
        property->load(&object, serialiser);
        element = adopt(object);
    }
    // Through its class's factory; an object whose class has none is left alone.
    static void destroyObject(T*& element)
    {
        if (element)
            OgreObject::destroyObject(element);
        element = nullptr;
    }
};

template <>
struct ContainerElement<OgreObjectPtr> : DirectContainerElement<OgreObjectPtr>
{
    static void save(const Property* property, const OgreObjectPtr& element, Ext::StreamSerialiser& serialiser)
    {
        if (element.isNull())
            ObjectProperty::writeNullObject(serialiser);
        else
            property->save(&element, serialiser);
    }
};
} // namespace Ogre
