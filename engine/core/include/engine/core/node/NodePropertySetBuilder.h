#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/core/property/Property.h"

#include <cstdint>
#include <string>

namespace Ogre
{
class ClassInfo;
class PropertySet;

// Builds and registers the property set of a node class: each property addresses a
// field of the node, takes the class name as its group, and every output depends on
// every input of the set, in set order.
class NodePropertySetBuilder
{
public:
    NodePropertySetBuilder(const ClassInfo* info, const TOgreName& baseClassName = TOgreName());
    ~NodePropertySetBuilder();
    NodePropertySetBuilder(const NodePropertySetBuilder&) = delete;
    NodePropertySetBuilder& operator=(const NodePropertySetBuilder&) = delete;

    template <class P, class T, class M>
    P* add(M T::*member, const char* name, const std::string& description, std::uint32_t flags = 0)
    {
        P* property = new P(offsetOf(member), sizeof(M), flags, TOgreName(name), description, mClassName);
        append(property);
        return property;
    }

    // Records the dependencies and hands the set to the property system.
    void registerSet();

    // A member's byte offset from the start of its (most derived) object.
    template <class T, class M> static std::int32_t offsetOf(M T::*member)
    {
        alignas(T) static unsigned char storage[sizeof(T)];
        const T* object = reinterpret_cast<const T*>(storage);
        return static_cast<std::int32_t>(reinterpret_cast<const unsigned char*>(&(object->*member)) - storage);
    }

private:
    void append(Property* property);

    TOgreName mClassName;
    PropertySet* mSet;
};
} // namespace Ogre
