#pragma once
#include "engine/core/object/OgreObject.h"
#include "engine/core/proptype/ObjectProperty.h"

#include <vector>

namespace Ogre
{
// A vector or list (Base) of pointers to reflected objects that the container owns:
// adding creates an object through the factory registry; removing, clearing, parsing
// and copying over it destroy the objects that leave, each once. A copy shares the
// source's objects with it; loading appends.
template <class Base>
class ObjectSequenceProperty : public Base
{
public:
    using typename Base::Access;
    using typename Base::Container;
    using typename Base::Element;

    // Makes its own element property, an ObjectProperty.
    ObjectSequenceProperty(const ClassInfo* elementClass, std::int32_t offset, std::size_t size,
                           std::uint32_t flags, const TOgreName& name, const std::string& description,
                           const TOgreName& groupName, IPropertyNotifier* notifier)
        : Base(new ObjectProperty(0, sizeof(OgreObject*), 0, TOgreName(), "", TOgreName(), nullptr), offset, size,
               flags, name, description, groupName, notifier)
    {
        this->mElementClass = elementClass;
    }

    // An object of class className named name; nothing when no factory makes one of the
    // element class.
    void addElement(void* container, const std::string& name, const std::string& className) override
    {
        Element element = Access::adopt(OgreObject::createObject(TOgreName(className), TOgreName(name)));
        if (element)
            Base::Operator::append(Base::as(container), element);
    }

protected:
    void releaseContents(Container& container, const Container* keep) const override
    {
        destroyContainerObjects(std::vector<OgreObject*>(container.begin(), container.end()),
                                keep ? std::vector<OgreObject*>(keep->begin(), keep->end())
                                     : std::vector<OgreObject*>());
    }
    void releaseElement(Element& element) const override { Access::destroyObject(element); }
};
} // namespace Ogre
