#pragma once
#include "engine/core/property/Property.h"

#include <cstdint>

namespace Ogre
{
class ClassInfo;
struct PropertyIndex;

// Base of every container property (vectors, lists, maps). The value is the container
// member itself; the property holds no element data. Elements are described by the
// element property (for maps, the mapped value) and, for maps, keys by the key
// property; the container owns both.
class BaseArrayProperty : public Property
{
public:
    BaseArrayProperty(Property* elementProperty, std::int32_t offset, std::size_t size, std::uint32_t flags,
                      const TOgreName& name, const std::string& description, const TOgreName& groupName,
                      IPropertyNotifier* notifier = nullptr);
    // Deletes the key property, then the element property; never touches containers.
    ~BaseArrayProperty() override;

    std::int32_t getType() const override;

    // Adds an element described by two texts (their use depends on the kind).
    virtual void addElement(void* container, const std::string& name, const std::string& className) = 0;
    virtual void removeElement(void* container, std::uint32_t index);
    // By position, by key text (maps) or by a key text read as a position (vectors and
    // lists); another kind does nothing.
    virtual void removeElement(void* container, const PropertyIndex& index);
    // An index at or past the count changes nothing.
    virtual void removeElementAt(void* container, std::uint32_t index) = 0;
    // key points to a key value; nothing for vectors and lists.
    virtual void removeElementByKey(void* container, const void* key);
    virtual std::uint32_t getElementCount(const void* container) const = 0;
    virtual void clearElements(void* container) = 0;
    // Null for vectors and lists and past the count.
    virtual void* getKeyPtr(void* container, std::uint32_t index) const;
    virtual void* getElement(void* container, std::uint32_t index) const;
    // Null past the count. Valid until the container next changes size.
    virtual void* getElementPtr(void* container, std::uint32_t index) const = 0;
    virtual void* getElementPtrByKey(void* container, const void* key) const;

    Property* getKeyProperty() const { return mKeyProperty; }
    Property* getElementProperty() const { return mElementProperty; }
    const ClassInfo* getElementClass() const { return mElementClass; }

    // The position a key text names in a container without keys: its leading decimal
    // number, 0 when it does not begin with one.
    static std::uint32_t keyTextToPosition(const std::string& key);

protected:
    Property* mKeyProperty = nullptr;
    Property* mElementProperty;
    const ClassInfo* mElementClass = nullptr;
};
} // namespace Ogre
