#pragma once
#include "engine/core/propcontainer/ListProperty.h"
#include "engine/core/propcontainer/ObjectSequenceProperty.h"

namespace Ogre
{
// A list property over pointers to reflected objects that it owns (see
// ObjectSequenceProperty). elementClass may be null.
template <class C, class Op = ListOperator<C>>
class ObjectListProperty : public ObjectSequenceProperty<ListProperty<C, Op>>
{
public:
    using ObjectSequenceProperty<ListProperty<C, Op>>::ObjectSequenceProperty;
};
} // namespace Ogre
