#pragma once
#include "engine/core/propfunc/MemberFunctionProperty.h"

namespace Ogre
{
// The member-function property of an object reference (PropT is ObjectProperty or
// ObjectPtrProperty): the referenced object is also obtained through the getter. A
// shared pointer's temporary copy is released before returning, so the count is kept.
template <class PropT, class T>
class ObjectMemberFunctionProperty : public MemberFunctionProperty<PropT, T>
{
public:
    using MemberFunctionProperty<PropT, T>::MemberFunctionProperty;

    OgreObject* getObject(const void* field) const override
    {
        const typename PropT::ValueType temp = this->toField(this->getPropertyValue()->get(this, this->objectOf(field)));
        return PropT::getObject(&temp);
    }
};
} // namespace Ogre
