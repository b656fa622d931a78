#pragma once
#include "engine/core/propcontainer/VectorProperty.h"
#include "engine/core/propcontainer/ObjectSequenceProperty.h"

namespace Ogre
{
// A vector property over pointers to reflected objects that it owns (see
// ObjectSequenceProperty). elementClass may be null.
template <class C, class Op = VectorOperator<C>>
class ObjectVectorProperty : public ObjectSequenceProperty<VectorProperty<C, Op>>
{
public:
    using ObjectSequenceProperty<VectorProperty<C, Op>>::ObjectSequenceProperty;
};
} // namespace Ogre
