#pragma once
// Reflected classes and a property kind for the tests of the object, property and
// stream components.
#include "engine/core/object/OgreObject.h"
#include "engine/core/property/Property.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <cstdint>
#include <string>

namespace ReflectionTest
{
// A 32-bit integer property (type code 5).
class IntTestProperty : public Ogre::Property
{
public:
    IntTestProperty(std::int32_t offset, const char* name, std::uint32_t flags = 0,
                    Ogre::IPropertyNotifier* notifier = nullptr)
        : Ogre::Property(offset, sizeof(std::int32_t), flags, Ogre::TOgreName(name), "", Ogre::TOgreName(), notifier)
    {
    }

    void fromString(const std::string& text, void* field) override
    {
        *static_cast<std::int32_t*>(field) = std::stoi(text);
    }
    std::string toString(const void* field) const override
    {
        return std::to_string(*static_cast<const std::int32_t*>(field));
    }
    std::int32_t getType() const override { return 5; }
    std::size_t getSize() const override { return sizeof(std::int32_t); }
    void save(const void* field, Ogre::Ext::StreamSerialiser& serialiser) const override
    {
        serialiser.writeData(field, sizeof(std::int32_t), 1);
    }
    void load(void* field, Ogre::Ext::StreamSerialiser& serialiser) const override
    {
        serialiser.readData(field, sizeof(std::int32_t), 1);
    }

    using Ogre::Property::addSubProperty;
};

// Byte offset of a member from the start of its object.
template <class T, class M>
std::int32_t offsetOf(M T::*member)
{
    alignas(T) static unsigned char storage[sizeof(T)];
    const T* object = reinterpret_cast<const T*>(storage);
    return static_cast<std::int32_t>(reinterpret_cast<const unsigned char*>(&(object->*member)) - storage);
}
} // namespace ReflectionTest
