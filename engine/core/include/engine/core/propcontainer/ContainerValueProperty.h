#pragma once
#include "engine/core/propcontainer/BaseArrayProperty.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <cstdint>

namespace Ogre
{
// The value slots shared by the container kinds over a container type C reached through
// the operator Op: copies are container assignments, value buffers are containers of
// their own (made with the global new), and the stream form starts with a u32 count.
template <class C, class Op>
class ContainerValueProperty : public BaseArrayProperty
{
public:
    using Container = C;
    using Operator = Op;

    using BaseArrayProperty::BaseArrayProperty;

    // The destination becomes a copy of the source; nothing when both are one container.
    void copyValue(const void* sourceField, void* destinationField) const override
    {
        if (sourceField == destinationField)
            return;
        const C& source = as(const_cast<void*>(sourceField));
        C& destination = as(destinationField);
        releaseContents(destination, &source);
        destination = source;
    }
    std::size_t getSize() const override { return sizeof(C); }
    void* createValue() const override { return new C(); }
    // Objects the elements point to are not destroyed.
    void destroyValue(void* value) const override { delete static_cast<C*>(value); }
    void setValue(void* field, const void* value) const override { copyValue(value, field); }
    void getValue(const void* field, void* value) const override { copyValue(field, value); }

    std::uint32_t getElementCount(const void* container) const override
    {
        return static_cast<std::uint32_t>(Op::count(as(const_cast<void*>(container))));
    }
    void clearElements(void* container) override
    {
        releaseContents(as(container), nullptr);
        Op::clear(as(container));
    }

protected:
    static C& as(void* field) { return *static_cast<C*>(field); }

    // What the container gives up when its content is replaced or cleared: nothing for a
    // container that does not own its elements. keep holds what stays held elsewhere (a
    // copy's source).
    virtual void releaseContents(C& /*container*/, const C* /*keep*/) const {}

    static void writeCount(const C& container, Ext::StreamSerialiser& serialiser)
    {
        std::uint32_t count = static_cast<std::uint32_t>(Op::count(container));
        serialiser.writeData(&count, sizeof(count), 1);
    }
    // A count larger than the data left can hold (each entry taking at least
    // minimumBytes) is a damaged stream and is refused.
    static std::uint32_t readCount(Ext::StreamSerialiser& serialiser, std::size_t minimumBytes)
    {
        std::uint32_t count = 0;
        serialiser.readData(&count, sizeof(count), 1);
        serialiser.checkCount(count, minimumBytes);
        return count;
    }
};
} // namespace Ogre
