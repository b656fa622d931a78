#pragma once
#include "engine/core/propcontainer/ContainerElement.h"
#include "engine/core/propcontainer/ContainerValueProperty.h"
#include "engine/core/proptype/PropertyText.h"

#include <cstdint>
#include <string>

namespace Ogre
{
// The behaviour shared by the vector and list properties. Text: the element texts joined
// by ","; parsing splits at "," (empty pieces are skipped) and converts each piece into a
// new default element. Stream: a u32 count, then each element; loading appends.
template <class C, class Op>
class SequenceProperty : public ContainerValueProperty<C, Op>
{
    using Base = ContainerValueProperty<C, Op>;

public:
    using Element = typename C::value_type;
    using Access = ContainerElement<Element>;

    SequenceProperty(Property* elementProperty, std::int32_t offset, std::size_t size, std::uint32_t flags,
                     const TOgreName& name, const std::string& description, const TOgreName& groupName,
                     IPropertyNotifier* notifier = nullptr)
        : Base(elementProperty, offset, size, flags, name, description, groupName, notifier)
    {
        elementProperty->setParent(this);
    }

    // The empty text gives an empty container, as the empty container prints.
    void fromString(const std::string& text, void* field) override
    {
        this->clearElements(field);
        if (text.empty())
            return;
        for (const std::string& piece : PropertyText::split(text, ","))
        {
            Element element = Element();
            Access::fromText(this->mElementProperty, piece, element);
            Op::append(Base::as(field), element);
        }
    }

    std::string toString(const void* field) const override
    {
        std::string text;
        const C& container = Base::as(const_cast<void*>(field));
        for (auto it = container.begin(); it != container.end(); ++it)
        {
            if (it != container.begin())
                text += ',';
            text += Access::toText(this->mElementProperty, *it);
        }
        return text;
    }

    void save(const void* field, Ext::StreamSerialiser& serialiser) const override
    {
        const C& container = Base::as(const_cast<void*>(field));
        Base::writeCount(container, serialiser);
        for (const Element& element : container)
            Access::save(this->mElementProperty, element, serialiser);
    }

    // Appends to what the container holds.
    void load(void* field, Ext::StreamSerialiser& serialiser) const override
    {
        const std::uint32_t count = Base::readCount(serialiser, 1);
        for (std::uint32_t i = 0; i < count; ++i)
        {
            Element element = Element();
            Access::load(this->mElementProperty, serialiser, element);
            Op::append(Base::as(field), element);
        }
    }

    // Appends a default element; the texts are not used.
    void addElement(void* container, const std::string&, const std::string&) override
    {
        Op::append(Base::as(container), Element());
    }

    void removeElementAt(void* container, std::uint32_t index) override
    {
        C& elements = Base::as(container);
        if (index >= Op::count(elements))
            return;
        auto position = Op::at(elements, index);
        releaseElement(*position);
        Op::erase(elements, position);
    }

    void* getElementPtr(void* container, std::uint32_t index) const override
    {
        C& elements = Base::as(container);
        return index < Op::count(elements) ? &*Op::at(elements, index) : nullptr;
    }

protected:
    // What the container gives up when one element leaves it.
    virtual void releaseElement(Element& /*element*/) const {}
};
} // namespace Ogre
