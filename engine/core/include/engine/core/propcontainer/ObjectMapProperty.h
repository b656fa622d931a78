#pragma once
#include "engine/core/propcontainer/MapProperty.h"

#include <vector>

namespace Ogre
{
// A map whose values are pointers to reflected objects that it owns: adding creates the
// object (class text, with the name text as object name and key); removing, clearing,
// parsing, loading and copying over it destroy the objects that leave, each once; a
// value dropped for a repeated key is destroyed as well. A copy shares the source's
// objects with it. The caller makes the key property.
template <class C, class Op = MapOperator<C>>
class ObjectMapProperty : public MapProperty<C, Op>
{
public:
    using Base = MapProperty<C, Op>;
    using typename Base::Access;
    using typename Base::Key;
    using typename Base::KeyAccess;
    using typename Base::Mapped;

    ObjectMapProperty(const ClassInfo* elementClass, Property* keyProperty, std::int32_t offset, std::size_t size,
                      std::uint32_t flags, const TOgreName& name, const std::string& description,
                      const TOgreName& groupName, IPropertyNotifier* notifier)
        : Base(keyProperty, new ObjectProperty(0, sizeof(OgreObject*), 0, TOgreName(), "", TOgreName(), nullptr),
               offset, size, flags, name, description, groupName, notifier)
    {
        this->mElementClass = elementClass;
    }

    // Nothing when no factory makes an object of the element class, or when the key is
    // present (the new object is destroyed again).
    void addElement(void* container, const std::string& name, const std::string& className) override
    {
        Key key = Key();
        KeyAccess::fromText(this->mKeyProperty, name, key);
        Mapped value = Access::adopt(OgreObject::createObject(TOgreName(className), TOgreName(name)));
        if (value)
            this->insertOrRelease(Base::as(container), key, value);
    }

protected:
    void releaseContents(C& container, const C* keep) const override
    {
        destroyContainerObjects(values(container), keep ? values(*keep) : std::vector<OgreObject*>());
    }
    void releaseMapped(Mapped& value) const override { Access::destroyObject(value); }

private:
    static std::vector<OgreObject*> values(const C& container)
    {
        std::vector<OgreObject*> objects;
        for (const auto& entry : container)
            objects.push_back(entry.second);
        return objects;
    }
};
} // namespace Ogre
