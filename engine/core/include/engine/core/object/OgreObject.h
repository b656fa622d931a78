#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"
#include "engine/core/object/ClassInfo.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Ogre
{
class Linker;
class ObjectFactory;
class Property;
class PropertySet;
class Stream;
namespace Ext
{
class StreamSerialiser;
}

// The root of every reflected engine object: a name, a class record, the property
// operations that work by name, and the object-graph stream operations.
class OgreObject : public Ext::GeneralAllocatedObject
{
public:
    OgreObject() = default;
    explicit OgreObject(const TOgreName& name) : mName(name) {}
    virtual ~OgreObject();

    static ClassInfo msClassInfo;
    static const ClassInfo* getStaticClassInfo() { return &msClassInfo; }

    virtual const ClassInfo* getClassInfo() const { return &msClassInfo; }
    virtual void setName(const TOgreName& name);
    const TOgreName& getName() const { return mName; }

    // The set registered for the class, else the nearest ancestor's; null when none.
    virtual PropertySet* getPropertySet() const;

    // Reads the key and the name and records the object in the stream.
    virtual bool load(Stream& stream, Linker* linker);
    // Writes the key and the name.
    virtual bool save(Stream& stream);

    virtual void notifyAllPropertiesChanged();
    // Copies every listed property that is not transient; the target is taken to be of
    // this class or a subclass.
    virtual void copyProperties(OgreObject* target) const;
    // A "PPTR" chunk of one "PPTP" chunk per listed property that is not transient.
    virtual void saveProperties(Ext::StreamSerialiser& serialiser) const;
    // Reads a "PPTR" chunk written by saveProperties; properties load by name.
    virtual void loadProperties(Ext::StreamSerialiser& serialiser);

    // Copy a property's value between this object and a buffer of the property's type.
    // The property is looked up by name in the list of getPropertySet only (not its
    // bases); false, and nothing copied, when it is not there.
    bool getPropertyValue(const TOgreName& name, void* buffer) const;
    bool setPropertyValue(const TOgreName& name, const void* buffer);

    // A new object made by saving this one into a memory stream and loading it back;
    // it belongs to the caller. Null when the stream yields no object.
    virtual OgreObject* clone();

    // Adds the object to a stream being saved; classes that refer to other objects add
    // them when this returns true.
    virtual bool addToStream(Stream& stream, std::uint8_t include);
    virtual bool postLoad(Stream& stream, Linker* linker);
    virtual void onPropertyChanged(Property* property);

    // True when the record lies on this object's class record's parent chain.
    bool isKindOf(const ClassInfo* info) const;

    // A value inside this object by dotted path, as text ("pos.x", "list[2]"); value is
    // untouched on failure. Setting notifies as a property change does.
    bool getPropertyByPath(const std::string& path, std::string& value);
    bool setPropertyByPath(const std::string& path, const std::string& value);

    // Property offsets count from the start of the whole object, which is not this
    // part's address when a class has another base before OgreObject.
    void* getPropertyBase() { return dynamic_cast<void*>(this); }
    const void* getPropertyBase() const { return dynamic_cast<const void*>(this); }

    // The factory registry, keyed by class name (case-insensitive through the pool).
    static void registerOgreFactory(const TOgreName& className, ObjectFactory* factory);
    static void registerOgreFactory(const ClassInfo* info, ObjectFactory* factory);
    static std::size_t unregisterOgreFactory(const TOgreName& className);
    static std::size_t unregisterOgreFactory(const ClassInfo* info);
    static void destroyFactory(const TOgreName& className);
    static void destroyFactory(const ClassInfo* info);
    // Raises ItemIdentityException when no factory is registered under the name.
    static ObjectFactory* getFactory(const TOgreName& className);
    static bool hasFactory(const TOgreName& className);
    static OgreObject* createObject(const TOgreName& className, const TOgreName& objectName);
    static bool destroyObject(OgreObject* object);

protected:
    TOgreName mName;
};

// The reflected downcast behind each class's castFrom: null for a null object or one
// whose class record does not lie under T's record.
template <class T>
T* reflectedCast(typename std::conditional<std::is_const<T>::value, const OgreObject, OgreObject>::type* object)
{
    if (!object)
        return nullptr;
    const ClassInfo* target = &std::remove_const<T>::type::msClassInfo;
    for (const ClassInfo* record = object->getClassInfo(); record; record = record->getParent())
    {
        if (record == target)
        {
            T* result = static_cast<T*>(object);
            // A record placed under a class the C++ type does not derive from is a
            // registration mistake.
            assert(dynamic_cast<T*>(object) == result);
            return result;
        }
    }
    return nullptr;
}
} // namespace Ogre

// Inside the body of each reflected class: its static record and the operations that
// answer it. The record is defined in one source file (OGRE_DEFINE_CLASS_RECORD) and
// registered by a layer's table or by OGRE_IMPLEMENT_CLASS.
#define OGRE_DECLARE_CLASS(ClassName)                                                                      \
public:                                                                                                  \
    static ::Ogre::ClassInfo msClassInfo;                                                                \
    static const ::Ogre::ClassInfo* getStaticClassInfo() { return &msClassInfo; }                      \
    const ::Ogre::ClassInfo* getClassInfo() const override { return &msClassInfo; }                     \
    static ClassName* castFrom(::Ogre::OgreObject* object) { return ::Ogre::reflectedCast<ClassName>(object); } \
    static const ClassName* castFrom(const ::Ogre::OgreObject* object)                                  \
    {                                                                                                    \
        return ::Ogre::reflectedCast<const ClassName>(object);                                           \
    }

// The record of a class, defined where the class's layer registers it.
#define OGRE_DEFINE_CLASS_RECORD(ClassName) ::Ogre::ClassInfo ClassName::msClassInfo

// Template instances get one record each, defined in exactly one library: the header
// declares the instance's record after the template, one source file defines it.
#define OGRE_DECLARE_TEMPLATE_CLASS_RECORD(...) template <> ::Ogre::ClassInfo __VA_ARGS__::msClassInfo
#define OGRE_DEFINE_TEMPLATE_CLASS_RECORD(...) template <> ::Ogre::ClassInfo __VA_ARGS__::msClassInfo {}

#define OGRE_CLASS_CONCAT_INNER(a, b) a##b
#define OGRE_CLASS_CONCAT(a, b) OGRE_CLASS_CONCAT_INNER(a, b)

// A class that registers on its own: defines its record and registers it with a
// constant name under the given parent record.
#define OGRE_IMPLEMENT_CLASS(ClassName, NameLiteral, ParentRecord)                                        \
    OGRE_DEFINE_CLASS_RECORD(ClassName);                                                                 \
    static const bool OGRE_CLASS_CONCAT(s_classRegistered_, __LINE__) =                                   \
        (::Ogre::ClassInfo::registerClass(ClassName::msClassInfo, NameLiteral, sizeof(NameLiteral) - 1,    \
                                          (ParentRecord)),                                                 \
         true)
