#pragma once
#include "engine/core/propcontainer/MapProperty.h"
#include "engine/core/proptype/ObjectPtrProperty.h"

namespace Ogre
{
// A map whose values are shared pointers (OgreObjectPtr) to reflected objects. Adding
// creates the object by class name and refuses one that is not of the element class
// (when given); a refused or repeated object goes with its last reference.
template <class C, class Op = MapOperator<C>>
class ObjectPtrMapProperty : public MapProperty<C, Op>
{
public:
    using Base = MapProperty<C, Op>;
    using typename Base::Key;
    using typename Base::KeyAccess;
    using typename Base::Mapped;

    ObjectPtrMapProperty(const ClassInfo* elementClass, Property* keyProperty, std::int32_t offset, std::size_t size,
                         std::uint32_t flags, const TOgreName& name, const std::string& description,
                         const TOgreName& groupName, IPropertyNotifier* notifier)
        : Base(keyProperty, new ObjectPtrProperty(0, sizeof(OgreObjectPtr), 0, TOgreName(), "", TOgreName(), nullptr),
               offset, size, flags, name, description, groupName, notifier)
    {
        this->mElementClass = elementClass;
    }

    void addElement(void* container, const std::string& name, const std::string& className) override
    {
        Key key = Key();
        KeyAccess::fromText(this->mKeyProperty, name, key);
        Mapped value;
        value.assign(OgreObject::createObject(TOgreName(className), TOgreName(name)));
        if (value.isNull())
            return;
        if (this->mElementClass && !value->isKindOf(this->mElementClass))
            return;
        Base::Operator::insert(Base::as(container), key, value);
    }
};
} // namespace Ogre
