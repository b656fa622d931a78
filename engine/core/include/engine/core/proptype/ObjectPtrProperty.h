#pragma once
#include "engine/core/proptype/ObjectProperty.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
// A shared, reference-counted pointer to a reflected object. Copies share the object;
// parsing releases the held object before creating a new one.
class ObjectPtrProperty : public ObjectProperty
{
public:
    using ValueType = OgreObjectPtr;

    ObjectPtrProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                      const std::string& description, const TOgreName& groupName,
                      IPropertyNotifier* notifier = nullptr, const ClassInfo* requiredClass = nullptr);

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void copyValue(const void* sourceField, void* destinationField) const override;
    std::size_t getSize() const override { return sizeof(ValueType); }
    // A new empty pointer; destroyValue releases it.
    void* createValue() const override;
    void destroyValue(void* value) const override;
    void setValue(void* field, const void* value) const override;
    void getValue(const void* field, void* value) const override;
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    // Binds the loaded object (sharing the stream's handle when it has one); empty when
    // nothing was saved.
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;

    // The object, without touching the count.
    OgreObject* getObject(const void* field) const override;
};
} // namespace Ogre
