#pragma once
#include "engine/core/propcontainer/ContainerElement.h"
#include "engine/core/propcontainer/ContainerValueProperty.h"
#include "engine/core/propcontainer/MapOperator.h"
#include "engine/core/proptype/PropertyText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
// A std::map member. Text: entries "key,value" in key order joined by ";"; parsing takes
// the text before the first "," of a piece as the key and the rest (after that run of
// commas) as the value, skips pieces without both, and keeps the first entry of a key.
// Stream: a u32 count, then key and value of each entry; loading replaces the content.
// The caller makes the key and element properties; the map owns them.
template <class C, class Op = MapOperator<C>>
class MapProperty : public ContainerValueProperty<C, Op>
{
    using Base = ContainerValueProperty<C, Op>;

public:
    using Key = typename C::key_type;
    using Mapped = typename C::mapped_type;
    using KeyAccess = ContainerElement<Key>;
    using Access = ContainerElement<Mapped>;

    MapProperty(Property* keyProperty, Property* elementProperty, std::int32_t offset, std::size_t size,
                std::uint32_t flags, const TOgreName& name, const std::string& description,
                const TOgreName& groupName, IPropertyNotifier* notifier = nullptr)
        : Base(elementProperty, offset, size, flags, name, description, groupName, notifier)
    {
        this->mKeyProperty = keyProperty;
        keyProperty->setParent(this);
        elementProperty->setParent(this);
    }

    void fromString(const std::string& text, void* field) override
    {
        this->clearElements(field);
        for (const std::string& piece : PropertyText::split(text, ";"))
        {
            std::vector<std::string> parts = PropertyText::split(piece, ",", 1);
            if (parts.size() != 2)
                continue;
            Key key = Key();
            Mapped value = Mapped();
            KeyAccess::fromText(this->mKeyProperty, parts[0], key);
            Access::fromText(this->mElementProperty, parts[1], value);
            insertOrRelease(Base::as(field), key, value);
        }
    }

    std::string toString(const void* field) const override
    {
        std::string text;
        const C& container = Base::as(const_cast<void*>(field));
        for (auto it = container.begin(); it != container.end(); ++it)
        {
            if (it != container.begin())
                text += ';';
            text += KeyAccess::toText(this->mKeyProperty, it->first) + "," +
                    Access::toText(this->mElementProperty, it->second);
        }
        return text;
    }

    void save(const void* field, Ext::StreamSerialiser& serialiser) const override
    {
        const C& container = Base::as(const_cast<void*>(field));
        Base::writeCount(container, serialiser);
        for (const auto& entry : container)
        {
            KeyAccess::save(this->mKeyProperty, entry.first, serialiser);
            Access::save(this->mElementProperty, entry.second, serialiser);
        }
    }

    // Replaces the content.
    void load(void* field, Ext::StreamSerialiser& serialiser) const override
    {
        C& container = Base::as(field);
        this->releaseContents(container, nullptr);
        Op::clear(container);
        // A key and a value take two bytes at the least.
        const std::uint32_t count = Base::readCount(serialiser, 2);
        for (std::uint32_t i = 0; i < count; ++i)
        {
            Key key = Key();
            Mapped value = Mapped();
            KeyAccess::load(this->mKeyProperty, serialiser, key);
            Access::load(this->mElementProperty, serialiser, value);
            insertOrRelease(container, key, value);
        }
    }

    // The key parsed from name with a default value, unless the key is present; the
    // class text is not used.
    void addElement(void* container, const std::string& name, const std::string&) override
    {
        Key key = Key();
        KeyAccess::fromText(this->mKeyProperty, name, key);
        Op::insert(Base::as(container), key, Mapped());
    }

    // The index-th entry in key order.
    void removeElementAt(void* container, std::uint32_t index) override
    {
        C& entries = Base::as(container);
        if (index >= Op::count(entries))
            return;
        auto position = Op::at(entries, index);
        releaseMapped(Op::valueOf(position));
        Op::erase(entries, position);
    }

    void removeElementByKey(void* container, const void* key) override
    {
        C& entries = Base::as(container);
        auto position = Op::find(entries, *static_cast<const Key*>(key));
        if (Op::isEnd(entries, position))
            return;
        releaseMapped(Op::valueOf(position));
        Op::erase(entries, position);
    }

    void* getKeyPtr(void* container, std::uint32_t index) const override
    {
        C& entries = Base::as(container);
        return index < Op::count(entries) ? const_cast<Key*>(&Op::keyOf(Op::at(entries, index))) : nullptr;
    }

    void* getElementPtr(void* container, std::uint32_t index) const override
    {
        C& entries = Base::as(container);
        return index < Op::count(entries) ? &Op::valueOf(Op::at(entries, index)) : nullptr;
    }

    void* getElementPtrByKey(void* container, const void* key) const override
    {
        C& entries = Base::as(container);
        auto position = Op::find(entries, *static_cast<const Key*>(key));
        return Op::isEnd(entries, position) ? nullptr : &Op::valueOf(position);
    }

protected:
    // A later entry of a key already present is dropped.
    void insertOrRelease(C& container, const Key& key, Mapped& value) const
    {
        if (!Op::insert(container, key, value))
            releaseMapped(value);
    }

    // What the map gives up when one value leaves it.
    virtual void releaseMapped(Mapped& /*value*/) const {}
};
} // namespace Ogre
